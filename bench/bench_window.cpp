// The window's responsiveness, shown on the offscreen platform.
//
// BM_Window: the main window over the in-process simulated transponder (pseudo-terminal, the
// demo's unit: part number M51345, streams on, nothing on the network) walks what a user does:
// show, the Connection page, connect and the read-out, two seconds idle, programming a new ship
// name on the Basic Setup page up to "Programming successful." and its OK, the factory reset, and
// the close with its goodbye. A 1 ms precise timer on the main thread records how late each of its
// timeouts comes (time since the previous one minus 1 ms): that is how long the main thread could
// not answer the user. Counters, medians over the runs:
//   <phase>_max_ms  the longest stall that ended in that phase; show_max_ms is the start-up and
//                   is not part of max_ms
//   max_ms, p99_ms  over the whole walk after the first paint
//   max_busy_ms     main-thread CPU spent within the longest-working single gap: the window's own
//                   work, apart from time the thread was merely not scheduled on a busy machine
//   over_16ms       gaps longer than one frame at 60 Hz
//   show_to_paint_ms  show() to the first paint event of the main window (warm: the application
//                   and its style sheet exist already)
//   rss_shown_mb    VmRSS after show and first paint, before connecting
//   rss_connected_mb  VmRSS after the read-out and two seconds idle while connected
// After the runs, each run's figures and the longest event deliveries per phase (receiver, its
// parent, the event type, the main-thread CPU within it; the benchmark's own synchronous actions
// marked "bench:") go to stderr. A QTimer with no parent and a 0 ms single shot is a queued step
// such as the controller's step queue.
//
// BM_FirstPaint: the start of a fresh process to the first paint event of the main window. The
// benchmark starts itself with --first-paint-child; the child builds the application as kora-tool
// does (Fusion style, the style sheet, controller, window, 1040 x 720, show) and reports the
// monotonic time of main()'s first line and of the first paint event. Counters (medians):
//   main_to_paint_ms   from main() to the first paint
//   spawn_to_paint_ms  from just before the parent starts the child (exec, loading and static
//                      initialisation included) to the first paint
//   rss_first_paint_mb VmRSS of the fresh process at its first paint
//
// Linux only (/proc/self/status, thread CPU clocks). Run it with nothing else busy:
//   build-bench/bench/bench_window
// QT_QPA_PLATFORM is set to offscreen unless it is set already.

#include "KoraSim.h"
#include "app/Controller.h"
#include "app/pages/InformationPopup.h"
#include "ui_BaseInputPage.h"
#include "ui_ConnectionPage.h"
#include "ui_MainForm.h"
#include "views/BaseInputPage.h"
#include "views/ConnectionPage.h"
#include "views/MainForm.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMetaEnum>
#include <QProcess>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <time.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

std::int64_t threadCpuNs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

/// VmRSS of this process in MB (0 when /proc cannot be read).
double rssMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0.0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0.0;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

/// Runs the event loop until `done` holds or `timeoutMs` passed; returns whether `done` held.
template <class Pred> bool runEventsUntil(Pred done, int timeoutMs) {
    if (done()) return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start();
    limit.start(timeoutMs);
    loop.exec();
    return done();
}

void runEventsFor(int ms) {
    runEventsUntil([] { return false; }, ms);
}

/// The look kora-tool gives itself in main().
void applyLook(QApplication& app) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFile sheet(QStringLiteral(":/kora.qss"));
    if (sheet.open(QIODevice::ReadOnly)) app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

/// Notes the time of the first paint event of the widget it watches.
class TFirstPaint : public QObject {
public:
    std::int64_t ns = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && ns == 0) ns = nowNs();
        return QObject::eventFilter(watched, event);
    }
};

// --- phases and what stalled in them -----------------------------------------------------------

enum TPhase : int {
    Show,          ///< show() to the first paint, then settling
    IdleShown,     ///< the start page, before connecting
    Navigate,      ///< the Connection page opens
    Connect,       ///< the connect switch to the first line from the unit
    Readout,       ///< to connected and not busy
    IdleConnected, ///< two seconds connected on the Basic Setup page
    Program,       ///< typing the ship name, Save, up to "Programming successful." and its OK
    Reset,         ///< the factory reset until disconnected
    Close,         ///< close() to the end of the goodbye
    PhaseCount
};
constexpr std::array<const char*, PhaseCount> kPhaseNames = {
    "show",           "idle_shown", "navigate", "connect", "readout",
    "idle_connected", "program",    "reset",    "close"};

