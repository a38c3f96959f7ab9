// The radar tab with 10,000 targets, all of them within its 24 nm range.
//
// BM_RadarRepaint: one full repaint of the scope into an 800 x 800 image (rings, scale, 10,000
// predictor lines and symbols, own ship).
// BM_RadarTick: the tick done wholly on the main thread: the radar page reads the store, the
// target list takes the new rows, and the scope repaints synchronously (in the window a crowd's
// targets picture is drawn on a pool thread instead; BM_RadarStall measures that).
// BM_RadarStall: the tab shown on the offscreen screen while a worker runs the store's pass once
// a second, as the clock does, and the main thread redraws after each; a 1 ms timer measures how
// late the event loop gets (counter max_stall_ms, the longest stall over the run) and the most
// CPU time the main thread spent between two timeouts (max_busy_ms).
//
// Goals: a repaint below 16 ms, and the main thread's longest stall below 16 ms.

#include "BenchClock.h"
#include "BenchFleet.h"
#include "ais/RxLists.h"
#include "app/Controller.h"
#include "app/pages/RadarPage.h"
#include "views/RadarTab.h"
#include "views/RadarView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <atomic>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <thread>

namespace {

constexpr int kTargets = 10'000;
constexpr double kLat = 54.2, kLon = 8.0;
constexpr int kRange24 = 7; // index of 24 nm in the range table

using namespace bench;

/// 10,000 targets on straight courses within 22 nm of the own ship.
struct Fleet {
    std::vector<FleetShip> ships;
    explicit Fleet(std::uint32_t seed = 11) {
        std::mt19937 rnd(seed);
        std::uniform_real_distribution<double> radius(0, 1), angle(0, 2 * std::numbers::pi),
            speed(0, 20), course(0, 360);
        const double k = std::cos(kLat * std::numbers::pi / 180);
        for (int i = 0; i < kTargets; ++i) {
            const double r = 22.0 * std::sqrt(radius(rnd)), a = angle(rnd);
            ships.push_back({211000000 + i, kLat + r * std::cos(a) / 60,
                             kLon + r * std::sin(a) / 60 / k, speed(rnd), course(rnd)});
        }
    }
    void park(TRxLists& store, double seconds) { ParkFleet(ships, store, seconds, true); }
};

struct Scene {
    Scene() {
        TControllerOptions o;
        o.clockEnabled = false;
        controller = std::make_unique<TKoraController>(o);
        page = std::make_unique<TRadarPage>(*controller);
        tab = std::make_unique<TRadarTab>(*page);
        tab->resize(1100, 800);
        store().SetOwnPosition(
            TGeoCoord{std::int32_t(kLat * 600000), std::int32_t(kLon * 600000), 450, 80});
        store().SetCpaLimits(TCpaLimits{50, 20, true});
        page->SetRangeIndex(kRange24);
        page->SetOrientation(Radar::TOrientation::CourseUp);
        page->SetActive(true);
        fleet.park(store(), 0);
        pass();
        emit controller->shipListUpdated();
    }
    TRxLists& store() { return controller->RxLists(); }
    void pass() {
        store().Update_Lists();
        store().CleanUp_and_Sort();
    }
    void repaint() {
        QPainter p(&image);
        tab->view()->Paint(p, QSizeF(image.size()));
    }
    std::unique_ptr<TKoraController> controller;
    std::unique_ptr<TRadarPage> page;
    std::unique_ptr<TRadarTab> tab;
    Fleet fleet;
    QImage image{QSize(800, 800), QImage::Format_ARGB32_Premultiplied};
};

void BM_RadarRepaint(benchmark::State& state) {
    Scene scene;
    for (auto _ : state)
        scene.repaint();
    state.counters["in_range"] = double(scene.page->InRangeCount());
}
BENCHMARK(BM_RadarRepaint)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_RadarTick(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        state.PauseTiming();
        scene.fleet.park(scene.store(), 1);
        scene.pass();
        state.ResumeTiming();
        emit scene.controller->shipListUpdated();
        scene.repaint();
    }
    state.counters["in_range"] = double(scene.page->InRangeCount());
}
BENCHMARK(BM_RadarTick)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_RadarStall(benchmark::State& state) {
    for (auto _ : state) {
        Scene scene;
        scene.tab->show();
        runEventsFor(300);
        // The lateness of each 1 ms timeout, and the main thread's own CPU time within the gap:
        // on a busy machine a gap can be long because the thread waited for a core, not because
        // it worked; the CPU figure tells the two apart.
        std::int64_t maxLateNs = 0, maxBusyNs = 0, last = nowNs(), lastCpu = threadCpuNs();
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        probe.setInterval(1);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const std::int64_t now = nowNs(), cpu = threadCpuNs();
            maxLateNs = std::max(maxLateNs, now - last - 1'000'000);
            maxBusyNs = std::max(maxBusyNs, cpu - lastCpu);
            last = now;
            lastCpu = cpu;
        });
        // The clock: the pass on a worker, then the redraw queued to the main thread.
        std::atomic<bool> busy{false};
        int passes = 0;
        QTimer clock;
        clock.setInterval(1000);
        std::thread worker;
        QObject::connect(&clock, &QTimer::timeout, [&] {
            if (busy.exchange(true)) return;
            if (worker.joinable()) worker.join();
            worker = std::thread([&] {
                scene.fleet.park(scene.store(), 1);
                scene.pass();
                QMetaObject::invokeMethod(scene.controller.get(), [&] {
                    emit scene.controller->shipListUpdated();
                    ++passes;
                    busy = false;
                });
            });
        });
        last = nowNs();
        lastCpu = threadCpuNs();
        probe.start();
        clock.start();
        runEventsUntil([&] { return passes >= 6; }, 20000);
        clock.stop();
        probe.stop();
        runEventsUntil([&] { return !busy.load(); }, 5000);
        if (worker.joinable()) worker.join();
        state.counters["max_stall_ms"] = double(maxLateNs) / 1e6;
        state.counters["max_busy_ms"] = double(maxBusyNs) / 1e6;
        state.counters["passes"] = passes;
        state.counters["in_range"] = double(scene.page->InRangeCount());
    }
}
BENCHMARK(BM_RadarStall)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
