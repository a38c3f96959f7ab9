// The simulated transponder on its three links, end to end on this machine: a client opens the
// pseudo-terminal with a real serial port object, connects over loopback TCP, or talks UDP on
// loopback with ephemeral ports, the way the tool does.

#include "KoraSim.h"
#include "SimLineFramer.h"
#include "SimWire.h"

#include <QFileInfo>
#include <QNetworkDatagram>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

namespace {

// Starts a KoraSim with quietOptions, opens one of its links (startSerial, startTcp or startUdp),
// connects a real Qt client and writes framed requests. Each test then waits with QTRY_* for the
// answers gathered by Lines. Afterwards it reads sim.counters() to see which requests, faults and
// sent lines the simulator recorded. Faults are set either up front through SimOptions::faults or
// while running through setFaults. The request carries CR LF; MmsiAnswer has none because the
// framer returns lines without their terminator.
const QByteArray MmsiRequest = simFrame("PQMR,GET,MMSI") + "\r\n";
const QByteArray MmsiAnswer = simFrame("PQMR,RES,MMSI,211234560");

/// Collects the lines a client receives.
class Lines : public QObject {
public:
    // Each readyRead drains the device into this object's own framer, so a line that arrives over
    // several reads is appended only once it is complete. Passing this as the context ties the
    // connection's lifetime to this object.
    explicit Lines(QIODevice* device) {
        connect(device, &QIODevice::readyRead, this,
                [this, device] { all << m_framer.feed(device->readAll()); });
    }
    QByteArrayList all;
    // Tests count exact matches instead of checking for presence, so both duplicate and missing
    // answers make them fail.
    int count(const QByteArray& line) const { return int(all.count(line)); }

private:
    SimLineFramer m_framer;
};

SimOptions quietOptions() {
    SimOptions o;
    o.streams = false; // answers only, unless a test runs a second by hand
    // Port 0 on all three listeners lets the system pick free ephemeral ports. Tests read the
    // chosen ports back through tcpPort, hlkPort and udpPort.
    o.tcpPort = 0;
    o.hlkPort = 0;
    o.udpListenPort = 0;
    return o;
}

// Opens the port at 38400 baud, 8 data bits, no parity, 1 stop bit and no flow control. On false,
// port.errorString says why.
bool openSerial(QSerialPort& port, const QString& path) {
    port.setPortName(path);
    port.setBaudRate(QSerialPort::Baud38400);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    return port.open(QIODevice::ReadWrite);
}

} // namespace

class TestSimLinks : public QObject {
    Q_OBJECT
private slots:
    void serialAnswersAndStreams();
    void serialClientCanComeBack();
    void serialUnplugAndReplugKeepTheLinkName();
    void faultsChangeWhileRunning();
    void serialSurvivesGarbageAndSplitWrites();
    void serialHangsUpLikeAPulledCable();
    void tcpServesOneClientAtATime();
    void tcpHangsUpAfterNLines();
    void hlkDiscoveryAnswer();
    void udpDiscoveryAndRequests();
    void delayedAndDroppedAnswers();
};

void TestSimLinks::serialAnswersAndStreams() {
    KoraSim sim(quietOptions());
    QVERIFY2(sim.startSerial(), qPrintable(sim.errorString()));
    // The pseudo-terminal path lies under /dev/ and appears in listenLine as "serial <path>".
    QVERIFY(sim.ptyPath().startsWith("/dev/"));
    QCOMPARE(sim.listenLine(), "serial " + sim.ptyPath());

    QSerialPort port;
    QVERIFY2(openSerial(port, sim.ptyPath()), qPrintable(port.errorString()));
    Lines got(&port);
    port.write(MmsiRequest);
    QTRY_COMPARE(got.count(MmsiAnswer), 1);

    // tickNow is called by hand because quietOptions turns streams off. The check only looks for
    // some line that starts with "$GPRMC,".
    sim.tickNow(); // one second of streams: the factory routing sends all GNSS sentences to USB
    QTRY_VERIFY(std::any_of(got.all.begin(), got.all.end(),
                            [](const QByteArray& l) { return l.startsWith("$GPRMC,"); }));
    // Requests are counted per item name, here "MMSI", and this single request counts once.
    QCOMPARE(sim.counters().device.requests.value(QStringLiteral("MMSI")), 1);
}

