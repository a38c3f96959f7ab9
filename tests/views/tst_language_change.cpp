// A change of language while the window runs: the captions of the forms and the texts the
// views set from code follow the translator installed, and go back when it is removed; what the
// transponder said and what the user typed stay as they are.

#include "WindowRig.h"

#include "ui_BaseInputPage.h"
#include "ui_MainForm.h"
#include "ui_VerInfoPopup.h"
#include "views/BaseInputPage.h"
#include "views/PlaceholderPages.h"
#include "views/VerInfoPopup.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

class TestLanguageChange : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void textsFollowTheTranslatorValuesStay();

private:
    /// Every text of the check, read off the window.
    struct TShown {
        QString navButton;   ///< a form's caption (MainForm)
        QString status;      ///< the status bar, set from code
        QString shipCaption; ///< a page's caption (BaseInputPage)
        QString connectWord; ///< the switch's word, set from code on the Connection page
        QString sharing;     ///< a panel built in code
        QString moduleTab;   ///< a tab caption the main window sets from the device type
        QString cpaMark;     ///< a name for the screen reader, set from code
        QString mmsi, shipName, vesselType, model; ///< values: they never change
        bool operator==(const TShown&) const = default;
    };
    TShown shown() const;
    void setLanguage(QTranslator* translator);
    std::unique_ptr<WindowRig> rig;
};

TestLanguageChange::TShown TestLanguageChange::shown() const {
    TMainForm& w = *rig->window;
    Ui::BaseInputPage& page = w.baseInputPage().form();
    const auto* sharing = w.findChild<QGroupBox*>(QStringLiteral("GroupBox_Connection_Share"));
    return {w.form().Button_Connection->text(),
            w.form().Label_StatusBar_Connection->text(),
            page.Label_BaseInput_ShipName->text(),
            w.connectionPage().form().Label_Connection_Connect->text(),
            sharing ? sharing->title() : QString(),
            w.setupPage().tabs()->tabText(int(TSetupTab::WiFiG1)),
            w.form().Label_StatusBar_CPA_UNI->accessibleName(),
            page.Edit_BaseInput_MMSI->text(),
            page.Edit_BaseInput_ShipName->text(),
            page.ComboBox_BaseInput_VesselType->currentText(),
            w.verInfoPopup().form().Label_Info_Model_Value->text()};
}

void TestLanguageChange::setLanguage(QTranslator* translator) {
    static QTranslator* installed = nullptr;
    if (installed) QCoreApplication::removeTranslator(installed);
    installed = translator;
    if (translator) QVERIFY(QCoreApplication::installTranslator(translator));
    QCoreApplication::processEvents();
}

void TestLanguageChange::initTestCase() {
    rig = std::make_unique<WindowRig>();
    if (!rig->start()) QSKIP("no pseudo-terminal on this system");
    QVERIFY(rig->connect());
}

void TestLanguageChange::textsFollowTheTranslatorValuesStay() {
    // An edit not yet saved is the user's: a new language must not put the unit's value back.
    QLineEdit* name = rig->window->baseInputPage().form().Edit_BaseInput_ShipName;
    name->setText(QStringLiteral("SEA BREEZE"));
    const TShown english = shown();
    QCOMPARE(english.status, QStringLiteral("Connected"));
    QCOMPARE(english.connectWord, QStringLiteral("disconnect"));
    QVERIFY(english.cpaMark == u"On" || english.cpaMark == u"Off");
    QCOMPARE(english.mmsi, QStringLiteral("211234560"));
    QVERIFY(!english.vesselType.isEmpty());
    QVERIFY(!english.model.isEmpty());

    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/i18n/tst_language_change_de.qm")));
    setLanguage(&german);
    const TShown inGerman = shown();
    const TShown expected{QStringLiteral("Verbindung"),
                          QStringLiteral("Verbunden"),
                          QStringLiteral("Schiffsname (max. 20)"),
                          QStringLiteral("trennen"),
                          QStringLiteral("Für Kartenprogramme freigeben"),
                          english.moduleTab == u"Wi-Fi" ? QStringLiteral("WLAN") : english.moduleTab,
                          english.cpaMark == u"On" ? QStringLiteral("Ein") : QStringLiteral("Aus"),
                          english.mmsi,
                          QStringLiteral("SEA BREEZE"),
                          english.vesselType,
                          english.model};
    QCOMPARE(inGerman.navButton, expected.navButton);
    QCOMPARE(inGerman.status, expected.status);
    QCOMPARE(inGerman.shipCaption, expected.shipCaption);
    QCOMPARE(inGerman.connectWord, expected.connectWord);
    QCOMPARE(inGerman.sharing, expected.sharing);
    QCOMPARE(inGerman.moduleTab, expected.moduleTab);
    QCOMPARE(inGerman.cpaMark, expected.cpaMark);
    QCOMPARE(inGerman.mmsi, expected.mmsi);
    QCOMPARE(inGerman.shipName, expected.shipName);
    QCOMPARE(inGerman.vesselType, expected.vesselType);
    QCOMPARE(inGerman.model, expected.model);

    // Without the translator every text is the English one again, byte for byte.
    setLanguage(nullptr);
    QVERIFY(shown() == english);
}

QTEST_MAIN(TestLanguageChange)
#include "tst_language_change.moc"
