// The sharing server under load: 2,000 received lines a second for 10 seconds served to 10 TCP
// clients that keep up, with and without an eleventh client that never reads. Reported per run:
// lines each reading client missed (must be 0), the time from a line's arrival at the server to
// its receipt by a client (p50, p99, max; receipt comes after the write, so this bounds the
// arrival-to-write time from above), the longest stall of the publishing thread's event loop (the
// window's thread in the tool), the stalled client's lost lines, and the resident memory.
//
//   bench_share --benchmark_counters_tabular=true

#include "BenchClock.h"
#include "codec/NmeaSentence.h"
#include "share/NmeaServer.h"

#include <QCoreApplication>
#include <QTimer>
#include <arpa/inet.h>
#include <atomic>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRate = 2000;  // lines per second
constexpr int kSeconds = 10; // per run
constexpr int kClients = 10; // that keep up
constexpr int kLines = kRate * kSeconds;

QByteArray numberedLine(int n) {
    return NMEA_AddChecksum(
        QStringLiteral("GPZDA,%1,13,12,2026,00,00").arg(n, 9, 10, QChar(u'0')).toStdString());
}

int connectTo(quint16 port, int receiveBuffer = 0) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

/// Reads every client on one thread, cuts lines, and notes each line's latency.
struct Readers {
    std::vector<int> fds;
    std::vector<std::vector<std::int64_t>> latencies; // per client, ns
    std::vector<int> received;                        // per client, lines
    const std::vector<std::atomic<std::int64_t>>* published = nullptr;
    std::atomic<bool> stop{false};
    std::thread thread;

    void start() {
        latencies.assign(fds.size(), {});
        for (auto& l : latencies)
            l.reserve(kLines);
        received.assign(fds.size(), 0);
        thread = std::thread([this] { run(); });
    }
    void run() {
        std::vector<QByteArray> buffers(fds.size());
        std::vector<pollfd> polls;
        for (int fd : fds)
            polls.push_back({fd, POLLIN, 0});
        char chunk[65536];
        while (!stop.load()) {
            if (::poll(polls.data(), polls.size(), 20) <= 0) continue;
            const std::int64_t now = bench::nowNs();
            for (std::size_t i = 0; i < polls.size(); ++i) {
                if (!(polls[i].revents & POLLIN)) continue;
                const ssize_t n = ::read(fds[i], chunk, sizeof chunk);
                if (n <= 0) continue;
                buffers[i].append(chunk, n);
                qsizetype end;
                qsizetype from = 0;
                while ((end = buffers[i].indexOf("\r\n", from)) >= 0) {
                    // "$GPZDA,000000123,..." -> 123
                    const int seq = buffers[i].mid(from + 7, 9).toInt();
                    latencies[i].push_back(now - (*published)[std::size_t(seq)].load());
                    ++received[i];
                    from = end + 2;
                }
                buffers[i].remove(0, from);
            }
        }
    }
    void finish() {
        stop = true;
        thread.join();
        for (int fd : fds)
            ::close(fd);
    }
};

double percentileMs(std::vector<std::int64_t> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return double(v[std::min(v.size() - 1, std::size_t(p * double(v.size())))]) / 1e6;
}

void BM_Share2000LinesPerSecond(benchmark::State& state) {
    const bool withStalled = state.range(0) != 0;
    for (auto _ : state) {
        std::vector<QByteArray> lines;
        lines.reserve(kLines);
        for (int i = 0; i < kLines; ++i)
            lines.push_back(numberedLine(i));
        std::vector<std::atomic<std::int64_t>> published(kLines);

        TNmeaServer server;
        TShareOptions options;
        options.tcpPort = 0;
        QString error;
        if (!server.Start(options, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        Readers readers;
        readers.published = &published;
        for (int i = 0; i < kClients; ++i)
            readers.fds.push_back(connectTo(server.TcpPort()));
        const int stalled = withStalled ? connectTo(server.TcpPort(), 4096) : -1;
        bench::runEventsUntil(
            [&] { return server.Stats().clients == kClients + (withStalled ? 1 : 0); }, 5000);
        readers.start();
        const double rssBefore = bench::rssMb();

        // 2 lines per millisecond from a 1 ms timer, like a busy link; the timer's lateness is
        // the event loop's stall.
        int next = 0;
        std::int64_t lastTick = 0;
        std::int64_t longestStallNs = 0;
        const std::int64_t startNs = bench::nowNs();
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const std::int64_t now = bench::nowNs();
            if (lastTick) longestStallNs = std::max(longestStallNs, now - lastTick);
            lastTick = now;
            // Catch up with the wall clock so the rate holds whatever the timer does.
            const int due = std::min(kLines, int((now - startNs) * kRate / 1'000'000'000) + 1);
            for (; next < due; ++next) {
                published[std::size_t(next)] = bench::nowNs();
                server.Publish(lines[std::size_t(next)]);
            }
        });
        tick.start();
        bench::runEventsUntil([&] { return next >= kLines; }, (kSeconds + 5) * 1000);
        tick.stop();
        bench::runEventsUntil(
            [&] {
                for (int r : readers.received)
                    if (r < kLines) return false;
                return true;
            },
            5000);
        const double rssAfter = bench::rssMb();
        const TShareStats stats = server.Stats();
        readers.finish();
        if (stalled >= 0) ::close(stalled);

        std::vector<std::int64_t> all;
        int missed = 0;
        for (std::size_t i = 0; i < readers.latencies.size(); ++i) {
            missed += kLines - readers.received[i];
            all.insert(all.end(), readers.latencies[i].begin(), readers.latencies[i].end());
        }
        state.counters["lines"] = kLines;
        state.counters["missed_by_readers"] = missed;
        state.counters["p50_ms"] = percentileMs(all, 0.50);
        state.counters["p99_ms"] = percentileMs(all, 0.99);
        state.counters["max_ms"] = percentileMs(all, 1.0);
        state.counters["loop_stall_ms"] = double(longestStallNs) / 1e6;
        state.counters["stalled_lost"] = double(stats.linesLost);
        state.counters["rss_growth_mb"] = rssAfter - rssBefore;
        server.Stop();
    }
}

} // namespace

BENCHMARK(BM_Share2000LinesPerSecond)
    ->ArgName("stalled")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