void TestSimLinks::serialClientCanComeBack() {
    KoraSim sim(quietOptions());
    QVERIFY(sim.startSerial());
    // Three open, request, close rounds on the same path each get exactly one answer, so the
    // simulator keeps serving after a client closes, and the MMSI request total reaches 3.
    for (int round = 0; round < 3; ++round) {
        QSerialPort port;
        QVERIFY(openSerial(port, sim.ptyPath()));
        Lines got(&port);
        port.write(MmsiRequest);
        QTRY_COMPARE(got.count(MmsiAnswer), 1);
        port.close();
    }
    QCOMPARE(sim.counters().device.requests.value(QStringLiteral("MMSI")), 3);
}

void TestSimLinks::serialSurvivesGarbageAndSplitWrites() {
    SimOptions o = quietOptions();
    // Every answer gets a junk line before it and is split into pieces. The client's framer must
    // still put together five intact answers, and each fault counter must reach 5.
    o.faults.garbage = 1.0;
    o.faults.splitWrites = true;
    KoraSim sim(o);
    QVERIFY(sim.startSerial());
    QSerialPort port;
    QVERIFY(openSerial(port, sim.ptyPath()));
    Lines got(&port);
    for (int i = 0; i < 5; ++i)
        port.write(MmsiRequest);
    QTRY_COMPARE(got.count(MmsiAnswer), 5);
    QCOMPARE(sim.counters().faults.garbageLines, 5);
    QCOMPARE(sim.counters().faults.splitWrites, 5);
}

void TestSimLinks::serialHangsUpLikeAPulledCable() {
    SimOptions o = quietOptions();
    // hangupAfter 1 lets exactly one line go out before the link drops. So of the two requests
    // sent in one write, only the first is answered, and linesSent stays 1.
    o.faults.hangupAfter = 1;
    KoraSim sim(o);
    QVERIFY(sim.startSerial());
    QSignalSpy hungUp(&sim, &KoraSim::hungUp);
    QSerialPort port;
    QVERIFY(openSerial(port, sim.ptyPath()));
    QSignalSpy errors(&port, &QSerialPort::errorOccurred);
    Lines got(&port);
    port.write(MmsiRequest + MmsiRequest);
    QTRY_COMPARE(hungUp.count(), 1);
    // The client finds out when it next writes: the other end of its port is gone.
    port.write(MmsiRequest);
    // The port may emit several errorOccurred signals, so the test waits for any of them that
    // carries a code other than NoError.
    QTRY_VERIFY(std::any_of(errors.begin(), errors.end(), [](const QList<QVariant>& e) {
        return e.first().value<QSerialPort::SerialPortError>() != QSerialPort::NoError;
    }));
    QCOMPARE(got.count(MmsiAnswer), 1);
    QCOMPARE(sim.counters().faults.hangups, 1);
    QCOMPARE(sim.counters().linesSent, 1);
}

