// AIS decoding speed and heap use. Counters: items_per_second = payloads per second on one core;
// allocs_per_payload = heap allocations per decoded payload (the position reports 1/2/3, 18
// and 27 must need none).

#include "AisEncoder.h"
#include "ais/AisCodec.h"
#include "ais/AisFormat.h"
#include "ais/AisMessages.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

// Every heap allocation, by the C++ runtime and by Qt alike, goes through malloc, calloc or
// realloc: count them here (glibc lets the program interpose these).
extern "C" {
// The glibc entry points that the overrides below forward to; calling them instead of malloc,
// calloc or realloc keeps the counting overrides from calling themselves.
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
}

namespace {
// Counts calls, not bytes; free is not counted. Each benchmark reads it before and after its timed
// loop and divides the difference by the iteration count.
std::atomic<long long> g_allocs{0};
} // namespace

// Every override adds one before forwarding, so a realloc that only shrinks, or a calloc of zero
// bytes, still counts as one allocation.
extern "C" void* malloc(std::size_t n) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(n);
}
extern "C" void* calloc(std::size_t n, std::size_t size) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, size);
}
extern "C" void* realloc(void* p, std::size_t n) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, n);
}

namespace {

/// Traffic as a busy coastal receiver sees it: mostly position reports, some static data.
std::vector<std::string> trafficMix(bool positionsOnly) {
    // A fixed seed makes every run decode the same 1000 payloads, so counters from different runs
    // compare.
    std::mt19937 rng(42);
    std::uniform_int_distribution<int> pct(0, 99);
    // Positions use 600000 units per degree, as in ParkFleet: 180 × 600000 = 108000000 and 90 ×
    // 600000 = 54000000.
    std::uniform_int_distribution<std::int32_t> lon(-108000000, 108000000);
    std::uniform_int_distribution<std::int32_t> lat(-54000000, 54000000);
    // The speed and heading draws reach 1023 and 511, the largest 10-bit and 9-bit values.
    std::uniform_int_distribution<int> sog(0, 1023), cog(0, 3600), th(0, 511);
    std::vector<std::string> out;
    for (int i = 0; i < 1000; ++i) {
        const auto mmsi = static_cast<std::uint32_t>(211000000 + i);
        int p = pct(rng);
        // Folding 0..99 onto 0..81 leaves only the message 1/2/3, 18 and 27 branches reachable.
        // For example, 90 becomes 8, which is message 1.
        if (positionsOnly) p = p % 82;
        // Without folding, the thresholds give 45% messages 1–3, 35% message 18, 2% message 27, 8%
        // message 5, 5% message 24A, 4% message 24B and 1% message 4.
        if (p < 45) {
            AisEncMsg1 m;
            m.type = 1 + i % 3;
            m.mmsi = mmsi;
            m.navStatus = i % 16;
            m.sog = sog(rng);
            m.lon = lon(rng);
            m.lat = lat(rng);
            m.cog = cog(rng);
            m.th = th(rng);
            out.push_back(AIS_EncodeMsg1(m).text);
        } else if (p < 80) {
            AisEncMsg18 m;
            m.mmsi = mmsi;
            m.sog = sog(rng);
            m.lon = lon(rng);
            m.lat = lat(rng);
            m.cog = cog(rng);
            m.th = th(rng);
            out.push_back(AIS_EncodeMsg18(m).text);
        } else if (p < 82) {
            AisEncMsg27 m;
            m.mmsi = mmsi;
            // Message 27 gets the same draw divided by 1000; for example, 108000000 becomes
            // 108000.
            m.lon = lon(rng) / 1000;
            m.lat = lat(rng) / 1000;
            m.sog = 12;
            m.cog = 90;
            out.push_back(AIS_EncodeMsg27(m).text);
        } else if (p < 90) {
            AisEncMsg5 m;
            m.mmsi = mmsi;
            m.imo = 9000000 + static_cast<std::uint32_t>(i);
            m.callSign = "PD" + std::to_string(i % 1000);
            m.shipName = "VESSEL " + std::to_string(i);
            m.shipType = 70;
            m.dimA = 100;
            m.dimB = 20;
            m.dimC = 10;
            m.dimD = 10;
            m.destination = "ROTTERDAM";
            out.push_back(AIS_EncodeMsg5(m).text);
        } else if (p < 95) {
            out.push_back(AIS_EncodeMsg24A({0, mmsi, 0, "YACHT " + std::to_string(i)}).text);
        } else if (p < 99) {
            out.push_back(AIS_EncodeMsg24B({0, mmsi, 1, 37, "QMR", "DK" + std::to_string(i % 100),
                                            8, 4, 2, 2, 0})
                              .text);
        } else {
            AisEncMsg4 m;
            m.mmsi = 2110000;
            out.push_back(AIS_EncodeMsg4(m).text);
        }
    }
    return out;
}

// Cycles through the payloads, wrapping to 0 after the last one, so a long run decodes the set
// many times.
void runDecode(benchmark::State& state, const std::vector<std::string>& payloads) {
    TAIS_ShipMsg msg;
    std::size_t i = 0;
    // Taken after the payloads exist, so building them is not counted. Anything the framework
    // allocates inside the loop is counted.
    const long long before = g_allocs.load();
    for (auto _ : state) {
        AIS_Decode(payloads[i], msg);
        benchmark::DoNotOptimize(msg);
        if (++i == payloads.size()) i = 0;
    }
    const long long allocs = g_allocs.load() - before;
    // One item per iteration, so items_per_second is payloads decoded per second.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["allocs_per_payload"] =
        static_cast<double>(allocs) / static_cast<double>(state.iterations());
}

void BM_AIS_Decode_Mix(benchmark::State& state) {
    // Static, so the payloads are built once and reused by every run of this benchmark.
    static const std::vector<std::string> payloads = trafficMix(false);
    runDecode(state, payloads);
}
BENCHMARK(BM_AIS_Decode_Mix);

void BM_AIS_Decode_PositionReports(benchmark::State& state) {
    static const std::vector<std::string> payloads = trafficMix(true);
    runDecode(state, payloads);
}
BENCHMARK(BM_AIS_Decode_PositionReports);

void BM_AIS_DecodeMsg5(benchmark::State& state) {
    AisEncMsg5 m;
    m.mmsi = 244000005;
    m.callSign = "PD1AB";
    m.shipName = "KORA ONE";
    m.destination = "HAMBURG";
    const std::string payload = AIS_EncodeMsg5(m).text;
    TAIS_Msg5 rec;
    // The payload is encoded before this snapshot, so only the decodes in the loop are counted.
    const long long before = g_allocs.load();
    for (auto _ : state) {
        AIS_DecodeMsg5(payload, rec);
        benchmark::DoNotOptimize(rec);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["allocs_per_payload"] =
        static_cast<double>(g_allocs.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AIS_DecodeMsg5);

void BM_AIS_DecodeMsg18Record(benchmark::State& state) {
    AisEncMsg18 m;
    m.mmsi = 211000002;
    m.sog = 123;
    m.lon = 6205000;
    m.lat = 29100000;
    m.cog = 1237;
    const std::string payload = AIS_EncodeMsg18(m).text;
    TAIS_Msg18 rec;
    const long long before = g_allocs.load();
    for (auto _ : state) {
        AIS_DecodeMsg18(payload, rec);
        benchmark::DoNotOptimize(rec);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["allocs_per_payload"] =
        static_cast<double>(g_allocs.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AIS_DecodeMsg18Record);

void BM_AIS_LatLonText(benchmark::State& state) {
    // Sweeps latitudes from -54000000 in steps of 12347, wrapping once it reaches 54000000.
    // Doubling the value for the longitude sweeps -108000000 to 108000000.
    int v = -54000000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(AIS_LatIntText(v));
        benchmark::DoNotOptimize(AIS_LonIntText(v * 2));
        v = v >= 54000000 ? -54000000 : v + 12347;
    }
    // Each iteration formats two values, a latitude and a longitude.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 2);
}
BENCHMARK(BM_AIS_LatLonText);

} // namespace

BENCHMARK_MAIN();
