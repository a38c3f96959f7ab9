// Replay of recorded traffic: the pacing of SimReplay (tag blocks, RMC times, a steady rate, the
// loop), and the sample harbour log played by the simulated unit filling the target store of a
// connected controller.

#include "AppRig.h"
#include "SimReplay.h"

#include <QTemporaryFile>
#include <QTest>
#include <cmath>

namespace {

// Writes the text into the caller's temporary file and flushes it so load() can read it by name;
// the file exists until the caller's QTemporaryFile is destroyed at the end of the test.
QString WriteLog(QTemporaryFile& file, const QByteArray& text) {
    file.open();
    file.write(text);
    file.flush();
    return file.fileName();
}

} // namespace

class TstReplay : public QObject {
    Q_OBJECT
private slots:
    void pacedByTagBlocks();
    void pacedByRmcAcrossMidnight();
    void steadyRateWithoutStamps();
    void speedAndLoop();
    void unreadableLog();
    void sampleLogFillsTheStore();
    void ownShipKeepsToTheLogWithoutRmc();
};

void TstReplay::pacedByTagBlocks() {
    QTemporaryFile f;
    SimReplay r;
    // The comment line is not counted, and the unstamped second part of the two-part message takes
    // the time of the stamped first part.
    QVERIFY(r.load(WriteLog(f, "# a comment\n"
                               "\\c:1700000000*00\\!AIVDM,2,1,3,A,AAA,0*00\n"
                               "!AIVDM,2,2,3,A,BBB,2*00\n"
                               "\\s:base,c:1700000002*00\\!AIVDM,1,1,,B,CCC,0*00\n")));
    QCOMPARE(r.lineCount(), 3);
    QVERIFY(r.paced());
    // The stamps 1700000000 and 1700000002 are 2 s apart, so the log lasts 2000 ms.
    QCOMPARE(r.durationMs(), 2000);
    // Both parts of the first message are due at 0 ms, so the first advance releases them
    // together.
    const QByteArrayList first = r.advance(1000);
    QCOMPARE(first.size(), 2);                     // the second part goes with the first
    QVERIFY(first.at(0).startsWith("!AIVDM,2,1")); // the tag block is not sent
    // After 1900 ms nothing is due; the third line is due at 2000 ms, which the last 100 ms reach.
    QCOMPARE(r.advance(900).size(), 0);
    QCOMPARE(r.advance(100).size(), 1);
}

void TstReplay::pacedByRmcAcrossMidnight() {
    QTemporaryFile f;
    SimReplay r;
    QVERIFY(
        r.load(WriteLog(f, "$GPRMC,235959.00,A,5420.00,N,01010.00,E,5.0,35.0,010626,,,A*00\n"
                           "!AIVDM,1,1,,A,AAA,0*00\n"
                           "$GPRMC,000004.00,A,5420.00,N,01010.00,E,5.0,35.0,020626,,,A*00\n")));
    // 23:59:59 to 00:00:04 counts as 5 s forward across midnight, not as a step backwards.
    QCOMPARE(r.durationMs(), 5000);
    // The AIVDM line has no time of its own and goes with the RMC before it, so 4000 ms release
    // two lines and the second RMC, due at 5000 ms, needs one more second.
    QCOMPARE(r.advance(4000).size(), 2);
    QCOMPARE(r.advance(1000).size(), 1);
}

void TstReplay::steadyRateWithoutStamps() {
    QTemporaryFile f;
    QByteArray text;
    for (int k = 0; k < 25; ++k)
        text += "!AIVDM,1,1,,A,AAA,0*00\n";
    SimReplay r;
    QVERIFY(r.load(WriteLog(f, text)));
    // Without tag blocks or RMC times the log is not paced, and its lines go out at a fixed rate.
    QVERIFY(!r.paced());
    // One more than the rate: the first line goes at the start, as in the paced cases, then
    // SteadyLinesPerSecond more within the second.
    QCOMPARE(r.advance(1000).size(), SimReplay::SteadyLinesPerSecond + 1);
}

void TstReplay::speedAndLoop() {
    QTemporaryFile f;
    SimReplay r;
    // The stamps 100 and 110 make a 10 s log, which at speed 10 plays in 1 s of real time.
    QVERIFY(r.load(WriteLog(f, "\\c:100*00\\!AIVDM,1,1,,A,AAA,0*00\n"
                               "\\c:110*00\\!AIVDM,1,1,,A,BBB,0*00\n")));
    r.setSpeed(10);
    QCOMPARE(r.advance(500).size(), 1);
    QCOMPARE(r.advance(500).size(), 1); // ten seconds of the log in one
    // After the last line the loop waits before the next pass: 50 ms fall within that wait, 150 ms
    // do not.
    QCOMPARE(r.advance(50).size(), 0);  // the pause before the next pass
    QCOMPARE(r.advance(100).size(), 1); // and it starts again
}

