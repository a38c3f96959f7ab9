// kora-ctl readout with a port no link can use: a clear message at once and the usage exit
// status, instead of a wait for its whole time-out. The command runs as a separate process.

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

class TestKoraCtlPorts : public QObject {
    Q_OBJECT
private slots:
    void unusablePortFailsAtOnce_data();
    void unusablePortFailsAtOnce();
};

void TestKoraCtlPorts::unusablePortFailsAtOnce_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("port");
    // Port 1 is what the connection settings hold when no port was entered.
    QTest::newRow("tcp port 1") << QStringList{"--tcp", "127.0.0.1:1"} << "1";
    QTest::newRow("tcp port 0") << QStringList{"--tcp", "127.0.0.1:0"} << "0";
    QTest::newRow("tcp port 65536") << QStringList{"--tcp", "127.0.0.1:65536"} << "65536";
    QTest::newRow("tcp port empty") << QStringList{"--tcp", "127.0.0.1:"} << "";
    QTest::newRow("tcp port not a number") << QStringList{"--tcp", "127.0.0.1:80a"} << "80a";
    QTest::newRow("udp send port 0")
        << QStringList{"--udp", "127.0.0.1", "--udp-send-port", "0"} << "0";
    QTest::newRow("udp listen port 70000")
        << QStringList{"--udp", "127.0.0.1", "--udp-listen-port", "70000"} << "70000";
}

void TestKoraCtlPorts::unusablePortFailsAtOnce() {
    QFETCH(QStringList, args);
    QFETCH(QString, port);

    QProcess ctl;
    // A time-out far beyond the wait below: only an immediate refusal passes.
    ctl.start(KORA_CTL_PATH, QStringList{"readout"} + args + QStringList{"--timeout", "600"});
    QVERIFY2(ctl.waitForStarted(10000), qPrintable(ctl.errorString()));
    QVERIFY2(ctl.waitForFinished(30000), "kora-ctl still runs");
    QCOMPARE(ctl.exitStatus(), QProcess::NormalExit);
    QCOMPARE(ctl.exitCode(), 64);
    const QString err = QString::fromLocal8Bit(ctl.readAllStandardError());
    QVERIFY2(err.contains("port \"" + port + "\" cannot be used"), qPrintable(err));
    QVERIFY(ctl.readAllStandardOutput().isEmpty());
}

QTEST_GUILESS_MAIN(TestKoraCtlPorts)
#include "tst_kora_ctl_ports.moc"
