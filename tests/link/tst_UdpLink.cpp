// The Wi-Fi UDP link over loopback: a QUdpSocket on an ephemeral port plays the module; the
// link's listener also takes an ephemeral port so parallel tests never clash.
#include "link/UdpDatagramSplitter.h"
#include "link/UdpLink.h"

#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

namespace {

const QHostAddress Loopback(QStringLiteral("127.0.0.1"));
const QHostAddress OtherLoopback(QStringLiteral("127.0.0.2"));

QByteArray nextDatagram(QUdpSocket& socket, QHostAddress* from = nullptr) {
    if (!socket.hasPendingDatagrams() && !socket.waitForReadyRead(5000)) return {};
    const QNetworkDatagram d = socket.receiveDatagram();
    if (from) *from = d.senderAddress();
    return d.data();
}

/// An open link and the module socket it talks to.
struct Opened {
    QUdpSocket module;
    UdpLink link;

    // Binds the module socket first because open() needs its port; port 0 lets the system pick a
    // free port for the module and for the link's listener alike. Returns false if either step
    // fails.
    bool start() {
        if (!module.bind(Loopback, 0)) return false;
        link.setListenPort(0);
        return link.open(Loopback, module.localPort(), Loopback);
    }
    // Sends to the port the link's listener actually bound. Passing another socket makes a
    // different sender address reach the link.
    void moduleSends(const QByteArray& data, QUdpSocket* from = nullptr) {
        (from ? from : &module)->writeDatagram(data, Loopback, link.boundListenPort());
    }
};

} // namespace

class TestUdpLink : public QObject {
    Q_OBJECT
private slots:
    void datagramsBothWays();
    void otherSendersIgnoredWhileOpen();
    void listenerSharedWithDiscovery();
    void listenerPortTaken();
    void closeStopsEverything();
};

void TestUdpLink::datagramsBothWays() {
    Opened o;
    // The spy must exist before start(), or the single opened emission would be missed.
    QSignalSpy opened(&o.link, &UdpLink::opened);
    QVERIFY(o.start());
    QCOMPARE(opened.count(), 1);
    QVERIFY(o.link.isOpen());
    QCOMPARE(o.link.kind(), TLinkKind::Udp);
    QCOMPARE(o.link.senderAddress(), Loopback);
    QVERIFY(o.link.boundListenPort() != 0);

    // Each write is one datagram, exactly the bytes given.
    SentenceLink& sentenceLink = o.link;
    QVERIFY(sentenceLink.writeBytes("$PQMR,GET,VER*2B"));
    // Each write arrives as its own datagram, in the order written.
    o.link.write("$PQMR,GET,MMSI*00");
    QHostAddress from;
    QCOMPARE(nextDatagram(o.module, &from), QByteArray("$PQMR,GET,VER*2B"));
    QCOMPARE(from, Loopback);
    QCOMPARE(nextDatagram(o.module), QByteArray("$PQMR,GET,MMSI*00"));

    // One datagram per signal, in order; the splitter cuts them into sentences.
    QSignalSpy received(&o.link, &UdpLink::bytesReceived);
    // One datagram holding three CRLF-terminated sentences; the link must emit it whole, as one
    // bytesReceived, not cut into sentences.
    o.moduleSends("!AIVDM,1*11\r\n$GPRMC,2*22\r\n$PQMR,RES,3*33\r\n");
    o.moduleSends("$PQMR,RES,VER,1*00\r\n");
    QTRY_COMPARE(received.count(), 2);
    UdpDatagramSplitter splitter;
    QList<QByteArray> lines;
    // Argument 0 of each emission is one whole datagram. The splitter takes it and takeLine drains
    // the complete lines without their CRLF, so the first datagram yields three lines and the
    // second yields one.
    for (const QList<QVariant>& args : received) {
        splitter.append(args.at(0).toByteArray().toStdString());
        std::string line;
        while (splitter.takeLine(line))
            lines.append(QByteArray::fromStdString(line));
    }
    QCOMPARE(lines, (QList<QByteArray>{"!AIVDM,1*11", "$GPRMC,2*22", "$PQMR,RES,3*33",
                                       "$PQMR,RES,VER,1*00"}));
}

void TestUdpLink::otherSendersIgnoredWhileOpen() {
    Opened o;
    QVERIFY(o.start());
    QUdpSocket stranger;
    QVERIFY(stranger.bind(OtherLoopback, 0));
    QSignalSpy received(&o.link, &UdpLink::bytesReceived);
    QSignalSpy seen(&o.link, &UdpLink::datagramReceived);

    // The stranger's datagram goes first. datagramReceived reports both datagrams with their
    // sender in argument 1, while bytesReceived carries only the module's.
    o.moduleSends("$FROMSTRANGER*00\r\n", &stranger);
    o.moduleSends("$FROMMODULE*00\r\n");
    // Waiting on both datagrams before counting bytesReceived means the stranger's has been
    // handled and not merely delayed.
    QTRY_COMPARE(seen.count(), 2);
    QCOMPARE(seen.at(0).at(1).value<QHostAddress>(), OtherLoopback);
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toByteArray(), QByteArray("$FROMMODULE*00\r\n"));
}

