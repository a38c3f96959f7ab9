// Handing the transponder back: the sentences the controller sends when the user disconnects
// and when the program closes, read from what the simulated unit received, in order. The routing
// restored is the user's own, read at connect time, not the all-sentences routing the tool
// switched to for its own displays.

#include "AppRig.h"
#include "link/Discovery.h"

#include <QTest>

Q_DECLARE_METATYPE(LinkKind)

namespace {

// Source, NMEA 1, NMEA 3, USB, NMEA 2, Wi-Fi, LAN, NMEA 2000: a routing no tool default has.
const QByteArray UserRouting = "0,1,2,0,2,1,0,1";
const QByteArray Restore = "PQMR,SET,GPSCONF," + UserRouting;
const QByteArray Save = "PQMR,SET,SAVE";
const QByteArray AdcOff = "PQMR,DEBUG,ADC,0";
const QByteArray LedOff = "PQMR,DEBUG,LED,0";
const QByteArray SdOff = "PQMR,DEBUG,SD,0";
const QByteArray SwitchOff = "PQMR,DEBUG,SWITCH,0";
const QByteArray PathEnd = "PQMR,SET,KORAS-PATH,END";

} // namespace

class TestGoodbye : public QObject {
    Q_OBJECT
private slots:
    void goodbyeSentences_data();
    void goodbyeSentences();
    void closeCancelsDiscovery();
};

void TestGoodbye::goodbyeSentences_data() {
    QTest::addColumn<LinkKind>("link");
    QTest::addColumn<QByteArray>("partNumber");
    QTest::addColumn<bool>("programClose");
    QTest::addColumn<QByteArrayList>("expected");
    QTest::addColumn<QByteArray>("switchedTo");

    const QByteArray allButLan = "PQMR,SET,GPSCONF,0,3,3,3,3,3,0,3";
    // Over UDP the tool keeps the three NMEA ports and NMEA 2000 as the user had them.
    const QByteArray wifiRouting = "PQMR,SET,GPSCONF,0,1,2,3,2,3,0,1";

    QTest::newRow("serial disconnect")
        << LinkKind::Serial << QByteArray("M51340") << false
        << QByteArrayList{Restore, Save, AdcOff, LedOff, SdOff, SwitchOff} << allButLan;
    QTest::newRow("tcp disconnect")
        << LinkKind::Tcp << QByteArray("M51340") << false
        << QByteArrayList{Restore, Save, AdcOff, LedOff, SdOff, SwitchOff} << allButLan;
    QTest::newRow("udp disconnect")
        << LinkKind::Udp << QByteArray("M51345") << false
        << QByteArrayList{Restore, Restore, AdcOff, LedOff, SdOff, SwitchOff, PathEnd, PathEnd}
        << wifiRouting;
    QTest::newRow("serial close") << LinkKind::Serial << QByteArray("M51340") << true
                                  << QByteArrayList{Restore, Save, AdcOff, LedOff, SdOff, SwitchOff}
                                  << allButLan;
    QTest::newRow("tcp close") << LinkKind::Tcp << QByteArray("M51340") << true
                               << QByteArrayList{Restore, Save, AdcOff, LedOff, SdOff, SwitchOff}
                               << allButLan;
    QTest::newRow("udp close") << LinkKind::Udp << QByteArray("M51345") << true
                               << QByteArrayList{Restore, Restore,   Save,    AdcOff, LedOff,
                                                 SdOff,   SwitchOff, PathEnd, PathEnd}
                               << wifiRouting;
}

