// Saving and loading a configuration in the window, against the simulated transponder: the
// file is written, a changed file opens the comparison, the ticked groups are programmed and
// reported, a damaged file is refused with nothing sent, the MMSI is typed twice, switching the
// cloud on asks for the consent and offers the module restart, passwords are saved only when
// asked for and shown masked. The dialog can always be closed: a lost link ends the restore
// with what it did not program, Esc while programming stops it.

#include "WindowRig.h"

#include "app/config/ConfigPage.h"
#include "ui_ConsentWindow.h"
#include "ui_RestoreDialog.h"
#include "ui_VerInfoPopup.h"
#include "views/CloudTab.h"
#include "views/RestoreDialog.h"
#include "views/VerInfoPopup.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

/// Saves the unit's configuration, changes the ship name and the CPA distance in the file and
/// opens it in the restore dialog.
TRestoreDialog* openChangedFile(WindowRig& rig, const QString& path) {
    // Acknowledges the save pop-up first, because it would still be open over the load. The CPA
    // distance is raised by 5 from whatever was saved, for example 10 becomes 15, so it always
    // differs from the unit. Every step returns null on failure, so the caller's QVERIFY fails.
    TVerInfoPopup& info = rig.window->verInfoPopup();
    info.SaveConfiguration(path);
    if (!rig.waitForPopup(2000).startsWith("Information|")) return nullptr;
    rig.popup().Ok();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    // Reads the whole file into a tree, closes it, then reopens it truncated to write the changed
    // tree.
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    // QJsonObject values are copies, so each changed level is written back into its parent, group
    // into settings and settings into root. Without those write-backs the file would stay the
    // same.
    QJsonObject settings = root["settings"].toObject();
    QJsonObject group = settings["static"].toObject();
    group["shipName"] = "CLOSED";
    settings["static"] = group;
    QJsonObject alarms = settings["alarms"].toObject();
    QJsonObject cpa = alarms["cpa"].toObject();
    cpa["distance"] = cpa["distance"].toInt() + 5;
    alarms["cpa"] = cpa;
    settings["alarms"] = alarms;
    root["settings"] = settings;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return nullptr;
    file.write(QJsonDocument(root).toJson());
    file.close();
    info.LoadConfiguration(path);
    TRestoreDialog* dialog = &info.restoreDialog();
    return QTest::qWaitFor([dialog] { return dialog->isVisible(); }, 2000) ? dialog : nullptr;
}

/// Waits until the unit received a line whose body starts so.
bool waitForLine(const QByteArrayList& lines, const QByteArray& start) {
    // The lambda reads lines by reference, so lines appended by a lineReceived connection while
    // qWaitFor runs the event loop are seen. The 30 s limit is multiplied by KORA_TEST_SLOWDOWN
    // when that is above 1.
    return QTest::qWaitFor(
        [&] {
            return std::any_of(lines.begin(), lines.end(),
                               [&](const QByteArray& l) { return l.startsWith(start); });
        },
        30000 * slowdown());
}

} // namespace

// Unlike a shared fixture, each test builds its own rig, unit and temporary directory, so the
// tests do not depend on each other's order or leftovers.
class TestConfigDialog : public QObject {
    Q_OBJECT
private slots:
    void saveLoadProgram();
    void damagedFileSendsNothing();
    void linkLostWhileProgramming();
    void escapeStopsTheRestore();
    void mmsiTypedTwice();
    void cloudConsentAndRestart();
    void passwordsOnlyWhenAskedAndMasked();
};

namespace {

// Replaces settings[groupKey][key] in the file with a value of any JSON type, for example a whole
// object for the WiFi station. It copies each level back as in openChangedFile, and returns false
// if the file cannot be read or rewritten or nothing is written.
bool editFile(const QString& path, const QString& groupKey, const QString& key,
              const QJsonValue& value) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonObject settings = root["settings"].toObject();
    QJsonObject group = settings[groupKey].toObject();
    group[key] = value;
    settings[groupKey] = group;
    root["settings"] = settings;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(QJsonDocument(root).toJson()) > 0;
}

