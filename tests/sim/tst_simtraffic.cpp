// The received AIS traffic of the simulated transponder: well-formed sentences the tool's
// classifiers, reassembly and decoder accept, every kind of station of the scenario, a rate mode
// for load tests, runs that repeat with the seed, and ships that keep to the water.

#include "SimOwnShip.h"
#include "SimTraffic.h"
#include "SimWire.h"

#include "ais/AisCodec.h"
#include "codec/NmeaMultiEval.h"
#include "codec/NmeaQuickEval.h"
#include "codec/NmeaSentence.h"
#include "map/Coastline.h"

#include <QTest>

class TestSimTraffic : public QObject {
    Q_OBJECT
private slots:
    void scenarioDecodes();
    void rateModeKeepsTheRate_data();
    void rateModeKeepsTheRate();
    void seedRepeatsTheRun();
    void shipsStayOnWater();
};

void TestSimTraffic::scenarioDecodes() {
    SimTraffic traffic(5, 0.0, SimOwnShip{});
    QByteArrayList lines;
    for (int i = 0; i < 1200; ++i) // two minutes in 100 ms steps
        lines << traffic.advance(100);

    QMap<int, int> types;
    QSet<int> mmsis;
    bool sart = false;
    TNMEA2_QuickEval quick;
    for (const QByteArray& line : lines) {
        NmeaFields f;
        QCOMPARE(NMEA_Classify(simView(line), f), nmVDM);
        QVERIFY(quick.Check(simView(line)));
        QString payload;
        if (quick.Typ() == nmVDM_S) {
            // The layout the single-sentence handler cuts by position: empty sequential id,
            // one-letter channel, one-digit fill bits.
            QVERIFY2(line.startsWith("!AIVDM,1,1,,A,") || line.startsWith("!AIVDM,1,1,,B,"),
                     line.constData());
            QCOMPARE(line.mid(14, line.size() - 19),
                     QByteArray(f[5].data(), qsizetype(f[5].size())));
            payload = QString::fromLatin1(f[5].data(), qsizetype(f[5].size()));
        } else {
            QCOMPARE(quick.Typ(), nmVDM_M);
            TNMEA2_MultiEval multi;
            if (!multi.VDM_MultiSentence(simView(line))) continue;
            payload = multi.VDx_Payload();
        }
        TAIS_ShipMsg msg;
        const QByteArray p = payload.toLatin1();
        AIS_Decode(simView(p), msg);
        QVERIFY2(msg.iMsgID != 0, line.constData());
        ++types[msg.iMsgID];
        mmsis.insert(msg.iMMSI);
        if (msg.iMsgID == 1 && QString::number(msg.iMMSI).startsWith("970")) {
            sart = true;
            QCOMPARE(msg.iNavStatus, 14);
        }
        if (msg.iMsgID == 1 || msg.iMsgID == 18) {
            // Within a few miles of the own ship.
            QVERIFY(std::abs(msg.iLat / 600000.0 - SimOwnShip{}.latDeg) < 0.2);
            QVERIFY(std::abs(msg.iLon / 600000.0 - SimOwnShip{}.lonDeg) < 0.3);
        }
    }
    QVERIFY(types.value(1) > 0);
    QVERIFY(types.value(5) >= 4); // each class A ship at least once in two minutes
    QVERIFY(types.value(18) > 0);
    QVERIFY(types.value(240) > 0);
    QVERIFY(types.value(241) > 0);
    QVERIFY(sart);
    QCOMPARE(int(mmsis.size()), traffic.stationCount());
}

void TestSimTraffic::rateModeKeepsTheRate_data() {
    QTest::addColumn<double>("rate");
    QTest::newRow("5/s") << 5.0;
    QTest::newRow("200/s") << 200.0;
    QTest::newRow("2000/s") << 2000.0;
}

void TestSimTraffic::rateModeKeepsTheRate() {
    QFETCH(double, rate);
    SimTraffic traffic(1, rate, SimOwnShip{});
    int total = 0;
    for (int i = 0; i < 100; ++i) // ten seconds
        total += int(traffic.advance(100).size());
    // A two-sentence message is never cut, so the count may run one line ahead.
    QVERIFY2(std::abs(total - rate * 10.0) <= 1.0, qPrintable(QString::number(total)));
}

void TestSimTraffic::seedRepeatsTheRun() {
    auto run = [](std::uint32_t seed) {
        SimTraffic traffic(seed, 0.0, SimOwnShip{});
        QByteArrayList lines;
        for (int i = 0; i < 600; ++i)
            lines << traffic.advance(100);
        return lines;
    };
    QCOMPARE(run(9), run(9));
    QVERIFY(run(9) != run(10));
}

void TestSimTraffic::shipsStayOnWater() {
    TCoastline coast;
    if (!coast.Has(TCoastRes::Full))
        QSKIP("the full-resolution coastline (gmt-gshhg-full) is not installed");
    const auto onWater = [&coast](const SimRoutePoint& p) {
        return coast.LevelAt(p.lat, p.lon, TCoastRes::Full) % 2 == 0;
    };
    SimTraffic traffic(5, 0.0, SimOwnShip{});
    for (const SimRoutePoint& p : traffic.routePoints())
        QVERIFY2(onWater(p), qPrintable(QStringLiteral("waypoint %1 %2").arg(p.lat).arg(p.lon)));
    // Three hours, every ship there and back on its route at least once; the own ship too.
    SimOwnShip own;
    for (int second = 0; second < 3 * 3600; second += 10) {
        traffic.advance(10000);
        own.advance(10.0);
        for (const SimRoutePoint& p : traffic.positions())
            QVERIFY2(onWater(p), qPrintable(QStringLiteral("a ship on land at %1 %2 after %3 s")
                                                .arg(p.lat)
                                                .arg(p.lon)
                                                .arg(second)));
        QVERIFY2(onWater({own.latDeg, own.lonDeg}),
                 qPrintable(QStringLiteral("the own ship on land after %1 s").arg(second)));
    }
}

QTEST_GUILESS_MAIN(TestSimTraffic)
#include "tst_simtraffic.moc"
