/*
 * Scans a Qt Linguist .ts file with a streaming XML reader. It gathers each message's context,
 * source text and translation forms, and judges each kept message when its end tag arrives.
 * `Judge` reports at most one problem per message: not translated, empty, or placeholders
 * differing from the source's. `ReadTsText` collects one element's text and restores the
 * characters stored as byte elements.
 */
#include "TsCheck.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

QStringList Placeholders(const QString& text) {
    // Captures the digits or n after %, with or without L, so %L1 and %1 both yield "1".
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) found << it.next().captured(1);
    // Sorting and removing duplicates turns the check into a set comparison: "%2 %1 %1" matches a
    // source with "%1 %2".
    found.sort();
    found.removeDuplicates();
    return found;
}

QString Shorten(QString text) {
    text.replace(u'\n', QStringLiteral("\\n"));
    // A 100-character text becomes its first 67 characters plus "...", 70 in all.
    return text.size() > 70 ? text.left(67) + QStringLiteral("...") : text;
}

struct TMessage {
    QString context;
    QString source;
    bool unfinished = false;
    bool hasTranslation = false;
    bool numerus = false;
    QStringList forms; ///< the translation, or each numerus form
};

void Judge(const TMessage& m, TTsProblems& out) {
    const QString where = m.context + QStringLiteral(": \"") + Shorten(m.source) + u'"';
    if (!m.hasTranslation || m.unfinished) {
        out.problems << where + QStringLiteral(": not translated");
        return;
    }
    const QStringList wanted = Placeholders(m.source);
    for (const QString& form : m.forms) {
        // An empty form is reported only when the source itself has visible text.
        if (form.trimmed().isEmpty() && !m.source.trimmed().isEmpty()) {
            out.problems << where + QStringLiteral(": empty translation");
            return;
        }
        QStringList got = Placeholders(form);
        // A numerus form may leave out %n ("ein Ziel") but must not invent other placeholders.
        if (m.numerus && !got.contains(QStringLiteral("n")) && wanted.contains(QStringLiteral("n")))
            got << QStringLiteral("n");
        // Sorted again because "n" may just have been appended at the end.
        got.sort();
        if (got != wanted) {
            out.problems << where + QStringLiteral(": placeholders ") + wanted.join(u',') +
                                QStringLiteral(" in the source, ") + got.join(u',') +
                                QStringLiteral(" in \"") + Shorten(form) + u'"';
            return;
        }
    }
}

} // namespace

QString ReadTsText(QXmlStreamReader& xml) {
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == u"byte") {
            QString value = xml.attributes().value(QLatin1String("value")).toString();
            bool ok = false;
            // An x prefix means hexadecimal, as in "xd" for 13; otherwise the value is read as
            // decimal, and an unparsable value is dropped.
            const uint code = value.startsWith(u'x') ? value.mid(1).toUInt(&ok, 16) : value.toUInt(&ok);
            if (ok) text += QChar(char16_t(code));
            xml.skipCurrentElement();
        } else if (xml.isStartElement()) {
            xml.skipCurrentElement();
        } else if (xml.isEndElement()) {
            // Nested elements were skipped whole, so this end tag is the one of the element being
            // read.
            break;
        }
    }
    return text;
}

TTsProblems CheckTranslations(const QByteArray& tsXml) {
    TTsProblems out;
    QXmlStreamReader xml(tsXml);
    QString context;
    TMessage message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"context") {
                context.clear();
            } else if (name == u"name" && !inMessage) {
                context = xml.readElementText();
            } else if (name == u"message") {
                // Each message starts afresh, taking the current context and its numerus flag from
                // the attribute.
                message = TMessage{context, {}, false, false,
                                   xml.attributes().value(QLatin1String("numerus")) == u"yes", {}};
                inMessage = true;
            } else if (name == u"source" && inMessage) {
                message.source = ReadTsText(xml);
            } else if (name == u"translation" && inMessage) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                message.hasTranslation = true;
                message.unfinished = type == u"unfinished";
                // Vanished and obsolete entries are kept by lupdate for reference only.
                if (type == u"vanished" || type == u"obsolete") inMessage = false;
                // For a numerus message the forms come from the numerusform children instead.
                if (!message.numerus) message.forms << ReadTsText(xml);
            } else if (name == u"numerusform" && inMessage) {
                message.forms << ReadTsText(xml);
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            // A message whose translation was vanished or obsolete had `inMessage` cleared, so it
            // is neither counted nor judged.
            if (inMessage) {
                ++out.messages;
                Judge(message, out);
            }
            inMessage = false;
        }
    }
    if (xml.hasError())
        out.xmlError = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return out;
}
