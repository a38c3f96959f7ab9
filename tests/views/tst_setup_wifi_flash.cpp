// The Flash Memory tab and the two Wi-Fi tabs end to end, offscreen, against the simulated
// transponder: page entry read, an edit, Save with read-back, the unit's state changed; the SD
// format with its progress and the close refused meanwhile; the first-generation module reset
// with its script in order and its pauses (stepped by hand); the Wi-Fi restart question.

#include "WindowRig.h"

#include "app/pages/DeviceInfo.h"
#include "app/pages/FlashPage.h"
#include "app/pages/WiFiModulePage.h"
#include "app/pages/WiFiModuleRules.h"
#include "app/pages/WiFiStationPage.h"
#include "ui_FlashTab.h"
#include "ui_MainForm.h"
#include "ui_SetupPage.h"
#include "ui_WiFiG1Tab.h"
#include "ui_WiFiG2Tab.h"
#include "views/FlashTab.h"
#include "views/InformationPopupDialog.h"
#include "views/PlaceholderPages.h"
#include "views/WiFiG1Tab.h"
#include "views/WiFiG2Tab.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Tests the Wi-Fi reset rules on their own, then drives the Flash and Wi-Fi setup tabs of a real
// window connected to the simulated unit. Each window test builds its own rig through startRig,
// which stops the controller's clock so the tests call ClockTick themselves and can predict every
// progress value. enterTab waits for the sequencer's job to empty both before and after showing a
// tab, so the tab's entry read has been answered before any form is checked. Popups are read as
// "Title|Text" through waitForPopup and answered with Ok, Cancel or Escape. The simulator's
// counters and device values confirm what actually reached the unit.
const QString kSuccess = QStringLiteral("Information|Programming successful.");
// The popup text is compared whole, so the \r breaks must match exactly; stationSaveAndRestart and
// resetProgramsEmptyStation both expect this text.
const QString kRestartQuestion = QStringLiteral(
    "Information|WiFi settings saved.\rA restart is required to apply the changes!\r\rRestart "
    "WiFi now?\r(Otherwise, it will restart automatically when the tool disconnects.)");

// Looks up the tab widget at index int(which), so TSetupTab values must match the tab order;
// findChild returns the first Tab beneath that page, and callers dereference the result without a
// null check.
template <class Tab> Tab* tabOf(WindowRig& rig, TSetupTab which) {
    return rig.window->setupPage().tabs()->widget(int(which))->findChild<Tab*>();
}

/// A rig with the one-second clock stopped: the tests tick it by hand.
std::unique_ptr<WindowRig> startRig(const QByteArray& partNumber) {
    SimOptions options;
    options.partNumber = partNumber;
    auto rig = std::make_unique<WindowRig>(options);
    // Set before start(), so the controller runs without its one-second clock and progress
    // advances only through ClockTick.
    rig->controllerOptions.clockEnabled = false;
    // A failed start or connect gives nullptr, and every window test turns that into QSKIP.
    if (!rig->start() || !rig->connect()) return nullptr;
    return rig;
}

/// Shows a setup tab and waits until its entry read (of `answer`, among others) is answered.
bool enterTab(WindowRig& rig, TSetupTab tab, const QString& answer) {
    // Out of the read-out and any earlier read first.
    if (!QTest::qWaitFor([&rig] { return rig.controller->Sequencer().ScanProc.Job.empty(); },
                         10000 * slowdown()))
        return false;
    // Counting before the tab is shown lets the wait below require a new request for `answer`, not
    // one left over from the read-out.
    const int before = rig.sim->counters().device.requests.value(answer);
    rig.window->ShowSetupTab(tab);
    // Both conditions are needed: the raised count proves the entry read reached the unit, and the
    // empty job proves the rest of that read has finished too.
    return QTest::qWaitFor(
        [&] {
            return rig.sim->counters().device.requests.value(answer) > before &&
                   rig.controller->Sequencer().ScanProc.Job.empty();
        },
        10000 * slowdown());
}

} // namespace

