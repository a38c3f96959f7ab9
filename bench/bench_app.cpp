// The controller end to end.
//
// BM_Ingest/<lines per second>: received AIS lines over loopback TCP through the reader, the
// dispatcher, the handlers and the target store. A fake first-generation unit on its own thread
// answers the read-out with the simulated device core, then sends a batch of !AIVDM lines (one
// target per message, every twentieth message a two-sentence message 5) at the given rate.
// Counters: lines_per_s = lines from the first send to the last target parked; lost = messages
// sent but never parked (must be 0: a full task pool queues lines instead of dropping them);
// dropped = lines the bounded backlog refused; p50_ms, p99_ms, max_ms = arrival of a message's
// last line on the main thread to its target in the pending list; wire_p99_ms = the same from
// the unit's write; max_backlog = lines that waited for a task slot at most; main_cpu_us_per_line
// = main-thread CPU per line (reader, framing, dispatcher); cpu_us_per_line = CPU of the whole
// process per line, fake unit included (the figures that stay put on a busy machine).
//
// BM_Readout/<model>: the whole connection read-out against the simulated unit answering at once
// (quiet: no streams), from the connect switch to the connected state. floor_ms is what the
// sequencer's own pacing costs even with instant answers (first tick of each group, the kick after
// every answer, the paced debug switch-on and the second generation's one-shot commands);
// over_floor_ms is the rest: round trips, parsing and the event loop.
//
// After the runs, a summary line names the highest ingest rate with no loss and p99 under 5 ms.

#include "AisEncoder.h"
#include "BenchClock.h"
#include "KoraSim.h"
#include "SimDevice.h"
#include "app/Controller.h"
#include "app/HandlerTable.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QUdpSocket>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace bench;

double percentileMs(std::vector<std::int64_t> ns, double q) {
    if (ns.empty()) return 0.0;
    const auto k = std::size_t(q * double(ns.size() - 1) + 0.5);
    std::nth_element(ns.begin(), ns.begin() + std::ptrdiff_t(k), ns.end());
    return double(ns[k]) / 1e6;
}

// --- the batch of received lines ---------------------------------------------------------------

constexpr std::uint32_t FirstMMSI = 211000000;

struct TBatch {
    std::vector<std::string> lines; ///< framed, with CR LF
    /// Per message: index of its last line (the one that completes it).
    std::vector<std::size_t> lastLine;
};

/// `lines` lines (give or take one): position reports 1 and 18 in turn, every twentieth message a
/// two-sentence message 5; message j is target FirstMMSI + j.
TBatch MakeBatch(std::size_t lines) {
    TBatch batch;
    batch.lines.reserve(lines + 1);
    int sequentialId = 0;
    for (std::uint32_t j = 0; batch.lines.size() < lines; ++j) {
        const std::uint32_t mmsi = FirstMMSI + j;
        AisVdmOptions opt;
        opt.channel = (j % 2) ? 'B' : 'A';
        AisPayload payload;
        if (j % 20 == 19) {
            AisEncMsg5 m;
            m.mmsi = mmsi;
            m.callSign = "DA" + std::to_string(j % 10000);
            m.shipName = "BENCH " + std::to_string(j);
            m.shipType = 70;
            m.dimA = 100, m.dimB = 20, m.dimC = 8, m.dimD = 8;
            m.draught = 65;
            m.destination = "HAMBURG";
            payload = AIS_EncodeMsg5(m);
            opt.sequentialId = sequentialId;
            sequentialId = (sequentialId + 1) % 10;
        } else if (j % 2 == 0) {
            AisEncMsg1 m;
            m.mmsi = mmsi;
            m.navStatus = 0;
            m.sog = int(j % 200);
            m.lat = std::int32_t(54 * 600000 + j % 5000 * 100);
            m.lon = std::int32_t(10 * 600000 + j % 3000 * 100);
            m.cog = int(j * 7 % 3600);
            m.th = int(j % 360);
            payload = AIS_EncodeMsg1(m);
        } else {
            AisEncMsg18 m;
            m.mmsi = mmsi;
            m.sog = int(j % 150);
            m.lat = std::int32_t(54 * 600000 - j % 5000 * 100);
            m.lon = std::int32_t(10 * 600000 - j % 3000 * 100);
            m.cog = int(j * 11 % 3600);
            payload = AIS_EncodeMsg18(m);
        }
        for (std::string& line : AIS_EncodeVDM(payload, opt))
            batch.lines.push_back(std::move(line) + "\r\n");
        batch.lastLine.push_back(batch.lines.size() - 1);
    }
    return batch;
}

