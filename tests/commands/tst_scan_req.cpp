// Sequencer items: names, the walk and the item set.
#include "codec/ScanReq.h"

#include <QTest>

class TestScanReq : public QObject {
    Q_OBJECT
private slots:
    // Walks from START through next() until NONE. The guard of twice the item count ends the loop
    // if next() ever cycled, so a broken chain fails the comparison below instead of hanging the
    // test.
    void walkVisitsEveryItemOnceAndStopsAtNone() {
        QStringList names;
        TScanReq item = TScanReq::START;
        for (std::size_t guard = 0; guard < 2 * ScanReqCount && item != TScanReq::NONE; ++guard) {
            names << QString::fromLatin1(enumName(item));
            item = next(item);
        }
        QCOMPARE(item, TScanReq::NONE);
        // NONE is a fixed point of next(), so stepping past the end keeps giving NONE.
        QCOMPARE(next(TScanReq::NONE), TScanReq::NONE);
        // The walk records START but stops at NONE without recording it, so ScanReqCount is one
        // more than the names collected.
        QCOMPARE(std::size_t(names.size()) + 1, ScanReqCount);
        QCOMPARE(names.first(), QStringLiteral("START"));
        QCOMPARE(names.at(1), QStringLiteral("REQ_SSD"));
        QCOMPARE(names.last(), QStringLiteral("REQ_KORASCONF_END"));
        QCOMPARE(QString::fromLatin1(enumName(TScanReq::NONE)), QStringLiteral("NONE"));
        // Names are unique, so the JSON and log output can be read back.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        // The walk order of the items the connection read-out relies on.
        QVERIFY(names.indexOf("REQ_GPS") < names.indexOf("REQ_CPA"));
        QVERIFY(names.indexOf("REQ_NMEA1") < names.indexOf("REQ_MUX"));
        QVERIFY(names.indexOf("REQ_SIL") < names.indexOf("REQ_SAIS"));
        QVERIFY(names.indexOf("REQ_WIFIST") < names.indexOf("REQ_MIOT"));
    }

    void reqSetOperations() {
        // The duplicate REQ_SSD collapses into one member, so the size is 2, not 3.
        TReqSet set{TScanReq::REQ_SSD, TScanReq::REQ_MMSI, TScanReq::REQ_SSD};
        QCOMPARE(set.size(), std::size_t(2));
        QVERIFY(set.contains(TScanReq::REQ_SSD));
        QVERIFY(set.contains(TScanReq::REQ_MMSI));
        QVERIFY(!set.contains(TScanReq::REQ_VSD));
        QVERIFY(!set.contains(TScanReq::START) && !set.contains(TScanReq::NONE));

        // START and NONE end the walk, but the set still takes them as ordinary members.
        set.insert(TScanReq::NONE);
        set.insert(TScanReq::START);
        QVERIFY(set.contains(TScanReq::NONE) && set.contains(TScanReq::START));
        set.remove(TScanReq::REQ_SSD);
        // The second remove finds nothing and leaves the set as it was.
        set.remove(TScanReq::REQ_SSD); // removing an absent item is harmless
        QVERIFY(!set.contains(TScanReq::REQ_SSD));
        QCOMPARE(set, (TReqSet{TScanReq::START, TScanReq::REQ_MMSI, TScanReq::NONE}));

        // Removing a set drops each of its members that is present; REQ_VER is absent and is
        // ignored.
        set.remove(TReqSet{TScanReq::REQ_MMSI, TScanReq::REQ_VER});
        QCOMPARE(set, (TReqSet{TScanReq::START, TScanReq::NONE}));
        set.clear();
        QVERIFY(set.empty());
        QCOMPARE(set, TReqSet{});
    }

    // The sequencer's walk: from START, skip what the job does not hold.
    void walkThroughAJob() {
        // The job lists its items out of walk order. Because the loop follows next() and only
        // tests membership, the visited list comes out in walk order.
        const TReqSet job{TScanReq::REQ_MUX, TScanReq::REQ_SSD, TScanReq::REQ_SAIS};
        QList<TScanReq> visited;
        for (TScanReq item = TScanReq::START; item != TScanReq::NONE; item = next(item))
            if (job.contains(item)) visited << item;
        QCOMPARE(visited,
                 (QList<TScanReq>{TScanReq::REQ_SSD, TScanReq::REQ_MUX, TScanReq::REQ_SAIS}));
    }

    // Building the set as constexpr and checking it with static_assert makes the build fail, not
    // the run, if contains(), size() or next() stop being usable in constant expressions.
    void setIsUsableAtCompileTime() {
        constexpr TReqSet job{TScanReq::REQ_GPS};
        static_assert(job.contains(TScanReq::REQ_GPS) && job.size() == 1);
        static_assert(next(TScanReq::START) == TScanReq::REQ_SSD);
        QVERIFY(job.contains(TScanReq::REQ_GPS));
    }
};

QTEST_GUILESS_MAIN(TestScanReq)
#include "tst_scan_req.moc"
