// The Wi-Fi TCP link over loopback: a QTcpServer on an ephemeral port plays the module.
#include "link/TcpLineFramer.h"
#include "link/TcpLink.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Connections go to this literal address; Connected::start listens on QHostAddress::LocalHost.
const QString Loopback = QStringLiteral("127.0.0.1");

// Concatenates the payload of every captured bytesReceived signal.
QByteArray joined(const QSignalSpy& spy) {
    QByteArray all;
    for (const QList<QVariant>& args : spy)
        all += args.at(0).toByteArray();
    return all;
}

/// A connected link and the module's end of the connection.
struct Connected {
    QTcpServer server;
    TcpLink link;
    QTcpSocket* module = nullptr;

    // Listens on an ephemeral port (0), opens the link to it, waits for opened, and then takes the
    // accepted socket as the module's end.
    bool start() {
        if (!server.listen(QHostAddress::LocalHost, 0)) return false;
        QSignalSpy opened(&link, &TcpLink::opened);
        if (!link.open(Loopback, server.serverPort())) return false;
        // wait() is false both on a time-out and when opened was already emitted before waiting,
        // so the spy's contents decide.
        if (!opened.wait(5000) && opened.isEmpty()) return false;
        if (!server.hasPendingConnections() && !server.waitForNewConnection(5000)) return false;
        module = server.nextPendingConnection();
        return module != nullptr;
    }
};

} // namespace

class TestTcpLink : public QObject {
    Q_OBJECT
private slots:
    void bytesBothWays();
    void closeByLink();
    void hangUpByModule();
    void refusedConnect();
    void connectTimeOut();
    void readTimeOutWithoutLine();
    void reopenAfterClose();
};

void TestTcpLink::bytesBothWays() {
    Connected c;
    QVERIFY(c.start());
    QVERIFY(c.link.isOpen());
    QCOMPARE(c.link.kind(), TLinkKind::Tcp);
    QCOMPARE(c.link.host(), Loopback);

    QSignalSpy received(&c.link, &TcpLink::bytesReceived);
    // The second write completes "$GPRMC," with LF alone, so the two reads together hold one CR LF
    // line and one LF line.
    c.module->write("$PQMR,RES,VER,1*00\r\n$GPRMC,");
    c.module->flush();
    QTRY_COMPARE(joined(received), QByteArray("$PQMR,RES,VER,1*00\r\n$GPRMC,"));
    c.module->write("1*44\n");
    QTRY_COMPARE(joined(received), QByteArray("$PQMR,RES,VER,1*00\r\n$GPRMC,1*44\n"));

    TcpLineFramer framer;
    framer.append(joined(received).toStdString());
    std::string line;
    QVERIFY(framer.takeLine(line));
    QCOMPARE(line, std::string("$PQMR,RES,VER,1*00"));
    QVERIFY(framer.takeLine(line));
    QCOMPARE(line, std::string("$GPRMC,1*44"));

    SentenceLink& sentenceLink = c.link;
    QVERIFY(sentenceLink.writeBytes("$PQMR,GET,VER*2B\r\n"));
    c.link.write("$PQMR,GET,MMSI*00\r\n");
    QByteArray atModule;
    // readAll() results are accumulated until both commands have reached the module.
    QTRY_VERIFY((atModule += c.module->readAll()) == "$PQMR,GET,VER*2B\r\n$PQMR,GET,MMSI*00\r\n");
}

void TestTcpLink::closeByLink() {
    Connected c;
    QVERIFY(c.start());
    QSignalSpy closed(&c.link, &TcpLink::closed);
    QSignalSpy errors(&c.link, &TcpLink::errorOccurred);
    QSignalSpy moduleGone(c.module, &QTcpSocket::disconnected);

    // A goodbye written just before the close still reaches the module.
    c.link.write("$PQMR,DEBUG,SWITCH,0*00\r\n");
    c.link.close();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!c.link.isOpen());
    QVERIFY(!c.link.writeBytes("x"));
    // After the module sees the disconnect, the goodbye written before close() must still be
    // readable.
    QTRY_COMPARE(moduleGone.count(), 1);
    QCOMPARE(c.module->readAll(), QByteArray("$PQMR,DEBUG,SWITCH,0*00\r\n"));
    c.link.close();
    QCOMPARE(closed.count(), 1);
    QVERIFY(errors.isEmpty());
}

void TestTcpLink::hangUpByModule() {
    Connected c;
    QVERIFY(c.start());
    QSignalSpy received(&c.link, &TcpLink::bytesReceived);
    QSignalSpy closed(&c.link, &TcpLink::closed);
    QSignalSpy errors(&c.link, &TcpLink::errorOccurred);

    // The data is written before the hang-up, so it must all reach bytesReceived before the link
    // reports one error and closes.
    c.module->write("$LAST*00\r\n");
    c.module->disconnectFromHost();
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(errors.count(), 1);
    QVERIFY(!errors.at(0).at(0).toString().isEmpty());
    QCOMPARE(joined(received), QByteArray("$LAST*00\r\n")); // nothing lost before the hang-up
    QVERIFY(!c.link.isOpen());
    c.link.close();
    QCOMPARE(closed.count(), 1);
}

