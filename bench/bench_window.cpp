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
// BM_WindowSetup, BM_WindowSdFormat, BM_WindowModuleReset, BM_WindowStream, BM_WindowShare: the
// same probe through further walks, each on a fresh window connected to a simulated unit that
// runs on a thread of its own (so its work is not counted as the window's); showing, connecting
// and the read-out are not counted. Per phase, medians over the runs: <phase>_max_ms,
// <phase>_p99_ms and <phase>_busy_ms (main-thread CPU of the phase's busiest gap), plus max_ms,
// p99_ms, max_busy_ms and over_16ms over the measured phases.
//   BM_WindowSetup (M51345): Save on the Interfaces tab (the AIS route to NMEA 2000 toggled
//     through the page), AIS-Transmitter (the long-range switch), CPA and Anchor (new values
//     typed), each to "Programming successful." and its OK; then a restore: the configuration
//     saved to a file, four values changed in it, loaded and every group of the plan programmed
//     to `finished`.
//   BM_WindowSdFormat (M51330): Format, the question, the progress on the one-second clock
//     (about 11 s) to "SD formating finished!" and its OK.
//   BM_WindowModuleReset (M51340): the first-generation module reset to "Wi-Fi Reset finished!"
//     and its OK, with the one-second clock ticked every 100 ms and the script's pauses shortened
//     to a tenth (the page's scheduler): about 12 s instead of 90.
//   BM_WindowStream (M51345, 2000 received AIS lines/s, streams on): five seconds each on the
//     Diagnostics Status and GNSS tabs; stream_*_lines_per_s, stream_*_allocs_per_line (malloc,
//     calloc and realloc on the main thread, operator new included), stream_*_cpu_us_per_line
//     (main-thread CPU per line), stream_*_dropped (lines the backlog refused), and
//     stream_*_allocs_<stage> the allocations per line by the kind of event being delivered:
//     read_dispatch (a link's socket notifier: reading, cutting lines, the dispatcher, starting
//     the tasks), queued (queued calls: the parsed records handed to the controller and its
//     displays, and the pool's "slot freed" that dispatches the lines waiting for a slot),
//     layout_paint, timers, other. What happens outside any event delivery is in the total only.
//
// BM_WindowShare (M51345, 2000 received AIS lines/s, streams on, the Diagnostics Status tab):
//   the NMEA server switched on in the window (the user's switch, the port chosen before; the
//   choices in a settings file of Qt's test mode), ten loopback TCP clients on a thread of their
//   own, nine reading everything and one that never reads; eight seconds served; the switch off
//   with the stalled client still connected. Phases share_on, share_stream, share_off as above,
//   plus share_lines (lines the server shared while streaming), share_least_received (the fewest
//   of them a reading client got: equal when none lost any) and share_lost_by_stalled.
//
// BM_DiagnosticsDisplays: the diagnostics displays alone, report by report (see there).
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

#include "BenchClock.h"
#include "KoraSim.h"
#include "AisEncoder.h"
#include "app/Controller.h"
#include "app/OwnReport.h"
#include "codec/NmeaRecord.h"
#include "codec/NmeaSentence.h"
#include "codec/CommandSet.h"
#include "app/config/ConfigPage.h"
#include "app/pages/FlashPage.h"
#include "app/pages/InformationPopup.h"
#include "app/pages/InterfacesPage.h"
#include "app/pages/WiFiModulePage.h"
#include "ui_AnchorTab.h"
#include "ui_BaseInputPage.h"
#include "ui_ConnectionPage.h"
#include "ui_CpaTab.h"
#include "ui_FlashTab.h"
#include "ui_InterfacesTab.h"
#include "ui_MainForm.h"
#include "ui_TransmitterTab.h"
#include "ui_WiFiG1Tab.h"
#include "views/AlarmTabs.h"
#include "views/BaseInputPage.h"
#include "views/ConnectionPage.h"
#include "views/FlashTab.h"
#include "views/InterfacesTab.h"
#include "views/MainForm.h"
#include "views/PlaceholderPages.h"
#include "views/TransmitterTab.h"
#include "views/WiFiG1Tab.h"
#include "share/SharingControl.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMetaEnum>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

// --- allocations on the main thread ------------------------------------------------------------
// The allocator's entry points, counted when the calling thread is the main thread (operator
// new and Qt's containers end up here). A thread-local flag and one increment per call.

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
}

namespace {
thread_local bool t_isMainThread = false;
std::uint64_t g_mainThreadAllocs = 0; ///< only the main thread touches it
std::uint64_t MainThreadAllocs() { return g_mainThreadAllocs; }
} // namespace

extern "C" void* malloc(std::size_t size) noexcept {
    if (t_isMainThread) ++g_mainThreadAllocs;
    return __libc_malloc(size);
}
extern "C" void* calloc(std::size_t count, std::size_t size) noexcept {
    if (t_isMainThread) ++g_mainThreadAllocs;
    return __libc_calloc(count, size);
}
extern "C" void* realloc(void* p, std::size_t size) noexcept {
    if (t_isMainThread) ++g_mainThreadAllocs;
    return __libc_realloc(p, size);
}

namespace {

/// The module reset walk runs the one-second clock (and the script's pauses) this much faster.
constexpr int ModuleResetClockMs = 100;
/// The streaming walk: received AIS lines per second and seconds per Diagnostics tab.
constexpr double StreamAisRate = 2000.0;
constexpr int StreamSeconds = 5;
/// The sharing walk: clients of the NMEA server (the last one never reads) and seconds served.
constexpr int ShareClients = 10;
constexpr int ShareSeconds = 8;

using namespace bench;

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
    // The other walks (BM_WindowSetup, BM_WindowSdFormat, BM_WindowModuleReset, BM_WindowStream).
    Prepare,         ///< show, connect and the read-out before what a walk measures
    SaveInterfaces,  ///< Interfaces: a routing cell, Save, "Programming successful." and its OK
    SaveTransmitter, ///< AIS-Transmitter: the long-range switch, the same
    SaveCpa,         ///< CPA: a new distance, Save, the same
    SaveAnchor,      ///< Anchor: a new radius, Save, the same
    Restore,         ///< the configuration: SaveTo, Load of the edited file, Program, finished
    SdFormat,        ///< Format, the question, the progress to "SD formating finished!" and OK
    ModuleReset,     ///< the first-generation module reset to "Wi-Fi Reset finished!" and OK
    StreamStatus,    ///< the fastest streams while the Diagnostics Status tab is shown
    StreamGnss,      ///< the same on the GNSS tab
    ShareOn,         ///< sharing switched on, ten clients connect
    ShareStream,     ///< the fastest streams served to the clients, one of them not reading
    ShareOff,        ///< sharing switched off with the stalled client still connected
    PhaseCount
};
constexpr std::array<const char*, PhaseCount> kPhaseNames = {
    "show",          "idle_shown",       "navigate",      "connect",      "readout",
    "idle_connected", "program",         "reset",         "close",        "prepare",
    "save_interfaces", "save_transmitter", "save_cpa",    "save_anchor",  "restore",
    "sd_format",     "module_reset",     "stream_status", "stream_gnss",  "share_on",
    "share_stream",  "share_off"};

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

