// Target store at harbour and feed scale: one merge + clean-up pass over N targets with N pending
// updates, the cost of parking a message as the pending list grows, and the memory per target.
#include "ais/MarkerInbox.h"
#include "ais/RxLists.h"
#include "ais/StoreClock.h"

#include <QHash>
#include <QMutexLocker>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>

namespace {

constexpr std::int32_t FirstMMSI = 211000000;
constexpr std::int32_t HomeLat = 54 * 600000;
constexpr std::int32_t HomeLon = 10 * 600000;

/// The map's inboxes, as cheap as the real ones: one queued item per MMSI.
class BenchInbox final : public TMarkerInbox {
public:
    std::recursive_mutex& CriticalSect_MarkerList() override { return FLock; }
    void Add_New(TMarkerItem item) override { New.emplace(item.iMMSI, std::move(item)); }
    void Add_Del(std::int32_t mmsi) override {
        QMutexLocker lock(&FLock);
        Del.append(mmsi);
    }
    void Add_Own(const TMarkerItem& item) override { Own = item; }
    bool RefreshAll() const override { return false; }
    void SetRefreshAll(bool) override {}
    void Drain() {
        const qsizetype capacity = New.capacity();
        New.clear();
        New.reserve(capacity);
        Del.clear();
    }

    QHash<std::int32_t, TMarkerItem> New;
    QList<std::int32_t> Del;
    TMarkerItem Own;

private:
    std::recursive_mutex FLock;
};

/// Update number k for target i: mostly position reports, every tenth a static report.
TAIS_ShipMsg Update(std::int32_t i, int k) {
    TAIS_ShipMsg s;
    s.iMMSI = FirstMMSI + i;
    if ((i + k) % 10 == 0) {
        s.iMsgID = 5;
        s.sShipName = QStringLiteral("SHIP %1").arg(i);
        s.sCallSign = QStringLiteral("DA%1").arg(i % 1000);
        s.iShipsType = 70;
        s.Dimension = {QStringLiteral("120"), QStringLiteral("18")};
        s.sDestination = QStringLiteral("HAMBURG");
        s.sETA = QStringLiteral("24.12. 08:30");
        s.sIMO = QStringLiteral("9123456");
        s.iDraught = 65;
    } else {
        s.iMsgID = (i % 3 == 0) ? 18 : 1;
        s.iLat = HomeLat + (i % 200 - 100) * 1000 + k;
        s.iLon = HomeLon + (i / 200 - 50) * 1000;
        s.iSOG = (i * 7 + k) % 200;
        s.iCOG = (i * 13) % 3600;
        s.iTH = (i * 13) % 360;
        s.iNavStatus = 0;
    }
    return s;
}

/// A store holding n named targets with positions, the own position set.
void Fill(TRxLists& lists, TManualStoreClock& clock, std::int32_t n) {
    lists.SetAllow_Msg5_before_Msg1(true);
    TGeoCoord own;
    own.Lat = HomeLat;
    own.Lon = HomeLon;
    own.SOG = 50;
    lists.SetOwnPosition(own);
    for (std::int32_t i = 0; i < n; ++i) {
        lists.Add_New(Update(i, 1));
        TAIS_ShipMsg named;
        named.iMsgID = 240;
        named.iMMSI = FirstMMSI + i;
        named.sShipName = QStringLiteral("SHIP %1").arg(i);
        lists.Add_New(named);
    }
    clock.Advance(1);
    lists.Update_Lists();
    lists.CleanUp_and_Sort();
}

double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

} // namespace

/// One tick of the ship list with every target reporting: Update_Lists + CleanUp_and_Sort, with
/// or without a map taking the markers.
static void BM_Pass(benchmark::State& state) {
    const auto n = std::int32_t(state.range(0));
    TManualStoreClock clock;
    BenchInbox inbox;
    TRxLists lists(&clock);
    if (state.range(1)) lists.SetMarkerInbox(&inbox);
    Fill(lists, clock, n);
    int k = 0;
    double mergeCpu = 0, cleanupCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        inbox.Drain();
        ++k;
        for (std::int32_t i = 0; i < n; ++i)
            lists.Add_New(Update(i, k));
        clock.Advance(1);
        state.ResumeTiming();
        const double t0 = ThreadCpuMs();
        lists.Update_Lists();
        const double t1 = ThreadCpuMs();
        lists.CleanUp_and_Sort();
        const double t2 = ThreadCpuMs();
        mergeCpu += t1 - t0;
        cleanupCpu += t2 - t1;
    }
    state.counters["targets"] = double(lists.Count());
    // Thread CPU time of the two halves: wall time on a busy machine also counts waiting.
    state.counters["merge_cpu_ms"] = mergeCpu / double(state.iterations());
    state.counters["cleanup_cpu_ms"] = cleanupCpu / double(state.iterations());
}
BENCHMARK(BM_Pass)
    ->ArgNames({"targets", "map"})
    ->Args({1000, 1})
    ->Args({20000, 1})
    ->Args({20000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

/// The ageing and distance pass alone, no new reports.
static void BM_UpdateDistances(benchmark::State& state) {
    const auto n = std::int32_t(state.range(0));
    TManualStoreClock clock;
    TRxLists lists(&clock);
    Fill(lists, clock, n);
    for (auto _ : state) {
        clock.Advance(1);
        lists.Update_Distances();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_UpdateDistances)->Arg(20000)->Unit(benchmark::kMillisecond);

/// Parking messages for n distinct MMSIs, then the same n again (updates of pending records):
/// the time per message stays flat as n grows.
static void BM_AddNew(benchmark::State& state) {
    const auto n = std::int32_t(state.range(0));
    TManualStoreClock clock;
    TRxLists lists(&clock);
    std::vector<TAIS_ShipMsg> msgs;
    msgs.reserve(std::size_t(n));
    for (std::int32_t i = 0; i < n; ++i)
        msgs.push_back(Update(i * 3 + 1, 1)); // positions only
    for (auto _ : state) {
        for (const auto& s : msgs)
            lists.Add_New(s);
        for (const auto& s : msgs)
            lists.Add_New(s);
        state.PauseTiming();
        clock.Advance(1);
        lists.Update_Lists(); // empties the pending list
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 2 * n);
}
BENCHMARK(BM_AddNew)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMicrosecond);

/// Heap bytes per target once merged (table record, sorted item, indexes, texts).
static void BM_MemoryPerTarget(benchmark::State& state) {
    const auto n = std::int32_t(state.range(0));
    double perTarget = 0;
    for (auto _ : state) {
        const auto before = mallinfo2().uordblks;
        {
            TManualStoreClock clock;
            TRxLists lists(&clock);
            Fill(lists, clock, n);
            // Every target also gets its static data once.
            for (std::int32_t i = 0; i < n; ++i) {
                TAIS_ShipMsg s = Update(i, 0);
                s.iMsgID = 5;
                s.sShipName = QStringLiteral("SHIP %1").arg(i);
                s.sCallSign = QStringLiteral("DA%1").arg(i % 1000);
                s.sDestination = QStringLiteral("HAMBURG");
                lists.Add_New(s);
            }
            clock.Advance(1);
            lists.Update_Lists();
            lists.CleanUp_and_Sort();
            const auto after = mallinfo2().uordblks;
            perTarget = double(after - before) / n;
            benchmark::DoNotOptimize(lists.Count());
        }
    }
    state.counters["bytes_per_target"] = perTarget;
}
BENCHMARK(BM_MemoryPerTarget)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
