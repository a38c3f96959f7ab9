// The sharing server as chart programs see it: plain socket clients on loopback, fed by the
// controller connected to the simulated transponder, or fed directly where a test needs many
// lines fast. Covers the filter, the line framing, read-only clients, a client that stops
// reading, many short connections, a port already in use, the UDP output and the kept choices.

#include "AppRig.h"
#include "codec/NmeaSentence.h"
#include "share/NmeaServer.h"
#include "share/SharingControl.h"

#include <QDir>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>
#include <arpa/inet.h>
#include <malloc.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

/// A client that reads what the server sends and cuts it into lines (with their line ends).
class LineClient {
public:
    // The readyRead handler is connected before waiting so no early data is lost. Each line is
    // kept with its "\n" (end + 1) so tests can check the exact line end.
    bool connectTo(quint16 port) {
        m_socket.setProxy(QNetworkProxy::NoProxy);
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] {
            m_buffer += m_socket.readAll();
            qsizetype end;
            while ((end = m_buffer.indexOf('\n')) >= 0) {
                lines << m_buffer.left(end + 1);
                m_buffer.remove(0, end + 1);
            }
        });
        return m_socket.waitForConnected(5000);
    }
    void send(const QByteArray& bytes) {
        // flush() pushes the bytes out without waiting for the event loop.
        m_socket.write(bytes);
        m_socket.flush();
    }
    bool connected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    // Characters 3 to 5 are the sentence type: "VDM" for "!AIVDM...", "RMC" for "$GPRMC...".
    bool hasType(const char* type) const {
        for (const QByteArray& l : lines)
            if (l.mid(3, 3) == type) return true;
        return false;
    }
    QByteArrayList lines;

private:
    QTcpSocket m_socket;
    QByteArray m_buffer;
};

/// A client that connects and then never reads: its receive buffer is kept small so that the
/// server notices soon.
struct StalledClient {
    int fd = -1;
    bool connectTo(quint16 port) {
        // A plain POSIX socket has no Qt machinery to drain it. The 4096-byte receive buffer is
        // set before connect(), so the small window holds from the start.
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        const int small = 4096;
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~StalledClient() {
        if (fd >= 0) ::close(fd);
    }
};

// Counts the process's open descriptors from /proc/self/fd. Any descriptor the listing uses itself
// is counted alike on every call, so two counts compare fairly.
int openDescriptors() {
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::NoDotAndDotDot | QDir::System | QDir::Files | QDir::Dirs)
                   .size());
}

/// A sentence the filter takes as GNSS ("$GPZDA") that carries its number, so that every line a
/// client gets can be told apart.
QByteArray numberedLine(int n) {
    // The number is zero-padded to 9 digits (7 becomes 000000007), so every line has the same
    // length: 36 characters plus CRLF, 38 bytes.
    return NMEA_AddChecksum(
        QStringLiteral("GPZDA,%1,13,12,2026,00,00").arg(n, 9, 10, QChar(u'0')).toStdString());
}

int waitMs(int ms) {
    // Scales a wait by slowdown() so slow runs do not fail on time alone.
    return ms * slowdown();
}

} // namespace

class TestNmeaServer : public QObject {
    Q_OBJECT
private slots:
    void filter_data();
    void filter();
    void sharesTheTransponderLines_data();
    void sharesTheTransponderLines();
    void stalledClientCostsTheOthersNothing();
    void manyShortConnectionsLeaveNothingBehind();
    void portInUseIsSaid();
    void udpOutput();
    void choicesAreKept();
};

void TestNmeaServer::filter_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("filter");
    QTest::addColumn<bool>("proprietary");
    QTest::addColumn<bool>("passes");
    const int all = int(TShareFilter::All), ais = int(TShareFilter::Ais),
              gnss = int(TShareFilter::Gnss);
    // Bodies carry no start character or checksum; filter() adds them.
    const QByteArray vdm = "AIVDM,1,1,,A,15M67FC000G?ufbE`FepT@3n00Sa,0";
    const QByteArray vdo = "AIVDO,1,1,,,B5M67FC000G?ufbE`FepT@3n00Sa,0";
    const QByteArray rmc = "GPRMC,120000,A,5400.000,N,01000.000,E,5.0,90.0,131226,,,A";
    const QByteArray gnRmc = "GNRMC,120000,A,5400.000,N,01000.000,E,5.0,90.0,131226,,,A";
    const QByteArray pqmr = "PQMR,RES,ADC,12.1,3.3";
    const QByteArray alr = "AIALR,120000,001,A,V,AIS: Tx malfunction";
    QTest::newRow("all takes AIS") << vdm << all << false << true;
    QTest::newRow("all takes alarms") << alr << all << false << true;
    // The unit's own PQMR answers pass only when the proprietary flag is set.
    QTest::newRow("all leaves the unit's answers") << pqmr << all << false << false;
    QTest::newRow("all with the unit's answers") << pqmr << all << true << true;
    QTest::newRow("ais takes VDM") << vdm << ais << false << true;
    QTest::newRow("ais takes VDO") << vdo << ais << false << true;
    QTest::newRow("ais leaves RMC") << rmc << ais << false << false;
    QTest::newRow("gnss takes RMC") << rmc << gnss << false << true;
    QTest::newRow("gnss takes any talker") << gnRmc << gnss << false << true;
    QTest::newRow("gnss takes GSV")
        << QByteArray("GPGSV,1,1,01,05,40,083,46") << gnss << false << true;
    QTest::newRow("gnss leaves AIS") << vdm << gnss << false << false;
    QTest::newRow("gnss leaves alarms") << alr << gnss << false << false;
}