void TestSimLinks::serialUnplugAndReplugKeepTheLinkName() {
    SimOptions o = quietOptions();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // With serialLink set, the simulator keeps a symlink at this path, and serialPath reports the
    // symlink instead of the pseudo-terminal, so clients keep one name across replugs.
    o.serialLink = dir.filePath(QStringLiteral("kora-usb"));
    o.faults.hangupAfter = 1;
    // replugAfterMs brings the link back 100 ms after the hang-up with no help, and replugged is
    // emitted once.
    o.faults.replugAfterMs = 100;
    KoraSim sim(o);
    QVERIFY(sim.startSerial());
    QCOMPARE(sim.serialPath(), o.serialLink);
    QSignalSpy replugged(&sim, &KoraSim::replugged);

    // The hang-up fault pulls the cable; it comes back by itself under the same name.
    {
        QSerialPort port;
        QVERIFY(openSerial(port, sim.serialPath()));
        Lines got(&port);
        port.write(MmsiRequest);
        QTRY_COMPARE(got.count(MmsiAnswer), 1);
        QTRY_COMPARE(replugged.count(), 1);
    }
    // Pulled by hand: the open port fails, nothing is answered until it is plugged in again.
    {
        QSerialPort port;
        QVERIFY(openSerial(port, sim.serialPath()));
        QSignalSpy errors(&port, &QSerialPort::errorOccurred);
        Lines got(&port);
        port.write(MmsiRequest);
        QTRY_COMPARE(got.count(MmsiAnswer), 1);
        QVERIFY(sim.plugged());
        // unplug returns true only while the link is plugged in. The second call returns false and
        // is not counted, which is why unplugs ends at 1.
        QVERIFY(sim.unplug());
        QVERIFY(!sim.plugged());
        QVERIFY(!sim.unplug());
        port.write(MmsiRequest);
        QTRY_VERIFY(std::any_of(errors.begin(), errors.end(), [](const QList<QVariant>& e) {
            return e.first().value<QSerialPort::SerialPortError>() != QSerialPort::NoError;
        }));
        QCOMPARE(got.count(MmsiAnswer), 1);
    }
    // A manual replug emits replugged before it returns, so the count is checked at once without
    // QTRY. The symlink then points at the current pseudo-terminal.
    QVERIFY(sim.replug());
    QCOMPARE(replugged.count(), 2);
    QCOMPARE(QFileInfo(o.serialLink).symLinkTarget(), sim.ptyPath());
    QSerialPort port;
    QVERIFY(openSerial(port, sim.serialPath()));
    Lines got(&port);
    port.write(MmsiRequest);
    QTRY_COMPARE(got.count(MmsiAnswer), 1);
    const SimFaultCounters f = sim.counters().faults;
    QCOMPARE(f.hangups, 1);
    QCOMPARE(f.unplugs, 1);
    // replugs counts the automatic replug and the manual one together, giving 2.
    QCOMPARE(f.replugs, 2);
}

void TestSimLinks::faultsChangeWhileRunning() {
    KoraSim sim(quietOptions());
    QVERIFY(sim.startSerial());
    QSerialPort port;
    QVERIFY(openSerial(port, sim.serialPath()));
    Lines got(&port);
    port.write(MmsiRequest);
    QTRY_COMPARE(got.count(MmsiAnswer), 1);

    SimFaultOptions silent;
    // neverAnswer silences by item name. setFaults takes effect on the next request without a
    // restart, and the silenced request shows up in device.silenced.
    silent.neverAnswer = {"MMSI"};
    sim.setFaults(silent);
    port.write(MmsiRequest);
    QTRY_COMPARE(sim.counters().device.silenced, 1);

    SimFaultOptions lossy;
    // At 1.0, the request is still handled but its answer is counted as dropped and never reaches
    // the client.
    lossy.dropAnswers = 1.0;
    sim.setFaults(lossy);
    port.write(MmsiRequest);
    QTRY_COMPARE(sim.counters().faults.answersDropped, 1);

    // Empty options bring normal answering back, so the client's total of MMSI answers reaches 2.
    sim.setFaults({});
    port.write(MmsiRequest);
    QTRY_COMPARE(got.count(MmsiAnswer), 2);
}

