// kora-ctl backup and restore as a user runs them, against the simulated transponder on a
// pseudo-terminal: the dry run shows what would change and programs nothing, the restore
// programs and reports per group, a group the unit refuses makes the exit status 1, a file
// that is not a configuration or holds what the pages would refuse is refused before anything is
// sent, switching the cloud on needs the consent and restarts the module, passwords are saved
// only when asked for, the dry run shows routes fitted to the unit's grid, and a link that drops
// mid-restore is reported with the groups that were and were not programmed.

#include "KoraSim.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// One kora-ctl run. exitCode stays -1 if the process did not start or was killed after the wait,
// and is -2 if it did not exit normally. out and err are stdout and stderr decoded as UTF-8.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

/// Runs kora-ctl while the simulator in this process keeps answering.
Run ctl(const QStringList& args) {
    QProcess process;
    // Every call gets kora-ctl's own 60 s time-out, below the 90 s this function waits, so
    // kora-ctl should give up first.
    process.start(KORA_CTL_PATH, args + QStringList{"--timeout", "60"});
    Run run;
    if (!process.waitForStarted(10000)) return run;
    // qWaitFor processes events while it polls, so the simulator in this process can keep
    // answering. A blocking waitForFinished would stall it.
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 90000)) {
        // On a hung process the Run keeps exitCode -1 and empty output, so the caller's
        // exit-status comparison fails.
        process.kill();
        process.waitForFinished(5000);
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Read-modify-write of settings[groupKey][key] in a backup file; a missing group or key is
// created. QJsonObject holds values, so each level must be stored back into its parent, innermost
// first, or the edit is lost. Returns false if the file cannot be opened or nothing is written.
bool setValue(const QString& path, const QString& groupKey, const QString& key,
              const QJsonValue& value) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // A file that is not a JSON object parses to an empty object, so the rewritten file would hold
    // only the new setting.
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

// The ship name lives at settings.static.shipName, which the dry run reports as "Static data /
// Ship name".
bool setShipName(const QString& path, const QString& name) {
    return setValue(path, "static", "shipName", name);
}

// Returns an empty array for a file that cannot be opened, so a contains() check on a missing file
// reads as "not there".
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each slot builds its own temporary directory and KoraSim with hlkPort -1, so no state passes
// between tests. A slot skips when no pseudo-terminal opens.
class TestKoraCtlBackup : public QObject {
    Q_OBJECT
private slots:
    void backupDryRunRestore();
    void refusedGroupFails();
    void foreignFileSendsNothing();
    void linkDropNamesTheGroups();
    void pageRulesRefuseTheFile_data();
    void pageRulesRefuseTheFile();
    void cloudNeedsTermsAndRestartsModule();
    void passwordsOnlyWhenAsked();
    void dryRunShowsFittedRoutes();
};

// Backs up the unit, edits one field, dry-runs the restore and then restores it. The unit itself
// supplied the backup, so only the edited ship name can differ. The simulator's SSD set counter
// staying at 0 shows the dry run sent no setting.
void TestKoraCtlBackup::backupDryRunRestore() {
    QTemporaryDir dir;
    SimOptions options;
    options.hlkPort = -1;
    KoraSim sim(options);
    if (!sim.startSerial()) QSKIP("no pseudo-terminal on this system");
    const QString file = dir.filePath("unit.json");

    Run backup = ctl({"backup", file, "--serial", sim.ptyPath()});
    QCOMPARE(backup.exitCode, 0);
    QVERIFY2(backup.out.contains("Saved the configuration of M51345"), qPrintable(backup.out));
    QVERIFY(setShipName(file, "DRY RUN"));

    Run dry = ctl({"restore", file, "--serial", sim.ptyPath(), "--dry-run"});
    QCOMPARE(dry.exitCode, 0);
    QVERIFY2(dry.out.contains("would change  Static data / Ship name: file \"DRY RUN\", "
                              "transponder \"KORA DEMO\""),
             qPrintable(dry.out));
    // Exactly one difference is expected. Any other line would mean backup and restore do not
    // round-trip the unit's settings.
    QCOMPARE(dry.out.count("would change"), 1);
    QVERIFY(dry.out.contains("Dry run: nothing was programmed."));
    QCOMPARE(sim.counters().device.settings.value("SSD"), 0);

    Run restore = ctl({"restore", file, "--serial", sim.ptyPath()});
    QCOMPARE(restore.exitCode, 0);
    QVERIFY2(restore.out.contains("Static data: programmed and read back"), qPrintable(restore.out));
    // Index 1 of the simulated unit's SSD values holds the ship name that the restore wrote.
    QCOMPARE(sim.device().values("SSD").value(1), QByteArray("DRY RUN"));
}

// The simulator refuses every SSD set. The backup still succeeds because it only reads; the
// restore must report the group as failed and end with exit status 1.
void TestKoraCtlBackup::refusedGroupFails() {
    QTemporaryDir dir;
    SimOptions options;
    options.hlkPort = -1;
    options.faults.refuseSetting = {"SSD"};
    KoraSim sim(options);
    if (!sim.startSerial()) QSKIP("no pseudo-terminal on this system");
    const QString file = dir.filePath("unit.json");
    QCOMPARE(ctl({"backup", file, "--serial", sim.ptyPath()}).exitCode, 0);
    // Changing the name forces the restore to send SSD. An unchanged file would have nothing to
    // program, as passwordsOnlyWhenAsked shows.
    QVERIFY(setShipName(file, "REFUSED"));
    Run restore = ctl({"restore", file, "--serial", sim.ptyPath()});
    QCOMPARE(restore.exitCode, 1);
    QVERIFY2(restore.out.contains("Static data: FAILED"), qPrintable(restore.out));
    QVERIFY(restore.out.contains("Restore incomplete"));
}

// Valid JSON without the configuration marker key must be refused before the port is used at all.
void TestKoraCtlBackup::foreignFileSendsNothing() {
    QTemporaryDir dir;
    SimOptions options;
    options.hlkPort = -1;
    KoraSim sim(options);
    if (!sim.startSerial()) QSKIP("no pseudo-terminal on this system");
    const QString file = dir.filePath("other.json");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("{\"routes\": []}");
    out.close();
    Run restore = ctl({"restore", file, "--serial", sim.ptyPath()});
    QCOMPARE(restore.exitCode, 1);
    QVERIFY2(restore.err.contains("The file is not a kora-tool configuration. Nothing was sent."),
             qPrintable(restore.err));
    // linesIn counts every line the simulator received. Zero means the refusal came before any
    // command reached the unit.
    QCOMPARE(sim.counters().device.linesIn, 0);
}

// Two groups differ from the unit: the static ship name and the CPA distance. The simulator is
// destroyed as the CPA set arrives, so static data is programmed and the alarm group is not.
void TestKoraCtlBackup::linkDropNamesTheGroups() {
    QTemporaryDir dir;
    SimOptions options;
    options.hlkPort = -1;
    // Held in a unique_ptr so the handler below can destroy the simulator mid-restore.
    auto sim = std::make_unique<KoraSim>(options);
    if (!sim->startSerial()) QSKIP("no pseudo-terminal on this system");
    const QString file = dir.filePath("unit.json");
    QCOMPARE(ctl({"backup", file, "--serial", sim->ptyPath()}).exitCode, 0);
    QVERIFY(setShipName(file, "HALF DONE"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
    f.close();
    QJsonObject settings = root["settings"].toObject();
    QJsonObject alarms = settings["alarms"].toObject();
    QJsonObject cpa = alarms["cpa"].toObject();
    // Adding 9 makes the alarm group differ from the unit, e.g. a saved distance of 100 becomes
    // 109.
    cpa["distance"] = cpa["distance"].toInt() + 9;
    alarms["cpa"] = cpa;
    settings["alarms"] = alarms;
    root["settings"] = settings;
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QJsonDocument(root).toJson());
    f.close();

    // The unit is unplugged as the alarm settings arrive.
    QObject::connect(sim.get(), &KoraSim::lineReceived, sim.get(), [&sim](const QByteArray& line) {
        // Destroying the KoraSim inside its own lineReceived handler would delete the sender while
        // it emits, so reset() is queued with singleShot(0). The lambda captures the unique_ptr by
        // reference so the reset destroys the live simulator.
        if (line.startsWith("$PQMR,SET,CPA,")) QTimer::singleShot(0, [&sim] { sim.reset(); });
    });
    Run restore = ctl({"restore", file, "--serial", sim->ptyPath()});
    QCOMPARE(restore.exitCode, 1);
    QVERIFY2(restore.out.contains("Static data: programmed and read back"),
             qPrintable(restore.out));
    QVERIFY2(restore.err.contains(
                 "kora-ctl: Connection lost: group CPA and anchor alarms was not programmed."),
             qPrintable(restore.err));
    // The report names the groups finished before the link dropped, in the order they were sent.
    QVERIFY2(restore.out.contains("Programmed before that: Static data."), qPrintable(restore.out));
}

// Each row is a settings object and the exact refusal text the settings pages give for it.
void TestKoraCtlBackup::pageRulesRefuseTheFile_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("error");
    QTest::newRow("ship name") << QByteArray(R"({"static": {"shipName": "EVIL,NAME*1"}})")
                               << "Static data / Ship name: The ship name must not contain the "
                                  "character ','. Nothing was sent.";
    QTest::newRow("CPA 0/0")
        << QByteArray(R"({"alarms": {"cpa": {"enabled": true, "distance": 0, "time": 0}}})")
        << "CPA alarm: CPA has to be 19 to 9999 meters";
    QTest::newRow("anchor radius 0")
        << QByteArray(R"({"alarms": {"anchor": {"enabled": true, "radius": 0}}})")
        << "Anchor watch (on, radius m): Radius must be 10 to 9999 meters!";
}

// The file holds only the one invalid group. Exit status 1, the general prefix and the row's
// message are required. linesIn 0 shows the check runs before anything is sent.
void TestKoraCtlBackup::pageRulesRefuseTheFile() {
    // The ship name used to load, program the other groups, and then fail at sending.
    QFETCH(QByteArray, settings);
    QFETCH(QString, error);
    QTemporaryDir dir;
    SimOptions options;
    options.hlkPort = -1;
    KoraSim sim(options);
    if (!sim.startSerial()) QSKIP("no pseudo-terminal on this system");
    const QString file = dir.filePath("unit.json");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The "kora-tool configuration" key lets the file pass the format check, so only the page
    // rules can refuse it.
    out.write("{\"kora-tool configuration\": 1, \"settings\": " + settings + "}");
    out.close();
    Run restore = ctl({"restore", file, "--serial", sim.ptyPath()});
    QCOMPARE(restore.exitCode, 1);
    QVERIFY2(restore.err.contains("The file cannot be programmed: "), qPrintable(restore.err));
    QVERIFY2(restore.err.contains(error), qPrintable(restore.err));
    QCOMPARE(sim.counters().device.linesIn, 0);
}

// The first restore lacks --accept-cloud-terms and must send nothing. The second restore carries
// the flag; it must program the cloud group, set MIOT field 0 to "1", and the goodbye must restart
// the module.
void TestKoraCtlBackup::cloudNeedsTermsAndRestartsModule() {
    QTemporaryDir dir;
    SimOptions options;
    options.hlkPort = -1;
    KoraSim sim(options);
    if (!sim.startSerial()) QSKIP("no pseudo-terminal on this system");
    const QString file = dir.filePath("unit.json");
    QCOMPARE(ctl({"backup", file, "--serial", sim.ptyPath()}).exitCode, 0);
    QVERIFY(setValue(file, "cloud", "enabled", true));

    Run refused = ctl({"restore", file, "--serial", sim.ptyPath()});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains("needs your consent to the cloud terms: add "
                                  "--accept-cloud-terms. Nothing was sent."),
             qPrintable(refused.err));
    // Both counters at 0 show the refusal came before any writing, not after a partial restore.
    QCOMPARE(sim.counters().device.settings.value("MIOT"), 0);
    QCOMPARE(sim.counters().device.commands.value("REBOOT"), 0);

    Run accepted = ctl({"restore", file, "--serial", sim.ptyPath(), "--accept-cloud-terms"});
    QCOMPARE(accepted.exitCode, 0);
    QVERIFY2(accepted.out.contains("Cloud: programmed and read back"), qPrintable(accepted.out));
    QVERIFY(accepted.out.contains("The Wi-Fi module restarts as kora-ctl disconnects"));
    QCOMPARE(sim.device().values("MIOT").value(0), QByteArray("1"));
    // As after the cloud tab: the goodbye restarts the module.
    QVERIFY(QTest::qWaitFor([&sim] { return sim.counters().device.commands.value("REBOOT") > 0; },
                            5000));
}