/// One long event delivery on the main thread (or one action of the benchmark).
struct TLongEvent {
    double ms = 0.0;
    std::string what;
};

/// Keeps the few longest per phase.
struct TLongEvents {
    static constexpr std::size_t Keep = 3;
    std::array<std::vector<TLongEvent>, PhaseCount> byPhase;

    void add(int phase, double ms, std::string what) {
        auto& list = byPhase[std::size_t(phase)];
        if (list.size() == Keep && list.back().ms >= ms) return;
        list.push_back({ms, std::move(what)});
        std::sort(list.begin(), list.end(),
                  [](const TLongEvent& a, const TLongEvent& b) { return a.ms > b.ms; });
        if (list.size() > Keep) list.pop_back();
    }
};

/// The application, timing every outermost event delivery on the main thread while a run
/// watches, so that a stall can be put down to the object that took the time.
class TTimedApplication : public QApplication {
public:
    using QApplication::QApplication;

    TLongEvents* watch = nullptr;
    const int* phase = nullptr;
    double thresholdMs = 2.0;

    bool notify(QObject* receiver, QEvent* event) override {
        if (!watch || m_depth > 0 || QThread::currentThread() != thread())
            return nested(receiver, event);
        // Taken before the delivery: it may delete the receiver.
        const char* cls = receiver->metaObject()->className();
        const QString name = receiver->objectName();
        const QObject* parent = receiver->parent();
        const char* parentCls = parent ? parent->metaObject()->className() : "";
        const QString parentName = parent ? parent->objectName() : QString();
        const QEvent::Type type = event->type();
        const auto* timer = qobject_cast<const QTimer*>(receiver);
        const int interval = timer ? timer->interval() : -1;
        const bool singleShot = timer && timer->isSingleShot();
        const std::int64_t t0 = nowNs();
        const std::int64_t cpu0 = threadCpuNs();
        const bool done = nested(receiver, event);
        const double ms = double(nowNs() - t0) / 1e6;
        const double cpuMs = double(threadCpuNs() - cpu0) / 1e6;
        if (ms >= thresholdMs && watch) {
            std::string what = std::string(cls);
            if (!name.isEmpty()) what += " " + name.toStdString();
            if (*parentCls) {
                what += " (in ";
                what += parentCls;
                if (!parentName.isEmpty()) what += " " + parentName.toStdString();
                what += ")";
            }
            if (interval >= 0)
                what +=
                    (singleShot ? ", single shot " : ", every ") + std::to_string(interval) + " ms";
            const char* typeName = QMetaEnum::fromType<QEvent::Type>().valueToKey(int(type));
            what += ", ";
            what += typeName ? typeName : std::to_string(int(type)).c_str();
            char cpu[32];
            std::snprintf(cpu, sizeof cpu, " (%.1f ms CPU)", cpuMs);
            what += cpu;
            watch->add(*phase, ms, std::move(what));
        }
        return done;
    }

private:
    bool nested(QObject* receiver, QEvent* event) {
        ++m_depth;
        const bool done = QApplication::notify(receiver, event);
        --m_depth;
        return done;
    }
    int m_depth = 0;
};

TTimedApplication* App() {
    return static_cast<TTimedApplication*>(QCoreApplication::instance());
}

/// The 1 ms precise timer on the main thread and the lateness of each of its timeouts.
class TStallProbe : public QObject {
public:
    struct TGap {
        int phase;
        std::int32_t lateUs; ///< interval minus 1 ms, at least 0
        std::int32_t cpuUs;  ///< main-thread CPU within the interval
    };

    int phase = Show;
    std::vector<TGap> gaps;

    TStallProbe() {
        gaps.reserve(1 << 18);
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, &TStallProbe::tick);
    }
    void start() {
        m_lastNs = nowNs();
        m_lastCpuNs = threadCpuNs();
        m_timer.start();
    }
    void stop() { m_timer.stop(); }

private:
    void tick() {
        const std::int64_t now = nowNs();
        const std::int64_t cpu = threadCpuNs();
        const std::int64_t late = std::max<std::int64_t>(0, now - m_lastNs - 1'000'000);
        gaps.push_back(
            {phase, std::int32_t(late / 1000), std::int32_t((cpu - m_lastCpuNs) / 1000)});
        m_lastNs = now;
        m_lastCpuNs = cpu;
    }

    QTimer m_timer;
    std::int64_t m_lastNs = 0;
    std::int64_t m_lastCpuNs = 0;
};

