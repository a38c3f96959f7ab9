// The connection read-out end to end: the controller connects to the simulated transponder over
// the pseudo-terminal, loopback TCP or loopback UDP, walks the read-out groups of the device
// model and ends connected. Asserts on the connection log, the device generation and what the
// unit saw requested.

#include "AppRig.h"

#include <QTest>

Q_DECLARE_METATYPE(LinkKind)

namespace {

// Requests of groups 1 to 3 common to every model. The lamp item is left out: once group 1
// switched the lamp stream on, a streamed lamp answer may settle the item before its turn.
const QStringList Group1_3{"GPSCONF",  "SSD",    "VSD",    "MMSI",  "VER", "CPA",
                           "PRODDATE", "ANCHOR", "NMEA1",  "NMEA2", "USB", "WIFI_CONF",
                           "AIS_CONF", "ALM",    "NDFILT", "SM",    "SAIS"};
const QStringList FirstGenOnly{"SD", "LOG"};
// What the first generation and the base model must have requested: the SD card item can be
// settled by the SD stream group 1 switched on, like the lamp item.
const QStringList FirstGenAsked{"LOG", "MUX"};
const QStringList SecondGenOnly{"VER-M", "NINA-ST", "NINA-AP", "MIOT"};

/// Whether `wanted` occur in `lines` in this order (other lines may stand between them).
bool inOrder(const QStringList& lines, const QStringList& wanted, QString* missing) {
    qsizetype at = 0;
    for (const QString& w : wanted) {
        at = lines.indexOf(w, at);
        if (at < 0) {
            *missing = w;
            return false;
        }
        ++at;
    }
    return true;
}

} // namespace

class TestReadout : public QObject {
    Q_OBJECT
private slots:
    void readoutCompletes_data();
    void readoutCompletes();
};

void TestReadout::readoutCompletes_data() {
    QTest::addColumn<LinkKind>("link");
    QTest::addColumn<QByteArray>("partNumber");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<bool>("lan");
    QTest::addColumn<QStringList>("requested");
    QTest::addColumn<QStringList>("notRequested");

    const int g2 = int(dgKORAS_2G), g1 = int(dgKORAS_1G), base = int(dgKORA);
    const QStringList firstGen = Group1_3 + FirstGenAsked;
    const QStringList notFirstGen = SecondGenOnly + QStringList{"WIFI-SCAN"};
    // The second generation asks for the scan list unless it is reached over a router (UDP to
    // an address other than the module's own access point, as here on loopback).
    const QStringList secondGenDirect = Group1_3 + SecondGenOnly + QStringList{"WIFI-SCAN"};
    const QStringList secondGenRouted = Group1_3 + SecondGenOnly;

    const auto row = [](const char* name, LinkKind link, const char* part, int type, bool lan,
                        const QStringList& req, const QStringList& notReq) {
        QTest::newRow(name) << link << QByteArray(part) << type << lan << req << notReq;
    };
    row("serial base", LinkKind::Serial, "M51330", base, false, firstGen, notFirstGen);
    row("serial 1st gen", LinkKind::Serial, "M51340", g1, false, firstGen, notFirstGen);
    row("serial 2nd gen", LinkKind::Serial, "M51345", g2, false, secondGenDirect,
        FirstGenOnly + QStringList{"MUX"});
    row("serial 2nd gen LAN", LinkKind::Serial, "M51344", g2, true,
        secondGenDirect + QStringList{"MUX"}, FirstGenOnly);
    row("tcp base", LinkKind::Tcp, "M51330", base, false, firstGen, notFirstGen);
    row("tcp 1st gen", LinkKind::Tcp, "M51340", g1, false, firstGen, notFirstGen);
    row("udp 2nd gen", LinkKind::Udp, "M51345", g2, false, secondGenRouted,
        FirstGenOnly + QStringList{"MUX", "WIFI-SCAN"});
    row("udp 2nd gen LAN", LinkKind::Udp, "M51344", g2, true, secondGenRouted + QStringList{"MUX"},
        FirstGenOnly + QStringList{"WIFI-SCAN"});
}

void TestReadout::readoutCompletes() {
    QFETCH(LinkKind, link);
    QFETCH(QByteArray, partNumber);
    QFETCH(int, deviceType);
    QFETCH(bool, lan);
    QFETCH(QStringList, requested);
    QFETCH(QStringList, notRequested);

    RigOptions options;
    options.link = link;
    options.partNumber = partNumber;
    AppRig rig(options);
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    rig.connectNow();
    QTRY_VERIFY_WITH_TIMEOUT(rig.ended(), 45000 * slowdown());
    QVERIFY2(rig.connected(), qPrintable(rig.log.join('\n') + "\npopups: " + rig.popupTexts()));
    QVERIFY2(rig.popups.isEmpty(), qPrintable(rig.popupTexts()));

    const bool secondGen = deviceType == int(dgKORAS_2G);
    QStringList headers{"1. Requesting \"General Configuration\" ...",
                        "2. Requesting \"Static Data\" ...",
                        "3. Requesting \"Interface Settings\" ..."};
    if (secondGen) headers << "4. Requesting \"WiFi Settings\" ...";
    headers << "--- Connection successfully established! ---";
    QString missing;
    QVERIFY2(inOrder(rig.log, headers, &missing),
             qPrintable("missing \"" + missing + "\" in:\n" + rig.log.join('\n')));
    if (!secondGen) QVERIFY(!rig.log.join('\n').contains("4. Requesting"));

    QCOMPARE(int(rig.ctl->DeviceType), deviceType);
    QCOMPARE(rig.ctl->DeviceLAN, lan);
    QVERIFY(rig.ctl->KORA_Connected);
    QCOMPARE(rig.ctl->Answers.Version.PartNo, QString::fromLatin1(partNumber));
    QCOMPARE(rig.ctl->Answers.MMSI.sMMSI, QStringLiteral("211234560"));

    for (const QString& id : requested)
        QVERIFY2(rig.requests(qPrintable(id)) >= 1, qPrintable(id + " was not requested"));
    for (const QString& id : notRequested)
        QVERIFY2(rig.requests(qPrintable(id)) == 0, qPrintable(id + " was requested"));

    // The tool switched the diagnostic streams on during group 1.
    const auto commands = rig.sim->counters().device.commands;
    for (const char* stream : {"DEBUG,ADC", "DEBUG,LED", "DEBUG,SD"})
        QVERIFY2(commands.value(stream) >= 1, stream);
}

QTEST_GUILESS_MAIN(TestReadout)
#include "tst_readout.moc"