/// Where the main thread's allocations go while lines stream in, told by the kind of the
/// outermost event being delivered.
enum TStage {
    StageRead,    ///< a link's socket notifier: reading, cutting lines, dispatching, starting tasks
    StageQueued,  ///< queued calls: parsed records handed to the controller and its displays, and
                  ///< the pool's "slot freed", which starts the lines waiting for a slot
    StagePaint,   ///< layout requests, polishing and repaints
    StageTimers,  ///< timers: the one-second clock, the lamp flash, the chart's pending bars
    StageOther,
    StageCount
};
constexpr std::array<const char*, StageCount> kStageNames = {"read_dispatch", "queued",
                                                             "layout_paint", "timers", "other"};

TStage StageOf(QEvent::Type type) {
    switch (type) {
    case QEvent::SockAct:
        return StageRead;
    case QEvent::MetaCall:
        return StageQueued;
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::Paint:
    case QEvent::LayoutRequest:
    case QEvent::Polish:
    case QEvent::PolishRequest:
        return StagePaint;
    case QEvent::Timer:
        return StageTimers;
    default:
        return StageOther;
    }
}

/// The application, timing every outermost event delivery on the main thread while a run
/// watches, so that a stall can be put down to the object that took the time.
class TTimedApplication : public QApplication {
public:
    using QApplication::QApplication;

