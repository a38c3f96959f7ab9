// kora-ctl backup and restore as a user runs them, against the simulated transponder on a
// pseudo-terminal: the dry run shows what would change and programs nothing, the restore
// programs and reports per group, a group the unit refuses makes the exit status 1, a file
// that is not a configuration is refused before anything is sent, a link that drops mid-restore
// is reported with the groups that were and were not programmed.

#include "KoraSim.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

/// Runs kora-ctl while the simulator in this process keeps answering.
Run ctl(const QStringList& args) {
    QProcess process;
    process.start(KORA_CTL_PATH, args + QStringList{"--timeout", "60"});
    Run run;
    if (!process.waitForStarted(10000)) return run;
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 90000)) {
        process.kill();
        process.waitForFinished(5000);
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

bool setShipName(const QString& path, const QString& name) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonObject settings = root["settings"].toObject();
    QJsonObject group = settings["static"].toObject();
    group["shipName"] = name;
    settings["static"] = group;
    root["settings"] = settings;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(QJsonDocument(root).toJson()) > 0;
}

} // namespace

class TestKoraCtlBackup : public QObject {
    Q_OBJECT
private slots:
    void backupDryRunRestore();
    void refusedGroupFails();
    void foreignFileSendsNothing();
    void linkDropNamesTheGroups();
};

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
    QCOMPARE(dry.out.count("would change"), 1);
    QVERIFY(dry.out.contains("Dry run: nothing was programmed."));
    QCOMPARE(sim.counters().device.settings.value("SSD"), 0);

    Run restore = ctl({"restore", file, "--serial", sim.ptyPath()});
    QCOMPARE(restore.exitCode, 0);
    QVERIFY2(restore.out.contains("Static data: programmed and read back"), qPrintable(restore.out));
    QCOMPARE(sim.device().values("SSD").value(1), QByteArray("DRY RUN"));
}

void TestKoraCtlBackup::refusedGroupFails() {
    QTemporaryDir dir;
    SimOptions options;
    options.hlkPort = -1;
    options.faults.refuseSetting = {"SSD"};
    KoraSim sim(options);
    if (!sim.startSerial()) QSKIP("no pseudo-terminal on this system");
    const QString file = dir.filePath("unit.json");
    QCOMPARE(ctl({"backup", file, "--serial", sim.ptyPath()}).exitCode, 0);
    QVERIFY(setShipName(file, "REFUSED"));
    Run restore = ctl({"restore", file, "--serial", sim.ptyPath()});
    QCOMPARE(restore.exitCode, 1);
    QVERIFY2(restore.out.contains("Static data: FAILED"), qPrintable(restore.out));
    QVERIFY(restore.out.contains("Restore incomplete"));
}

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
    QCOMPARE(sim.counters().device.linesIn, 0);
}

void TestKoraCtlBackup::linkDropNamesTheGroups() {
    QTemporaryDir dir;
    SimOptions options;
    options.hlkPort = -1;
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
    cpa["distance"] = cpa["distance"].toInt() + 9;
    alarms["cpa"] = cpa;
    settings["alarms"] = alarms;
    root["settings"] = settings;
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QJsonDocument(root).toJson());
    f.close();

    // The unit is unplugged as the alarm settings arrive.
    QObject::connect(sim.get(), &KoraSim::lineReceived, sim.get(), [&sim](const QByteArray& line) {
        if (line.startsWith("$PQMR,SET,CPA,")) QTimer::singleShot(0, [&sim] { sim.reset(); });
    });
    Run restore = ctl({"restore", file, "--serial", sim->ptyPath()});
    QCOMPARE(restore.exitCode, 1);
    QVERIFY2(restore.out.contains("Static data: programmed and read back"),
             qPrintable(restore.out));
    QVERIFY2(restore.err.contains(
                 "kora-ctl: Connection lost: group CPA and anchor alarms was not programmed."),
             qPrintable(restore.err));
    QVERIFY2(restore.out.contains("Programmed before that: Static data."), qPrintable(restore.out));
}

QTEST_GUILESS_MAIN(TestKoraCtlBackup)
#include "tst_kora_ctl_backup.moc"
