// The USB serial link over a real pseudo-terminal: the test holds the master side and plays the
// transponder; the link opens the slave path like any serial device.
#include "link/SerialLineFramer.h"
#include "link/SerialLink.h"

#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

/// A pseudo-terminal pair; the master end stays with the test.
class Pty {
public:
    Pty() {
        char name[256] = {};
        // On failure m_master stays -1, so ok() reports false; on success openpty writes the
        // slave's path into name.
        if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) return;
        // The master is then made non-blocking so received() can drain it without waiting.
        m_path = QString::fromLocal8Bit(name);
        ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    }
    ~Pty() {
        closeMaster();
        closeSlave();
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    bool ok() const { return m_master >= 0; }
    QString path() const { return m_path; }
    /// Our own slave descriptor only kept the device alive until the link opened it.
    void closeSlave() {
        if (m_slave >= 0) ::close(m_slave);
        m_slave = -1;
    }
    void closeMaster() {
        if (m_master >= 0) ::close(m_master);
        m_master = -1;
    }
    // True only if the whole buffer went out in a single write().
    bool send(const QByteArray& bytes) {
        return ::write(m_master, bytes.constData(), static_cast<size_t>(bytes.size())) ==
               bytes.size();
    }
    /// Everything the link wrote so far.
    QByteArray received() {
        char buf[4096];
        for (;;) {
            // On the non-blocking master an empty buffer makes read() return -1, which ends the
            // loop; m_in keeps growing, so each call returns everything read since construction.
            const ssize_t n = ::read(m_master, buf, sizeof buf);
            if (n <= 0) break;
            m_in.append(buf, static_cast<qsizetype>(n));
        }
        return m_in;
    }

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_path;
    QByteArray m_in;
};

// Frames chunks captured from the link, the same way the serial line framer is driven elsewhere.
QList<QByteArray> linesOf(SerialLineFramer& framer, const QList<QByteArray>& chunks) {
    QList<QByteArray> lines;
    std::string line;
    for (const QByteArray& chunk : chunks) {
        framer.append(chunk.toStdString());
        while (framer.takeLine(line))
            lines.append(QByteArray::fromStdString(line));
    }
    return lines;
}

QList<QByteArray> chunksOf(const QSignalSpy& spy) {
    QList<QByteArray> chunks;
    for (const QList<QVariant>& args : spy)
        chunks.append(args.at(0).toByteArray());
    return chunks;
}

} // namespace

class TestSerialLink : public QObject {
    Q_OBJECT
private slots:
    void deviceNames_data();
    void deviceNames();
    void bytesBothWaysAndClose();
    void linesArriveInOrder();
    void hangUpClosesSilently();
    void openFailureReported();
    void lineSettings();
};

// Each row gives a port name and the device path SerialLink::DeviceNameForPort should build from
// it on this platform.
void TestSerialLink::deviceNames_data() {
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("device");
#ifdef Q_OS_WIN
    QTest::newRow("COM port") << "COM7"
                              << "\\\\.\\COM7";
    QTest::newRow("already prefixed") << "\\\\.\\COM12"
                                      << "\\\\.\\COM12";
#else
    QTest::newRow("tty name") << "ttyACM0"
                              << "/dev/ttyACM0";
    QTest::newRow("pty path kept") << "/dev/pts/7"
                                   << "/dev/pts/7";
#endif
}

void TestSerialLink::deviceNames() {
    QFETCH(QString, port);
    QFETCH(QString, device);
    QCOMPARE(SerialLink::DeviceNameForPort(port), device);
}

void TestSerialLink::bytesBothWaysAndClose() {
    Pty pty;
    QVERIFY(pty.ok());
    SerialLink link;
    QSignalSpy opened(&link, &SerialLink::opened);
    QSignalSpy received(&link, &SerialLink::bytesReceived);
    QSignalSpy closed(&link, &SerialLink::closed);
    QSignalSpy errors(&link, &SerialLink::errorOccurred);

    // The test's own slave descriptor is closed once the link has opened the path, so afterwards
    // only the link holds the slave.
    QVERIFY(link.open(pty.path()));
    pty.closeSlave();
    QCOMPARE(opened.count(), 1);
    QVERIFY(link.isOpen());
    QCOMPARE(link.deviceName(), pty.path());
    QCOMPARE(link.kind(), TLinkKind::Serial);

    QVERIFY(pty.send("$PQMR,RES,VER*00\r\n"));
    QTRY_VERIFY(!received.isEmpty());
    // The bytes may arrive over several bytesReceived signals, so they are joined before
    // comparing.
    QTRY_COMPARE(chunksOf(received).join(), QByteArray("$PQMR,RES,VER*00\r\n"));

    // Through the sender's interface too: raw bytes, nothing added.
    SentenceLink& sentenceLink = link;
    QVERIFY(sentenceLink.isOpen());
    QVERIFY(sentenceLink.writeBytes("$PQMR,GET,VER*2B\r\n"));
    // The length is given explicitly so every 8-bit byte is sent; 18 bytes of command plus these 9
    // make the 27 expected at the master.
    link.write(QByteArray("\x01\xff\x80 8-bit", 9));
    QTRY_COMPARE(pty.received(), QByteArray("$PQMR,GET,VER*2B\r\n\x01\xff\x80 8-bit", 27));

    link.close();
    QVERIFY(!link.isOpen());
    QCOMPARE(closed.count(), 1);
    // A second close() must not emit closed again.
    link.close(); // twice: nothing more
    QCOMPARE(closed.count(), 1);
    QVERIFY(errors.isEmpty());
    QVERIFY(!link.writeBytes("late"));
}