    TLongEvents* watch = nullptr;
    const int* phase = nullptr;
    double thresholdMs = 2.0;
    /// Main-thread allocations within outermost deliveries, by stage (while a run watches).
    std::array<std::uint64_t, StageCount> stageAllocs{};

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
        const std::uint64_t allocs0 = MainThreadAllocs();
        const bool done = nested(receiver, event);
        stageAllocs[std::size_t(StageOf(type))] += MainThreadAllocs() - allocs0;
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

/// What a streaming phase received and what the main thread spent on it.
struct TStreamFigures {
    double seconds = 0.0;
    double lines = 0.0;     ///< lines the unit sent in the phase
    double allocs = 0.0;    ///< main-thread allocations (malloc, calloc, realloc; new goes there)
    double cpuMs = 0.0;     ///< main-thread CPU
    double dropped = 0.0;   ///< lines the controller's backlog refused
    std::array<double, StageCount> stageAllocs{}; ///< of `allocs`, by stage
};

/// What the sharing walk's clients got.
struct TShareFigures {
    double shared = 0.0;        ///< lines the server shared in the streaming phase
    double leastReceived = 0.0; ///< of those, the fewest a reading client received
    double lost = 0.0;          ///< lines lost (the stalled client's)
    double stalledDropped = 0.0;
    double rssMb = 0.0;         ///< VmRSS at the end, with the stalled client's queue full
};

struct TWalkResult {
    std::string bench;       ///< the benchmark that walked
    std::vector<int> phases; ///< the phases it reports, in order
    std::array<double, PhaseCount> phaseMaxMs{};
    std::array<double, PhaseCount> phaseP99Ms{};
    std::array<double, PhaseCount> phaseBusyMs{}; ///< main-thread CPU of the phase's busiest gap
    std::array<TStreamFigures, PhaseCount> stream{};
    TShareFigures share;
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

/// The 99th percentile of `late` in ms (reorders it).
double P99Ms(std::vector<std::int32_t>& late) {
    if (late.empty()) return 0.0;
    const auto k = std::size_t(0.99 * double(late.size() - 1) + 0.5);
    std::nth_element(late.begin(), late.begin() + std::ptrdiff_t(k), late.end());
    return double(late[k]) / 1e3;
}

void Summarise(const TStallProbe& probe, TWalkResult& r) {
    std::vector<std::int32_t> late;
    late.reserve(probe.gaps.size());
    std::array<std::vector<std::int32_t>, PhaseCount> byPhase;
    for (const TStallProbe::TGap& g : probe.gaps) {
        const double ms = double(g.lateUs) / 1e3;
        double& phaseMax = r.phaseMaxMs[std::size_t(g.phase)];
        phaseMax = std::max(phaseMax, ms);
        double& phaseBusy = r.phaseBusyMs[std::size_t(g.phase)];
        phaseBusy = std::max(phaseBusy, double(g.cpuUs) / 1e3);
        byPhase[std::size_t(g.phase)].push_back(g.lateUs);
        if (g.phase == Show || g.phase == Prepare) continue;
        late.push_back(g.lateUs);
        r.maxMs = std::max(r.maxMs, ms);
        r.maxBusyMs = std::max(r.maxBusyMs, double(g.cpuUs) / 1e3);
        if (ms > 16.0) ++r.over16;
    }
    for (int p = 0; p < PhaseCount; ++p)
        r.phaseP99Ms[std::size_t(p)] = P99Ms(byPhase[std::size_t(p)]);
    r.p99Ms = P99Ms(late);
}

TWalkResult WalkOnce(int run) {
    TWalkResult r;
    r.bench = "BM_Window";
    for (int p = Show; p <= Close; ++p)
        r.phases.push_back(p);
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

/// Runs `walk` once per iteration, each time with the number of the run. Every run goes to
/// WalkResults() for the summary; a run with an error ends the benchmark with it. Returns the
/// runs without error.
std::vector<TWalkResult> CollectWalks(benchmark::State& state, TWalkResult (*walk)(int)) {
    std::vector<TWalkResult> runs;
    for (auto _ : state) {
        TWalkResult r = walk(int(runs.size() + 1));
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
    return runs;
}

/// The median over the runs of one figure of a run.
template <class Field> double MedianOver(const std::vector<TWalkResult>& runs, Field field) {
    std::vector<double> v;
    for (const TWalkResult& r : runs)
        v.push_back(field(r));
    return median(v);
}

void BM_Window(benchmark::State& state) {
    const std::vector<TWalkResult> runs = CollectWalks(state, WalkOnce);
    if (runs.empty()) return;
    const auto med = [&runs](auto field) { return MedianOver(runs, field); };
    for (const int p : runs.front().phases)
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

// --- the other walks: Setup saves, restore, SD format, module reset, streaming -----------------

/// The simulated transponder on a thread of its own: its work (and its streams at 2000 lines/s)
/// stays off the main thread, so that what the probe sees is the window's.
class TSimThread {
public:
    explicit TSimThread(const SimOptions& options) {
        m_anchor->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_anchor, &QObject::deleteLater);
        m_thread.start();
        QMetaObject::invokeMethod(
            m_anchor,
            [this, &options] {
                m_sim = std::make_unique<KoraSim>(options);
                m_started = m_sim->startSerial();
                m_pty = m_sim->ptyPath();
            },
            Qt::BlockingQueuedConnection);
    }
    ~TSimThread() {
        QMetaObject::invokeMethod(m_anchor, [this] { m_sim.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    TSimThread(const TSimThread&) = delete;
    TSimThread& operator=(const TSimThread&) = delete;

    bool started() const { return m_started; }
    QString ptyPath() const { return m_pty; }
    SimCounters counters() {
        SimCounters c;
        QMetaObject::invokeMethod(
            m_anchor, [this, &c] { c = m_sim->counters(); }, Qt::BlockingQueuedConnection);
        return c;
    }

private:
    QThread m_thread;
    QObject* m_anchor = new QObject;
    std::unique_ptr<KoraSim> m_sim;
    bool m_started = false;
    QString m_pty;
};

/// One walk of the other benchmarks: the unit on its thread, the controller, the window and the
/// probe, shown and connected in the Prepare phase.
struct TWalk {
    TWalkResult& r;
    TSimThread sim;
    TKoraController ctl;
    TMainForm window;
    TStallProbe probe;

    TWalk(TWalkResult& result, const SimOptions& so, const TControllerOptions& co)
        : r(result), sim(so), ctl(co), window(ctl) {
        App()->phase = &probe.phase;
        App()->watch = &r.longEvents;
    }
    ~TWalk() { App()->watch = nullptr; }
    TWalk(const TWalk&) = delete;
    TWalk& operator=(const TWalk&) = delete;

    /// The benchmark's own synchronous step, listed with the event deliveries.
    void act(const char* what, const std::function<void()>& step) {
        const std::int64_t t0 = nowNs();
        step();
        r.longEvents.add(probe.phase, double(nowNs() - t0) / 1e6, std::string("bench: ") + what);
    }
    void enter(TPhase phase) {
        probe.phase = phase;
        r.phases.push_back(phase);
    }
    bool fail(const char* what) {
        r.error = std::string(kPhaseNames[std::size_t(probe.phase)]) + ": " + what;
        return false;
    }

    /// Show, connect, the read-out (the Prepare phase, not in max_ms).
    bool showAndConnect() {
        if (!sim.started()) return fail("the simulated transponder did not start");
        window.connectionPage().SetExtraPorts({sim.ptyPath()});
        window.resize(1040, 720);
        probe.start();
        probe.phase = Prepare;
        window.show();
        runEventsFor(300);
        window.ShowPage(TMainPage::Connection);
        runEventsFor(100);
        QTest::mouseClick(window.connectionPage().form().Rectangle_ConnectOverlay, Qt::LeftButton);
        if (!runEventsUntil([&] { return ctl.KORA_Connected && !ctl.Busy(); }, 60000))
            return fail("the read-out did not complete");
        if (window.popup().isOpen()) return fail("a pop-up opened during the read-out");
        runEventsFor(500);
        return true;
    }
    /// Waits until the page's entry read has been answered and nothing runs.
    bool settle(int timeoutMs = 15000) {
        runEventsFor(100);
        return runEventsUntil(
            [&] { return ctl.Sequencer().ScanProc.Job.empty() && !ctl.Busy(); }, timeoutMs);
    }
    bool enterSetupTab(TSetupTab tab) {
        act("ShowSetupTab()", [&] { window.ShowSetupTab(tab); });
        const bool settled = settle();
        if (!settled) {
            QStringList left;
            for (int i = 0; i < int(ScanReqCount); ++i)
                if (ctl.Sequencer().ScanProc.Job.contains(TScanReq(i)))
                    left << RequestBody(TScanReq(i));
            std::fprintf(stderr, "entry read: %s left, busy %d, connected %d\n",
                         qPrintable(left.join(u' ')), int(ctl.Busy()), int(ctl.KORA_Connected));
            return fail("the tab's entry read did not end");
        }
        runEventsFor(200); // the user looks at the tab
        return true;
    }
    /// Waits for the pop-up, checks its text, reads it a moment and presses OK.
    bool acknowledge(const QString& text, int timeoutMs) {
        if (!runEventsUntil([&] { return window.popup().isOpen(); }, timeoutMs))
            return fail("no pop-up");
        if (window.popup().view().text != text) {
            std::fprintf(stderr, "unexpected pop-up: %s\n",
                         qPrintable(window.popup().view().text));
            return fail("the pop-up says something else");
        }
        runEventsFor(100);
        act("popup().Ok()", [&] { window.popup().Ok(); });
        runEventsUntil([&] { return !ctl.Busy(); }, 10000);
        runEventsFor(100);
        return true;
    }
    bool saveAndAcknowledge(QAbstractButton* save) {
        act("click Save", [&] { QTest::mouseClick(save, Qt::LeftButton); });
        return acknowledge(QStringLiteral("Programming successful."), 60000);
    }
    /// Ends the walk: close with its goodbye (not measured), the summary.
    void finish(std::int64_t walk0) {
        probe.phase = Prepare;
        window.close();
        runEventsUntil([&] { return window.CloseFinished(); }, 30000);
        probe.stop();
        r.walkS = double(nowNs() - walk0) / 1e9;
        Summarise(probe, r);
    }
};

template <class T> T* SetupTabOf(TMainForm& w, TSetupTab tab) {
    return w.setupPage().tabs()->widget(int(tab))->findChild<T*>();
}

void Retype(QSpinBox* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

/// Sets `path` in the JSON object `root` ("a/b/c") to `value`.
void SetJson(QJsonObject& root, const QStringList& path, const QJsonValue& value) {
    if (path.size() == 1) {
        root[path.front()] = value;
        return;
    }
    QJsonObject child = root[path.front()].toObject();
    SetJson(child, path.mid(1), value);
    root[path.front()] = child;
}

bool SetupSaves(TWalk& w) {
    // Interfaces: the AIS route to NMEA 2000 through the page, then Save.
    w.enter(SaveInterfaces);
    if (!w.enterSetupTab(TSetupTab::Interfaces)) return false;
    TInterfacesTab* interfaces = SetupTabOf<TInterfacesTab>(w.window, TSetupTab::Interfaces);
    if (!interfaces) return w.fail("no Interfaces tab");
    bool toggled = false;
    w.act("CellClicked()", [&] { toggled = interfaces->page().CellClicked(rowAIS, colN2K); });
    runEventsFor(100);
    if (!toggled || !interfaces->form().Button_SetupInterfaces_Save->isEnabled())
        return w.fail("the routing cell did not change");
    if (!w.saveAndAcknowledge(interfaces->form().Button_SetupInterfaces_Save)) return false;

    // AIS-Transmitter: the long-range switch programs at once.
    w.enter(SaveTransmitter);
    if (!w.enterSetupTab(TSetupTab::AisTransmitter)) return false;
    TTransmitterTab* transmitter = SetupTabOf<TTransmitterTab>(w.window, TSetupTab::AisTransmitter);
    if (!transmitter) return w.fail("no AIS-Transmitter tab");
    if (!w.saveAndAcknowledge(transmitter->form().Rectangle_SetupTransmitter_SAIS_SwitchOverlay))
        return false;

    // CPA: a new distance, Save.
    w.enter(SaveCpa);
    if (!w.enterSetupTab(TSetupTab::Cpa)) return false;
    TCpaTab* cpa = SetupTabOf<TCpaTab>(w.window, TSetupTab::Cpa);
    if (!cpa) return w.fail("no CPA tab");
    w.act("retype CPA", [&] { Retype(cpa->form().NumberBox_SetupCPA_CPA, QStringLiteral("278")); });
    runEventsFor(100);
    if (!cpa->form().Button_SetupCPA_Save->isEnabled()) return w.fail("Save stayed disabled");
    if (!w.saveAndAcknowledge(cpa->form().Button_SetupCPA_Save)) return false;

    // Anchor: a new radius, Save.
    w.enter(SaveAnchor);
    if (!w.enterSetupTab(TSetupTab::Anchor)) return false;
    TAnchorTab* anchor = SetupTabOf<TAnchorTab>(w.window, TSetupTab::Anchor);
    if (!anchor) return w.fail("no Anchor tab");
    w.act("retype radius",
          [&] { Retype(anchor->form().NumberBox_SetupAnchor_Meter, QStringLiteral("120")); });
    runEventsFor(100);
    if (!anchor->form().Button_SetupAnchor_Save->isEnabled()) return w.fail("Save stayed disabled");
    return w.saveAndAcknowledge(anchor->form().Button_SetupAnchor_Save);
}

bool ConfigRestore(TWalk& w, int run) {
    w.enter(Restore);
    QTemporaryDir dir;
    if (!dir.isValid()) return w.fail("no temporary directory");
    const QString path = dir.filePath(QStringLiteral("unit.json"));
    TConfigPage& config = w.window.configPage();
    QString message;
    bool saved = false;
    w.act("SaveTo()", [&] { saved = config.SaveTo(path, message); });
    if (!saved) return w.fail("SaveTo failed");
    runEventsFor(100);

    // A few values change in the file: two static ones and both alarms.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return w.fail("the saved file cannot be read");
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    SetJson(root, {"settings", "static", "shipName"}, QStringLiteral("RESTORED %1").arg(run));
    SetJson(root, {"settings", "static", "callSign"}, QStringLiteral("DB%1").arg(run));
    SetJson(root, {"settings", "alarms", "cpa", "distance"}, 33);
    SetJson(root, {"settings", "alarms", "anchor", "radius"}, 75);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return w.fail("the file cannot be written");
    file.write(QJsonDocument(root).toJson());
    file.close();

    QString error;
    bool loaded = false;
    w.act("Load()", [&] { loaded = config.Load(path, error); });
    if (!loaded) {
        std::fprintf(stderr, "Load: %s\n", qPrintable(error));
        return w.fail("Load refused the edited file");
    }
    QList<TConfigGroup> groups;
    for (const auto& job : config.Plan().jobs)
        groups << job.first;
    if (groups.size() < 2) return w.fail("the plan has fewer than two groups to program");
    bool done = false, success = false;
    const QMetaObject::Connection c =
        QObject::connect(&config, &TConfigPage::finished, [&](bool ok) {
            done = true;
            success = ok;
        });
    w.act("Program()", [&] { config.Program(groups); });
    const bool ended = runEventsUntil([&] { return done; }, 60000);
    QObject::disconnect(c);
    if (!ended) return w.fail("the restore did not finish");
    if (!success) return w.fail("the restore reported a failure");
    if (!w.settle()) return w.fail("the controller stayed busy after the restore");
    runEventsFor(200);
    return true;
}

TWalkResult WalkSetup(int run) {
    TWalkResult r;
    r.bench = "BM_WindowSetup";
    SimOptions so; // the demo's unit
    so.partNumber = "M51345";
    so.hlkPort = -1;
    TWalk w(r, so, TControllerOptions{});
    const std::int64_t walk0 = nowNs();
    if (w.showAndConnect() && SetupSaves(w) && ConfigRestore(w, run)) w.finish(walk0);
    return r;
}

bool FormatSdCard(TWalk& w) {
    w.enter(SdFormat);
    if (!w.enterSetupTab(TSetupTab::Flash)) return false;
    TFlashTab* flash = SetupTabOf<TFlashTab>(w.window, TSetupTab::Flash);
    if (!flash) return w.fail("no Flash Memory tab");
    w.act("click Format", [&] {
        QTest::mouseClick(flash->form().Button_SetupFlash_Format, Qt::LeftButton);
    });
    if (!runEventsUntil([&] { return w.window.popup().isOpen(); }, 10000))
        return w.fail("no question after Format");
    runEventsFor(100);
    w.act("popup().Ok() (format)", [&] { w.window.popup().Ok(); });
    if (!w.ctl.IsFormattingSDCard) return w.fail("the format did not start");
    // The progress runs on the one-second clock.
    return w.acknowledge(QStringLiteral("SD formating finished!"), 30000);
}

TWalkResult WalkSdFormat(int) {
    TWalkResult r;
    r.bench = "BM_WindowSdFormat";
    SimOptions so; // the base model with its SD card
    so.partNumber = "M51330";
    so.hlkPort = -1;
    TWalk w(r, so, TControllerOptions{});
    const std::int64_t walk0 = nowNs();
    if (w.showAndConnect() && FormatSdCard(w)) w.finish(walk0);
    return r;
}

bool ModuleResetScript(TWalk& w) {
    w.enter(ModuleReset);
    // The Setup page opens on the Wi-Fi tab, and the user does not wait for the read of the
    // routing items: on a first-generation unit it runs about 40 s of retries (its MUX, USB,
    // WIFI_CONF, AIS_CONF and NDFILT answers do not end it), which is not what this walk measures.
    w.window.setupPage().tabs()->setCurrentIndex(int(TSetupTab::WiFiG1));
    w.act("ShowSetupTab()", [&] { w.window.ShowSetupTab(TSetupTab::WiFiG1); });
    if (!runEventsUntil([&] { return !w.ctl.Busy(); }, 15000)) return w.fail("busy on entry");
    runEventsFor(500);
    TWiFiG1Tab* tab = SetupTabOf<TWiFiG1Tab>(w.window, TSetupTab::WiFiG1);
    if (!tab) return w.fail("no Wi-Fi tab");
    // The script's pauses, shortened as the clock is.
    tab->page().SetScheduler([page = &tab->page()](int ms, std::function<void()> step) {
        QTimer::singleShot(ms * ModuleResetClockMs / 1000, page, std::move(step));
    });
    w.act("click Reset", [&] {
        QTest::mouseClick(tab->form().Button_SetupWiFi_Reset, Qt::LeftButton);
    });
    if (!runEventsUntil([&] { return w.window.popup().isOpen(); }, 10000))
        return w.fail("no question after Reset");
    runEventsFor(100);
    w.act("popup().Ok() (reset)", [&] { w.window.popup().Ok(); });
    if (!w.ctl.bModuleResetPending) return w.fail("the reset did not start");
    return w.acknowledge(QStringLiteral("Wi-Fi Reset finished!"), 60000);
}

TWalkResult WalkModuleReset(int) {
    TWalkResult r;
    r.bench = "BM_WindowModuleReset";
    SimOptions so; // KoraS, first generation
    so.partNumber = "M51340";
    so.hlkPort = -1;
    TControllerOptions co;
    co.clockEnabled = false; // the walk runs the clock ten times as fast
    TWalk w(r, so, co);
    QTimer fastClock;
    fastClock.setInterval(ModuleResetClockMs);
    QObject::connect(&fastClock, &QTimer::timeout, &w.ctl, &TKoraController::ClockTick);
    fastClock.start();
    const std::int64_t walk0 = nowNs();
    if (w.showAndConnect() && ModuleResetScript(w)) w.finish(walk0);
    return r;
}

/// Streams for `seconds` on the shown tab and notes what arrived and what it cost.
void MeasureStream(TWalk& w, TPhase phase, int seconds) {
    const SimCounters c0 = w.sim.counters();
    const std::uint64_t allocs0 = MainThreadAllocs();
    const std::array<std::uint64_t, StageCount> stages0 = App()->stageAllocs;
    const std::int64_t cpu0 = threadCpuNs();
    const std::int64_t t0 = nowNs();
    const quint64 dropped0 = w.ctl.DroppedLines();
    runEventsFor(seconds * 1000);
    const std::uint64_t allocs = MainThreadAllocs() - allocs0;
    const std::array<std::uint64_t, StageCount> stages1 = App()->stageAllocs;
    TStreamFigures& f = w.r.stream[std::size_t(phase)];
    f.cpuMs = double(threadCpuNs() - cpu0) / 1e6;
    f.seconds = double(nowNs() - t0) / 1e9;
    f.allocs = double(allocs);
    f.lines = double(w.sim.counters().linesSent - c0.linesSent);
    f.dropped = double(w.ctl.DroppedLines() - dropped0);
    for (std::size_t s = 0; s < StageCount; ++s)
        f.stageAllocs[s] = double(stages1[s] - stages0[s]);
}

TWalkResult WalkStream(int) {
    TWalkResult r;
    r.bench = "BM_WindowStream";
    SimOptions so; // the demo's unit at its fastest
    so.partNumber = "M51345";
    so.hlkPort = -1;
    so.aisRate = StreamAisRate;
    so.streams = true;
    TWalk w(r, so, TControllerOptions{});
    const std::int64_t walk0 = nowNs();
    if (!w.showAndConnect()) return r;
    w.enter(StreamStatus);
    w.act("ShowDiagnosticsTab(Status)", [&] { w.window.ShowDiagnosticsTab(TDiagTab::Status); });
    MeasureStream(w, StreamStatus, StreamSeconds);
    w.enter(StreamGnss);
    w.act("ShowDiagnosticsTab(Gnss)", [&] { w.window.ShowDiagnosticsTab(TDiagTab::Gnss); });
    MeasureStream(w, StreamGnss, StreamSeconds);
    w.finish(walk0);
    return r;
}

/// Loopback clients of the sharing server on a thread of their own: all but the last read
/// everything and count the lines; the last connects and never reads.
class TShareClients {
public:
    TShareClients(quint16 port, int count) : m_received(std::size_t(count), 0) {
        for (int i = 0; i < count; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in addr{};
            addr.sin_family = AF_INET;
            addr.sin_port = htons(port);
            addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
                if (fd >= 0) ::close(fd);
                m_ok = false;
                continue;
            }
            m_fds.push_back(fd);
        }
        if (m_ok) m_thread = std::thread([this] { readAll(); });
    }
    ~TShareClients() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        for (const int fd : m_fds)
            ::close(fd);
    }
    TShareClients(const TShareClients&) = delete;
    TShareClients& operator=(const TShareClients&) = delete;

    bool ok() const { return m_ok; }
    /// Lines each reading client has had so far (after the thread ends: final).
    std::vector<std::uint64_t> received() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_received;
    }

private:
    void readAll() {
        const std::size_t readers = m_fds.size() - 1;
        std::vector<pollfd> polled(readers);
        for (std::size_t i = 0; i < readers; ++i)
            polled[i] = {m_fds[i], POLLIN, 0};
        char buf[65536];
        while (!m_stop) {
            if (::poll(polled.data(), polled.size(), 50) <= 0) continue;
            for (std::size_t i = 0; i < readers; ++i) {
                if (!(polled[i].revents & POLLIN)) continue;
                const ssize_t n = ::recv(polled[i].fd, buf, sizeof buf, MSG_DONTWAIT);
                if (n <= 0) {
                    polled[i].fd = -1; // closed by the server
                    continue;
                }
                const auto lines = std::uint64_t(std::count(buf, buf + n, '\n'));
                std::lock_guard<std::mutex> lock(m_lock);
                m_received[i] += lines;
            }
        }
    }

    std::vector<int> m_fds;
    std::vector<std::uint64_t> m_received;
    std::mutex m_lock;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    bool m_ok = true;
};

/// A TCP port on the loopback interface that nothing listens on right now.
quint16 FreeLoopbackPort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();
}

/// The window serving the received sentences while the fastest streams arrive: sharing switched
/// on through the window's sharing control (loopback only), ten clients, one of which never reads.
TWalkResult WalkShare(int) {
    TWalkResult r;
    r.bench = "BM_WindowShare";
    SimOptions so; // the demo's unit at its fastest
    so.partNumber = "M51345";
    so.hlkPort = -1;
    so.aisRate = StreamAisRate;
    so.streams = true;
    // The sharing choices go to a settings file of the test mode, not to the user's.
    QStandardPaths::setTestModeEnabled(true);
    struct TTestModeOff {
        ~TTestModeOff() { QStandardPaths::setTestModeEnabled(false); }
    } testModeOff;
    const quint16 port = FreeLoopbackPort();
    {
        // Chosen on an earlier run: this computer only, every sentence, a free port; off.
        QSettings settings;
        TShareSettings chosen;
        chosen.port = port;
        chosen.Save(settings);
    }
    TWalk w(r, so, TControllerOptions{});
    const std::int64_t walk0 = nowNs();
    if (!w.showAndConnect()) return r;
    w.act("ShowDiagnosticsTab(Status)", [&] { w.window.ShowDiagnosticsTab(TDiagTab::Status); });
    runEventsFor(300);

    w.enter(ShareOn);
    TSharingControl& sharing = w.window.sharing();
    bool on = false;
    // What the user does: the switch, with the port and filter chosen before.
    w.act("sharing SetEnabled(true)", [&] { on = sharing.SetEnabled(true); });
    if (!on || !port) {
        std::fprintf(stderr, "sharing: %s\n", qPrintable(sharing.ErrorText()));
        w.fail("sharing did not start");
        return r;
    }
    std::unique_ptr<TShareClients> clients;
    w.act("ten clients connect", [&] { clients = std::make_unique<TShareClients>(port, ShareClients); });
    if (!clients->ok()) {
        w.fail("a client could not connect");
        return r;
    }
    if (!runEventsUntil([&] { return sharing.Server().Stats().clients == ShareClients; }, 10000)) {
        w.fail("the server did not see every client");
        return r;
    }
    runEventsFor(500);

    w.enter(ShareStream);
    const TShareStats s0 = sharing.Server().Stats();
    const std::vector<std::uint64_t> got0 = clients->received();
    MeasureStream(w, ShareStream, ShareSeconds);
    w.enter(ShareOff);
    // What was shared so far has reached the reading clients once the server's queue drained.
    runEventsFor(300);
    w.act("sharing SetEnabled(false)", [&] { sharing.SetEnabled(false); });
    runEventsFor(500);
    const TShareStats s1 = sharing.Server().Stats();
    const std::vector<std::uint64_t> got1 = clients->received();
    clients.reset();
    TShareFigures& f = w.r.share;
    f.shared = double(s1.linesShared - s0.linesShared);
    // A reading client may have had a few lines shared before the phase began; the least any of
    // them got of the phase's lines against what was shared says whether one lost any.
    double least = 1e18;
    for (std::size_t i = 0; i + 1 < got1.size(); ++i)
        least = std::min(least, double(got1[i] - got0[i]));
    f.leastReceived = least;
    f.lost = double(s1.linesLost - s0.linesLost);
    f.stalledDropped = double(s1.stalledDropped - s0.stalledDropped);
    f.rssMb = rssMb();
    w.finish(walk0);
    return r;
}

/// Runs `walk` per iteration and reports, as medians over the runs, each phase's longest stall,
/// its p99 and the main-thread CPU of its busiest gap (and, for the streaming phases, lines per
/// second, allocations and CPU per line).
void RunWalks(benchmark::State& state, TWalkResult (*walk)(int)) {
    const std::vector<TWalkResult> runs = CollectWalks(state, walk);
    if (runs.empty()) return;
    const auto med = [&runs](auto field) { return MedianOver(runs, field); };
    for (const int p : runs.front().phases) {
        const auto i = std::size_t(p);
        const std::string name = kPhaseNames[i];
        state.counters[name + "_max_ms"] = med([i](const TWalkResult& r) { return r.phaseMaxMs[i]; });
        state.counters[name + "_p99_ms"] = med([i](const TWalkResult& r) { return r.phaseP99Ms[i]; });
        state.counters[name + "_busy_ms"] =
            med([i](const TWalkResult& r) { return r.phaseBusyMs[i]; });
        if (runs.front().stream[i].seconds <= 0.0) continue;
        state.counters[name + "_lines_per_s"] = med([i](const TWalkResult& r) {
            return r.stream[i].lines / r.stream[i].seconds;
        });
        state.counters[name + "_allocs_per_line"] = med([i](const TWalkResult& r) {
            return r.stream[i].allocs / std::max(1.0, r.stream[i].lines);
        });
        state.counters[name + "_cpu_us_per_line"] = med([i](const TWalkResult& r) {
            return r.stream[i].cpuMs * 1e3 / std::max(1.0, r.stream[i].lines);
        });
        state.counters[name + "_dropped"] = med([i](const TWalkResult& r) { return r.stream[i].dropped; });
        for (std::size_t s = 0; s < StageCount; ++s)
            state.counters[name + "_allocs_" + kStageNames[s]] = med([i, s](const TWalkResult& r) {
                return r.stream[i].stageAllocs[s] / std::max(1.0, r.stream[i].lines);
            });
    }
    state.counters["max_ms"] = med([](const TWalkResult& r) { return r.maxMs; });
    state.counters["p99_ms"] = med([](const TWalkResult& r) { return r.p99Ms; });
    state.counters["max_busy_ms"] = med([](const TWalkResult& r) { return r.maxBusyMs; });
    state.counters["over_16ms"] = med([](const TWalkResult& r) { return double(r.over16); });
}

void BM_WindowSetup(benchmark::State& state) { RunWalks(state, WalkSetup); }
void BM_WindowSdFormat(benchmark::State& state) { RunWalks(state, WalkSdFormat); }
void BM_WindowModuleReset(benchmark::State& state) { RunWalks(state, WalkModuleReset); }
void BM_WindowStream(benchmark::State& state) { RunWalks(state, WalkStream); }
void BM_WindowShare(benchmark::State& state) {
    RunWalks(state, WalkShare);
    if (WalkResults().empty() || !WalkResults().back().error.empty()) return;
    std::vector<TWalkResult> runs;
    for (const TWalkResult& r : WalkResults())
        if (r.bench == "BM_WindowShare" && r.error.empty()) runs.push_back(r);
    state.counters["share_lines"] =
        MedianOver(runs, [](const TWalkResult& r) { return r.share.shared; });
    state.counters["share_least_received"] =
        MedianOver(runs, [](const TWalkResult& r) { return r.share.leastReceived; });
    state.counters["share_lost_by_stalled"] =
        MedianOver(runs, [](const TWalkResult& r) { return r.share.lost; });
}
BENCHMARK(BM_WindowSetup)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_WindowSdFormat)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_WindowModuleReset)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_WindowStream)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_WindowShare)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