// --- a fake first-generation unit on plain sockets ----------------------------------------------

/// Listens on loopback TCP on its own thread, answers what the tool sends with the simulated
/// device core, and on request sends a batch of lines at a fixed rate, writing every line that
/// is due each millisecond in one go.
class FakeFirstGenUnit {
public:
    FakeFirstGenUnit() {
        SimOptions options;
        options.partNumber = "M51340";
        options.streams = false;
        options.aisTraffic = false;
        m_device = std::make_unique<SimDevice>(options);

        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
            ::listen(m_listen, 1) != 0 ||
            ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            return;
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] { run(); });
    }
    ~FakeFirstGenUnit() {
        m_stop.store(true);
        if (m_thread.joinable()) m_thread.join();
        if (m_client >= 0) ::close(m_client);
        if (m_listen >= 0) ::close(m_listen);
    }
    FakeFirstGenUnit(const FakeFirstGenUnit&) = delete;
    FakeFirstGenUnit& operator=(const FakeFirstGenUnit&) = delete;

    quint16 port() const { return m_port; }

    /// Starts sending `batch` at `linesPerSecond`; sentNs()[i] is when line i was written.
    void send(const TBatch* batch, double linesPerSecond) {
        m_sentNs.assign(batch->lines.size(), 0);
        m_rate = linesPerSecond;
        m_batch = batch;
        m_sendDone.store(false);
        m_sendArmed.store(true, std::memory_order_release);
    }
    bool sendDone() const { return m_sendDone.load(std::memory_order_acquire); }
    /// Valid once sendDone().
    const std::vector<std::int64_t>& sentNs() const { return m_sentNs; }

private:
    void run() {
        while (!m_stop.load() && m_client < 0) {
            pollfd p{m_listen, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0) m_client = ::accept(m_listen, nullptr, nullptr);
        }
        if (m_client < 0) return;
        const int one = 1;
        ::setsockopt(m_client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);

        std::string in;
        std::size_t next = 0; // next batch line to send
        std::int64_t startNs = 0;
        bool sending = false;
        while (!m_stop.load()) {
            if (!sending && m_sendArmed.load(std::memory_order_acquire)) {
                m_sendArmed.store(false);
                sending = true;
                next = 0;
                startNs = nowNs();
            }
            pollfd p{m_client, POLLIN, 0};
            const timespec tick{0, sending ? 1'000'000 : 20'000'000};
            const int ready = ::ppoll(&p, 1, &tick, nullptr);
            if (ready > 0) {
                char buf[4096];
                const ssize_t n = ::recv(m_client, buf, sizeof buf, 0);
                if (n <= 0) return; // the tool hung up
                in.append(buf, std::size_t(n));
                answer(in);
            }
            if (!sending) continue;
            // Every line due by now leaves in one write, as a unit's UART bridge would batch it.
            const double elapsedS = double(nowNs() - startNs) / 1e9;
            const auto due = std::min(m_batch->lines.size(), std::size_t(elapsedS * m_rate) + 1);
            if (due <= next) continue;
            std::string chunk;
            for (std::size_t i = next; i < due; ++i)
                chunk += m_batch->lines[i];
            const std::int64_t at = nowNs();
            for (std::size_t i = next; i < due; ++i)
                m_sentNs[i] = at;
            next = due;
            if (!writeAll(chunk)) return;
            if (next == m_batch->lines.size()) {
                sending = false;
                m_sendDone.store(true, std::memory_order_release);
            }
        }
    }

    void answer(std::string& in) {
        std::size_t end;
        while ((end = in.find('\n')) != std::string::npos) {
            std::string line = in.substr(0, end);
            in.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            std::string out;
            for (const QByteArray& a : m_device->handleLine(line))
                out.append(a.constData(), std::size_t(a.size())).append("\r\n");
            if (!out.empty()) writeAll(out);
        }
    }

    bool writeAll(const std::string& bytes) {
        std::size_t at = 0;
        while (at < bytes.size()) {
            const ssize_t n = ::send(m_client, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            at += std::size_t(n);
        }
        return true;
    }

    std::unique_ptr<SimDevice> m_device;
    int m_listen = -1;
    int m_client = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};

    std::atomic<bool> m_sendArmed{false};
    std::atomic<bool> m_sendDone{false};
    const TBatch* m_batch = nullptr;
    double m_rate = 0.0;
    std::vector<std::int64_t> m_sentNs;
};