/// Saves the unit's configuration from the window and closes the pop-up that says so.
bool saveFromWindow(WindowRig& rig, const QString& path) {
    rig.window->verInfoPopup().SaveConfiguration(path);
    const bool ok = rig.waitForPopup(2000).startsWith("Information|");
    // Closes the pop-up even when the save reported something else, so that a following step does
    // not find it open.
    rig.popup().Ok();
    return ok;
}

} // namespace

void TestConfigDialog::saveLoadProgram() {
    WindowRig rig;
    if (!rig.start()) QSKIP("no pseudo-terminal on this system");
    QVERIFY(rig.connect());
    QTemporaryDir dir;
    const QString path = dir.filePath("unit.json");
    TVerInfoPopup& info = rig.window->verInfoPopup();

    info.SaveConfiguration(path);
    // The text names the unit the configuration came from; on failure the assertion prints the
    // pop-up's text.
    QVERIFY2(rig.waitForPopup(2000).startsWith("Information|The configuration of M51345"),
             qPrintable(rig.popup().view().text));
    rig.popup().Ok();

    // The file gets another ship name and another CPA distance.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonObject settings = root["settings"].toObject();
    QJsonObject group = settings["static"].toObject();
    group["shipName"] = "FROM FILE";
    settings["static"] = group;
    QJsonObject alarms = settings["alarms"].toObject();
    QJsonObject cpa = alarms["cpa"].toObject();
    // Unlike openChangedFile, the distance is set to a fixed value here.
    cpa["distance"] = 33;
    alarms["cpa"] = cpa;
    settings["alarms"] = alarms;
    root["settings"] = settings;
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(root).toJson());
    file.close();

    info.LoadConfiguration(path);
    TRestoreDialog& dialog = info.restoreDialog();
    QVERIFY(QTest::qWaitFor([&dialog] { return dialog.isVisible(); }, 2000));
    auto& form = dialog.form();
    QAbstractItemModel* model = form.Table_Restore_Settings->model();
    QStringList changing;
    // The dialog sets changed rows in bold. Each one is collected as column 0's text, "=", then
    // column 1's text, so two changes give two entries, the ship name first.
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 0).data(Qt::FontRole).value<QFont>().bold())
            changing << model->index(r, 0).data().toString() + u'=' + model->index(r, 1).data().toString();
    QCOMPARE(changing.size(), 2);
    QVERIFY(changing.first().endsWith("Ship name=FROM FILE"));
    // One group per changed setting: static data and the alarms.
    QCOMPARE(form.List_Restore_Groups->count(), 2);

    // Only the static data: the alarms stay as they are.
    for (int i = 0; i < form.List_Restore_Groups->count(); ++i) {
        QListWidgetItem* item = form.List_Restore_Groups->item(i);
        if (item->text() != "Static data") item->setCheckState(Qt::Unchecked);
    }
    // CPA values kept before programming, to show afterwards that the unticked group was not sent.
    const QByteArrayList cpaBefore = rig.sim->device().values("CPA");
    QTest::mouseClick(form.Button_Restore_Program, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&form] { return form.Label_Restore_Result->text().contains("Restore complete."); },
                            30000 * slowdown()));
    QVERIFY(form.Label_Restore_Result->text().contains("Static data: programmed and read back"));
    QCOMPARE(rig.sim->device().values("SSD").value(1), QByteArray("FROM FILE"));
    QCOMPARE(rig.sim->device().values("CPA"), cpaBefore);
    QVERIFY(!rig.popup().isOpen()); // the outcome is in the dialog, not in pop-ups
    QVERIFY(!rig.controller->Busy());
    // What is left to change is the alarm group.
    QCOMPARE(form.List_Restore_Groups->count(), 1);
    QTest::mouseClick(form.Button_Restore_Close, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

void TestConfigDialog::damagedFileSendsNothing() {
    WindowRig rig;
    if (!rig.start()) QSKIP("no pseudo-terminal on this system");
    QVERIFY(rig.connect());
    QTemporaryDir dir;
    const QString path = dir.filePath("damaged.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Carries the header key of a configuration file, so the load reaches checking the values and
    // fails on the vessel type.
    file.write("{\"kora-tool configuration\": 1, \"settings\": {\"static\": {\"shipType\": \"x\"}}}");
    file.close();
    // The size is the number of distinct names the unit was ever set under; an equal size
    // afterwards means no new setting name arrived.
    const int settingsBefore = rig.sim->counters().device.settings.size();
    rig.window->verInfoPopup().LoadConfiguration(path);
    QCOMPARE(rig.waitForPopup(2000),
             QStringLiteral("Error!|The file is damaged: the value of \"Vessel type\" (x) is not "
                            "valid. Nothing was sent."));
    QVERIFY(!rig.window->verInfoPopup().restoreDialog().isVisible());
    QCOMPARE(rig.sim->counters().device.settings.size(), settingsBefore);
}

void TestConfigDialog::linkLostWhileProgramming() {
    WindowRig rig;
    if (!rig.start()) QSKIP("no pseudo-terminal on this system");
    QVERIFY(rig.connect());
    QTemporaryDir dir;
    TRestoreDialog* dialog = openChangedFile(rig, dir.filePath("unit.json"));
    QVERIFY(dialog);
    // Connected only after the dialog has opened, so it records only what programming sends.
    QByteArrayList lines;
    QObject::connect(rig.sim.get(), &KoraSim::lineReceived,
                     [&lines](const QByteArray& l) { lines << l; });
    auto& form = dialog->form();
    QTest::mouseClick(form.Button_Restore_Program, Qt::LeftButton);
    // Close is checked right after Program is clicked, while programming is still running.
    QVERIFY(form.Button_Restore_Close->isEnabled()); // closing never waits for the unit
    // Waits until the static group is done and the CPA group has begun, then destroys the
    // simulator, which removes the unit and its pseudo-terminal mid-restore.
    QVERIFY(waitForLine(lines, "$PQMR,SET,CPA,"));
    rig.sim.reset(); // unplugged

    QVERIFY2(QTest::qWaitFor(
                 [&form] { return form.Label_Restore_Result->text().contains("Connection lost"); },
                 10000 * slowdown()),
             qPrintable(form.Label_Restore_Result->text()));
    // The result keeps the group that finished and names the one that did not.
    QVERIFY(form.Label_Restore_Result->text().contains("Static data: programmed and read back"));
    QVERIFY(form.Label_Restore_Result->text().contains(
        "Connection lost: group CPA and anchor alarms was not programmed."));
    // After the loss the dialog stops its animation, disables Program and clears QuietProgramming,
    // and Esc can still close it.
    QVERIFY(!form.AniIndicator_Restore->isRunning());
    QVERIFY(!form.Button_Restore_Program->isEnabled());
    QVERIFY(!rig.controller->QuietProgramming);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!rig.controller->Busy());
}

void TestConfigDialog::escapeStopsTheRestore() {
    WindowRig rig;
    if (!rig.start()) QSKIP("no pseudo-terminal on this system");
    QVERIFY(rig.connect());
    QTemporaryDir dir;
    TRestoreDialog* dialog = openChangedFile(rig, dir.filePath("unit.json"));
    QVERIFY(dialog);
    QByteArrayList lines;
    QObject::connect(rig.sim.get(), &KoraSim::lineReceived,
                     [&lines](const QByteArray& l) { lines << l; });
    QTest::mouseClick(dialog->form().Button_Restore_Program, Qt::LeftButton);
    // The first static-data sentence has been sent, so Esc stops a restore that is underway.
    QVERIFY(waitForLine(lines, "$AISSD,"));
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!rig.window->configPage().isProgramming());
    QVERIFY(!rig.controller->Busy());
    QVERIFY(!rig.controller->QuietProgramming);
    // Stopping the restore does not drop the link.
    QVERIFY(rig.controller->KORA_Connected);
    // Nothing of the stopped restore is sent afterwards, and it reports nothing.
    const int settings = rig.sim->counters().device.settings.value("CPA");
    QTest::qWait(3000);
    QCOMPARE(rig.sim->counters().device.settings.value("CPA"), settings);
    QVERIFY(!rig.popup().isOpen());
}