// With stationIp set, the simulated unit has a router network and a station password. The plain
// backup must keep the network name and drop every password, while the --include-passwords backup
// keeps them. Restoring the plain file must then change nothing.
void TestKoraCtlBackup::passwordsOnlyWhenAsked() {
    QTemporaryDir dir;
    SimOptions options;
    options.hlkPort = -1;
    options.stationIp = "192.168.1.50"; // the unit knows its router network and password
    KoraSim sim(options);
    if (!sim.startSerial()) QSKIP("no pseudo-terminal on this system");
    const QString plain = dir.filePath("plain.json");
    const QString full = dir.filePath("full.json");
    QCOMPARE(ctl({"backup", plain, "--serial", sim.ptyPath()}).exitCode, 0);
    QCOMPARE(ctl({"backup", full, "--serial", sim.ptyPath(), "--include-passwords"}).exitCode, 0);
    // The network name shows the Wi-Fi group was saved. Without it, the negative checks below
    // would also pass on an empty or missing file.
    QVERIFY(readAll(plain).contains("HarbourNet"));
    QVERIFY(!readAll(plain).contains("harbour2024"));
    // Even the access-point password's key is left out, not only its value.
    QVERIFY(!readAll(plain).contains("accessPointPassword"));
    QVERIFY(readAll(full).contains("harbour2024"));
    // The file without passwords leaves the unit's alone.
    Run restore = ctl({"restore", plain, "--serial", sim.ptyPath(), "--dry-run"});
    QCOMPARE(restore.exitCode, 0);
    QVERIFY2(restore.out.contains("Nothing to program"), qPrintable(restore.out));
}