void TstReplay::unreadableLog() {
    SimReplay r;
    QString error;
    // A missing file makes load return false with its path in the error text.
    QVERIFY(!r.load(QStringLiteral("/nonexistent/log.nmea"), &error));
    QVERIFY(error.contains(QLatin1String("/nonexistent/log.nmea")));
    QTemporaryFile f;
    // A readable file with no sentences is refused as well.
    QVERIFY(!r.load(WriteLog(f, "no sentences here\n"), &error));
    SimOptions so;
    so.replayFile = QStringLiteral("/nonexistent/log.nmea");
    KoraSim sim(so);
    // A simulator given a missing replay file fails to start its serial link, and its error text
    // names the file.
    QVERIFY(!sim.startSerial());
    QVERIFY(sim.errorString().contains(QLatin1String("log.nmea")));
}

void TstReplay::sampleLogFillsTheStore() {
    RigOptions o;
    o.replayFile = QStringLiteral(KORA_SOURCE_DIR "/data/harbour-approach.nmea");
    // Played at sixty times its speed so the whole log passes within the wait.
    o.replaySpeed = 60;
    AppRig rig(o);
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    rig.connectNow();
    QVERIFY(QTest::qWaitFor([&rig] { return rig.connected(); }, 60000 * slowdown()));
    TRxLists& store = rig.ctl->RxLists();
    const QStringList expected = {"BALTIC TRADER", "KIEL PILOT",    "MARE ANCORA",
                                  "SEESTERN",      "STENA NORDICA", "~970123456"};
    const auto names = [&store] {
        QStringList n;
        for (const TShipSortListItem& i : store.SortedItems())
            n << i.Name.trimmed(); // six-bit names keep their padding
        n.sort();
        return n;
    };
    // Equality rather than containment: the store must hold exactly these six targets and no more;
    // on timeout the message lists the names found.
    QVERIFY2(QTest::qWaitFor([&] { return names() == expected; }, 60000 * slowdown()),
             qPrintable(names().join(", ")));
    // Each target is looked up by MMSI and must exist before its fields are read.
    const auto anchored = store.Target(244123987);
    QVERIFY(anchored);
    QCOMPARE(anchored->NavStatus, 1);
    QCOMPARE(anchored->SOG, 0);
    const auto sart = store.Target(970123456);
    QVERIFY(sart);
    QCOMPARE(sart->ShipsType, TRxLists::ShipsTypeSartTest);
    const auto ferry = store.Target(265547250);
    QVERIFY(ferry);
    QCOMPARE(ferry->SOG, 150);
    QCOMPARE(ferry->ShipsType, 60);
}

void TstReplay::ownShipKeepsToTheLogWithoutRmc() {
    // The sample log carries no RMC: the simulated unit's own ship sails on the log's time, so
    // it stays in the log's scene and starts again with the log.
    RigOptions o;
    o.replayFile = QStringLiteral(KORA_SOURCE_DIR "/data/harbour-approach.nmea");
    o.replaySpeed = 100; // ten minutes in six seconds
    AppRig rig(o);
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    rig.connectNow();
    QVERIFY(QTest::qWaitFor([&rig] { return rig.connected(); }, 60000 * slowdown()));
    TRxLists& store = rig.ctl->RxLists();
    const SimOwnShip start;
    // Distance from the own ship's start in nautical miles: store coordinates divided by 600000
    // give degrees, a degree of latitude is 60 nm, and longitude is scaled by the cosine of the
    // start latitude; -1 while the position is not available.
    const auto fromStart = [&store, &start] {
        const TGeoCoord p = store.OwnPosition();
        if (p.Lat == AIS_NA_LAT || p.Lon == AIS_NA_LON) return -1.0;
        const double k = std::cos(start.latDeg * M_PI / 180.0);
        return 60.0 *
               std::hypot(p.Lat / 600000.0 - start.latDeg, (p.Lon / 600000.0 - start.lonDeg) * k);
    };
    double farthest = 0;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     // farthest keeps the largest distance seen over all polls, so a trip past 0.5
                     // nm counts even if the ship has already turned back by the time it is
                     // checked.
                     farthest = std::max(farthest, fromStart());
                     return farthest > 0.5;
                 },
                 30000 * slowdown()),
             qPrintable(QStringLiteral("the own ship went %1 nm in the log's time").arg(farthest)));
    // Back within 0.25 nm of the start means the own ship began again with the log's next pass; d
    // >= 0 rules out the not-available value.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const double d = fromStart();
            return d >= 0 && d < 0.25;
        },
        30000 * slowdown()));
}

QTEST_GUILESS_MAIN(TstReplay)
#include "tst_replay.moc"