void TestGoodbye::goodbyeSentences() {
    QFETCH(LinkKind, link);
    QFETCH(QByteArray, partNumber);
    QFETCH(bool, programClose);
    QFETCH(QByteArrayList, expected);
    QFETCH(QByteArray, switchedTo);

    RigOptions options;
    options.link = link;
    options.partNumber = partNumber;
    options.userGpsConf = UserRouting;
    AppRig rig(options);
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    rig.connectNow();
    QTRY_VERIFY_WITH_TIMEOUT(rig.ended(), 45000 * slowdown());
    QVERIFY2(rig.connected(), qPrintable(rig.popupTexts()));
    QTRY_VERIFY_WITH_TIMEOUT(rig.ctl->Sequencer().ScanProc.Finished, 20000 * slowdown());

    // While connected the unit routes what the tool asked for.
    QVERIFY2(rig.settingLines().contains(switchedTo), rig.settingLines().join('\n').constData());
    QCOMPARE(rig.sim->device().values("GPSCONF").join(','), switchedTo.mid(17));

    const qsizetype before = rig.received.size();
    bool closed = false;
    if (programClose) {
        QVERIFY(rig.ctl->RequestClose([&closed] { closed = true; }));
        QTRY_VERIFY_WITH_TIMEOUT(closed, 15000 * slowdown());
    } else {
        rig.connectNow();
        QTRY_VERIFY_WITH_TIMEOUT(rig.disconnectedAfterConnect(), 15000 * slowdown());
        QTRY_VERIFY_WITH_TIMEOUT(!rig.ctl->StepsRunning(), 5000 * slowdown());
    }
    // The last sentences may still be on their way through the link.
    const auto goodbye = [&rig, before] {
        QByteArrayList out;
        for (const QByteArray& body : rig.received.mid(before))
            if (body.startsWith("PQMR,SET,") || body.startsWith("PQMR,DEBUG,")) out << body;
        return out;
    };
    QTRY_COMPARE_WITH_TIMEOUT(goodbye(), expected, 3000 * slowdown());

    // The unit is back on the user's routing and its diagnostic streams are off.
    QCOMPARE(rig.sim->device().values("GPSCONF").join(','), UserRouting);
    for (const char* stream : {"ADC", "LED", "SD", "SWITCH"})
        QVERIFY2(!rig.sim->device().debugStream(stream), stream);
    if (!programClose) QVERIFY(!rig.ctl->KORA_Connected);
}

void TestGoodbye::closeCancelsDiscovery() {
    RigOptions options;
    options.link = LinkKind::Serial;
    options.userGpsConf = UserRouting;
    AppRig rig(options);
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    rig.connectNow();
    QTRY_VERIFY_WITH_TIMEOUT(rig.ended(), 45000 * slowdown());
    QVERIFY2(rig.connected(), qPrintable(rig.popupTexts()));

    // A rescan on loopback only (its broadcast stays on this machine), to ports where nothing
    // answers: left alone, its probes would wait out their answer windows.
    Discovery& discovery = rig.ctl->ModuleDiscovery();
    discovery.setAddressSource([] { return QList<TLocalAddress>{{"127.0.0.2", "255.0.0.0"}}; });
    discovery.restrictToAddresses({"127.0.0.2"});
    discovery.setPorts({freeUdpPort(), freeUdpPort()});
    discovery.setEnabled(true);
    bool discoveryCompleted = false;
    connect(&discovery, &Discovery::finished, this, [&] { discoveryCompleted = true; });
    rig.ctl->Rescan();
    QVERIFY(rig.ctl->bDiscoveryRunning);

    int goodbyeLines = 0;
    bool discoveryRunningAtGoodbye = true;
    connect(rig.sim.get(), &KoraSim::lineReceived, this, [&](const QByteArray& line) {
        if (!bodyOf(line).startsWith("PQMR,SET,GPSCONF," + UserRouting)) return;
        ++goodbyeLines;
        discoveryRunningAtGoodbye = rig.ctl->bDiscoveryRunning || discovery.isRunning();
    });
    bool closed = false;
    QVERIFY(rig.ctl->RequestClose([&closed] { closed = true; }));
    // The probes end with the close request, not after their answer windows.
    QVERIFY(!rig.ctl->bDiscoveryRunning);
    QVERIFY(!discovery.isRunning());
    QCOMPARE(discovery.tasksLeft(), 0);

    QTRY_VERIFY_WITH_TIMEOUT(closed, 15000 * slowdown());
    QTRY_COMPARE_WITH_TIMEOUT(goodbyeLines, 1, 3000 * slowdown());
    QVERIFY(!discoveryRunningAtGoodbye);
    QVERIFY(!discoveryCompleted); // cancelled, not run to its end
    QCOMPARE(rig.sim->device().values("GPSCONF").join(','), UserRouting);
}

QTEST_GUILESS_MAIN(TestGoodbye)
#include "tst_goodbye.moc"
