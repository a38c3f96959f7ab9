// kora-ctl record as a user runs it, against the simulated transponder on a pseudo-terminal:
// until SIGTERM, for a duration with rotation into numbered files, and into a full disk. Every
// way ends with the goodbye sentences; the file holds the unit's lines behind valid tag blocks.

#include "KoraSim.h"
#include "codec/TagBlock.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArrayList fileLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArrayList lines = f.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

/// Lines stamped with a valid tag block and ended by CR LF; how many of them are AIS lines.
int checkedAisLines(const QString& path, QString* fault) {
    int ais = 0;
    for (const QByteArray& line : fileLines(path)) {
        const std::string text = line.toStdString();
        const TTagBlockLine split = TagBlock_Split(text);
        if (!line.endsWith('\r') || !split.hasBlock || !split.checksumOk || !split.unixTime) {
            *fault = QString::fromLatin1(line);
            return -1;
        }
        if (split.sentence.substr(0, 6) == "!AIVDM") ++ais;
    }
    return ais;
}

} // namespace

class TestKoraCtlRecord : public QObject {
    Q_OBJECT
private slots:
    void record_data();
    void record();
};

void TestKoraCtlRecord::record_data() {
    QTest::addColumn<QString>("how"); // sigterm, rotate, full
    QTest::addColumn<int>("exitCode");
    QTest::newRow("until SIGTERM, one file") << "sigterm" << 0;
    QTest::newRow("for a duration, rotating") << "rotate" << 0;
    QTest::newRow("disk full") << "full" << 1;
}

void TestKoraCtlRecord::record() {
    QFETCH(QString, how);
    QFETCH(int, exitCode);
    if (how == "full" && !QFile::exists("/dev/full")) QSKIP("no /dev/full here");
    QTemporaryDir dir;
    SimOptions options;
    options.hlkPort = -1;
    KoraSim sim(options);
    if (!sim.startSerial()) QSKIP("no pseudo-terminal on this system");
    QByteArrayList toUnit;
    connect(&sim, &KoraSim::lineReceived, this, [&toUnit](const QByteArray& l) { toUnit << l; });

    const QString file = how == "full" ? QStringLiteral("/dev/full") : dir.filePath("trip.nmea");
    QStringList args{"record", file, "--serial", sim.ptyPath(), "--timeout", "60"};
    if (how == "full") args << QStringList{"--duration", "1"};
    if (how == "rotate") args << QStringList{"--duration", "2", "--rotate-size", "0.002"};
    QProcess process;
    process.start(KORA_CTL_PATH, args);
    QVERIFY(process.waitForStarted(10000));
    const auto running = [&process] { return process.state() != QProcess::NotRunning; };
    if (how == "sigterm") {
        // Stopped once AIS lines are on the disk.
        QVERIFY(QTest::qWaitFor(
            [&] {
                QString fault;
                return checkedAisLines(file, &fault) > 0 || !running();
            },
            60000));
        process.terminate();
    }
    QVERIFY(QTest::qWaitFor([&] { return !running(); }, 90000));
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == exitCode, qPrintable(err));
    QVERIFY2(toUnit.join().contains("PQMR,DEBUG,ADC,0"), "no goodbye sentences");

    if (how == "full") {
        QVERIFY2(err.contains("Recording stopped: /dev/full could not be written"),
                 qPrintable(err));
        return;
    }
    const QStringList files = out.split('\n', Qt::SkipEmptyParts);
    int ais = 0;
    for (const QString& f : files) {
        QString fault;
        const int n = checkedAisLines(f, &fault);
        QVERIFY2(n >= 0, qPrintable(f + ": " + fault));
        ais += n;
        if (how == "rotate" && f != files.last())
            QVERIFY(QFile(f).size() <= 2097); // 0.002 MB: the limit is never passed
    }
    QVERIFY(ais > 0);
    if (how == "rotate") {
        QVERIFY2(files.size() >= 2, qPrintable(out));
        QCOMPARE(files.first(), dir.filePath("trip-001.nmea"));
        QCOMPARE(files.at(1), dir.filePath("trip-002.nmea"));
    } else {
        QCOMPARE(files, QStringList{file});
    }
}

QTEST_GUILESS_MAIN(TestKoraCtlRecord)
#include "tst_kora_ctl_record.moc"
