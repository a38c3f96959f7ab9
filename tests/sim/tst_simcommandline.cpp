// The kora-sim program: its command line, and the program itself run as a process the way the
// demo and the end-to-end tests run it.

#include "SimCommandLine.h"
#include "SimWire.h"

#include <QNetworkDatagram>
#include <QProcess>
#include <QTest>
#include <QUdpSocket>

namespace {

// Builds the argument list with the program name first, then splits the rest on single spaces. The
// empty-line guard matters because splitting an empty string gives one empty argument, which would
// turn the "no link" row into a stray-argument row.
SimCommandLine parse(const QString& line) {
    QStringList args{QStringLiteral("kora-sim")};
    if (!line.isEmpty()) args << line.split(' ');
    return SimCommandLine::parse(args);
}

} // namespace

// Tests command-line parsing directly, plus the built program run as a child process.
class TestSimCommandLine : public QObject {
    Q_OBJECT
private slots:
    void chooseLinkAndModel_data();
    void chooseLinkAndModel();
    void faultFlags();
    void refusesBadLines_data();
    void refusesBadLines();
    void helpNamesEveryFlag();
    void programAnswersOverUdpAndStopsOnSigterm();
};

// The link is carried as an int because the rows hold an enum class. The rows show the default
// part number for each link: serial and UDP give M51345, and TCP gives M51340. A given --model
// wins whether it comes before or after the link flag.
void TestSimCommandLine::chooseLinkAndModel_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("link");
    QTest::addColumn<QByteArray>("part");
    const int serial = int(SimCommandLine::Link::Serial), tcp = int(SimCommandLine::Link::Tcp),
              udp = int(SimCommandLine::Link::Udp);
    QTest::newRow("serial") << "--serial" << serial << QByteArray("M51345");
    QTest::newRow("tcp defaults to the first generation")
        << "--tcp 8080" << tcp << QByteArray("M51340");
    QTest::newRow("udp") << "--udp" << udp << QByteArray("M51345");
    QTest::newRow("model given") << "--model M51330 --serial" << serial << QByteArray("M51330");
    QTest::newRow("model given with tcp")
        << "--tcp 0 --model M51344" << tcp << QByteArray("M51344");
}

// An empty error is checked first, so a refused line fails with the parser's own message and not
// with a confusing field mismatch.
void TestSimCommandLine::chooseLinkAndModel() {
    QFETCH(QString, line);
    QFETCH(int, link);
    QFETCH(QByteArray, part);
    const SimCommandLine cl = parse(line);
    QVERIFY2(cl.error.isEmpty(), qPrintable(cl.error));
    QCOMPARE(int(cl.link), link);
    QCOMPARE(cl.options.partNumber, part);
}

// Sets every option and fault flag at once on one line, so a flag that overwrites another shows up
// here. --never-answer is given twice, and the check expects both values in order, not the last
// one only.
void TestSimCommandLine::faultFlags() {
    const SimCommandLine cl = parse(QStringLiteral(
        "--udp --bind 0.0.0.0 --udp-listen-port 0 --udp-reply-port 40001 --seed 77 "
        "--ais-rate 250.5 --drop-answers 0.25 --corrupt-checksums 0.1 --garbage 0.05 "
        "--no-line-end 0.01 --delay-ms 300 --split-writes --hangup-after 40 --replug-ms 1500 "
        "--serial-link /tmp/kora-usb --never-answer MMSI "
        "--never-answer SSD --refuse-setting CPA --switch-silent --usb-power --wifi-networks 0 "
        "--station-ip 192.168.1.40 --serial-number 100012345 --quiet"));
    QVERIFY2(cl.error.isEmpty(), qPrintable(cl.error));
    const SimOptions& o = cl.options;
    QCOMPARE(o.bindAddress, QStringLiteral("0.0.0.0"));
    QCOMPARE(o.udpListenPort, 0);
    QCOMPARE(o.udpReplyPort, 40001);
    QCOMPARE(o.seed, 77u);
    QCOMPARE(o.aisRate, 250.5);
    QCOMPARE(o.faults.dropAnswers, 0.25);
    QCOMPARE(o.faults.corruptChecksums, 0.1);
    QCOMPARE(o.faults.garbage, 0.05);
    QCOMPARE(o.faults.noLineEnd, 0.01);
    QCOMPARE(o.faults.delayMs, 300);
    QVERIFY(o.faults.splitWrites);
    QCOMPARE(o.faults.hangupAfter, 40);
    QCOMPARE(o.faults.replugAfterMs, 1500);
    QCOMPARE(o.serialLink, QStringLiteral("/tmp/kora-usb"));
    QCOMPARE(o.faults.neverAnswer, (QByteArrayList{"MMSI", "SSD"}));
    QCOMPARE(o.faults.refuseSetting, QByteArrayList{"CPA"});
    // Only --switch-silent was given, so the CPA and anchor switches must stay off.
    QVERIFY(o.switchSilent && !o.switchCpa && !o.switchAnchor);
    QVERIFY(o.usbPowerOnly);
    QCOMPARE(o.wifiNetworks, 0);
    QCOMPARE(o.stationIp, QByteArray("192.168.1.40"));
    QCOMPARE(o.serialNumber, QByteArray("100012345"));
    // --quiet shows up as the streams option being off.
    QVERIFY(!o.streams);
}