void TestConfigDialog::mmsiTypedTwice() {
    // The MMSI can be programmed only once: as on Basic Setup, it is entered twice.
    WindowRig rig;
    if (!rig.start()) QSKIP("no pseudo-terminal on this system");
    // A zero MMSI is programmed before connecting, so the window reads an unset MMSI and the
    // dialog asks for it twice.
    TKORA_Setting unset;
    unset.MMSI = "000000000";
    rig.presetUnit(TScanReq::REQ_MMSI, unset);
    QVERIFY(rig.connect());
    QTemporaryDir dir;
    const QString path = dir.filePath("unit.json");
    QVERIFY(saveFromWindow(rig, path));
    // A second pop-up may follow the saved message; it is closed so it does not cover the dialog.
    if (rig.popup().isOpen()) rig.popup().Ok();

    TVerInfoPopup& info = rig.window->verInfoPopup();
    info.LoadConfiguration(path);
    TRestoreDialog& dialog = info.restoreDialog();
    QVERIFY(QTest::qWaitFor([&dialog] { return dialog.isVisible(); }, 2000));
    auto& form = dialog.form();
    QVERIFY(form.Edit_Restore_MmsiRepeat->isVisible());

    QTest::keyClicks(form.Edit_Restore_Mmsi, "211999999");
    // With only the first field filled, the dialog asks for the repeat and keeps Program disabled.
    QCOMPARE(form.Label_Restore_Result->text(), QStringLiteral("Please repeat the MMSI."));
    QVERIFY(!form.Button_Restore_Program->isEnabled());
    QTest::keyClicks(form.Edit_Restore_MmsiRepeat, "211999998");
    QCOMPARE(form.Label_Restore_Result->text(), QStringLiteral("MMSI\u00B4s do not match!"));
    QVERIFY(!form.Button_Restore_Program->isEnabled());
    // Backspace removes the mismatching last digit, and typing 9 makes both entries equal, which
    // enables Program.
    QTest::keyClick(form.Edit_Restore_MmsiRepeat, Qt::Key_Backspace);
    QTest::keyClicks(form.Edit_Restore_MmsiRepeat, "9");
    QVERIFY(form.Button_Restore_Program->isEnabled());
    // A count of 1 is the preset line: typing in the dialog sends nothing.
    QCOMPARE(rig.sim->counters().device.settings.value("MMSI"), 1); // the preset only
    QTest::mouseClick(form.Button_Restore_Program, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor(
        [&form] { return form.Label_Restore_Result->text().contains("Restore complete."); },
        30000 * slowdown()));
    QCOMPARE(rig.sim->device().values("MMSI").value(0), QByteArray("211999999"));
}