// --- the diagnostics displays alone
// ---------------------------------------------------------------

/// A report as the controller hands it to the displays once it is parsed: the typed record, and
/// for a position report also the RMC on its own, as the controller's display step emits them.
struct TShownReport {
    TNMEA_Typ typ = nmNONE_NMEA;
    TNMEA_Record record;
    TOwnReport own;     ///< for "!AIVDO" lines instead of the record
    bool flash = false; ///< a received line: only the receive lamp flashes
};

TShownReport Parsed(std::string_view body) {
    TShownReport r;
    const QByteArray line = NMEA_AddChecksum(body);
    NmeaFields fields;
    r.typ = NMEA_Classify(std::string_view(line.constData(), std::size_t(line.size())), fields);
    if (!NMEA_Parse(r.typ, fields, r.record)) r.typ = nmNONE_NMEA;
    return r;
}

TShownReport OwnShip(std::int32_t lon) {
    AisEncMsg18 m;
    m.mmsi = 211000001;
    m.sog = 62;
    m.lon = lon;
    m.lat = 32760000;
    m.cog = 1234;
    m.th = 123;
    AisVdmOptions o;
    o.ownShip = true;
    const std::string line = AIS_EncodeVDM(AIS_EncodeMsg18(m), o).front();
    TShownReport r;
    r.own = DecodeOwnReport(line);
    return r;
}

