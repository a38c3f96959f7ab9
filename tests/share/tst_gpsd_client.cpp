// gpsd, a real chart-side client, reads the sharing server as it would read any NMEA 0183 source
// on the network (tcp://127.0.0.1:PORT) while the controller is connected to the simulated
// transponder: its reports must hold the unit's AIS targets and its position. Skipped with a
// message when gpsd (Debian package gpsd) is not installed.

#include "AppRig.h"
#include "ais/AisCodec.h"
#include "share/NmeaServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

quint16 freeTcpPort() {
    // Lets the system choose a free loopback port and returns its number, or 0 if listening fails.
    // The probe closes on return, so gpsd can bind that port.
    QTcpServer probe;
    probe.setProxy(QNetworkProxy::NoProxy);
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();
}

/// The MMSI of the first fragment of a "!AIVDM" line (bits 8 to 37 of its payload), or 0.
quint32 mmsiOf(const QByteArray& line) {
    const QByteArrayList f = line.split(',');
    // Takes only the first fragment of VDM lines that have at least 7 fields and a payload of 7 or
    // more characters. VDO lines are rejected by the suffix test.
    if (f.size() < 7 || !f[0].endsWith("VDM") || f[2] != "1" || f[5].size() < 7) return 0;
    quint64 bits = 0;
    for (int i = 0; i < 7; ++i)
        bits = (bits << 6) | quint64(AIS_SixBit(f[5][i]));
    // 42 bits read: type (6), repeat (2), MMSI (30), 4 more.
    return quint32((bits >> 4) & 0x3FFFFFFF);
}

} // namespace

class TestGpsdClient : public QObject {
    Q_OBJECT
private slots:
    void gpsdReportsTargetsAndPosition();
};

void TestGpsdClient::gpsdReportsTargetsAndPosition() {
    const QString gpsd = QStandardPaths::findExecutable(
        QStringLiteral("gpsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                                 QStringLiteral("/sbin"), QStringLiteral("/bin")});
    if (gpsd.isEmpty())
        QSKIP("gpsd is not installed (Debian package gpsd; scripts/deps.sh installs it)");

    RigOptions ro;
    ro.partNumber = "M51345";
    AppRig rig(ro);
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    TNmeaServer server;
    QSet<quint32> shared;
    // Each controller line is published to the server, and any MMSI in it is recorded first, so
    // every station gpsd later reports can be checked against what was actually shared.
    QObject::connect(rig.ctl.get(), &TKoraController::lineReceived, &server,
                     [&](const QByteArray& line) {
                         server.Publish(line);
                         if (const quint32 mmsi = mmsiOf(line)) shared.insert(mmsi);
                     });
    TShareOptions options;
    // Port 0 lets the server pick a free port; TcpPort() reports the one it got.
    options.tcpPort = 0;
    QVERIFY2(server.Start(options, &error), qPrintable(error));

    const quint16 gpsdPort = freeTcpPort();
    QProcess daemon;
    daemon.setProcessChannelMode(QProcess::MergedChannels);
    // Runs gpsd in the foreground (-N), polling without waiting for a client (-n), read-only
    // towards its source (-b), with its report port set by -S. Its one source is the sharing
    // server's TCP port.
    daemon.start(gpsd, {"-N", "-n", "-b", "-S", QString::number(gpsdPort),
                        QStringLiteral("tcp://127.0.0.1:%1").arg(server.TcpPort())});
    QVERIFY(daemon.waitForStarted(5000));

    // The transponder is connected only after gpsd is running, so gpsd reads the stream from the
    // controller's first lines.
    rig.connectNow();
    QVERIFY(QTest::qWaitFor([&] { return rig.connected(); }, 30000 * slowdown()));

    QTcpSocket watch;
    watch.setProxy(QNetworkProxy::NoProxy);
    // Retries the connection every 200 ms until gpsd listens. If it never does, gpsd's merged
    // output becomes the failure message.
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     if (watch.state() == QAbstractSocket::UnconnectedState)
                         watch.connectToHost(QHostAddress::LocalHost, gpsdPort);
                     watch.waitForConnected(200);
                     return watch.state() == QAbstractSocket::ConnectedState;
                 },
                 10000 * slowdown()),
             daemon.readAll().constData());
    // Asks gpsd to stream its reports as JSON objects, one per line.
    watch.write("?WATCH={\"enable\":true,\"json\":true};\n");

    QSet<quint32> reported;
    double lat = 0, lon = 0;
    bool fix = false;
    QByteArray buffer;
    // Keeps any partial line in the buffer between polls and parses each complete one. It waits
    // until some TPV report carries a position and at least two distinct AIS stations have been
    // reported.
    const bool seen = QTest::qWaitFor(
        [&] {
            buffer += watch.readAll();
            qsizetype end;
            while ((end = buffer.indexOf('\n')) >= 0) {
                const QJsonObject o = QJsonDocument::fromJson(buffer.left(end)).object();
                buffer.remove(0, end + 1);
                if (o["class"] == "AIS") reported.insert(quint32(o["mmsi"].toInteger()));
                if (o["class"] == "TPV" && o.contains("lat") && o.contains("lon")) {
                    fix = true;
                    lat = o["lat"].toDouble();
                    lon = o["lon"].toDouble();
                }
            }
            return fix && reported.size() >= 2;
        },
        40000 * slowdown());
    QVERIFY2(seen, qPrintable(QStringLiteral("gpsd reported %1 AIS stations, position %2; its "
                                             "output: %3")
                                  .arg(reported.size())
                                  .arg(fix ? QStringLiteral("yes") : QStringLiteral("no"))
                                  .arg(QString::fromLocal8Bit(daemon.readAll()))));
    // The targets are the unit's own, the position is the simulated ship's (Kiel Fjord).
    for (quint32 mmsi : reported)
        QVERIFY2(shared.contains(mmsi), qPrintable(QString::number(mmsi)));
    // The position must be within 0.05 degree of the simulated ship's in both latitude and
    // longitude.
    QVERIFY2(qAbs(lat - 54.351) < 0.05 && qAbs(lon - 10.158) < 0.05,
             qPrintable(QStringLiteral("%1 %2").arg(lat).arg(lon)));

    // Ends gpsd politely first and kills it only if it has not stopped within 5 s.
    daemon.terminate();
    if (!daemon.waitForFinished(5000)) {
        daemon.kill();
        daemon.waitForFinished(5000);
    }
}

QTEST_GUILESS_MAIN(TestGpsdClient)
#include "tst_gpsd_client.moc"