// --- one walk through the window ----------------------------------------------------------------

struct TWalkResult {
    std::array<double, PhaseCount> phaseMaxMs{};
    double maxMs = 0.0;
    double p99Ms = 0.0;
    double maxBusyMs = 0.0;
    int over16 = 0;
    double showToPaintMs = 0.0;
    double rssShownMb = 0.0;
    double rssConnectedMb = 0.0;
    double walkS = 0.0;
    TLongEvents longEvents;
    std::string error;
};

std::vector<TWalkResult>& WalkResults() {
    static std::vector<TWalkResult> results;
    return results;
}

void Summarise(const TStallProbe& probe, TWalkResult& r) {
    std::vector<std::int32_t> late;
    late.reserve(probe.gaps.size());
    for (const TStallProbe::TGap& g : probe.gaps) {
        const double ms = double(g.lateUs) / 1e3;
        double& phaseMax = r.phaseMaxMs[std::size_t(g.phase)];
        phaseMax = std::max(phaseMax, ms);
        if (g.phase == Show) continue;
        late.push_back(g.lateUs);
        r.maxMs = std::max(r.maxMs, ms);
        r.maxBusyMs = std::max(r.maxBusyMs, double(g.cpuUs) / 1e3);
        if (ms > 16.0) ++r.over16;
    }
    if (late.empty()) return;
    const auto k = std::size_t(0.99 * double(late.size() - 1) + 0.5);
    std::nth_element(late.begin(), late.begin() + std::ptrdiff_t(k), late.end());
    r.p99Ms = double(late[k]) / 1e3;
}