void Hand(TKoraController& ctl, const TShownReport& r) {
    if (r.flash) {
        emit ctl.receiveFlash();
    } else if (r.own.type != 0) {
        emit ctl.ownReportShown(r.own);
    } else {
        if (r.typ == nmRMC) emit ctl.rmcShown(std::get<TNMEA_RMC>(r.record));
        emit ctl.reportShown(r.typ, r.record);
        emit ctl.answerShown(r.typ);
    }
}

/// One kind of report: two versions that differ in what is shown (the same twice where nothing
/// of it is a value), and the tab shown while it is measured.
struct TDisplayCase {
    const char* name;
    TDiagTab tab;
    TShownReport a, b;
};

std::vector<TDisplayCase> DisplayCases() {
    std::vector<TDisplayCase> cases;
    const auto add = [&cases](const char* name, TDiagTab tab, std::string_view a,
                              std::string_view b) {
        cases.push_back({name, tab, Parsed(a), Parsed(b)});
    };
    add("adc", TDiagTab::Status, "PQMR,RES,ADC,3C,06,4E,4B,0,0,0,0,0,0,0,31",
        "PQMR,RES,ADC,3D,07,4F,4C,0,0,0,0,0,0,0,32");
    add("led", TDiagTab::Status, "PQMR,RES,LED,02", "PQMR,RES,LED,22");
    add("alr", TDiagTab::Status, "AIALR,120000.00,035,A,V,AIS: no valid ROT information",
        "AIALR,120001.00,035,A,V,AIS: no valid ROT information");
    add("txt", TDiagTab::Status, "AITXT,1,1,1,025,AIS: internal GNSS in use",
        "AITXT,1,1,1,025,AIS: internal GNSS in use");
    add("rmc", TDiagTab::Gnss, "GPRMC,120000.00,A,5430.1234,N,01012.3456,E,5.2,35.0,131226,,,A",
        "GPRMC,120001.00,A,5430.1240,N,01012.3470,E,5.3,35.5,131226,,,A");
    add("gga", TDiagTab::Gnss, "GPGGA,120000.00,5430.1234,N,01012.3456,E,1,08,0.9,12.3,M,41.2,M,,",
        "GPGGA,120001.00,5430.1240,N,01012.3470,E,1,09,0.9,12.3,M,41.2,M,,");
    add("gsa", TDiagTab::Gnss, "GPGSA,A,3,02,05,07,09,13,15,20,26,,,,,1.6,0.9,1.3",
        "GPGSA,A,3,02,05,07,09,13,15,20,26,,,,,1.7,1.0,1.3");
    add("gsv", TDiagTab::Gnss, "GPGSV,3,1,10,02,61,094,44,05,23,301,36,07,45,210,41,09,12,033,28",
        "GPGSV,3,1,10,02,61,094,45,05,23,301,37,07,45,210,40,09,12,033,29");
    cases.push_back({"own", TDiagTab::SentData, OwnShip(6000000), OwnShip(6000600)});
    TShownReport flash;
    flash.flash = true;
    cases.push_back({"rx_flash", TDiagTab::ReceivedData, flash, flash});
    return cases;
}