void TestTcpLink::refusedConnect() {
    // The listener is destroyed at the end of this scope, so the port it had has nothing listening
    // on it.
    quint16 port = 0;
    {
        QTcpServer gone;
        QVERIFY(gone.listen(QHostAddress::LocalHost, 0));
        port = gone.serverPort();
    }
    TcpLink link;
    QSignalSpy opened(&link, &TcpLink::opened);
    QSignalSpy errors(&link, &TcpLink::errorOccurred);
    QSignalSpy closed(&link, &TcpLink::closed);
    // open() returns true while the connect is still pending; the refusal arrives later as
    // errorOccurred, with no opened or closed.
    QVERIFY(link.open(Loopback, port));
    QVERIFY(link.isConnecting());
    // A second open() while one connect is pending is refused.
    QVERIFY(!link.open(Loopback, port)); // one attempt at a time
    QTRY_COMPARE(errors.count(), 1);
    QVERIFY(opened.isEmpty());
    QVERIFY(closed.isEmpty());
    QVERIFY(!link.isOpen());
    QVERIFY(!link.isConnecting());
}

void TestTcpLink::connectTimeOut() {
    // A listener whose accept queue is full takes no further connection: the handshake of the
    // next one is never answered, so it runs into the connect time-out.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    auto closeFd = qScopeGuard([fd] { ::close(fd); });
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // A backlog of 0 keeps the accept queue as small as the kernel allows.
    QCOMPARE(::listen(fd, 0), 0);
    socklen_t len = sizeof addr;
    QCOMPARE(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    const quint16 port = ntohs(addr.sin_port);

    std::vector<std::unique_ptr<QTcpSocket>> fillers;
    // Four filler connections fill the accept queue; their results are not checked, and waiting at
    // most 200 ms each keeps the setup short.
    for (int i = 0; i < 4; ++i) {
        fillers.push_back(std::make_unique<QTcpSocket>());
        fillers.back()->connectToHost(QHostAddress::LocalHost, port);
    }
    for (auto& s : fillers)
        s->waitForConnected(200);

    TcpLink link;
    // With a 300 ms connect time-out, the 10 s wait below allows for slow timers.
    link.setConnectTimeoutMs(300);
    QSignalSpy opened(&link, &TcpLink::opened);
    QSignalSpy errors(&link, &TcpLink::errorOccurred);
    QVERIFY(link.open(Loopback, port));
    QTRY_COMPARE_WITH_TIMEOUT(errors.count() + opened.count(), 1, 10000);
    // Some kernels still complete the handshake, and the test cannot time out then.
    if (!opened.isEmpty()) QSKIP("this kernel accepted a connection beyond the listen queue");
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Connect timed out."));
    QVERIFY(!link.isConnecting());
}

void TestTcpLink::readTimeOutWithoutLine() {
    Connected c;
    // Set before start() so it applies from the moment the connection opens.
    c.link.setReadTimeoutMs(50);
    QVERIFY(c.start());
    QSignalSpy timeouts(&c.link, &TcpLink::readTimeout);
    QVERIFY(timeouts.wait(5000));
    // A partial line is no line: the time-out keeps coming.
    c.module->write("$PARTIAL");
    c.module->flush();
    const int before = timeouts.count();
    // A partial line does not stop the time-out, so at least two more timeouts must follow the
    // write.
    QTRY_VERIFY(timeouts.count() > before + 1);
    c.link.close();
}

void TestTcpLink::reopenAfterClose() {
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    TcpLink link;
    QSignalSpy opened(&link, &TcpLink::opened);
    QSignalSpy closed(&link, &TcpLink::closed);
    // The same link object is opened and closed twice; the signal counts add up across rounds.
    for (int round = 1; round <= 2; ++round) {
        QVERIFY(link.open(Loopback, server.serverPort()));
        QTRY_COMPARE(opened.count(), round);
        QTRY_VERIFY(server.hasPendingConnections());
        // Owning the accepted socket deletes it at the end of each round.
        std::unique_ptr<QTcpSocket> module(server.nextPendingConnection());
        link.write("ping\r\n");
        QByteArray got;
        QTRY_VERIFY((got += module->readAll()) == "ping\r\n");
        link.close();
        QCOMPARE(closed.count(), round);
    }
}

QTEST_GUILESS_MAIN(TestTcpLink)
#include "tst_TcpLink.moc"