// Qt Test runs each private slot as a test, and each slot ending in _data supplies the rows for
// the slot of the same name.
class TestSetupWiFiFlash : public QObject {
    Q_OBJECT
private slots:
    void moduleScript_data();
    void moduleScript();
    void connectionType_data();
    void connectionType();
    void flashEntrySwitchAndCardUse();
    void formatFromDriveModeRunsItsCourse();
    void formatInLoggingModeAsksFirst();
    void moduleResetPlaysTheScript_data();
    void moduleResetPlaysTheScript();
    void routerSetupNeedsTheModule();
    void stationSaveAndRestart();
    void refusedPasswordIsMarkedAndNothingSent();
    void resetProgramsEmptyStation();
};

// --- rules without the window ------------------------------------------------------------------

void TestSetupWiFiFlash::moduleScript_data() {
    // `step9` is the expected body of steps[8], the ninth step. An empty `error` means the script
    // must build; any other text is the exact error expected.
    QTest::addColumn<bool>("lan");
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("step9");
    QTest::addColumn<QString>("error");
    QTest::newRow("wifi") << false << "Kora5" << "12345678"
                          << "PQMR,SET,WIFI_CMD,22,1,at+RapWIFI=Kora5,wpa2_aes,12345678" << "";
    // The LAN path ignores ssid and password, so empty strings still build a full script.
    QTest::newRow("lan") << true << "" << "" << "PQMR,SET,WIFI_CMD,0A,1,at+dhcpc=1" << "";
    // A refused character gives the error, and the script then has no steps at all.
    QTest::newRow("comma in ssid")
        << false << "Ko,ra" << "12345678" << ""
        << "The Wi-Fi network name must not contain the character ','.";
    QTest::newRow("star in password") << false << "Kora5" << "12*45678" << ""
                                      << "The Wi-Fi password must not contain the character '*'.";
    // An empty network name on the Wi-Fi path is refused before any step is built.
    QTest::newRow("no serial number") << false << "" << "" << "" << "The Wi-Fi network name is empty.";
}

void TestSetupWiFiFlash::moduleScript() {
    QFETCH(bool, lan);
    QFETCH(QString, ssid);
    QFETCH(QString, password);
    QFETCH(QString, step9);
    QFETCH(QString, error);
    // The script is built from plain values with no window or rig, so these rows run without a
    // pseudo-terminal.
    const TModuleScript script = ModuleResetScript(lan, ssid, password);
    QCOMPARE(script.error, error);
    if (!error.isEmpty()) {
        QVERIFY(script.steps.isEmpty());
        return;
    }
    // Every successful script has 21 steps, whatever the connection type; only steps 7 and 8
    // differ between Wi-Fi and LAN.
    QCOMPARE(script.steps.size(), 21);
    QCOMPARE(script.steps[0], (TModuleStep{QStringLiteral("PQMR,SET,WIFI_NMEA,0"), 2000}));
    QCOMPARE(script.steps[1], (TModuleStep{QStringLiteral("PQMR,SET,WIFI_CMD,03,0,+++"), 2000}));
    QCOMPARE(script.steps[4].body, QStringLiteral("PQMR,SET,WIFI_CMD,0C,0,++++++++++++"));
    QCOMPARE(script.steps[7].body, lan ? QStringLiteral("PQMR,SET,WIFI_CMD,0C,1,at+netmode=1")
                                       : QStringLiteral("PQMR,SET,WIFI_CMD,0C,1,at+netmode=0"));
    QCOMPARE(script.steps[8].body, step9);
    QCOMPARE(script.steps[9].body, QStringLiteral("PQMR,SET,WIFI_CMD,13,1,at+uart=38400,8,n,1"));
    // The last step turns WIFI_NMEA back on after step 0 turned it off, with a shorter 500 ms
    // pause.
    QCOMPARE(script.steps[20], (TModuleStep{QStringLiteral("PQMR,SET,WIFI_NMEA,1"), 500}));
    int total = 0;
    for (const TModuleStep& s : script.steps)
        total += s.pauseAfterMs;
    // Worked sum: the two 2000 ms steps, two 1000 ms steps and the other 17 at 500 ms make 21
    // steps and 4000 + 2000 + 8500 = 14500 ms.
    QCOMPARE(total, 2000 + 2000 + 1000 + 1000 + 17 * 500);
}