TWalkResult WalkOnce(int run) {
    TWalkResult r;
    auto fail = [&r](const char* what) {
        r.error = what;
        return r;
    };

    SimOptions so; // the demo's unit: streams on, no discovery answer on the network
    so.partNumber = "M51345";
    so.hlkPort = -1;
    KoraSim sim(so);
    if (!sim.startSerial()) return fail("the simulated transponder did not start");

    TControllerOptions co; // discovery stays off
    TKoraController ctl(co);
    TMainForm window(ctl);
    window.connectionPage().SetExtraPorts({sim.ptyPath()});
    window.resize(1040, 720);
    TFirstPaint firstPaint;
    window.installEventFilter(&firstPaint);

    TStallProbe probe;
    App()->phase = &probe.phase;
    App()->watch = &r.longEvents;
    struct TUnwatch {
        ~TUnwatch() { App()->watch = nullptr; }
    } unwatch;
    // The benchmark's own synchronous steps, in the same list as the event deliveries.
    auto act = [&](const char* what, const std::function<void()>& step) {
        const std::int64_t t0 = nowNs();
        step();
        r.longEvents.add(probe.phase, double(nowNs() - t0) / 1e6, std::string("bench: ") + what);
    };
    const std::int64_t walk0 = nowNs();
    probe.start();

    // Show and the first paint.
    probe.phase = Show;
    const std::int64_t show0 = nowNs();
    act("show()", [&] { window.show(); });
    if (!runEventsUntil([&] { return firstPaint.ns != 0; }, 10000))
        return fail("no paint event of the main window");
    r.showToPaintMs = double(firstPaint.ns - show0) / 1e6;
    runEventsFor(500);
    probe.phase = IdleShown;
    runEventsFor(1000);
    r.rssShownMb = rssMb();

    // The Connection page, the switch, the read-out.
    probe.phase = Navigate;
    act("click Button_Connection",
        [&] { QTest::mouseClick(window.form().Button_Connection, Qt::LeftButton); });
    runEventsFor(300);
    if (window.form().TabControl_Main->currentIndex() != int(TMainPage::Connection))
        return fail("the Connection page did not open");

    bool lineSeen = false;
    const QMetaObject::Connection firstLine =
        QObject::connect(&ctl, &TKoraController::adminTerminalLine, [&] {
            if (!lineSeen && probe.phase == Connect) probe.phase = Readout;
            lineSeen = true;
        });
    probe.phase = Connect;
    act("click Rectangle_ConnectOverlay", [&] {
        QTest::mouseClick(window.connectionPage().form().Rectangle_ConnectOverlay, Qt::LeftButton);
    });
    if (!runEventsUntil([&] { return ctl.KORA_Connected && !ctl.Busy(); }, 60000))
        return fail("the read-out did not complete");
    QObject::disconnect(firstLine);
    if (window.popup().isOpen()) return fail("a pop-up opened during the read-out");

    probe.phase = IdleConnected;
    runEventsFor(2000);
    r.rssConnectedMb = rssMb();

    // Basic Setup: a new ship name, Save, the pop-up, OK.
    probe.phase = Program;
    if (window.form().TabControl_Main->currentIndex() != int(TMainPage::StaticData))
        return fail("the Basic Setup page is not shown after connecting");
    QLineEdit* shipName = window.baseInputPage().form().Edit_BaseInput_ShipName;
    act("click Edit_BaseInput_ShipName", [&] { QTest::mouseClick(shipName, Qt::LeftButton); });
    act("Ctrl+A", [&] { QTest::keyClick(shipName, Qt::Key_A, Qt::ControlModifier); });
    const QString name = QStringLiteral("BENCH WINDOW %1").arg(run);
    for (const QChar c : name) {
        // One key at a time, as fast as a quick typist.
        runEventsFor(25);
        act("key", [&] { QTest::keyClicks(shipName, QString(c)); });
    }
    runEventsFor(100);
    if (shipName->text() != name) return fail("the ship name edit did not take the typed name");
    QPushButton* save = window.baseInputPage().form().Button_BaseInput_Save;
    if (!save->isEnabled()) return fail("Save stayed disabled after typing");
    act("click Button_BaseInput_Save", [&] { QTest::mouseClick(save, Qt::LeftButton); });
    if (!runEventsUntil([&] { return window.popup().isOpen(); }, 60000))
        return fail("no pop-up after Save");
    if (window.popup().view().text != QStringLiteral("Programming successful."))
        return fail("the pop-up after Save is not \"Programming successful.\"");
    runEventsFor(100); // the user reads it
    act("popup().Ok()", [&] { window.popup().Ok(); });
    runEventsUntil([&] { return !ctl.Busy(); }, 10000);
    runEventsFor(100);

    // The factory reset, to the disconnected state.
    probe.phase = Reset;
    act("ResetDevice()", [&] { window.controller().ResetDevice(); });
    if (!runEventsUntil(
            [&] { return !ctl.KORA_Connected && !ctl.bFactoryResetRunning && !ctl.Busy(); },
            120000))
        return fail("the factory reset did not end disconnected");
    runEventsFor(100);

    // The close and its goodbye.
    probe.phase = Close;
    act("close()", [&] { window.close(); });
    if (!runEventsUntil([&] { return window.CloseFinished(); }, 30000))
        return fail("the close did not finish");
    runEventsFor(50);
    probe.stop();
    r.walkS = double(nowNs() - walk0) / 1e9;
    Summarise(probe, r);
    return r;
}

void BM_Window(benchmark::State& state) {
    std::vector<TWalkResult> runs;
    for (auto _ : state) {
        TWalkResult r = WalkOnce(int(WalkResults().size() + 1));
        // Leftovers of the window and the links (deferred deletes) go before the next run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        runEventsFor(200);
        WalkResults().push_back(r);
        if (!r.error.empty()) {
            state.SkipWithError(r.error.c_str());
            break;
        }
        state.SetIterationTime(r.walkS);
        runs.push_back(std::move(r));
    }
    if (runs.empty()) return;
    auto med = [&runs](auto field) {
        std::vector<double> v;
        for (const TWalkResult& r : runs)
            v.push_back(field(r));
        return median(v);
    };
    for (int p = 0; p < PhaseCount; ++p)
        state.counters[std::string(kPhaseNames[std::size_t(p)]) + "_max_ms"] =
            med([p](const TWalkResult& r) { return r.phaseMaxMs[std::size_t(p)]; });
    state.counters["max_ms"] = med([](const TWalkResult& r) { return r.maxMs; });
    state.counters["p99_ms"] = med([](const TWalkResult& r) { return r.p99Ms; });
    state.counters["max_busy_ms"] = med([](const TWalkResult& r) { return r.maxBusyMs; });
    state.counters["over_16ms"] = med([](const TWalkResult& r) { return double(r.over16); });
    state.counters["show_to_paint_ms"] = med([](const TWalkResult& r) { return r.showToPaintMs; });
    state.counters["rss_shown_mb"] = med([](const TWalkResult& r) { return r.rssShownMb; });
    state.counters["rss_connected_mb"] = med([](const TWalkResult& r) { return r.rssConnectedMb; });
}
BENCHMARK(BM_Window)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