void TestSimLinks::tcpServesOneClientAtATime() {
    KoraSim sim(quietOptions());
    QVERIFY2(sim.startTcp(), qPrintable(sim.errorString()));
    QVERIFY(sim.tcpPort() != 0);
    QVERIFY(sim.listenLine().startsWith(QStringLiteral("tcp 127.0.0.1:%1").arg(sim.tcpPort())));

    QTcpSocket first;
    QSignalSpy firstGone(&first, &QTcpSocket::disconnected);
    first.connectToHost(QHostAddress::LocalHost, sim.tcpPort());
    QVERIFY(first.waitForConnected(5000));
    Lines got(&first);
    first.write(MmsiRequest);
    QTRY_COMPARE(got.count(MmsiAnswer), 1);

    // A new connection replaces the old one, as after a reconnect that overtook the close.
    QTcpSocket second;
    second.connectToHost(QHostAddress::LocalHost, sim.tcpPort());
    QVERIFY(second.waitForConnected(5000));
    // The simulator closes the first client when the second connects, and counts this in
    // clientsReplaced.
    QTRY_COMPARE(firstGone.count(), 1);
    QCOMPARE(sim.counters().clientsReplaced, 1);
    Lines got2(&second);
    second.write(MmsiRequest);
    QTRY_COMPARE(got2.count(MmsiAnswer), 1);
    // The first client gets nothing more once it has been replaced.
    QCOMPARE(got.count(MmsiAnswer), 1);

    second.disconnectFromHost();
    QTcpSocket third; // and a client after a clean close is served too
    third.connectToHost(QHostAddress::LocalHost, sim.tcpPort());
    QVERIFY(third.waitForConnected(5000));
    Lines got3(&third);
    third.write(MmsiRequest);
    QTRY_COMPARE(got3.count(MmsiAnswer), 1);
}

void TestSimLinks::tcpHangsUpAfterNLines() {
    SimOptions o = quietOptions();
    // Three requests arrive in one write. After two answers the simulator closes the socket, so
    // the third is never answered.
    o.faults.hangupAfter = 2;
    KoraSim sim(o);
    QVERIFY(sim.startTcp());
    QTcpSocket client;
    QSignalSpy gone(&client, &QTcpSocket::disconnected);
    client.connectToHost(QHostAddress::LocalHost, sim.tcpPort());
    QVERIFY(client.waitForConnected(5000));
    Lines got(&client);
    client.write(MmsiRequest + MmsiRequest + MmsiRequest);
    QTRY_COMPARE(gone.count(), 1);
    QCOMPARE(got.count(MmsiAnswer), 2);
    QCOMPARE(sim.counters().faults.hangups, 1);
}

void TestSimLinks::hlkDiscoveryAnswer() {
    KoraSim sim(quietOptions());
    QVERIFY(sim.startTcp());
    QVERIFY(sim.hlkPort() != 0);
    QUdpSocket probe;
    QVERIFY(probe.bind(QHostAddress::LocalHost, 0));
    // The discovery probe is answered with a datagram that contains "HLK-RM04" and is sent from
    // the HLK port itself.
    probe.writeDatagram("HLK", QHostAddress::LocalHost, sim.hlkPort());
    QTRY_VERIFY(probe.hasPendingDatagrams());
    const QNetworkDatagram answer = probe.receiveDatagram();
    QVERIFY(answer.data().contains("HLK-RM04"));
    QCOMPARE(answer.senderPort(), int(sim.hlkPort()));
    QCOMPARE(sim.counters().discoveryAnswers, 1);
}