void TestNmeaServer::filter() {
    QFETCH(QByteArray, body);
    QFETCH(int, filter);
    QFETCH(bool, proprietary);
    QFETCH(bool, passes);
    QByteArray line = NMEA_AddChecksum(body.toStdString());
    // AIS sentences start with '!'. The checksum covers only the characters between the start
    // character and '*', so replacing '$' keeps it valid.
    if (body.startsWith("AIVD")) line[0] = '!';
    QCOMPARE(ShareLinePasses(line, TShareFilter(filter), proprietary), passes);
    // Whatever the filter, a line that is not a whole sentence is never passed on.
    QByteArray broken = line;
    // Three broken forms, each tried with the proprietary flag set so that only the sentence's
    // form decides: a flipped last checksum digit, the "*hh" cut off, and the start character
    // removed.
    broken[broken.size() - 1] = broken.back() == '0' ? '1' : '0';
    QVERIFY(!ShareLinePasses(broken, TShareFilter(filter), true));
    QVERIFY(!ShareLinePasses(line.left(line.size() - 3), TShareFilter(filter), true));
    QVERIFY(!ShareLinePasses(line.mid(1), TShareFilter(filter), true));
}

void TestNmeaServer::sharesTheTransponderLines_data() {
    QTest::addColumn<int>("link");
    QTest::addColumn<int>("filter");
    QTest::newRow("serial, all") << int(LinkKind::Serial) << int(TShareFilter::All);
    QTest::newRow("tcp, ais") << int(LinkKind::Tcp) << int(TShareFilter::Ais);
    QTest::newRow("udp, gnss") << int(LinkKind::Udp) << int(TShareFilter::Gnss);
}

void TestNmeaServer::sharesTheTransponderLines() {
    QFETCH(int, link);
    QFETCH(int, filter);
    RigOptions ro;
    ro.link = LinkKind(link);
    ro.partNumber = "M51345";
    AppRig rig(ro);
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));

    TNmeaServer server;
    QObject::connect(rig.ctl.get(), &TKoraController::lineReceived, &server, &TNmeaServer::Publish);
    TShareOptions options;
    options.tcpPort = 0;
    options.filter = TShareFilter(filter);
    QVERIFY2(server.Start(options, &error), qPrintable(error));
    LineClient client;
    QVERIFY(client.connectTo(server.TcpPort()));

    rig.connectNow();
    // An All filter wants both AIS and GNSS lines.
    const bool wantAis = filter != int(TShareFilter::Gnss);
    const bool wantGnss = filter != int(TShareFilter::Ais);
    QVERIFY(QTest::qWaitFor(
        [&] { return (!wantAis || client.hasType("VDM")) && (!wantGnss || client.hasType("RMC")); },
        waitMs(20000)));

    // What a client writes is read and dropped: none of it reaches the transponder.
    client.send("$PQMR,SET,MMSI,211000000*00\r\nPQMR,DEBUG,SWITCH,1\r\nhello\r\n");
    QVERIFY(QTest::qWaitFor([&] { return server.Stats().ignoredBytes > 0; }, waitMs(5000)));
    QTest::qWait(500);

    for (const QByteArray& l : client.lines) {
        // Every line must end in exactly one CRLF, with no stray CR before it.
        QVERIFY2(l.endsWith("\r\n") && !l.chopped(2).contains('\r'), l.constData());
        const QByteArray sentence = l.chopped(2);
        QVERIFY2(NMEA_ChecksumOK(std::string_view(sentence.data(), sentence.size())),
                 l.constData());
        QVERIFY2(ShareLinePasses(sentence, TShareFilter(filter), false), l.constData());
    }
    for (const QByteArray& body : rig.received) {
        QVERIFY2(!body.startsWith("PQMR,SET,MMSI"), body.constData());
        QVERIFY2(!body.startsWith("PQMR,DEBUG,SWITCH,1"), body.constData());
        QVERIFY2(!body.contains("hello"), body.constData());
    }
    QVERIFY(client.connected());
    // A single client that keeps reading loses no lines.
    QCOMPARE(server.Stats().linesLost, 0u);
}