// --- start to first paint in a fresh process ----------------------------------------------------

constexpr const char* kFirstPaintChild = "--first-paint-child";

/// The child: kora-tool's start-up up to the first paint, then its two times and its VmRSS on
/// stdout.
int FirstPaintChild(int argc, char** argv, std::int64_t mainNs) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kora-tool"));
    QApplication::setOrganizationName(QStringLiteral("Kora"));
    applyLook(app);
    TControllerOptions options; // discovery stays off
    TKoraController controller(options);
    TMainForm window(controller);
    TFirstPaint firstPaint;
    window.installEventFilter(&firstPaint);
    window.resize(1040, 720);
    window.show();
    if (!runEventsUntil([&] { return firstPaint.ns != 0; }, 10000)) return 1;
    std::printf("%lld %lld %.1f\n", static_cast<long long>(mainNs),
                static_cast<long long>(firstPaint.ns), rssMb());
    std::fflush(stdout);
    return 0;
}

void BM_FirstPaint(benchmark::State& state) {
    std::vector<double> mainToPaint, spawnToPaint, rss;
    for (auto _ : state) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const std::int64_t spawnNs = nowNs();
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kFirstPaintChild)});
        if (!child.waitForFinished(30000) || child.exitCode() != 0) {
            state.SkipWithError("the child saw no first paint");
            break;
        }
        const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
        if (f.size() != 3) {
            state.SkipWithError("the child's report is unreadable");
            break;
        }
        const std::int64_t mainNs = f[0].toLongLong();
        const std::int64_t paintNs = f[1].toLongLong();
        mainToPaint.push_back(double(paintNs - mainNs) / 1e6);
        spawnToPaint.push_back(double(paintNs - spawnNs) / 1e6);
        rss.push_back(f[2].toDouble());
        state.SetIterationTime(double(paintNs - spawnNs) / 1e9);
    }
    if (mainToPaint.empty()) return;
    state.counters["main_to_paint_ms"] = median(mainToPaint);
    state.counters["spawn_to_paint_ms"] = median(spawnToPaint);
    state.counters["rss_first_paint_mb"] = median(rss);
}
BENCHMARK(BM_FirstPaint)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void PrintWalkSummary() {
    const std::vector<TWalkResult>& runs = WalkResults();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const TWalkResult& r = runs[i];
        if (!r.error.empty()) {
            std::fprintf(stderr, "window run %zu: %s\n", i + 1, r.error.c_str());
            continue;
        }
        std::fprintf(stderr,
                     "window run %zu: max %.1f ms, p99 %.2f ms, max busy %.1f ms, %d over 16 ms, "
                     "show to paint %.0f ms, RSS %.0f MB shown / %.0f MB connected\n",
                     i + 1, r.maxMs, r.p99Ms, r.maxBusyMs, r.over16, r.showToPaintMs, r.rssShownMb,
                     r.rssConnectedMb);
        for (int p = 0; p < PhaseCount; ++p) {
            std::fprintf(stderr, "  %-15s longest stall %6.1f ms", kPhaseNames[std::size_t(p)],
                         r.phaseMaxMs[std::size_t(p)]);
            const auto& longest = r.longEvents.byPhase[std::size_t(p)];
            if (!longest.empty())
                std::fprintf(stderr, "; longest delivery %.1f ms: %s", longest.front().ms,
                             longest.front().what.c_str());
            std::fprintf(stderr, "\n");
            for (std::size_t k = 1; k < longest.size(); ++k)
                std::fprintf(stderr, "  %-15s %28s %.1f ms: %s\n", "", "then", longest[k].ms,
                             longest[k].what.c_str());
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::int64_t mainNs = nowNs();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::strcmp(argv[1], kFirstPaintChild) == 0)
        return FirstPaintChild(argc, argv, mainNs);

    TTimedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kora-tool"));
    QApplication::setOrganizationName(QStringLiteral("Kora"));
    applyLook(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintWalkSummary();
    return 0;
}
