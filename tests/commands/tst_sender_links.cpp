// The sentence sender through the real links: what arrives at the far end of a pseudo-terminal,
// a loopback TCP connection and a loopback UDP socket, and what the terminal echo shows.
#include "codec/SentenceSink.h"
#include "link/SerialLink.h"
#include "link/TcpLink.h"
#include "link/UdpLink.h"

#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

namespace {

// Every link and peer in these tests binds or connects on this IPv4 loopback address, so no
// traffic leaves the host.
const QHostAddress Loopback(QStringLiteral("127.0.0.1"));

// A checksum computed here, independently of the codec.
QByteArray frame(const QByteArray& body) {
    // XOR of every body byte, written as two upper-case hex digits; rightJustified pads a sum such
    // as 0x5 to "05". The '$' and '*' are outside the sum.
    unsigned sum = 0;
    for (char c : body)
        sum ^= static_cast<unsigned char>(c);
    return '$' + body + '*' + QByteArray::number(sum, 16).toUpper().rightJustified(2, '0');
}

// The record and what the sender shows in the terminal.
struct Sending {
    // setting is declared before sender, so it already exists when sender is constructed from it.
    // The constructor body then fills the fields that sendBoth turns into sentences.
    Sending() : sender(setting) {
        setting.DistFilter = {9, -1, true, false};
        // The SSID holds a comma, so the expected sentence quotes it to keep it in one field.
        setting.WiFi_ST = {{}, QStringLiteral("Marina, Pier 3"), QString(), false};
        // Echo lines are collected in send order for comparison with expectedEcho().
        sender.setEcho([this](const QString& line) { echo << line; });
    }
    // One setting with a quoted comma, one request with a trailing comma.
    void sendBoth() {
        // Two settings and one request, in the same order as expectedSentences().
        QVERIFY(sender.SendSetting(TScanReq::REQ_NDFILT).ok());
        QVERIFY(sender.SendSetting(TScanReq::REQ_WIFIST).ok());
        QVERIFY(sender.SendRequest(TScanReq::REQ_SAIS));
    }
    static QList<QByteArray> expectedSentences() {
        return {frame("PQMR,SET,NDFILT,9,65535,1"),
                frame("PQMR,SET,NINA-ST,,\"Marina, Pier 3\",\"\""), frame("PQMR,GET,SAIS,")};
    }
    // Each echo line is the framed sentence behind an arrow, without a line end, whatever the link
    // kind.
    static QStringList expectedEcho() {
        QStringList lines;
        for (const QByteArray& s : expectedSentences())
            lines << "---> " + QString::fromLatin1(s);
        return lines;
    }

    TKORA_Setting setting;
    TKoraSender sender;
    QStringList echo;
};

class Pty {
public:
    // If openpty fails, m_master stays at -1 and ok() reports it. The master is made non-blocking
    // so that received() can drain it without waiting.
    Pty() {
        char name[256] = {};
        if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) return;
        m_path = QString::fromLocal8Bit(name);
        ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    }
    ~Pty() {
        for (int fd : {m_master, m_slave})
            if (fd >= 0) ::close(fd);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    bool ok() const { return m_master >= 0; }
    QString path() const { return m_path; }
    // Reads until read() returns 0 or -1, which the non-blocking master returns once no data is
    // left. Everything read so far is kept, so a retrying comparison can call this repeatedly and
    // compare the growing total.
    QByteArray received() {
        char buf[4096];
        for (;;) {
            const ssize_t n = ::read(m_master, buf, sizeof buf);
            if (n <= 0) break;
            m_in.append(buf, qsizetype(n));
        }
        return m_in;
    }

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_path;
    QByteArray m_in;
};

} // namespace

class TestSenderLinks : public QObject {
    Q_OBJECT
private slots:
    void serialSentencesEndInCrLf() {
        Pty pty;
        if (!pty.ok()) QSKIP("no pseudo-terminal available");
        SerialLink link;
        QVERIFY(link.open(pty.path()));
        Sending s;
        s.sender.setLink(&link);
        s.sendBoth();
        QByteArray expected;
        for (const QByteArray& sentence : Sending::expectedSentences())
            expected += sentence + "\r\n";
        // Retries until all three CR LF terminated sentences have reached the master side, or
        // times out.
        QTRY_COMPARE(pty.received(), expected);
        QCOMPARE(s.echo, Sending::expectedEcho());

        // With the port closed, the request is refused and no fourth echo line appears.
        link.close();
        QVERIFY(!s.sender.SendRequest(TScanReq::REQ_MMSI));
        QCOMPARE(s.echo.size(), 3);
    }

    void tcpSentencesEndInCrLf() {
        QTcpServer module;
        // Port 0 lets the system pick a free port, which serverPort() reads back.
        QVERIFY(module.listen(Loopback, 0));
        TcpLink link;
        QSignalSpy opened(&link, &TcpLink::opened);
        QVERIFY(link.open(Loopback.toString(), module.serverPort()));
        // Waits for the link's opened signal before it takes the peer and sends anything.
        QTRY_COMPARE(opened.count(), 1);
        QTRY_VERIFY(module.hasPendingConnections());
        QTcpSocket* peer = module.nextPendingConnection();
        QVERIFY(peer);

        Sending s;
        s.sender.setLink(&link);
        s.sendBoth();
        QByteArray expected;
        for (const QByteArray& sentence : Sending::expectedSentences())
            expected += sentence + "\r\n";
        QByteArray received;
        // TCP may split or merge the writes, so bytes are gathered until at least the expected
        // count has arrived, then the whole stream is compared.
        QTRY_VERIFY((received += peer->readAll()).size() >= expected.size());
        QCOMPARE(received, expected);
        QCOMPARE(s.echo, Sending::expectedEcho());
    }

    void udpOneDatagramPerSentenceWithoutLineEnd() {
        QUdpSocket module;
        QVERIFY(module.bind(Loopback, 0));
        UdpLink link;
        // Port 0 lets the link's own socket take any free local port.
        link.setListenPort(0);
        QVERIFY(link.open(Loopback, module.localPort(), Loopback));

        Sending s;
        s.sender.setLink(&link);
        s.sendBoth();
        QList<QByteArray> datagrams;
        // Drains the pending datagrams on each retry. The three sentences must arrive as three
        // separate datagrams with no line end.
        QTRY_VERIFY([&] {
            while (module.hasPendingDatagrams())
                datagrams << module.receiveDatagram().data();
            return datagrams.size() >= 3;
        }());
        QCOMPARE(datagrams, Sending::expectedSentences());
        QCOMPARE(s.echo, Sending::expectedEcho());

        // The goodbye goes without echo.
        QVERIFY(s.sender.sendBody(KoraCmd::DebugSd(false), false));
        QVERIFY(module.waitForReadyRead(5000));
        QCOMPARE(module.receiveDatagram().data(), frame("PQMR,DEBUG,SD,0"));
        QCOMPARE(s.echo.size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestSenderLinks)
#include "tst_sender_links.moc"