void TestConfigDialog::cloudConsentAndRestart() {
    WindowRig rig;
    if (!rig.start()) QSKIP("no pseudo-terminal on this system");
    QVERIFY(rig.connect());
    QTemporaryDir dir;
    const QString path = dir.filePath("unit.json");
    QVERIFY(saveFromWindow(rig, path));
    // Only the cloud setting is changed in the saved file, so the dialog lists exactly one group.
    QVERIFY(editFile(path, "cloud", "enabled", true));

    TVerInfoPopup& info = rig.window->verInfoPopup();
    info.LoadConfiguration(path);
    TRestoreDialog& dialog = info.restoreDialog();
    QVERIFY(QTest::qWaitFor([&dialog] { return dialog.isVisible(); }, 2000));
    auto& form = dialog.form();
    QCOMPARE(form.List_Restore_Groups->count(), 1);

    // Declined: the cloud stays off, and the dialog says so.
    QTest::mouseClick(form.Button_Restore_Program, Qt::LeftButton);
    TConsentWindow& consent = dialog.consentWindow();
    QVERIFY(QTest::qWaitFor([&consent] { return consent.isVisible(); }, 2000));
    consent.form().Button_WiFi_DatenschutzSablo_Decline->click();
    QVERIFY(QTest::qWaitFor([&form] { return form.Button_Restore_Close->isEnabled(); }, 5000));
    QVERIFY2(form.Label_Restore_Result->text().contains(
                 "Cloud: left as it is, the cloud terms were not accepted"),
             qPrintable(form.Label_Restore_Result->text()));
    QCOMPARE(rig.sim->counters().device.settings.value("MIOT"), 0);
    QVERIFY(!form.Button_Restore_Restart->isVisible());

    // Accepted: programmed, and the module restart is offered as on the cloud tab.
    QTest::mouseClick(form.Button_Restore_Program, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&consent] { return consent.isVisible(); }, 2000));
    consent.form().Button_WiFi_DatenschutzSablo_Accept->click();
    QVERIFY(QTest::qWaitFor(
        [&form] { return form.Label_Restore_Result->text().contains("Restore complete."); },
        30000 * slowdown()));
    QCOMPARE(rig.sim->device().values("MIOT").value(0), QByteArray("1"));
    QVERIFY(
        form.Label_Restore_Result->text().contains("A restart is required to apply the changes!"));
    QVERIFY(form.Button_Restore_Restart->isVisible());
    // The restart is not sent until its button is clicked. Clicking it sends REBOOT and clears the
    // pending WiFi restart.
    QCOMPARE(rig.sim->counters().device.commands.value("REBOOT"), 0);
    QTest::mouseClick(form.Button_Restore_Restart, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor(
        [&rig] { return rig.sim->counters().device.commands.value("REBOOT") > 0; }, 5000));
    QVERIFY(!rig.controller->bWiFiRestartPending);
}