void TestSetupWiFiFlash::connectionType_data() {
    QTest::addColumn<QString>("ip");
    QTest::addColumn<int>("type");
    // Only the module's own address counts as ToPC.
    QTest::newRow("module's own network") << "192.168.16.254" << int(TModuleConnection::ToPC);
    QTest::newRow("router") << "10.0.0.7" << int(TModuleConnection::ToHotspot);
    QTest::newRow("lookalike") << "192.168.160.1" << int(TModuleConnection::ToHotspot);
    // An empty address means no connection at all.
    QTest::newRow("none") << "" << int(TModuleConnection::NotConnected);
}

void TestSetupWiFiFlash::connectionType() {
    QFETCH(QString, ip);
    QFETCH(int, type);
    QCOMPARE(int(ModuleConnectionFor(ip)), type);
}

// --- Flash Memory (Kora) -----------------------------------------------------------------------

void TestSetupWiFiFlash::flashEntrySwitchAndCardUse() {
    // Part number M51330 is a unit that shows the Flash tab; the next check fails otherwise.
    auto rig = startRig("M51330");
    if (!rig) QSKIP("no pseudo-terminal on this system");
    QVERIFY(rig->window->setupPage().tabs()->isTabVisible(int(TSetupTab::Flash)));
    // The entry read is known to be done once the "SD" request has been answered.
    QVERIFY(enterTab(*rig, TSetupTab::Flash, QStringLiteral("SD")));
    auto& f = tabOf<TFlashTab>(*rig, TSetupTab::Flash)->form();
    // The default simulated unit reports logging mode, so the Log choice starts checked.
    QVERIFY(f.RadioButton_SetupFlash_Log->isChecked());
    QVERIFY(f.RadioButton_SetupFlash_Log->isEnabled());
    QCOMPARE(f.Label_LogActive->text(), QStringLiteral("logging"));

    // The switch programs the opposite of what the unit reported.
    f.Rectangle_LoggingOn_SwitchOverlay->click();
    QCOMPARE(rig->waitForPopup(), kSuccess);
    rig->popup().Ok();
    QCOMPARE(rig->sim->device().values("LOG").value(0), QByteArray("0"));
    QCOMPARE(f.Label_LogActive->text(), QStringLiteral("no logging"));

    // Drive mode: the choice shows what the unit read back.
    f.RadioButton_SetupFlash_Storage->click();
    QCOMPARE(rig->waitForPopup(), kSuccess);
    rig->popup().Ok();
    QCOMPARE(rig->sim->device().values("SD").value(0), QByteArray("MSD"));
    QVERIFY(f.RadioButton_SetupFlash_Storage->isChecked());
    QVERIFY(!f.RadioButton_SetupFlash_Log->isChecked());
}