/// Main-thread allocations per report of `reports` handed over (alternating a and b when
/// `alternate`), with the posted layout requests and repaints of what changed delivered every 20
/// reports (as at 2000 lines/s and 100 frames/s) and counted apart.
struct TDisplayCost {
    double update = 0.0; ///< per report: the displays' own work up to the widgets
    double paint = 0.0;  ///< per report: the repaints that follow
};

TDisplayCost MeasureDisplays(TWalk& w, const TDisplayCase& c, bool alternate, int reports) {
    TDisplayCost cost;
    std::uint64_t update = 0, paint = 0;
    for (int i = 0; i < reports; ++i) {
        const std::uint64_t a0 = MainThreadAllocs();
        Hand(w.ctl, alternate && i % 2 ? c.b : c.a);
        update += MainThreadAllocs() - a0;
        if (i % 20 == 19) {
            const std::uint64_t p0 = MainThreadAllocs();
            QCoreApplication::sendPostedEvents(); // layout requests and the repaint of what changed
            paint += MainThreadAllocs() - p0;
        }
    }
    cost.update = double(update) / reports;
    cost.paint = double(paint) / reports;
    return cost;
}

// BM_DiagnosticsDisplays (M51345 with its streams off, so that nothing else reaches the displays):
// after the read-out, the benchmark itself hands the controller's display signals (reportShown,
// rmcShown, ownReportShown, receiveFlash) parsed reports of each kind, with the tab that shows
// them in front, and counts main-thread allocations per report. Counters, medians over the runs:
//   <kind>_same_allocs  the same report again and again: nothing new to show, so nothing to
//                       allocate
//   <kind>_new_allocs   two reports alternating, so every report brings new values: the texts
//                       made for them (a QString each) and what Qt's labels do with a new text
//   <kind>_paint_allocs the repaints that follow (every 20 reports), per report
void BM_DiagnosticsDisplays(benchmark::State& state) {
    constexpr int Reports = 2000;
    const std::vector<TDisplayCase> cases = DisplayCases();
    std::vector<std::vector<double>> same(cases.size()), fresh(cases.size()), paint(cases.size());
    for (auto _ : state) {
        TWalkResult r;
        r.bench = "BM_DiagnosticsDisplays";
        SimOptions so;
        so.partNumber = "M51345";
        so.hlkPort = -1;
        so.streams = false;
        TWalk w(r, so, TControllerOptions{});
        if (!w.showAndConnect()) {
            state.SkipWithError(r.error.c_str());
            return;
        }
        for (std::size_t k = 0; k < cases.size(); ++k) {
            const TDisplayCase& c = cases[k];
            w.window.ShowDiagnosticsTab(c.tab);
            runEventsFor(50);
            MeasureDisplays(w, c, true, 40); // first values, rows and layouts settle
            const TDisplayCost s = MeasureDisplays(w, c, false, Reports);
            const TDisplayCost n = MeasureDisplays(w, c, true, Reports);
            same[k].push_back(s.update);
            fresh[k].push_back(n.update);
            paint[k].push_back(n.paint);
        }
        state.SetIterationTime(1.0);
    }
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const std::string name = cases[k].name;
        state.counters[name + "_same_allocs"] = median(same[k]);
        state.counters[name + "_new_allocs"] = median(fresh[k]);
        state.counters[name + "_paint_allocs"] = median(paint[k]);
    }
}
BENCHMARK(BM_DiagnosticsDisplays)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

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
    std::string bench;
    std::size_t i = 0;
    for (const TWalkResult& r : runs) {
        i = r.bench == bench ? i + 1 : 0;
        bench = r.bench;
        if (!r.error.empty()) {
            std::fprintf(stderr, "%s run %zu: %s\n", r.bench.c_str(), i + 1, r.error.c_str());
            continue;
        }
        if (r.bench == "BM_Window")
            std::fprintf(stderr,
                         "window run %zu: max %.1f ms, p99 %.2f ms, max busy %.1f ms, %d over 16 "
                         "ms, show to paint %.0f ms, RSS %.0f MB shown / %.0f MB connected\n",
                         i + 1, r.maxMs, r.p99Ms, r.maxBusyMs, r.over16, r.showToPaintMs,
                         r.rssShownMb, r.rssConnectedMb);
        else
            std::fprintf(stderr,
                         "%s run %zu: max %.1f ms, p99 %.2f ms, max busy %.1f ms, %d over 16 ms "
                         "(prepare not counted)\n",
                         r.bench.c_str(), i + 1, r.maxMs, r.p99Ms, r.maxBusyMs, r.over16);
        for (const int p : r.phases) {
            std::fprintf(stderr, "  %-16s longest stall %6.1f ms (p99 %.2f, busiest gap %.1f ms CPU)",
                         kPhaseNames[std::size_t(p)], r.phaseMaxMs[std::size_t(p)],
                         r.phaseP99Ms[std::size_t(p)], r.phaseBusyMs[std::size_t(p)]);
            const auto& longest = r.longEvents.byPhase[std::size_t(p)];
            if (!longest.empty())
                std::fprintf(stderr, "; longest delivery %.1f ms: %s", longest.front().ms,
                             longest.front().what.c_str());
            std::fprintf(stderr, "\n");
            for (std::size_t k = 1; k < longest.size(); ++k)
                std::fprintf(stderr, "  %-16s %28s %.1f ms: %s\n", "", "then", longest[k].ms,
                             longest[k].what.c_str());
            const TStreamFigures& f = r.stream[std::size_t(p)];
            if (f.seconds > 0.0)
                std::fprintf(stderr,
                             "  %-16s %.0f lines in %.1f s (%.0f/s), %.1f main-thread allocations "
                             "and %.1f us main-thread CPU per line, %.0f dropped\n",
                             "", f.lines, f.seconds, f.lines / f.seconds,
                             f.allocs / std::max(1.0, f.lines),
                             f.cpuMs * 1e3 / std::max(1.0, f.lines), f.dropped);
            if (p == ShareStream)
                std::fprintf(stderr,
                             "  %-16s %.0f lines shared; the reading clients got at least %.0f "
                             "of them; %.0f lost by the stalled client; RSS %.0f MB\n",
                             "", r.share.shared, r.share.leastReceived, r.share.lost,
                             r.share.rssMb);
            if (f.seconds > 0.0) {
                std::fprintf(stderr, "  %-16s allocations per line by stage:", "");
                for (std::size_t s = 0; s < StageCount; ++s)
                    std::fprintf(stderr, " %s %.2f", kStageNames[s],
                                 f.stageAllocs[s] / std::max(1.0, f.lines));
                std::fprintf(stderr, "\n");
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::int64_t mainNs = nowNs();
    t_isMainThread = true;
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