void TestConfigDialog::passwordsOnlyWhenAskedAndMasked() {
    SimOptions options;
    // This option gives the simulated unit a router network and its password.
    options.stationIp = "192.168.1.50"; // the unit knows its router network and password
    WindowRig rig(options);
    if (!rig.start()) QSKIP("no pseudo-terminal on this system");
    QVERIFY(rig.connect());
    QTemporaryDir dir;
    TVerInfoPopup& info = rig.window->verInfoPopup();
    // Passwords are left out unless the box is ticked. The plain file must name the network but
    // must not contain the station password or any access-point password key.
    QVERIFY(!info.form().CheckBox_Info_IncludePasswords->isChecked());
    const QString plain = dir.filePath("plain.json");
    QVERIFY(saveFromWindow(rig, plain));
    QFile file(plain);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray plainText = file.readAll();
    QVERIFY(plainText.contains("HarbourNet"));
    QVERIFY(!plainText.contains("harbour2024") && !plainText.contains("accessPointPassword"));
    file.close();

    info.form().CheckBox_Info_IncludePasswords->setChecked(true);
    const QString full = dir.filePath("full.json");
    QVERIFY(saveFromWindow(rig, full));
    // The saved station password is replaced by a different one, so the station group differs and
    // the table shows it.
    QVERIFY(editFile(full, "wifi", "station",
                     QJsonObject{{"ssid", "HarbourNet"}, {"password", "newsecret1"}}));
    info.LoadConfiguration(full);
    TRestoreDialog& dialog = info.restoreDialog();
    QVERIFY(QTest::qWaitFor([&dialog] { return dialog.isVisible(); }, 2000));
    QAbstractItemModel* model = dialog.form().Table_Restore_Settings->model();
    bool masked = false;
    // Checks every cell of the table: neither password may appear in clear, and at least one cell
    // must show the eight-dot mask.
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c) {
            const QString text = model->index(r, c).data().toString();
            QVERIFY2(!text.contains("newsecret1") && !text.contains("harbour2024"),
                     qPrintable(text));
            masked = masked || text.contains(QStringLiteral("••••••••"));
        }
    QVERIFY(masked);
}

QTEST_MAIN(TestConfigDialog)
#include "tst_config_dialog.moc"