void TestSerialLink::linesArriveInOrder() {
    Pty pty;
    QVERIFY(pty.ok());
    SerialLink link;
    QSignalSpy received(&link, &SerialLink::bytesReceived);
    QVERIFY(link.open(pty.path()));
    pty.closeSlave();

    // A line split over writes, two lines in one write, an empty line, and a tail without end.
    const QList<QByteArray> writes{"$GPRMC,1", "23*44\r\n!AIVDM,1*11\r\n\r\n", "$A*00\r\n$TAIL"};
    QByteArray all;
    for (const QByteArray& w : writes) {
        QVERIFY(pty.send(w));
        all += w;
        // Waiting after each write makes sure all bytes so far have arrived before the next write.
        QTRY_COMPARE(chunksOf(received).join(), all);
    }
    SerialLineFramer framer;
    QCOMPARE(linesOf(framer, chunksOf(received)),
             (QList<QByteArray>{"$GPRMC,123*44", "!AIVDM,1*11", "$A*00"}));
    // The 5 pending bytes are the unterminated "$TAIL".
    QCOMPARE(framer.pendingBytes(), std::size_t(5));
}

void TestSerialLink::hangUpClosesSilently() {
    Pty pty;
    QVERIFY(pty.ok());
    SerialLink link;
    QSignalSpy closed(&link, &SerialLink::closed);
    QSignalSpy errors(&link, &SerialLink::errorOccurred);
    QVERIFY(link.open(pty.path()));
    pty.closeSlave();

    // Closing the master hangs up the slave that the link holds open.
    pty.closeMaster(); // the device goes away
    QTRY_COMPARE(closed.count(), 1);
    // A hang-up gives exactly one error with a non-empty message, followed by closed.
    QCOMPARE(errors.count(), 1);
    QVERIFY(!errors.at(0).at(0).toString().isEmpty());
    QVERIFY(!link.isOpen());
    link.close();
    QCOMPARE(closed.count(), 1);
}

void TestSerialLink::openFailureReported() {
    SerialLink link;
    QSignalSpy opened(&link, &SerialLink::opened);
    QSignalSpy errors(&link, &SerialLink::errorOccurred);
    QSignalSpy closed(&link, &SerialLink::closed);
    // A failed open emits one error and neither opened nor closed.
    QVERIFY(!link.open(QStringLiteral("/dev/kora-no-such-port")));
    QCOMPARE(errors.count(), 1);
    QVERIFY(opened.isEmpty());
    QVERIFY(closed.isEmpty());
    QVERIFY(!link.isOpen());
    QVERIFY(link.deviceName().isEmpty());
    QVERIFY(!link.writeBytes("x"));
}

// Opens the slave path a second time while the link still has it open and reads the terminal
// settings the link applied.
void TestSerialLink::lineSettings() {
    Pty pty;
    QVERIFY(pty.ok());
    SerialLink link;
    QVERIFY(link.open(pty.path()));
    // The slave's terminal settings as the link left them: 38400 baud, 8N1, raw.
    const int fd = ::open(pty.path().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    QVERIFY(fd >= 0);
    termios tio{};
    QCOMPARE(::tcgetattr(fd, &tio), 0);
    ::close(fd);
    QCOMPARE(::cfgetospeed(&tio), speed_t(B38400));
    QCOMPARE(tio.c_cflag & CSIZE, tcflag_t(CS8));
    QCOMPARE(tio.c_cflag & PARENB, tcflag_t(0));
    QCOMPARE(tio.c_cflag & CSTOPB, tcflag_t(0));
    QCOMPARE(tio.c_lflag & ICANON, tcflag_t(0));
    link.close();
}

QTEST_GUILESS_MAIN(TestSerialLink)
#include "tst_SerialLink.moc"
