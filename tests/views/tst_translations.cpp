// The German texts: the guard that fails the build on a missing translation, the compiled texts
// that the window loads, and the language choice on the Info/Update pop-up, which switches the
// window without a restart and is kept for the next start.

#include "TsCheck.h"
#include "WindowRig.h"
#include "app/Language.h"
#include "ui_MainForm.h"
#include "ui_VerInfoPopup.h"
#include "views/VerInfoPopup.h"

#include <QComboBox>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <QXmlStreamReader>

namespace {

// Wraps message fragments in a German TS document with one context named "Page", which is why
// every problem the guard reports is expected to begin with that context.
QByteArray Ts(const char* messages) {
    return QByteArray(R"(<?xml version="1.0" encoding="utf-8"?><!DOCTYPE TS>)"
                      R"(<TS version="2.1" language="de_DE"><context><name>Page</name>)") +
           messages + "</context></TS>";
}

struct TTranslatedText {
    QString context, source, translation;
};

/// Every finished, non-plural message of the German files in the source tree.
QList<TTranslatedText> GermanFiles() {
    // Each *.ts file is read in turn; a file that cannot be opened is skipped, and the context is
    // reset per file.
    QList<TTranslatedText> all;
    const QDir dir(QStringLiteral(KORA_SOURCE_DIR "/translations/de"));
    for (const QString& name : dir.entryList({QStringLiteral("*.ts")})) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        QXmlStreamReader xml(&file);
        QString context;
        TTranslatedText text;
        // readNextStartElement stops at end elements as well, so the loop keeps going until the
        // whole document is read, not just the current element.
        while (xml.readNextStartElement() || !xml.atEnd()) {
            if (!xml.isStartElement()) continue;
            // TS and context are entered rather than skipped, so their name and message children
            // are reached.
            if (xml.name() == u"TS" || xml.name() == u"context") continue;
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"message") {
                // Plural messages are left out because their translation is a set of forms, not
                // one text to look up.
                if (xml.attributes().value(QLatin1String("numerus")) == u"yes") {
                    xml.skipCurrentElement();
                    continue;
                }
                text = {context, {}, {}};
                while (xml.readNextStartElement()) {
                    if (xml.name() == u"source") text.source = ReadTsText(xml);
                    else if (xml.name() == u"translation") text.translation = ReadTsText(xml);
                    else xml.skipCurrentElement();
                }
                // Only messages with a non-empty translation are kept, each with the context
                // current at that point.
                if (!text.translation.isEmpty()) all << text;
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    return all;
}

} // namespace

class TstTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Test mode sends settings to test locations, and the names below pick the settings file;
        // clearing it lets theChoiceIsKept start from no stored choice.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("KoraTest"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_translations"));
        QSettings().clear();
    }

    void theGuardFindsWhatTheWindowWouldGetWrong_data() {
        QTest::addColumn<QByteArray>("messages");
        QTest::addColumn<QString>("problem"); // empty: no problem
        QTest::newRow("translated")
            << QByteArray("<message><source>Anchor alarm</source>"
                          "<translation>Ankeralarm</translation></message>")
            << QString();
        QTest::newRow("new text") << QByteArray("<message><source>Anchor alarm</source>"
                                                "<translation type=\"unfinished\"></translation>"
                                                "</message>")
                                  << QStringLiteral("not translated");
        QTest::newRow("unfinished with a draft")
            << QByteArray("<message><source>Call sign</source>"
                          "<translation type=\"unfinished\">Rufzeichen</translation></message>")
            << QStringLiteral("not translated");
        QTest::newRow("empty") << QByteArray("<message><source>Call sign</source>"
                                             "<translation> </translation></message>")
                               << QStringLiteral("empty translation");
        QTest::newRow("lost a value")
            << QByteArray("<message><source>%1 is in use by another program: %2.</source>"
                          "<translation>%1 wird von einem anderen Programm benutzt.</translation>"
                          "</message>")
            << QStringLiteral("placeholders 1,2 in the source, 1 in");
        // Placeholders are compared as a set, so reordering them is accepted.
        QTest::newRow("values swapped is fine")
            << QByteArray("<message><source>%1 of %2</source>"
                          "<translation>%2: %1</translation></message>")
            << QString();
        // The source has no placeholders, so the set printed for it is empty, leaving two spaces
        // in the expected text.
        QTest::newRow("invented a value")
            << QByteArray("<message><source>Range</source><translation>Bereich %1</translation>"
                          "</message>")
            << QStringLiteral("placeholders  in the source, 1 in");
        // A plural form without %n is accepted; only an empty form is reported.
        QTest::newRow("plural without %n in one form")
            << QByteArray("<message numerus=\"yes\"><source>%n target(s)</source><translation>"
                          "<numerusform>ein Ziel</numerusform><numerusform>%n Ziele</numerusform>"
                          "</translation></message>")
            << QString();
        QTest::newRow("plural form missing")
            << QByteArray("<message numerus=\"yes\"><source>%n target(s)</source><translation>"
                          "<numerusform>ein Ziel</numerusform><numerusform></numerusform>"
                          "</translation></message>")
            << QStringLiteral("empty translation");
        // Byte elements inside source and translation, and UTF-8 text, must parse without an XML
        // error and pass.
        QTest::newRow("line breaks written as bytes")
            << QByteArray("<message><source>Connection not available.<byte value=\"xd\"/>%1"
                          "</source><translation>Verbindung nicht verf\xc3\xbcgbar.<byte "
                          "value=\"xd\"/>%1</translation></message>")
            << QString();
        QTest::newRow("vanished texts are not judged")
            << QByteArray("<message><source>Old</source><translation type=\"vanished\">Alt"
                          "</translation></message>")
            << QString();
    }
    void theGuardFindsWhatTheWindowWouldGetWrong() {
        QFETCH(QByteArray, messages);
        QFETCH(QString, problem);
        const TTsProblems found = CheckTranslations(Ts(messages));
        // Every row must parse; a problem is then either none at all or exactly one that contains
        // the expected words.
        QVERIFY2(found.xmlError.isEmpty(), qPrintable(found.xmlError));
        if (problem.isEmpty()) {
            QVERIFY2(found.ok(), qPrintable(found.problems.join(u'\n')));
        } else {
            QCOMPARE(found.problems.size(), 1);
            QVERIFY2(found.problems.first().contains(problem), qPrintable(found.problems.first()));
            QVERIFY(found.problems.first().startsWith(QStringLiteral("Page: \"")));
        }
    }

    void theGermanFilesAreCompleteAndAllBuiltIn() {
        // The build's guard has run on every file; here each translation must also be what the
        // window gets, i.e. every file made it into the compiled texts.
        const QList<TTranslatedText> texts = GermanFiles();
        // More than 500 texts shows that the files were actually found in the source tree.
        QVERIFY(texts.size() > 500);
        TLanguage language;
        QVERIFY(language.Apply(TLanguage::Choice::German));
        QCOMPARE(language.Current(), TLanguage::Choice::German);
        QStringList missing;
        for (const TTranslatedText& t : texts) {
            // Looking each text up as the window would do proves that every file is in the
            // compiled translations; only the first ten misses are printed.
            const QString got = QCoreApplication::translate(t.context.toUtf8().constData(),
                                                            t.source.toUtf8().constData());
            if (got != t.translation) missing << t.context + u':' + t.source;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.mid(0, 10).join(u'\n')));
        // Qt's own buttons speak German too.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        QCOMPARE(QLocale().toString(12.5, 'f', 1), QStringLiteral("12,5"));

        // Back in English the lookup gives the source text itself, and the decimal point returns.
        QVERIFY(language.Apply(TLanguage::Choice::English));
        QCOMPARE(QCoreApplication::translate(texts.first().context.toUtf8().constData(),
                                             texts.first().source.toUtf8().constData()),
                 texts.first().source);
        QCOMPARE(QLocale().toString(12.5, 'f', 1), QStringLiteral("12.5"));
    }

    void theSystemChoiceFollowsTheDesktop_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("speaks");
        QTest::addColumn<QString>("number");
        QTest::newRow("German desktop") << "de_DE" << int(TLanguage::Choice::German) << "12,5";
        QTest::newRow("Austrian desktop") << "de_AT" << int(TLanguage::Choice::German) << "12,5";
        QTest::newRow("English desktop") << "en_US" << int(TLanguage::Choice::English) << "12.5";
        // French texts do not exist: English texts, but the French decimal comma.
        QTest::newRow("French desktop") << "fr_FR" << int(TLanguage::Choice::English) << "12,5";
    }
    void theSystemChoiceFollowsTheDesktop() {
        QFETCH(QString, locale);
        QFETCH(int, speaks);
        QFETCH(QString, number);
        TLanguage language;
        // Current is the language resolved from the given locale while Chosen stays System;
        // numbers follow the locale even where only English texts exist, as the French row shows.
        QVERIFY(language.Apply(TLanguage::Choice::System, QLocale(locale)));
        QCOMPARE(int(language.Current()), speaks);
        QCOMPARE(language.Chosen(), TLanguage::Choice::System);
        QCOMPARE(QLocale().toString(12.5, 'f', 1), number);
        // Resets the language and number format that Apply changed for the whole program, so the
        // next row and test start in English.
        language.Apply(TLanguage::Choice::English);
    }

    void theChoiceIsKept() {
        QSettings settings;
        QCOMPARE(TLanguage::Stored(settings), TLanguage::Choice::System);
        TLanguage::Store(settings, TLanguage::Choice::German);
        QCOMPARE(TLanguage::Stored(settings), TLanguage::Choice::German);
        // A stored value that names no known language falls back to System.
        settings.setValue(QStringLiteral("ui/language"), QStringLiteral("tlh"));
        QCOMPARE(TLanguage::Stored(settings), TLanguage::Choice::System);
        settings.remove(QStringLiteral("ui/language"));
    }

    void theWindowSwitchesWithoutRestart() {
        WindowRig rig;
        // The main window needs a pseudo-terminal; without one the test is skipped.
        if (!rig.start()) QSKIP("no pseudo-terminal");
        TLanguage language;
        language.Apply(TLanguage::Choice::English);
        TVerInfoPopup& info = rig.window->verInfoPopup();
        info.SetLanguage(&language);
        QToolButton* navButton = rig.window->form().Button_Connection;
        const QString english = navButton->text();

        rig.window->ShowPage(TMainPage::Connection);
        info.Popup();
        QComboBox* box = info.form().ComboBox_Language;
        QVERIFY(box->isVisible());
        // Three entries, with System first; one step down from English selects Deutsch.
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->currentText(), QStringLiteral("English"));
        // The user picks "Deutsch" from the list (the key moves down and activates it).
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentText(), QStringLiteral("Deutsch"));
        // The switch can reach the window after the key event, so this waits for the button text
        // to change.
        QTRY_VERIFY(navButton->text() != english);
        QCOMPARE(navButton->text(), QCoreApplication::translate("MainForm", "Connection"));
        QCOMPARE(language.Current(), TLanguage::Choice::German);
        // A fresh QSettings reads the stored value back, proving the choice was written for the
        // next start.
        QCOMPARE(TLanguage::Stored(*std::make_unique<QSettings>()), TLanguage::Choice::German);
        // The list itself was rebuilt in German and still shows the choice.
        QCOMPARE(box->itemText(0), QCoreApplication::translate("TLanguage", "System"));
        QCOMPARE(box->currentText(), QStringLiteral("Deutsch"));

        QTest::keyClick(box, Qt::Key_Up);
        QTRY_COMPARE(navButton->text(), english);
        QCOMPARE(TLanguage::Stored(*std::make_unique<QSettings>()), TLanguage::Choice::English);
        // Closing the pop-up and removing the stored key leaves no language choice behind for
        // later runs.
        info.done(QDialog::Accepted);
        QSettings().remove(QStringLiteral("ui/language"));
    }
};

QTEST_MAIN(TstTranslations)
#include "tst_translations.moc"