void TestUdpLink::listenerSharedWithDiscovery() {
    UdpLink link;
    link.setListenPort(0);
    QSignalSpy received(&link, &UdpLink::bytesReceived);
    QSignalSpy seen(&link, &UdpLink::datagramReceived);
    QString error;
    // Binds the listener without opening the link, which is how discovery listens. A failure
    // reason would go into the string.
    QVERIFY(link.activateListener(&error));
    QVERIFY(link.isListenerActive());
    const quint16 port = link.boundListenPort();
    // A second activation while active succeeds and keeps the same socket, so the port does not
    // change.
    QVERIFY(link.activateListener()); // already active: same socket
    QCOMPARE(link.boundListenPort(), port);

    QUdpSocket module;
    QVERIFY(module.bind(Loopback, 0));
    module.writeDatagram("$PQMR,RES,NINA-ST,0.0.0.0*00\r\n", Loopback, port);
    QTRY_COMPARE(seen.count(), 1);
    QCOMPARE(seen.at(0).at(0).toByteArray(), QByteArray("$PQMR,RES,NINA-ST,0.0.0.0*00\r\n"));
    QCOMPARE(seen.at(0).at(1).value<QHostAddress>(), Loopback);
    // Until open() is called, datagrams show up only on datagramReceived.
    QVERIFY(received.isEmpty()); // not open: nothing is link traffic

    // An open link keeps its listener when discovery lets go of it.
    QVERIFY(link.open(Loopback, module.localPort(), Loopback));
    // Releasing the listener while the link is open leaves it bound, so link traffic keeps
    // flowing.
    link.releaseListener();
    QVERIFY(link.isListenerActive());
    module.writeDatagram("$A*00\r\n", Loopback, link.boundListenPort());
    QTRY_COMPARE(received.count(), 1);
    // close() does take the listener down, even though discovery had released it.
    link.close();
    QVERIFY(!link.isListenerActive());

    QVERIFY(link.activateListener());
    link.releaseListener();
    QVERIFY(!link.isListenerActive());
}

void TestUdpLink::listenerPortTaken() {
    QUdpSocket owner; // holds the port without sharing it
    // DontShareAddress keeps the port exclusive, so the link's bind on the same port must fail.
    QVERIFY(owner.bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::DontShareAddress));
    UdpLink link;
    link.setListenPort(owner.localPort());
    QSignalSpy opened(&link, &UdpLink::opened);
    QSignalSpy errors(&link, &UdpLink::errorOccurred);
    QSignalSpy closed(&link, &UdpLink::closed);

    QString error;
    QVERIFY(!link.activateListener(&error));
    QVERIFY(!error.isEmpty());

    // The target port plays no part here: open fails because the listener cannot bind. It emits
    // exactly one errorOccurred with a text, and neither opened nor closed.
    QVERIFY(!link.open(Loopback, 10111, Loopback));
    QCOMPARE(errors.count(), 1);
    QVERIFY(!errors.at(0).at(0).toString().isEmpty());
    QVERIFY(opened.isEmpty());
    QVERIFY(closed.isEmpty());
    QVERIFY(!link.isOpen());
    QVERIFY(!link.isListenerActive());
    QVERIFY(!link.writeBytes("x"));
}

void TestUdpLink::closeStopsEverything() {
    Opened o;
    QVERIFY(o.start());
    QSignalSpy closed(&o.link, &UdpLink::closed);
    // Sent before close(), so the datagram still reaches the module's socket and is read
    // afterwards.
    o.link.write("$PQMR,SET,KORAS-PATH,END*00");
    o.link.close();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!o.link.isOpen());
    QVERIFY(!o.link.isListenerActive());
    QVERIFY(!o.link.writeBytes("late"));
    QCOMPARE(nextDatagram(o.module), QByteArray("$PQMR,SET,KORAS-PATH,END*00"));
    // A second close() on a closed link emits no second closed signal.
    o.link.close();
    QCOMPARE(closed.count(), 1);

    // The same object opens again.
    QVERIFY(o.link.open(Loopback, o.module.localPort(), Loopback));
    o.link.write("again");
    QCOMPARE(nextDatagram(o.module), QByteArray("again"));
}

QTEST_GUILESS_MAIN(TestUdpLink)
#include "tst_UdpLink.moc"