// --- ingest ------------------------------------------------------------------------------------

struct TIngestResult {
    qint64 lost = 0;
    double p99Ms = 0.0;
};
std::map<int, std::vector<TIngestResult>>& IngestResults() {
    static std::map<int, std::vector<TIngestResult>> results;
    return results;
}

constexpr double BatchSeconds = 1.0;

void BM_Ingest(benchmark::State& state) {
    const int rate = int(state.range(0));
    const TBatch batch = MakeBatch(std::size_t(double(rate) * BatchSeconds));
    const std::size_t messages = batch.lastLine.size();
    const std::size_t lines = batch.lines.size();

    for (auto _ : state) {
        // Declared before the controller: its tasks write here until it is destroyed.
        std::unique_ptr<std::atomic<std::int64_t>[]> parkNs(
            new std::atomic<std::int64_t>[messages]);
        for (std::size_t j = 0; j < messages; ++j)
            parkNs[j].store(0, std::memory_order_relaxed);
        std::atomic<std::size_t> parked{0};
        std::vector<std::int64_t> arrivalNs(lines, 0);
        std::size_t arrived = 0;
        std::size_t maxBacklog = 0;
        bool batchRunning = false;

        FakeFirstGenUnit unit;
        auto ctl = std::make_unique<TKoraController>();
        ctl->onTargetParked = [&](const TAIS_ShipMsg& s) {
            const std::size_t j = std::size_t(std::uint32_t(s.iMMSI) - FirstMMSI);
            if (j >= messages) return;
            parkNs[j].store(nowNs(), std::memory_order_relaxed);
            parked.fetch_add(1, std::memory_order_release);
        };
        QObject::connect(ctl.get(), &TKoraController::adminTerminalLine, [&](const QString& line) {
            if (!batchRunning || line.isEmpty() || line[0] != u'!') return;
            if (arrived < lines) arrivalNs[arrived++] = nowNs();
            maxBacklog = std::max(maxBacklog, ctl->BacklogSize());
        });
        int connState = -1;
        QObject::connect(ctl.get(), &TKoraController::connectionStateChanged,
                         [&](int s) { connState = s; });

        ctl->Start();
        ctl->SetPageShown({TMainPage::Connection});
        connState = -1; // Start() announced the disconnected state
        ctl->UsbSelected = false;
        ctl->HostText = QStringLiteral("127.0.0.1");
        ctl->PortValue = unit.port();
        ctl->ConnectClicked();
        if (!runEventsUntil([&] { return connState == 2 || connState == 0; }, 15000) ||
            connState != 2) {
            state.SkipWithError("the read-out did not complete");
            break;
        }
        // Let the page read that follows the connection finish first.
        runEventsUntil([&] { return ctl->Sequencer().ScanProc.Job.empty(); }, 3000);

        batchRunning = true;
        const std::int64_t mainCpu0 = cpuNs(CLOCK_THREAD_CPUTIME_ID);
        const std::int64_t procCpu0 = cpuNs(CLOCK_PROCESS_CPUTIME_ID);
        unit.send(&batch, double(rate));
        const int limitMs = int(BatchSeconds * 1000) * 3 + 3000;
        runEventsUntil(
            [&] { return unit.sendDone() && parked.load(std::memory_order_acquire) >= messages; },
            limitMs);
        // Whatever is still on its way gets a last moment, then counts as lost.
        runEventsUntil([&] { return parked.load() >= messages; }, 200);
        batchRunning = false;
        const double mainCpuNs = double(cpuNs(CLOCK_THREAD_CPUTIME_ID) - mainCpu0);
        const double procCpuNs = double(cpuNs(CLOCK_PROCESS_CPUTIME_ID) - procCpu0);

        const std::size_t parkedNow = parked.load(std::memory_order_acquire);
        std::vector<std::int64_t> latency, wire;
        latency.reserve(messages);
        wire.reserve(messages);
        std::int64_t lastPark = 0;
        const bool sendDone = unit.sendDone();
        for (std::size_t j = 0; j < messages; ++j) {
            const std::int64_t p = parkNs[j].load(std::memory_order_relaxed);
            if (p == 0) continue;
            lastPark = std::max(lastPark, p);
            const std::size_t k = batch.lastLine[j];
            if (k < arrived) latency.push_back(p - arrivalNs[k]);
            if (sendDone) wire.push_back(p - unit.sentNs()[k]);
        }
        const std::int64_t firstSend = sendDone ? unit.sentNs().front() : arrivalNs.front();
        const double seconds = std::max(1e-9, double(lastPark - firstSend) / 1e9);
        state.SetIterationTime(seconds);

        const qint64 lost = qint64(messages) - qint64(parkedNow);
        const double p99 = percentileMs(latency, 0.99);
        state.counters["target_rate"] = rate;
        state.counters["lines_per_s"] = double(lines) / seconds;
        state.counters["lost"] = double(lost);
        state.counters["dropped"] = double(ctl->DroppedLines());
        state.counters["p50_ms"] = percentileMs(latency, 0.50);
        state.counters["p99_ms"] = p99;
        state.counters["max_ms"] = percentileMs(latency, 1.0);
        state.counters["wire_p99_ms"] = percentileMs(wire, 0.99);
        state.counters["max_backlog"] = double(maxBacklog);
        state.counters["main_cpu_us_per_line"] = mainCpuNs / 1e3 / double(lines);
        state.counters["cpu_us_per_line"] = procCpuNs / 1e3 / double(lines);
        IngestResults()[rate].push_back({lost, p99});

        ctl->onTargetParked = nullptr;
        ctl.reset();
    }
}
BENCHMARK(BM_Ingest)
    ->Arg(10000)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(75000)
    ->Arg(100000)
    ->Arg(150000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// --- read-out ----------------------------------------------------------------------------------

enum class TModel { Base, FirstGen, SecondGen };

/// One request of a read-out group and the answer that removes it.
struct TReadoutItem {
    TScanReq req;
    TNMEA_Typ answer;
};

/// A read-out group as the sequencer walks it: the first tick, then one kick after each answer
/// (the interval the handler's answer rule gives), then the outcome.
struct TReadoutGroup {
    THandler handler;
    std::vector<TReadoutItem> items;
};

constexpr int FirstTickMs = 200;

// Pacing outside the kicks, in the order the connection runs it.
constexpr int UdpStartPauseMs = 200;       // the UDP link starts group 1 after this
constexpr int DebugSwitchOnSerialMs = 500; // 100 ms, then four sentences 100 ms apart
constexpr int DebugSwitchOnWiFiMs = 400;   // four sentences 100 ms apart
constexpr int OneShotsSecondGenMs = 7000;  // MQTT restart 2 s, path begin 3 s, conf begin 2 s
constexpr int ConfEndSecondGenMs = 500;    // the two "conf end" settings before connected

const TReadoutGroup kGeneral{THandler::Conn, {{TScanReq::REQ_GPS, nmGPSCONF}}};
const TReadoutGroup kStatic{THandler::Static,
                            {{TScanReq::REQ_SSD, nmSSD},
                             {TScanReq::REQ_VSD, nmVSD},
                             {TScanReq::REQ_MMSI, nmMMSI},
                             {TScanReq::REQ_VER, nmVER},
                             {TScanReq::REQ_CPA, nmCPA},
                             {TScanReq::REQ_PRODDATE, nmPRODDATE},
                             {TScanReq::REQ_ANCHOR, nmANCHOR},
                             {TScanReq::REQ_LED, nmLED}}};
const TReadoutGroup kInterfacesFirstGen{THandler::Interf,
                                        {{TScanReq::REQ_NMEA1, nmNMEA1},
                                         {TScanReq::REQ_NMEA2, nmNMEA2},
                                         {TScanReq::REQ_MUX, nmMUX},
                                         {TScanReq::REQ_USB, nmUSB},
                                         {TScanReq::REQ_WIFI, nmWIFI_CONF},
                                         {TScanReq::REQ_AIS, nmAIS_CONF},
                                         {TScanReq::REQ_ALM, nmALM},
                                         {TScanReq::REQ_NDFILT, nmNDFILT},
                                         {TScanReq::REQ_SD, nmSD},
                                         {TScanReq::REQ_LOG, nmLOG},
                                         {TScanReq::REQ_SIL, nmSIL},
                                         {TScanReq::REQ_SAIS, nmSAIS}}};
const TReadoutGroup kInterfacesSecondGen{THandler::Interf,
                                         {{TScanReq::REQ_NMEA1, nmNMEA1},
                                          {TScanReq::REQ_NMEA2, nmNMEA2},
                                          {TScanReq::REQ_USB, nmUSB},
                                          {TScanReq::REQ_WIFI, nmWIFI_CONF},
                                          {TScanReq::REQ_AIS, nmAIS_CONF},
                                          {TScanReq::REQ_ALM, nmALM},
                                          {TScanReq::REQ_NDFILT, nmNDFILT},
                                          {TScanReq::REQ_SIL, nmSIL},
                                          {TScanReq::REQ_SAIS, nmSAIS},
                                          {TScanReq::REQ_VERM, nmVERM}}};
// Through a router (loopback here) the module's Wi-Fi scan is left out.
const TReadoutGroup kWiFiOverRouter{THandler::WiFiSettings,
                                    {{TScanReq::REQ_WIFIST, nmWIFIST},
                                     {TScanReq::REQ_WIFIAP, nmWIFIAP},
                                     {TScanReq::REQ_MIOT, nmMIOT}}};

int GroupFloorMs(const TReadoutGroup& group) {
    int ms = FirstTickMs;
    for (const TReadoutItem& item : group.items) {
        const TAnswerRule* rule = FindAnswerRule(group.handler, item.answer);
        ms += rule ? rule->kickMs : TSequencer::RetryIntervalMs;
    }
    return ms;
}

int ReadoutFloorMs(TModel model) {
    switch (model) {
    case TModel::Base:
        return GroupFloorMs(kGeneral) + DebugSwitchOnSerialMs + GroupFloorMs(kStatic) +
               GroupFloorMs(kInterfacesFirstGen);
    case TModel::FirstGen:
        return GroupFloorMs(kGeneral) + DebugSwitchOnWiFiMs + GroupFloorMs(kStatic) +
               GroupFloorMs(kInterfacesFirstGen);
    case TModel::SecondGen:
        return UdpStartPauseMs + OneShotsSecondGenMs + GroupFloorMs(kGeneral) +
               DebugSwitchOnWiFiMs + GroupFloorMs(kStatic) + GroupFloorMs(kInterfacesSecondGen) +
               GroupFloorMs(kWiFiOverRouter) + ConfEndSecondGenMs;
    }
    return 0;
}

quint16 FreeUdpPort() {
    QUdpSocket probe;
    if (!probe.bind(QHostAddress::LocalHost, 0)) return 0;
    return probe.localPort();
}

/// ConnectClicked to the connected state, in ms; negative when the read-out failed.
double ReadoutOnce(TModel model) {
    SimOptions so;
    so.streams = false;
    so.aisTraffic = false;
    so.tcpPort = 0;
    so.hlkPort = -1;
    so.udpListenPort = 0;
    TControllerOptions co;
    co.clockEnabled = false;
    co.udpListenPort = FreeUdpPort();
    so.udpReplyPort = co.udpListenPort;
    so.partNumber = model == TModel::Base       ? "M51330"
                    : model == TModel::FirstGen ? "M51340"
                                                : "M51345";

    KoraSim sim(so);
    const bool started = model == TModel::Base       ? sim.startSerial()
                         : model == TModel::FirstGen ? sim.startTcp()
                                                     : sim.startUdp();
    if (!started) return -1.0;
    if (model == TModel::SecondGen) co.udpSendPort = sim.udpPort();

    TKoraController ctl(co);
    int connState = -1;
    std::int64_t connectedNs = 0;
    QObject::connect(&ctl, &TKoraController::connectionStateChanged, [&](int s) {
        if (s == 2 && connState != 2) connectedNs = nowNs();
        if (s != 1) connState = s;
    });
    ctl.Start();
    ctl.SetPageShown({TMainPage::Connection});
    switch (model) {
    case TModel::Base:
        ctl.UsbSelected = true;
        ctl.ComPortDevice = sim.ptyPath();
        break;
    case TModel::FirstGen:
        ctl.UsbSelected = false;
        ctl.HostText = QStringLiteral("127.0.0.1");
        ctl.PortValue = sim.tcpPort();
        break;
    case TModel::SecondGen:
        ctl.UsbSelected = false;
        ctl.NINA_IPs << QStringLiteral("127.0.0.1");
        ctl.HostText = QStringLiteral("127.0.0.1");
        ctl.PortValue = 10110;
        break;
    }
    connState = -1; // Start() announced the disconnected state
    const std::int64_t startNs = nowNs();
    ctl.ConnectClicked();
    runEventsUntil([&] { return connState == 2 || connState == 0; }, ReadoutFloorMs(model) + 10000);
    ctl.Sequencer().Stop();
    return connState == 2 ? double(connectedNs - startNs) / 1e6 : -1.0;
}

void BM_Readout(benchmark::State& state) {
    const auto model = TModel(state.range(0));
    const int floorMs = ReadoutFloorMs(model);
    std::vector<double> times;
    for (auto _ : state) {
        const double ms = ReadoutOnce(model);
        if (ms < 0) {
            state.SkipWithError("the read-out did not complete");
            break;
        }
        times.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    state.counters["floor_ms"] = floorMs;
    state.counters["median_ms"] = median;
    state.counters["over_floor_ms"] = median - floorMs;
    state.counters["over_floor_pct"] = 100.0 * (median - floorMs) / floorMs;
    state.SetLabel(model == TModel::Base       ? "base/serial"
                   : model == TModel::FirstGen ? "first-gen/tcp"
                                               : "second-gen/udp");
}
BENCHMARK(BM_Readout)
    ->Arg(int(TModel::Base))
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Readout)
    ->Arg(int(TModel::FirstGen))
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// Its pacing alone is over ten seconds: one connection per run.
BENCHMARK(BM_Readout)
    ->Arg(int(TModel::SecondGen))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void PrintIngestSummary() {
    if (IngestResults().empty()) return;
    int best = 0;
    for (const auto& [rate, runs] : IngestResults()) {
        std::vector<double> p99;
        int lossy = 0;
        for (const TIngestResult& r : runs) {
            lossy += r.lost != 0 ? 1 : 0;
            p99.push_back(r.p99Ms);
        }
        std::sort(p99.begin(), p99.end());
        const double median = p99[p99.size() / 2];
        std::fprintf(stderr, "ingest %6d lines/s: loss in %d of %zu run(s), median p99 %.2f ms\n",
                     rate, lossy, runs.size(), median);
        if (lossy == 0 && median < 5.0) best = std::max(best, rate);
    }
    std::fprintf(stderr, "highest ingest rate with no loss and p99 under 5 ms: %d lines/s\n", best);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintIngestSummary();
    return 0;
}