void TestSetupWiFiFlash::formatFromDriveModeRunsItsCourse() {
    auto rig = startRig("M51330");
    if (!rig) QSKIP("no pseudo-terminal on this system");
    TKORA_Setting drive;
    drive.SD_Status = TKORA_SD_Status::sdDrive;
    // Presetting the SD answer makes the entry read report drive mode, so the format has to switch
    // back to logging first.
    rig->presetUnit(TScanReq::REQ_SD, drive);
    QVERIFY(enterTab(*rig, TSetupTab::Flash, QStringLiteral("SD")));
    TFlashTab* tab = tabOf<TFlashTab>(*rig, TSetupTab::Flash);
    auto& f = tab->form();
    QVERIFY(f.RadioButton_SetupFlash_Storage->isChecked());

    // The card goes back to the unit first; the question follows its success.
    QTest::mouseClick(f.Button_SetupFlash_Format, Qt::LeftButton);
    const QString question = rig->waitForPopup();
    QVERIFY2(question.startsWith(u"Information|Successfully switched to logging mode! WARNING"),
             qPrintable(question));
    QCOMPARE(rig->popup().view().okCaption, QStringLiteral("Format"));
    QCOMPARE(rig->popup().view().secondCaption, QStringLiteral("Cancel"));
    // At the question the unit is already back in logging mode, but no format command has been
    // sent yet.
    QCOMPARE(rig->sim->device().values("SD").value(0), QByteArray("LOG"));
    QCOMPARE(rig->sim->counters().device.commands.value("SD,FORMAT"), 0);
    rig->popup().Ok();

    TKoraController& c = *rig->controller;
    // OK sets the controller's flag at once, while the format command itself reaches the unit
    // asynchronously, hence the wait.
    QVERIFY(c.IsFormattingSDCard);
    QVERIFY(QTest::qWaitFor(
        [&] { return rig->sim->counters().device.commands.value("SD,FORMAT") == 1; },
        5000 * slowdown()));
    QVERIFY(f.ProgressBar_SetupFlash_Format->isVisible());
    QVERIFY(!f.Label_SetupFlash_FormatInfo->isVisible());
    QCOMPARE(rig->window->form().Label_StatusBar_Connection->text(),
             QStringLiteral("Formatting..."));
    QVERIFY(c.Busy());

    // A second click and the close change nothing while it runs.
    tab->page().FormatClicked();
    QVERIFY(!rig->popup().isOpen());
    // The spy must exist before close() so the refusal is counted; the window stays visible.
    QSignalSpy refused(rig->window.get(), &TMainForm::closeRefused);
    rig->window->close();
    QCOMPARE(refused.count(), 1);
    QVERIFY(rig->window->isVisible());

    // Ten ticks fill the bar from 1; the eleventh ends the format.
    for (int tick = 1; tick <= 10; ++tick) {
        c.ClockTick();
        QCOMPARE(f.ProgressBar_SetupFlash_Format->value(), std::min(100, 1 + 10 * tick));
        QVERIFY(!rig->popup().isOpen());
    }
    // The eleventh tick ends the format: flag and busy state clear, the bar hides and the status
    // returns to "Connected".
    c.ClockTick();
    QCOMPARE(rig->waitForPopup(), QStringLiteral("Information|SD formatting finished!"));
    QVERIFY(!c.IsFormattingSDCard);
    QVERIFY(!c.Busy());
    QVERIFY(!f.ProgressBar_SetupFlash_Format->isVisible());
    QCOMPARE(rig->window->form().Label_StatusBar_Connection->text(), QStringLiteral("Connected"));
    // Still exactly one format command, so neither the extra click nor the ticks sent another.
    QCOMPARE(rig->sim->counters().device.commands.value("SD,FORMAT"), 1);
    rig->popup().Ok();
}

