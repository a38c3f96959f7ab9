#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

/// What is wrong with the translations in one Qt Linguist (.ts) file: a message without a
/// finished, non-empty translation, or a translation whose placeholders (%1, %L2, %n) differ from
/// its source's, which would show a wrong or missing value in the window.
struct TTsProblems {
    int messages = 0;
    QStringList problems; ///< one line each: context, source text, what is wrong
    QString xmlError;     ///< the file could not be read
    bool ok() const { return problems.isEmpty() && xmlError.isEmpty(); }
};

TTsProblems CheckTranslations(const QByteArray& tsXml);

class QXmlStreamReader;
/// The text of the element the reader is at (source, translation, numerusform), with the
/// control characters lupdate writes as <byte value="xd"/> put back.
QString ReadTsText(QXmlStreamReader& xml);