void TestNmeaServer::stalledClientCostsTheOthersNothing() {
    TNmeaServer server;
    TShareOptions options;
    options.tcpPort = 0;
    // The stalled client gets 64 KiB of queue and is dropped after 1500 ms without taking
    // anything.
    options.clientQueueBytes = 64 * 1024;
    options.stalledClientMs = 1500;
    QString error;
    QVERIFY2(server.Start(options, &error), qPrintable(error));
    LineClient reader;
    QVERIFY(reader.connectTo(server.TcpPort()));
    StalledClient stalled;
    QVERIFY(stalled.connectTo(server.TcpPort()));
    QVERIFY(QTest::qWaitFor([&] { return server.Stats().clients == 2; }, waitMs(5000)));

    // Far more than the stalled client's socket and queue hold, at a pace the reader keeps up
    // with.
    constexpr int kLines = 20000;
    int n = 0;
    while (n < kLines) {
        for (int i = 0; i < 100 && n < kLines; ++i)
            server.Publish(numberedLine(n++));
        QTest::qWait(3);
    }
    QVERIFY(QTest::qWaitFor([&] { return reader.lines.size() >= kLines; }, waitMs(30000)));
    QCOMPARE(reader.lines.size(), qsizetype(kLines));
    for (int i = 0; i < kLines; i += 997)
        QCOMPARE(reader.lines[i], numberedLine(i) + "\r\n");
    // The loss is the stalled client's overflow, because the reader got every line.
    QVERIFY(server.Stats().linesLost > 0);

    // After a while without taking anything the stalled client is let go; the reader stays.
    QVERIFY(QTest::qWaitFor([&] { return server.Stats().stalledDropped == 1; }, waitMs(10000)));
    QCOMPARE(server.Stats().clients, 1);
    QVERIFY(reader.connected());
}

void TestNmeaServer::manyShortConnectionsLeaveNothingBehind() {
    TNmeaServer server;
    TShareOptions options;
    options.tcpPort = 0;
    QString error;
    QVERIFY2(server.Start(options, &error), qPrintable(error));
    // Each client waits until the server took it before it leaves, as a client that connects,
    // is served and goes would (the server's thread accepts on its own, no event loop needed here).
    const auto cycle = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // The server's own thread accepts connections, so this loop polls the connection
            // counter with usleep instead of running an event loop. Every 50th connection also has
            // a line published to it before it closes.
            const quint64 before = server.Stats().connections;
            StalledClient c;
            QVERIFY(c.connectTo(server.TcpPort()));
            if (i % 50 == 0) server.Publish(numberedLine(i));
            QElapsedTimer waited;
            waited.start();
            while (server.Stats().connections == before && waited.elapsed() < waitMs(5000))
                ::usleep(50);
            QVERIFY(server.Stats().connections > before);
        }
    };
    // A first round settles the allocations that stay for the life of the server.
    cycle(100);
    QVERIFY(QTest::qWaitFor(
        [&] { return server.Stats().connections == 100 && server.Stats().clients == 0; },
        waitMs(10000)));
    QTest::qWait(100);
    const int descriptors = openDescriptors();
    const std::size_t heap = mallinfo2().uordblks;

    cycle(1000);
    QVERIFY(QTest::qWaitFor(
        [&] { return server.Stats().connections == 1100 && server.Stats().clients == 0; },
        waitMs(20000)));
    // Descriptors can take a moment to be released, so the test waits until the count is back down
    // and then requires exactly the baseline.
    QVERIFY(QTest::qWaitFor([&] { return openDescriptors() <= descriptors; }, waitMs(5000)));
    QCOMPARE(openDescriptors(), descriptors);
    const std::size_t after = mallinfo2().uordblks;
    // Less than 256 KiB of growth over 1000 connections, about 262 bytes each at most.
    QVERIFY2(after < heap + 256 * 1024,
             qPrintable(QStringLiteral("heap grew by %1 bytes").arg(qint64(after - heap))));
    server.Stop();
}