void TestSetupWiFiFlash::formatInLoggingModeAsksFirst() {
    auto rig = startRig("M51330");
    if (!rig) QSKIP("no pseudo-terminal on this system");
    QVERIFY(enterTab(*rig, TSetupTab::Flash, QStringLiteral("SD")));
    auto& f = tabOf<TFlashTab>(*rig, TSetupTab::Flash)->form();
    // In logging mode there is nothing to switch, so the question comes straight away.
    QTest::mouseClick(f.Button_SetupFlash_Format, Qt::LeftButton);
    QCOMPARE(rig->waitForPopup(),
             QStringLiteral("Information|WARNING: Formatting will result in loss of all data, "
                            "including manual, logfiles and drivers! Proceed to format the SD "
                            "card?"));
    // A question that names what OK does; Escape is "Cancel" and formats nothing.
    QCOMPARE(rig->popup().view().okCaption, QStringLiteral("Format"));
    QCOMPARE(rig->popup().view().secondCaption, QStringLiteral("Cancel"));
    // Escape on the popup acts as Cancel: neither the format nor the button flag is set, and
    // nothing is sent.
    QTest::keyClick(&rig->window->popupDialog(), Qt::Key_Escape);
    QVERIFY(!rig->popup().isOpen());
    QVERIFY(!rig->controller->IsFormattingSDCard);
    QVERIFY(!rig->controller->ButtonFormatPressed);
    QCOMPARE(rig->sim->counters().device.commands.value("SD,FORMAT"), 0);

    // The second attempt is accepted; the bar shows its starting value 1 before any tick.
    QTest::mouseClick(f.Button_SetupFlash_Format, Qt::LeftButton);
    QVERIFY(!rig->waitForPopup().isEmpty());
    rig->popup().Ok();
    QVERIFY(rig->controller->IsFormattingSDCard);
    QCOMPARE(f.ProgressBar_SetupFlash_Format->value(), 1);
}

// --- first-generation module -------------------------------------------------------------------

void TestSetupWiFiFlash::moduleResetPlaysTheScript_data() {
    QTest::addColumn<QByteArray>("partNumber");
    QTest::addColumn<QString>("caption");
    QTest::newRow("KoraS first generation") << QByteArray("M51340") << "Wi-Fi";
    QTest::newRow("Kora") << QByteArray("M51330") << "Wi-Fi";
    // This row expects the tab to be captioned "LAN", which also selects the LAN script below.
    QTest::newRow("KoraS with LAN") << QByteArray("M51344") << "LAN";
}