void TestSimLinks::udpDiscoveryAndRequests() {
    QUdpSocket tool; // the tool's listener; the unit replies to its port
    QVERIFY(tool.bind(QHostAddress::LocalHost, 0));
    SimOptions o = quietOptions();
    // Replies go to udpReplyPort, not to the sender's port. That is why the prober's question is
    // answered on the tool socket.
    o.udpReplyPort = tool.localPort();
    KoraSim sim(o);
    QVERIFY2(sim.startUdp(), qPrintable(sim.errorString()));
    QCOMPARE(sim.listenLine(), QStringLiteral("udp 127.0.0.1:%1").arg(sim.udpPort()));

    QUdpSocket prober; // probes from another socket, as the discovery does
    QVERIFY(prober.bind(QHostAddress::LocalHost, 0));
    prober.writeDatagram("$PQMR,GET,NINA-ST*6A\r\n", QHostAddress::LocalHost, sim.udpPort());
    QTRY_VERIFY(tool.hasPendingDatagrams());
    const QByteArray answer = tool.receiveDatagram().data();
    QVERIFY2(answer.startsWith("$PQMR,RES,NINA-ST,0.0.0.0,"), answer.constData());
    // mid(size - 4, 2) takes the two characters just before CR LF. For "...*AB\r\n" this gives
    // "AB", so the check holds only if '*' sits exactly three characters before CR LF.
    QVERIFY(answer.endsWith("*" + answer.mid(answer.size() - 4, 2) + "\r\n"));
    // chopped(2) removes CR LF before the checksum is checked.
    QVERIFY(NMEA_ChecksumOK(simView(answer.chopped(2))));

    // Ordinary sends carry no line end; one datagram may also hold several sentences.
    tool.writeDatagram(simFrame("PQMR,GET,MMSI"), QHostAddress::LocalHost, sim.udpPort());
    // The first datagram carries one sentence with no line end, and this second one carries two
    // sentences separated by CR LF. The simulator answers each of the three sentences in a
    // separate datagram.
    tool.writeDatagram(simFrame("AIAIQ,VSD") + "\r\n" + simFrame("PQMR,GET,SM") + "\r\n",
                       QHostAddress::LocalHost, sim.udpPort());
    QByteArrayList datagrams;
    // In this comma expression the lambda drains pending datagrams on every retry, and the size
    // test is the actual condition. The list therefore collects answers that arrive across several
    // polls.
    QTRY_VERIFY((
        [&] {
            while (tool.hasPendingDatagrams())
                datagrams << tool.receiveDatagram().data();
        }(),
        datagrams.size() >= 3));
    // Exactly three answers: none is duplicated and nothing extra is sent.
    QCOMPARE(datagrams.size(), 3);
    QCOMPARE(datagrams[0], MmsiAnswer + "\r\n");
    QVERIFY(datagrams[1].startsWith("$AIVSD,"));
    QVERIFY(datagrams[2].startsWith("$PQMR,RES,SM,0,0*"));
}

void TestSimLinks::delayedAndDroppedAnswers() {
    SimOptions o = quietOptions();
    // A 30 ms delay still lets the answer arrive within the QTRY timeout, and it is counted once
    // as delayed.
    o.faults.delayMs = 30;
    KoraSim sim(o);
    QVERIFY(sim.startTcp());
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, sim.tcpPort());
    QVERIFY(client.waitForConnected(5000));
    Lines got(&client);
    client.write(MmsiRequest);
    QTRY_COMPARE(got.count(MmsiAnswer), 1);
    QCOMPARE(sim.counters().faults.answersDelayed, 1);

    // A second simulator with its own options and its own ephemeral port shows dropping without
    // disturbing the first one.
    SimOptions d = quietOptions();
    d.faults.dropAnswers = 1.0;
    KoraSim dropping(d);
    QVERIFY(dropping.startTcp());
    QTcpSocket c2;
    c2.connectToHost(QHostAddress::LocalHost, dropping.tcpPort());
    QVERIFY(c2.waitForConnected(5000));
    c2.write(MmsiRequest);
    // The test waits on linesIn because no answer will come. The drop counter then being 1 and
    // linesSent being 0 confirm that nothing was written back.
    QTRY_COMPARE(dropping.counters().device.linesIn, 1);
    QCOMPARE(dropping.counters().faults.answersDropped, 1);
    QCOMPARE(dropping.counters().linesSent, 0);
}

QTEST_GUILESS_MAIN(TestSimLinks)
#include "tst_simlinks.moc"
