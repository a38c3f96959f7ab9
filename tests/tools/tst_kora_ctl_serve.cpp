// kora-ctl serve as it runs on a small computer on board: against the simulated transponder on
// a pseudo-terminal behind a stable device name, a plain socket client gets the sentences; the
// cable is pulled and plugged back and the sharing goes on; SIGTERM hands the transponder back
// with the goodbye sentences and exits 0; a port already taken is said and exits 1.

#include "KoraSim.h"

#include <QNetworkProxy>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

int slowdown() {
    bool ok = false;
    const int factor = qEnvironmentVariableIntValue("KORA_TEST_SLOWDOWN", &ok);
    return ok && factor > 1 ? factor : 1;
}

quint16 freeTcpPort() {
    QTcpServer probe;
    probe.setProxy(QNetworkProxy::NoProxy);
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();
}

/// Connects (again and again until the server listens) and counts the lines it gets.
class Client {
public:
    explicit Client(quint16 port) : m_port(port) {
        m_socket.setProxy(QNetworkProxy::NoProxy);
        QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] {
            m_buffer += m_socket.readAll();
            qsizetype end;
            while ((end = m_buffer.indexOf("\r\n")) >= 0) {
                lines << m_buffer.left(end);
                m_buffer.remove(0, end + 2);
            }
        });
    }
    bool connect(int ms) {
        return QTest::qWaitFor(
            [this] {
                if (m_socket.state() == QAbstractSocket::ConnectedState) return true;
                if (m_socket.state() == QAbstractSocket::UnconnectedState)
                    m_socket.connectToHost(QHostAddress::LocalHost, m_port);
                m_socket.waitForConnected(200);
                return m_socket.state() == QAbstractSocket::ConnectedState;
            },
            ms);
    }
    int count(const char* type, qsizetype from = 0) const {
        int n = 0;
        for (qsizetype i = from; i < lines.size(); ++i)
            if (lines[i].mid(3, 3) == type) ++n;
        return n;
    }
    QByteArrayList lines;

private:
    quint16 m_port;
    QTcpSocket m_socket;
    QByteArray m_buffer;
};

} // namespace

class TestKoraCtlServe : public QObject {
    Q_OBJECT
private slots:
    void survivesUnplugAndStopsWithGoodbye();
    void portInUseIsSaid();
};

void TestKoraCtlServe::survivesUnplugAndStopsWithGoodbye() {
    QTemporaryDir dir;
    SimOptions so;
    so.partNumber = "M51345";
    so.hlkPort = -1;
    so.serialLink = dir.filePath("ttyKORA");
    KoraSim sim(so);
    QVERIFY2(sim.startSerial(), qPrintable(sim.errorString()));
    QByteArrayList received;
    connect(&sim, &KoraSim::lineReceived, this,
            [&received](const QByteArray& line) { received << line.trimmed(); });

    const quint16 port = freeTcpPort();
    QProcess serve;
    QByteArray err;
    connect(&serve, &QProcess::readyReadStandardError, this,
            [&] { err += serve.readAllStandardError(); });
    serve.start(KORA_CTL_PATH, {"serve", "--serial", sim.serialPath(), "--tcp-port",
                                QString::number(port), "--filter", "all"});
    QVERIFY(serve.waitForStarted(10000));

    Client client(port);
    QVERIFY(client.connect(10000 * slowdown()));
    QVERIFY2(QTest::qWaitFor([&] { return client.count("VDM") > 0 && client.count("RMC") > 0; },
                             30000 * slowdown()),
             err.constData());
    const auto said = [&err](const char* text) { return int(err.count(text)); };
    QVERIFY2(QTest::qWaitFor([&] { return said("connected to serial") == 1; }, 30000 * slowdown()),
             err.constData());
    QCOMPARE(client.count("QMR"), 0); // the unit's own answers stay out by default

    // Pull the cable: the sharing pauses and the client stays connected.
    QVERIFY(sim.unplug());
    QVERIFY2(QTest::qWaitFor([&] { return said("not connected; trying again") == 1; },
                             20000 * slowdown()),
             err.constData());
    QTest::qWait(1500);
    const qsizetype beforeReplug = client.lines.size();
    QVERIFY(sim.replug());
    QVERIFY2(QTest::qWaitFor([&] { return said("connected to serial") == 2; }, 30000 * slowdown()),
             err.right(900).constData());
    QVERIFY2(
        QTest::qWaitFor([&] { return client.count("RMC", beforeReplug) > 0; }, 20000 * slowdown()),
        err.constData());

    // SIGTERM: the goodbye reaches the unit, then the process ends cleanly.
    const qsizetype beforeStop = received.size();
    serve.terminate();
    QVERIFY(
        QTest::qWaitFor([&] { return serve.state() == QProcess::NotRunning; }, 20000 * slowdown()));
    err += serve.readAllStandardError();
    QCOMPARE(serve.exitStatus(), QProcess::NormalExit);
    QVERIFY2(serve.exitCode() == 0, err.constData());
    const QByteArrayList goodbye = received.mid(beforeStop);
    const auto sent = [&goodbye](const char* body) {
        for (const QByteArray& l : goodbye)
            if (l.contains(body)) return true;
        return false;
    };
    QVERIFY2(sent("PQMR,SET,SAVE") && sent("PQMR,DEBUG,ADC,0") && sent("PQMR,DEBUG,LED,0"),
             goodbye.join(' ').constData());
    QVERIFY(err.contains("stopped"));
}

void TestKoraCtlServe::portInUseIsSaid() {
    QTcpServer other;
    other.setProxy(QNetworkProxy::NoProxy);
    QVERIFY(other.listen(QHostAddress::LocalHost, 0));
    QProcess serve;
    serve.start(KORA_CTL_PATH, {"serve", "--serial", "/dev/null/none", "--tcp-port",
                                QString::number(other.serverPort())});
    QVERIFY(serve.waitForFinished(20000));
    QCOMPARE(serve.exitCode(), 1);
    QVERIFY(serve.readAllStandardError().contains("is already in use by another program"));
}

QTEST_GUILESS_MAIN(TestKoraCtlServe)
#include "tst_kora_ctl_serve.moc"