void TestSetupWiFiFlash::moduleResetPlaysTheScript() {
    QFETCH(QByteArray, partNumber);
    QFETCH(QString, caption);
    auto rig = startRig(partNumber);
    if (!rig) QSKIP("no pseudo-terminal on this system");
    QTabWidget* tabs = rig->window->setupPage().tabs();
    QVERIFY(tabs->isTabVisible(int(TSetupTab::WiFiG1)));
    QCOMPARE(tabs->tabText(int(TSetupTab::WiFiG1)), caption);
    const bool lan = caption == u"LAN";
    rig->window->ShowSetupTab(TSetupTab::WiFiG1);
    TWiFiG1Tab* tab = tabOf<TWiFiG1Tab>(*rig, TSetupTab::WiFiG1);
    auto& f = tab->form();
    // The tab's fields are expected to hold the factory access point derived from the simulated
    // serial number, and the same values feed the expected script.
    const TFactoryAccessPoint ap = FactoryAccessPoint(QString::fromLatin1(rig->simOptions.serialNumber));
    QCOMPARE(f.Edit_SetupWifi_SSID->text(), ap.ssid);
    QCOMPARE(f.Edit_SetupWifi_PW->text(), ap.password);
    QCOMPARE(f.GroupBox_SetupWiFi_Reset->title(), QStringLiteral("Reset ") + caption);
    // The router group is shown only for the Wi-Fi module, never for LAN.
    QCOMPARE(f.GroupBox_SetupWiFi_Router->isVisible(), !lan);

    // The pauses are stepped by hand: each scheduled step waits in a list until run.
    QList<int> pauses;
    std::deque<std::function<void()>> due;
    // The scheduler is replaced so no real timer runs: each pause is recorded and its step is
    // queued until the loop below runs it.
    tab->page().SetScheduler([&](int ms, std::function<void()> step) {
        pauses << ms;
        due.push_back(std::move(step));
    });
    // Counts every module command the page sends, one for each script step.
    QSignalSpy sent(&tab->page(), &TWiFiModulePage::moduleCommandSent);

    QTest::mouseClick(f.Button_SetupWiFi_Reset, Qt::LeftButton);
    QCOMPARE(rig->waitForPopup(), QStringLiteral("Information|Do you really want to reset the ") +
                                      caption + QStringLiteral(" Module?"));
    QCOMPARE(rig->popup().view().okCaption, QStringLiteral("Reset"));
    QCOMPARE(rig->popup().view().secondCaption, QStringLiteral("Cancel"));
    TKoraController& c = *rig->controller;
    // The tab's read may end while the question is open: the user's answer still counts.
    c.SetBusy(false);
    rig->popup().Ok();
    QVERIFY(c.bModuleResetPending);
    // Nor does a job that ends during the reset open the window under it.
    c.SetBusy(false);
    QVERIFY(c.Busy() && c.bModuleResetPending);
    QVERIFY(f.ProgressBar_SetupWiFi_Reset->isVisible());
    QVERIFY(!f.Button_SetupWiFi_Reset->isVisible());
    // The port closes without the goodbye before the script opens it again.
    QVERIFY(QTest::qWaitFor([&] { return !c.SerialOpen(); }, 5000 * slowdown()));
    QCOMPARE(c.KORA_Connected, true);
    // Running a step can queue the next one, so the loop drains the whole chain, reopening
    // included, one step at a time in order.
    while (!due.empty()) {
        auto step = std::move(due.front());
        due.pop_front();
        step();
    }
    const TModuleScript script = ModuleResetScript(lan, ap.ssid, ap.password);
    QCOMPARE(sent.count(), script.steps.size());
    // Expected pauses: the reopen pause, the script-start pause, then the pause after every step
    // but the last. With 21 steps that makes 2 + 20 = 22 entries.
    QList<int> expected{ModuleReopenPauseMs, ModuleScriptStartPauseMs};
    for (int i = 0; i + 1 < script.steps.size(); ++i)
        expected << script.steps[i].pauseAfterMs;
    QCOMPARE(pauses, expected);
    // The unit received the commands in order.
    QByteArrayList commands;
    // Only WIFI_CMD steps reach the module's command list, with their prefix stripped; the two
    // WIFI_NMEA steps are checked by count below.
    for (const TModuleStep& s : script.steps)
        if (s.body.startsWith(u"PQMR,SET,WIFI_CMD,"))
            commands << s.body.mid(int(qstrlen("PQMR,SET,WIFI_CMD,"))).toLatin1();
    QVERIFY(QTest::qWaitFor([&] { return rig->sim->device().wifiCommands() == commands; },
                            5000 * slowdown()));
    QCOMPARE(rig->sim->counters().device.commands.value("WIFI_NMEA"), 2);

    // The progress runs 75 ticks; the close is refused meanwhile.
    QSignalSpy refused(rig->window.get(), &TMainForm::closeRefused);
    rig->window->close();
    QCOMPARE(refused.count(), 1);
    // ModuleResetTicks ticks fill the bar exactly to ModuleResetTicks with the status still
    // "Resetting..." and no popup; one more tick ends the reset.
    for (int tick = 1; tick <= ModuleResetTicks; ++tick)
        c.ClockTick();
    QCOMPARE(f.ProgressBar_SetupWiFi_Reset->value(), ModuleResetTicks);
    QCOMPARE(rig->window->form().Label_StatusBar_Connection->text(), QStringLiteral("Resetting..."));
    QVERIFY(!rig->popup().isOpen());
    c.ClockTick();
    QCOMPARE(rig->waitForPopup(), QStringLiteral("Information|") + caption +
                                      QStringLiteral(" Reset finished!"));
    QVERIFY(!c.bModuleResetPending);
    QVERIFY(!c.Busy());
    QVERIFY(f.Button_SetupWiFi_Reset->isVisible());
    // After the reset the connection type shows "no connection".
    QVERIFY(f.RadioButton_SetupWiFi_TypeNoConnection->isChecked());
    QCOMPARE(rig->window->form().Label_StatusBar_Connection->text(), QStringLiteral("Connected"));
    rig->popup().Ok();
}