// Each row only has to produce some error; the wording is not checked. For example, 70000 is above
// the 16-bit port range, "0,5" uses a comma decimal, and a bare word after the flags is a stray
// argument.
void TestSimCommandLine::refusesBadLines_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("no link") << "";
    QTest::newRow("two links") << "--serial --udp";
    QTest::newRow("port too big") << "--tcp 70000";
    QTest::newRow("port not a number") << "--tcp eighty";
    QTest::newRow("fraction above one") << "--udp --drop-answers 1.5";
    QTest::newRow("fraction with comma") << "--udp --garbage 0,5";
    QTest::newRow("negative delay") << "--udp --delay-ms -1";
    QTest::newRow("bad bind address") << "--udp --bind localhost";
    QTest::newRow("unknown flag") << "--udp --frobnicate";
    QTest::newRow("stray argument") << "--udp extra";
    QTest::newRow("too many networks") << "--udp --wifi-networks 7";
}

// A bad line only needs a non-empty error; whether other fields were filled is not checked.
void TestSimCommandLine::refusesBadLines() {
    QFETCH(QString, line);
    QVERIFY(!parse(line).error.isEmpty());
}

// Only the flags in this list are checked against the help text, so a new flag is covered only
// once it is added here.
void TestSimCommandLine::helpNamesEveryFlag() {
    const SimCommandLine cl = parse(QStringLiteral("--help"));
    QVERIFY(cl.help);
    for (const char* flag : {"--serial",         "--tcp",           "--udp",
                             "--bind",           "--hlk-port",      "--udp-listen-port",
                             "--udp-reply-port", "--model",         "--seed",
                             "--ais-rate",       "--drop-answers",  "--corrupt-checksums",
                             "--garbage",        "--no-line-end",   "--delay-ms",
                             "--split-writes",   "--hangup-after",  "--never-answer",
                             "--refuse-setting", "--usb-power",     "--switch-silent",
                             "--switch-cpa",     "--switch-anchor", "--quiet",
                             "--no-ais",         "--replug-ms",     "--serial-link"})
        QVERIFY2(cl.helpText.contains(QLatin1String(flag)), flag);
}

void TestSimCommandLine::programAnswersOverUdpAndStopsOnSigterm() {
    QUdpSocket tool;
    QVERIFY(tool.bind(QHostAddress::LocalHost, 0));
    QProcess sim;
    sim.start(QStringLiteral(KORA_SIM_PROGRAM),
              {QStringLiteral("--udp"), QStringLiteral("--udp-listen-port"), QStringLiteral("0"),
               QStringLiteral("--udp-reply-port"), QString::number(tool.localPort()),
               QStringLiteral("--model"), QStringLiteral("M51347"), QStringLiteral("--no-ais")});
    QVERIFY(sim.waitForStarted(10000));
    // Waits up to 10 s for a whole line, because the announcement can arrive after start-up has
    // finished.
    QTRY_VERIFY_WITH_TIMEOUT(sim.canReadLine(), 10000);
    const QByteArray first = sim.readLine().trimmed();
    QVERIFY2(first.startsWith("udp 127.0.0.1:"), first.constData());
    // The port is the text after the last colon. toUInt gives 0 when that text is not a number, so
    // the next check also catches an unreadable announcement.
    const quint16 port = quint16(first.mid(first.lastIndexOf(':') + 1).toUInt());
    QVERIFY(port != 0);

    // Sends the framed version request to the port the program announced.
    tool.writeDatagram(simFrame("AIAIQ,VER"), QHostAddress::LocalHost, port);
    QByteArray version;
    // QTRY re-evaluates the whole comma expression until it holds. The lambda drains every pending
    // datagram, keeping only the one that starts with "$AIVER", and then !version.isEmpty() is the
    // condition that ends the wait.
    QTRY_VERIFY_WITH_TIMEOUT((
                                 [&] {
                                     while (tool.hasPendingDatagrams()) {
                                         const QByteArray d = tool.receiveDatagram().data();
                                         if (d.startsWith("$AIVER")) version = d;
                                     }
                                 }(),
                                 !version.isEmpty()),
                             10000);
    // The version answer must carry the model given with --model.
    QVERIFY(version.contains(",M51347,"));

    // The program must handle the signal itself and return 0; being killed by it would show as a
    // crash exit or a non-zero code.
    sim.terminate(); // SIGTERM
    QVERIFY(sim.waitForFinished(10000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestSimCommandLine)
#include "tst_simcommandline.moc"