// The expected text shows how the routes are fitted to the unit. The file's nmea3 appears as LAN
// and is ignored, and wifi is added. The unit's own, wider routing still makes the group a change.
void TestKoraCtlBackup::dryRunShowsFittedRoutes() {
    // A base Kora's AIS routing on a second-generation unit: AIS has no third port there and
    // always goes to Wi-Fi.
    QTemporaryDir dir;
    SimOptions options;
    options.hlkPort = -1;
    KoraSim sim(options);
    if (!sim.startSerial()) QSKIP("no pseudo-terminal on this system");
    const QString file = dir.filePath("unit.json");
    QCOMPARE(ctl({"backup", file, "--serial", sim.ptyPath()}).exitCode, 0);
    // Replaces the whole "ais" entry of the routing group with a route to nmea1 and nmea3.
    QVERIFY(setValue(file, "routing", "ais", QJsonObject{{"to", QJsonArray{"nmea1", "nmea3"}}}));
    Run dry = ctl({"restore", file, "--serial", sim.ptyPath(), "--dry-run"});
    QCOMPARE(dry.exitCode, 0);
    QVERIFY2(dry.out.contains("would change  Interfaces / AIS: file \"to nmea1, wifi\", "
                              "transponder \"to nmea1, nmea2, usb, wifi, n2k\" (ignored, this "
                              "transponder has no such route: to LAN; always routed on this "
                              "transponder: to Wi-Fi)"),
             qPrintable(dry.out));
}

// The event loop this main provides is what qWaitFor and the simulator's signals depend on.
QTEST_GUILESS_MAIN(TestKoraCtlBackup)
#include "tst_kora_ctl_backup.moc"