void TestSetupWiFiFlash::routerSetupNeedsTheModule() {
    // M51340 is a first-generation unit; asking for router setup shows the error and requests no
    // URL.
    auto rig = startRig("M51340");
    if (!rig) QSKIP("no pseudo-terminal on this system");
    rig->window->ShowSetupTab(TSetupTab::WiFiG1);
    TWiFiG1Tab* tab = tabOf<TWiFiG1Tab>(*rig, TSetupTab::WiFiG1);
    QSignalSpy opened(&tab->page(), &TWiFiModulePage::openUrlRequested);
    QTest::mouseClick(tab->form().Button_SetupWiFi_Router, Qt::LeftButton);
    QCOMPARE(rig->waitForPopup(),
             QStringLiteral("Error!|Kora WiFi not found! Please check if your PC is connected to "
                            "the Kora WiFi properly."));
    QCOMPARE(opened.count(), 0);
    rig->popup().Ok();
}

// --- second-generation module ------------------------------------------------------------------

void TestSetupWiFiFlash::stationSaveAndRestart() {
    // M51345 shows the second-generation tab, whose entry read is marked by the "NINA-AP" request.
    auto rig = startRig("M51345");
    if (!rig) QSKIP("no pseudo-terminal on this system");
    QVERIFY(enterTab(*rig, TSetupTab::WiFiG2, QStringLiteral("NINA-AP")));
    TWiFiG2Tab* tab = tabOf<TWiFiG2Tab>(*rig, TSetupTab::WiFiG2);
    auto& f = tab->form();
    QCOMPARE(f.Edit_SetupWifiG2_AP_IP->text(), QStringLiteral("192.168.2.1"));
    QCOMPARE(f.Edit_SetupWiFiG2_ST_IP->text(), QStringLiteral("not connected!"));
    // Save starts disabled; choosing a network and typing a password enable it.
    QVERIFY(!f.Button_SetupWiFiG2_StationSave->isEnabled());

    QTest::mouseClick(f.Button_SetupWiFiG2_ScanWiFi, Qt::LeftButton);
    // The simulated scan returns three networks; the wait also needs the controller idle so the
    // scan has fully ended.
    QVERIFY(QTest::qWaitFor([&] { return tab->page().Networks().rowCount() == 3 && !rig->controller->Busy(); },
                            15000 * slowdown()));
    QComboBox* ssids = f.ComboBox_SetupWiFiG2_StationSSIDs;
    // The combo text carries a " (…)" suffix, so the chosen name is read from the model instead.
    QVERIFY(ssids->itemText(1).contains(u" ("));
    const QString chosen = tab->page().Networks().Network(1).ssid;

    ssids->setFocus();
    ssids->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand as a user's choice
    // would be.
    emit ssids->activated(1);
    QTest::keyClicks(f.Edit_SetupWiFiG2_ST_PW, QStringLiteral("harbour-2024"));
    QVERIFY(f.Button_SetupWiFiG2_StationSave->isEnabled());
    QTest::mouseClick(f.Button_SetupWiFiG2_StationSave, Qt::LeftButton);
    QCOMPARE(rig->waitForPopup(), kRestartQuestion);
    // Save writes the station to the unit before the question, and the restart stays pending until
    // it is answered.
    QVERIFY(rig->controller->bWiFiRestartPending);
    QCOMPARE(rig->sim->device().stationSsid(), chosen.toLatin1());
    QCOMPARE(rig->sim->device().stationPassword(), QByteArray("harbour-2024"));

    // Reboots are counted from this baseline so earlier ones do not count; OK must add exactly
    // one.
    const int reboots = rig->sim->counters().device.commands.value("REBOOT");
    rig->popup().Ok();
    QVERIFY(QTest::qWaitFor(
        [&] { return rig->sim->counters().device.commands.value("REBOOT") == reboots + 1; },
        5000 * slowdown()));
    QVERIFY(!rig->controller->bWiFiRestartPending);
}

