// Simulated transponder throughput: how many requests the device core answers per second, what
// one second of streams costs, and whether the traffic generator keeps up with load-test rates
// (--ais-rate) far above what a real channel carries (a few dozen lines per second).
#include "SimDevice.h"
#include "SimTraffic.h"
#include "SimWire.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SimAnswerRequest(benchmark::State& state) {
    SimDevice dev{SimOptions{}};
    const QByteArray request = simFrame("PQMR,GET,NMEA1");
    for (auto _ : state)
        benchmark::DoNotOptimize(dev.handleLine(simView(request)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SimAnswerRequest);

void BM_SimApplySetting(benchmark::State& state) {
    SimDevice dev{SimOptions{}};
    const QByteArray setting = simFrame("PQMR,SET,NMEA1,1,0,1,1,1,1,0");
    for (auto _ : state)
        benchmark::DoNotOptimize(dev.handleLine(simView(setting)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SimApplySetting);

// One second of everything a unit streams with all GNSS sentences and the diagnostic reports on.
void BM_SimOneSecondOfStreams(benchmark::State& state) {
    SimDevice dev{SimOptions{}};
    dev.handleLine(simView(simFrame("PQMR,DEBUG,ADC,1")));
    dev.handleLine(simView(simFrame("PQMR,DEBUG,LED,1")));
    QDateTime t(QDate(2024, 5, 17), QTime(12, 0, 0), Qt::UTC);
    for (auto _ : state) {
        t = t.addSecs(1);
        benchmark::DoNotOptimize(dev.tick(t, SimPort::Usb));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SimOneSecondOfStreams);

// Received AIS lines generated per second of CPU time at a load-test rate.
void BM_SimTrafficAtRate(benchmark::State& state) {
    SimTraffic traffic(1, double(state.range(0)), SimOwnShip{});
    std::int64_t lines = 0;
    for (auto _ : state)
        lines += traffic.advance(100).size();
    state.SetItemsProcessed(lines);
}
BENCHMARK(BM_SimTrafficAtRate)->Arg(100)->Arg(10000);

} // namespace

BENCHMARK_MAIN();