void TestNmeaServer::portInUseIsSaid() {
    QTcpServer other;
    // The other server holds the port, so Start must fail and name that port in its message.
    QVERIFY(other.listen(QHostAddress::LocalHost, 0));
    TNmeaServer server;
    TShareOptions options;
    options.tcpPort = other.serverPort();
    QString error;
    QVERIFY(!server.Start(options, &error));
    QVERIFY(!server.Running());
    QVERIFY2(error.contains(QStringLiteral("Port %1 is already in use").arg(other.serverPort())),
             qPrintable(error));
    server.Publish(numberedLine(1)); // a stopped server takes lines and does nothing

    // The window's panel: the switch falls back to off and says why.
    QTemporaryDir dir;
    // Settings go to an INI file in a temporary directory, so the test touches no user settings.
    QSettings settings(dir.filePath("kora.ini"), QSettings::IniFormat);
    TKoraController ctl;
    TSharingControl sharing(ctl, &settings);
    // The port itself is accepted; only enabling fails. The switch then stays off, and the error
    // text says why.
    QVERIFY(sharing.SetPort(other.serverPort()));
    QVERIFY(!sharing.SetEnabled(true));
    QVERIFY(!sharing.Settings().enabled);
    QVERIFY(!sharing.Running());
    QVERIFY(sharing.ErrorText().contains(QStringLiteral("already in use")));
    QCOMPARE(sharing.StatusText(), QStringLiteral("Not sharing."));
}

void TestNmeaServer::udpOutput() {
    QUdpSocket receiver;
    receiver.setProxy(QNetworkProxy::NoProxy);
    QVERIFY(receiver.bind(QHostAddress::LocalHost, 0));
    TNmeaServer server;
    TShareOptions options;
    options.tcpPort = 0;
    options.udpHost = QStringLiteral("127.0.0.1");
    options.udpPort = receiver.localPort();
    options.filter = TShareFilter::Gnss;
    QString error;
    QVERIFY2(server.Start(options, &error), qPrintable(error));
    server.Publish(numberedLine(7));
    server.Publish(NMEA_AddChecksum("PQMR,RES,ADC,12.1"));
    server.Publish(numberedLine(8));
    QByteArrayList got;
    QVERIFY(QTest::qWaitFor(
        [&] {
            while (receiver.hasPendingDatagrams()) {
                QByteArray d(int(receiver.pendingDatagramSize()), '\0');
                receiver.readDatagram(d.data(), d.size());
                got << d;
            }
            return got.size() >= 2;
        },
        waitMs(5000)));
    QCOMPARE(got, (QByteArrayList{numberedLine(7) + "\r\n", numberedLine(8) + "\r\n"}));
}

void TestNmeaServer::choicesAreKept() {
    QTemporaryDir dir;
    const QString file = dir.filePath("kora.ini");
    TKoraController ctl;
    {
        QSettings settings(file, QSettings::IniFormat);
        TSharingControl sharing(ctl, &settings);
        QCOMPARE(sharing.Settings(), TShareSettings{});
        // A target without ":port" is refused with a hint at the host:port form, and port 0 is
        // refused as well.
        QVERIFY(!sharing.SetUdpTarget(QStringLiteral("nohost")));
        QVERIFY(sharing.ErrorText().contains(QStringLiteral("host:port")));
        QVERIFY(!sharing.SetPort(0));
        QVERIFY(sharing.SetUdpTarget(QStringLiteral("127.0.0.1:1")));
        QVERIFY(sharing.SetFilter(TShareFilter::Ais));
        QVERIFY(sharing.SetWithProprietary(true));
        // Said plainly before anything listens on every interface (the tests stay on loopback).
        QVERIFY(sharing.SetOnNetwork(true));
        QVERIFY(sharing.ExposureText().contains(QStringLiteral("Shared on the network")));
        QVERIFY(sharing.SetOnNetwork(false));
        QVERIFY(sharing.ExposureText().contains(QStringLiteral("Only programs on this computer")));
        // A port nobody uses: bound and released.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const int port = probe.serverPort();
        probe.close();
        QVERIFY(sharing.SetPort(port));
        QVERIFY2(sharing.SetEnabled(true), qPrintable(sharing.ErrorText()));
        QVERIFY(sharing.StatusText().startsWith(
            QStringLiteral("Sharing on localhost port %1: 0 clients").arg(port)));
    }
    // The first block's objects are gone, so these values are the ones written to the INI file,
    // including the last onNetwork choice (false).
    QSettings settings(file, QSettings::IniFormat);
    TSharingControl again(ctl, &settings);
    QVERIFY(again.Settings().enabled);
    QCOMPARE(again.Settings().filter, TShareFilter::Ais);
    QVERIFY(!again.Settings().onNetwork);
    QVERIFY(again.Settings().withProprietary);
    QCOMPARE(again.Settings().udpTarget, QStringLiteral("127.0.0.1:1"));
    // Reading saved settings does not start sharing by itself; Restore() starts it because enabled
    // was saved as true.
    QVERIFY(!again.Running());
    again.Restore();
    QVERIFY2(again.Running(), qPrintable(again.ErrorText()));
    QVERIFY(again.SetEnabled(false));
    QVERIFY(!again.Running());
}

QTEST_GUILESS_MAIN(TestNmeaServer)
#include "tst_nmea_server.moc"