void TestSetupWiFiFlash::refusedPasswordIsMarkedAndNothingSent() {
    auto rig = startRig("M51345");
    if (!rig) QSKIP("no pseudo-terminal on this system");
    QVERIFY(enterTab(*rig, TSetupTab::WiFiG2, QStringLiteral("NINA-AP")));
    TWiFiG2Tab* tab = tabOf<TWiFiG2Tab>(*rig, TSetupTab::WiFiG2);
    auto& f = tab->form();
    // Baseline for station writes; a refused password must not add one.
    const int settings = rig->sim->counters().device.settings.value("NINA-ST");
    // The double quote is a refused character, so Save stops with the error label and the error
    // style on the field.
    QTest::keyClicks(f.Edit_SetupWiFiG2_ST_PW, QStringLiteral("say \"hi\""));
    QTest::mouseClick(f.Button_SetupWiFiG2_StationSave, Qt::LeftButton);
    QVERIFY(f.Label_SetupWiFiG2_Station_Error->isVisible());
    QCOMPARE(f.Label_SetupWiFiG2_Station_Error->text(),
             QStringLiteral("The Wi-Fi password must not contain the character '\"'."));
    QCOMPARE(f.Edit_SetupWiFiG2_ST_PW->property("styleName").toString(),
             QStringLiteral("editstyle_Error"));
    QVERIFY(!rig->controller->bWiFiRestartPending);
    QVERIFY(!rig->controller->Busy());
    // The short wait gives any write time to arrive before the counter is compared.
    QTest::qWait(300);
    QCOMPARE(rig->sim->counters().device.settings.value("NINA-ST"), settings);
    QVERIFY(!rig->popup().isOpen());
}

void TestSetupWiFiFlash::resetProgramsEmptyStation() {
    auto rig = startRig("M51345");
    if (!rig) QSKIP("no pseudo-terminal on this system");
    TKORA_Setting joined;
    joined.WiFi_ST.sSSID = QStringLiteral("Marina");
    joined.WiFi_ST.sPW = QStringLiteral("secret-pw");
    // The unit is preset as joined to "Marina", which the entry read then loads into the form.
    rig->presetUnit(TScanReq::REQ_WIFIST, joined);
    QVERIFY(enterTab(*rig, TSetupTab::WiFiG2, QStringLiteral("NINA-AP")));
    auto& f = tabOf<TWiFiG2Tab>(*rig, TSetupTab::WiFiG2)->form();
    // Not in the scan and reached through the module's own access point: marked not visible.
    QCOMPARE(f.ComboBox_SetupWiFiG2_StationSSIDs->currentText(),
             QStringLiteral("Marina (not visible!)"));
    QCOMPARE(f.Edit_SetupWiFiG2_ST_PW->text(), QStringLiteral("secret-pw"));

    // Reset writes an empty station name and password before asking about the restart.
    QTest::mouseClick(f.Button_SetupWiFiG2_Reset, Qt::LeftButton);
    QCOMPARE(rig->waitForPopup(), kRestartQuestion);
    QCOMPARE(rig->sim->device().stationSsid(), QByteArray());
    QCOMPARE(rig->sim->device().stationPassword(), QByteArray());
    // "No" leaves the restart to the disconnect.
    rig->popup().Cancel();
    QVERIFY(rig->controller->bWiFiRestartPending);
}

// QTEST_MAIN creates the application object the window needs and runs every slot, data rows
// included.
QTEST_MAIN(TestSetupWiFiFlash)
#include "tst_setup_wifi_flash.moc"

