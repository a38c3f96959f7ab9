#include "FakeMarkerInbox.h"
#include "ais/RxLists.h"
#include "ais/StoreClock.h"

#include <QSet>
#include <QTest>
#include <atomic>
#include <thread>
#include <vector>

// Receiving tasks park messages while the passes run, the ship list reads details, the map drains
// its inboxes and the RMC handler moves the own position, all at once. A lock taken out of order
// deadlocks here (the test then hits its time-out); a missing lock shows under the sanitizers.
class tst_RxListsConcurrency : public QObject {
    Q_OBJECT
private slots:
    void addNewWhilePassesRun_data();
    void addNewWhilePassesRun();
};

void tst_RxListsConcurrency::addNewWhilePassesRun_data() {
    QTest::addColumn<bool>("allow");
    QTest::newRow("static data needs a position") << false;
    QTest::newRow("static data creates targets") << true;
}

void tst_RxListsConcurrency::addNewWhilePassesRun() {
    QFETCH(bool, allow);
    constexpr int Writers = 4;
    constexpr int PerWriter = 4000;
    constexpr int ShipsPerWriter = 500;

    TManualStoreClock clock;
    FakeMarkerInbox inbox;
    TRxLists lists(&clock);
    lists.SetMarkerInbox(&inbox);
    lists.SetAllow_Msg5_before_Msg1(allow);

    std::atomic<int> writersLeft{Writers};
    std::atomic<bool> stop{false};
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;

    // Writers: positions for even MMSIs, static data only for odd ones.
    for (int w = 0; w < Writers; ++w) {
        threads.emplace_back([&, w] {
            for (int k = 0; k < PerWriter; ++k) {
                TAIS_ShipMsg s;
                s.iMMSI = 211000000 + w * ShipsPerWriter + k % ShipsPerWriter;
                if (s.iMMSI % 2 == 0) {
                    s.iMsgID = (k % 3 == 0) ? 18 : 1;
                    s.iLat = 54 * 600000 + k;
                    s.iLon = 10 * 600000;
                    s.iSOG = k % 40;
                } else {
                    const std::uint8_t ids[] = {5, 240, 241};
                    s.iMsgID = ids[k % 3];
                    s.sShipName = QStringLiteral("SHIP %1").arg(s.iMMSI);
                    s.iShipsType = 70;
                }
                lists.Add_New(s);
            }
            --writersLeft;
        });
    }
    // The ship list window reading details and its sorted rows on the main thread.
    threads.emplace_back([&] {
        while (!stop) {
            const auto items = lists.SortedItems();
            for (qsizetype k = 0; k < items.size(); k += 37) {
                const auto at = lists.TargetAt(k);
                if (at && at->Item.MMSI != at->Target.MMSI) ++mismatches;
                (void)lists.Get_MarkerItem(items[k].MMSI);
            }
            QMutexLocker sortLock(&lists.CriticalSect_ShipList_Sort);
            lists.SetSortParam(lists.SortParam() == spNameUp ? spDistanceUp : spNameUp);
        }
    });
    // The map's marker timer.
    threads.emplace_back([&] {
        int n = 0;
        while (!stop) {
            inbox.Drain();
            if (++n % 50 == 0) inbox.SetRefreshAll(true);
        }
    });
    // The RMC handler.
    threads.emplace_back([&] {
        int n = 0;
        while (!stop) {
            QMutexLocker shipLock(&lists.CriticalSect_ShipList);
            TGeoCoord own;
            own.Lat = 54 * 600000 + (n++ % 1000);
            own.Lon = 10 * 600000;
            lists.SetOwnPosition(own);
        }
    });

    // The clock's passes, until every writer is done and once more after that.
    int passes = 0;
    bool last = false;
    while (!last) {
        last = writersLeft.load() == 0;
        clock.Advance(1);
        lists.Update_Lists();
        lists.CleanUp_and_Sort();
        ++passes;
    }
    stop = true;
    for (auto& t : threads)
        t.join();

    QCOMPARE(mismatches.load(), 0);
    QVERIFY(passes > 0);

    // Whatever aged out meanwhile, the store is still whole and takes every target once more.
    const auto admitted = [&](std::int32_t mmsi) { return allow || mmsi % 2 == 0; };
    {
        QMutexLocker shipLock(&lists.CriticalSect_ShipList);
        QMutexLocker sortLock(&lists.CriticalSect_ShipList_Sort);
        for (std::int32_t mmsi : lists.ShipList().keys())
            QVERIFY(admitted(mmsi));
    }
    QSet<std::int32_t> expected;
    for (int w = 0; w < Writers; ++w)
        for (int k = 0; k < ShipsPerWriter; ++k) {
            TAIS_ShipMsg s;
            s.iMMSI = 211000000 + w * ShipsPerWriter + k;
            s.iMsgID = s.iMMSI % 2 == 0 ? 1 : 5;
            lists.Add_New(s);
            if (admitted(s.iMMSI)) expected.insert(s.iMMSI);
        }
    clock.Advance(1);
    lists.Update_Lists();
    lists.CleanUp_and_Sort();

    QMutexLocker shipLock(&lists.CriticalSect_ShipList);
    QMutexLocker sortLock(&lists.CriticalSect_ShipList_Sort);
    QCOMPARE(QSet<std::int32_t>(lists.ShipList().keyBegin(), lists.ShipList().keyEnd()), expected);
    QCOMPARE(lists.ShipList_Sort().size(), expected.size());
    for (qsizetype k = 0; k < lists.ShipList_Sort().size(); ++k) {
        QCOMPARE(lists.IndexOfSort(lists.ShipList_Sort()[k].MMSI), k);
        QCOMPARE(lists.ShipList_Sort()[k].TimeFromLastReport, 0);
    }
    QVERIFY(lists.ShipList_New().isEmpty());
}

QTEST_GUILESS_MAIN(tst_RxListsConcurrency)
#include "tst_RxListsConcurrency.moc"
