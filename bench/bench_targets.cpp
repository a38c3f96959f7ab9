// Targets on screen with 10,000 simulated targets moving around the German Bight.
//
// BM_StorePass: the clock's pass on its worker: park one new position per target, merge, age,
// CPA, clean up and sort (what runs off the main thread once a second).
// BM_TickOnMainThread: what the main thread does after that pass: the ship list model takes the
// new list, the map applies its marker inboxes in one batch, and the map repaints (800 x 600, all
// 10,000 in view, coastline at the resolution of the zoom). The main thread's stall per second.
// BM_MapRepaint/<zoom>: one full repaint of the map with 10,000 markers; zoom 10 draws the full
// coastline resolution (when gmt-gshhg-full is installed, else the finest one there is).
// BM_Memory: VmRSS growth for 10,000 targets with their list rows and markers (counter rss_mb).
//
// Goals: the main-thread stall and a repaint below 16 ms; below 50 MB over the idle window.

#include "BenchClock.h"
#include "BenchFleet.h"
#include "ais/RxLists.h"
#include "app/Controller.h"
#include "app/pages/MapPage.h"
#include "app/pages/ShipListPage.h"
#include "map/Coastline.h"
#include "map/WebMercator.h"
#include "views/MapView.h"
#include "views/MapWindow.h"
#include "views/ShipListModel.h"
#include "views/ShipListWindow.h"
#include "views/TargetWindows.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>
#include <random>

namespace {

constexpr int kTargets = 10'000;
constexpr double kLat = 54.2, kLon = 8.0; // the German Bight

using namespace bench;

/// 10,000 targets on straight courses within about 40 nm of the own ship.
struct Fleet {
    std::vector<FleetShip> ships;
    explicit Fleet(std::uint32_t seed = 7) {
        std::mt19937 rnd(seed);
        std::uniform_real_distribution<double> off(-0.6, 0.6), speed(0, 20), course(0, 360);
        for (int k = 0; k < kTargets; ++k)
            ships.push_back(
                {211000000 + k, kLat + off(rnd), kLon + off(rnd) * 1.6, speed(rnd), course(rnd)});
    }
    void park(TRxLists& store, double seconds) { ParkFleet(ships, store, seconds, false); }
};

struct Scene {
    Scene() {
        TControllerOptions o;
        o.clockEnabled = false;
        controller = std::make_unique<TKoraController>(o);
        owner = std::make_unique<QWidget>();
        targets = new TTargetWindows(*controller, owner.get());
        controller->RxLists().SetOwnPosition(
            TGeoCoord{std::int32_t(kLat * 600000), std::int32_t(kLon * 600000), 450, 80});
        controller->RxLists().SetCpaLimits(TCpaLimits{50, 20, true});
        view().resize(800, 600);
        view().SetCamera({kLat, kLon, 8.5});
        fleet.park(store(), 0);
        pass();
        mainThread();
    }
    TRxLists& store() { return controller->RxLists(); }
    TMapView& view() { return targets->map().view(); }
    void pass() {
        store().Update_Lists();
        if (!controller->ShipListHeld.load()) store().CleanUp_and_Sort();
    }
    void mainThread() {
        emit controller->shipListUpdated(); // ship list model, alarm set of the map
        targets->mapPage().Update_Markers();
        repaint();
    }
    void repaint() {
        if (image.size() != view().size())
            image = QImage(view().size(), QImage::Format_ARGB32_Premultiplied);
        view().render(&image);
    }
    std::unique_ptr<TKoraController> controller;
    std::unique_ptr<QWidget> owner;
    TTargetWindows* targets = nullptr;
    Fleet fleet;
    QImage image;
};

void BM_StorePass(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        state.PauseTiming();
        scene.fleet.park(scene.store(), 1);
        state.ResumeTiming();
        scene.pass();
    }
    state.counters["targets"] = double(scene.store().Count());
}
BENCHMARK(BM_StorePass)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_TickOnMainThread(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        state.PauseTiming();
        scene.fleet.park(scene.store(), 1);
        scene.pass();
        state.ResumeTiming();
        scene.mainThread();
    }
    state.counters["markers"] = double(scene.targets->mapPage().Markers().size());
}
BENCHMARK(BM_TickOnMainThread)->Unit(benchmark::kMillisecond)->Iterations(20);

/// The three parts of the main thread's tick, one at a time.
void BM_TickParts(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        state.PauseTiming();
        scene.fleet.park(scene.store(), 1);
        scene.pass();
        state.ResumeTiming();
        switch (state.range(0)) {
        case 0:
            emit scene.controller->shipListUpdated();
            break;
        case 1:
            state.PauseTiming();
            emit scene.controller->shipListUpdated();
            state.ResumeTiming();
            scene.targets->mapPage().Update_Markers();
            break;
        default:
            state.PauseTiming();
            emit scene.controller->shipListUpdated();
            scene.targets->mapPage().Update_Markers();
            state.ResumeTiming();
            scene.repaint();
        }
    }
    state.SetLabel(state.range(0) == 0   ? "list and alarms"
                   : state.range(0) == 1 ? "markers"
                                         : "repaint");
}
BENCHMARK(BM_TickParts)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_MapRepaint(benchmark::State& state) {
    Scene scene;
    const double zoom = double(state.range(0));
    // All 10,000 in view: the fleet is squeezed into the view of this zoom.
    scene.view().SetCamera({kLat, kLon, zoom});
    const double spanDeg = 800.0 / WebMercator::WorldPixels(zoom) * 360.0 * 0.9;
    for (auto& s : scene.fleet.ships) {
        s.lat = kLat + (s.lat - kLat) * spanDeg / 1.2 * 0.6;
        s.lon = kLon + (s.lon - kLon) * spanDeg / 1.92;
    }
    scene.fleet.park(scene.store(), 0);
    scene.pass();
    scene.mainThread(); // loads the coastline bins of the view once
    const TCoastline& coast = scene.targets->coastline();
    for (auto _ : state)
        scene.repaint();
    state.counters["coast_points"] = double(coast.CachedPoints());
    state.SetLabel(coast.Available()
                       ? TCoastline::ResolutionName(coast.ResolutionFor(zoom)).toStdString()
                       : "no coastline");
}
BENCHMARK(BM_MapRepaint)->Arg(8)->Arg(10)->Arg(12)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_Memory(benchmark::State& state) {
    for (auto _ : state) {
        const double before = rssMb();
        auto scene = std::make_unique<Scene>();
        for (int k = 0; k < 3; ++k) {
            scene->fleet.park(scene->store(), 1);
            scene->pass();
            scene->mainThread();
        }
        state.counters["rss_mb"] = rssMb() - before;
    }
}
BENCHMARK(BM_Memory)->Unit(benchmark::kMillisecond)->Iterations(1);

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
