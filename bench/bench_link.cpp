// Line framing of the links. The fastest link carries well under 1 MB/s of sentences (serial at
// 38400 baud: about 3.8 kB/s), so the framers have room to spare when they pass tens of MB/s;
// the junk cases show that a stream without line ends keeps the pending buffer at the line cap.
#include "link/SerialLineFramer.h"
#include "link/TcpLineFramer.h"
#include "link/UdpDatagramSplitter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

// Cycles through the five lines until the size reaches bytes, so the result can overshoot by up to
// one line.
std::string sampleStream(std::size_t bytes) {
    static const char* const lines[] = {
        "!AIVDM,1,1,,A,13u?etPv2;0n:dDPwUM1U1Cb069D,0*23\r\n",
        "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n",
        "!AIVDM,2,1,3,B,55P5TL01VIaAL@7WKO@mBplU@<PDhh000000001S;AJ::4A80?4i@E53,0*3E\r\n",
        "!AIVDM,2,2,3,B,1@0000000000000,2*55\r\n",
        "$PQMR,RES,ADC,12.3,4.9,3.3*00\r\n",
    };
    std::string s;
    for (std::size_t i = 0; s.size() < bytes; ++i)
        s += lines[i % std::size(lines)];
    return s;
}

// state.range(0) is the chunk size; a new framer per iteration starts with an empty buffer, while
// lines keeps counting across iterations and is reported as a rate over the whole run.
template <class Framer> void feedChunks(benchmark::State& state) {
    const std::string stream = sampleStream(1 << 20);
    const auto chunk = static_cast<std::size_t>(state.range(0));
    std::size_t lines = 0;
    std::string line;
    for (auto _ : state) {
        Framer framer;
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            // substr clamps at the end of the stream, so the last chunk can be shorter than chunk.
            framer.append(std::string_view(stream).substr(at, chunk));
            while (framer.takeLine(line))
                ++lines;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
    state.counters["lines"] =
        benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}

// 64 appends of 64 KiB give 4 MiB per iteration; maxPending keeps the peak over all iterations.
template <class Framer> void junkWithoutLineEnd(benchmark::State& state) {
    const std::string junk(64 * 1024, 'x');
    std::size_t maxPending = 0;
    for (auto _ : state) {
        Framer framer;
        for (int i = 0; i < 64; ++i) { // 4 MB without a line end
            framer.append(junk);
            maxPending = std::max(maxPending, framer.pendingBytes());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 64 * junk.size()));
    state.counters["maxPendingBytes"] = static_cast<double>(maxPending);
}

void BM_SerialLineFramer(benchmark::State& state) {
    feedChunks<SerialLineFramer>(state);
}
void BM_TcpLineFramer(benchmark::State& state) {
    feedChunks<TcpLineFramer>(state);
}
void BM_SerialLineFramer_Junk(benchmark::State& state) {
    junkWithoutLineEnd<SerialLineFramer>(state);
}
void BM_TcpLineFramer_Junk(benchmark::State& state) {
    junkWithoutLineEnd<TcpLineFramer>(state);
}

void BM_UdpDatagramSplitter(benchmark::State& state) {
    // The 400-byte cut can fall inside a line; unlike the framer cases, one splitter is reused for
    // every iteration.
    const std::string datagram = sampleStream(400).substr(0, 400);
    std::size_t lines = 0;
    std::string line;
    UdpDatagramSplitter splitter;
    for (auto _ : state) {
        splitter.append(datagram);
        while (splitter.takeLine(line))
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * datagram.size()));
}

} // namespace

// The arguments are the chunk sizes in bytes handed to append: 16, 512 and 4096.
BENCHMARK(BM_SerialLineFramer)->Arg(16)->Arg(512)->Arg(4096);
BENCHMARK(BM_TcpLineFramer)->Arg(16)->Arg(512)->Arg(4096);
BENCHMARK(BM_SerialLineFramer_Junk);
BENCHMARK(BM_TcpLineFramer_Junk);
BENCHMARK(BM_UdpDatagramSplitter);
BENCHMARK_MAIN();
