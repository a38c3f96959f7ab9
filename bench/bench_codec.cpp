// Sentence codec throughput: framing, classification and parsing of typical lines.
#include "codec/NmeaAnswerParsers.h"
#include "codec/NmeaMultiEval.h"
#include "codec/NmeaSentence.h"
#include "codec/NmeaStandardParsers.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

// These fixed lines are the inputs for every codec case; BM_Classify receives their addresses, so
// they live at namespace scope for the whole run.
const std::string kRmc = "$GNRMC,101530.00,A,5409.2318,N,01050.4312,E,5.2,187.3,170523,,,A*7F";
const std::string kGsv = "$GPGSV,3,1,11,04,38,284,42,05,72,110,45,09,15,046,31,12,22,316,38*74";
const std::string kVdm = "!AIVDM,1,1,,B,177KQJ5000G?tO`K>RA1wUbN0TKH,0*5C";

// Copies the QByteArray into a std::string using its explicit size, so the result does not depend
// on a terminating zero.
std::string framed(std::string_view body) {
    const QByteArray line = NMEA_AddChecksum(body);
    return std::string(line.constData(), std::size_t(line.size()));
}

// Built once at static initialization, so its checksum field is whatever NMEA_AddChecksum
// produces, not a hand-written value.
const std::string kMmsi = framed("PQMR,RES,MMSI,211234567");

void BM_AddChecksum(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(NMEA_AddChecksum("PQMR,SET,MMSI,211234567"));
    // One item is one call, so items_per_second reads as calls per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AddChecksum);

void BM_ChecksumOK(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(NMEA_ChecksumOK(kGsv));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChecksumOK);

void BM_Classify(benchmark::State& state, const std::string* line) {
    // Reused across iterations, so constructing NmeaFields stays outside the measured cost.
    NmeaFields fields;
    for (auto _ : state)
        benchmark::DoNotOptimize(NMEA_Classify(*line, fields));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_Classify, RMC, &kRmc);
BENCHMARK_CAPTURE(BM_Classify, GSV, &kGsv);
BENCHMARK_CAPTURE(BM_Classify, MMSI, &kMmsi);
BENCHMARK_CAPTURE(BM_Classify, VDM, &kVdm);

// Record is deduced from the parser's signature; the classification result is not checked, so the
// parser always runs on whatever fields NMEA_Classify left.
template <class Record>
void classifyParse(benchmark::State& state, const std::string& line,
                   bool (*parse)(const NmeaFields&, Record&)) {
    NmeaFields fields;
    Record record;
    for (auto _ : state) {
        NMEA_Classify(line, fields);
        benchmark::DoNotOptimize(parse(fields, record));
    }
    state.SetItemsProcessed(state.iterations());
}
void BM_ClassifyParseRMC(benchmark::State& state) {
    classifyParse(state, kRmc, NMEA_ParseRMC);
}
void BM_ClassifyParseGSV(benchmark::State& state) {
    classifyParse(state, kGsv, NMEA_ParseGSV);
}
void BM_ClassifyParseMMSI(benchmark::State& state) {
    classifyParse(state, kMmsi, NMEA_ParseMMSI);
}
BENCHMARK(BM_ClassifyParseRMC);
BENCHMARK(BM_ClassifyParseGSV);
BENCHMARK(BM_ClassifyParseMMSI);

// A typical stream: mostly AIS and GNSS, now and then a device answer.
void BM_ClassifyParseMix(benchmark::State& state) {
    // Three VDM lines out of six: iteration 7 takes index 7 % 6 = 1, a VDM line that falls to the
    // default case and is only classified.
    const std::vector<const std::string*> mix = {&kVdm, &kVdm, &kVdm, &kRmc, &kGsv, &kMmsi};
    NmeaFields fields;
    TNMEA_RMC rmc;
    TNMEA_GSV gsv;
    TNMEA_MMSI mmsi;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& line = *mix[i++ % mix.size()];
        switch (NMEA_Classify(line, fields)) {
        case nmRMC:
            NMEA_ParseRMC(fields, rmc);
            break;
        case nmGSV:
            NMEA_ParseGSV(fields, gsv);
            break;
        case nmMMSI:
            NMEA_ParseMMSI(fields, mmsi);
            break;
        default:
            break;
        }
        // Makes the records written by the parsers count as observed, so the parse calls cannot be
        // dropped.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClassifyParseMix);

void BM_MultiSentence(benchmark::State& state) {
    const std::string part1 =
        framed("AIVDM,2,1,3,B,55P5TL01VIaAL@7WKO@mBplU@<PDhh000000001S;AJ::4A80?4i@E53,0");
    const std::string part2 = framed("AIVDM,2,2,3,B,1@0000000000000,2");
    // Replaces the first character framed produced with '!', the start character kVdm also uses.
    std::string a = "!" + part1.substr(1), b = "!" + part2.substr(1);
    TNMEA2_VDX_MultiList list;
    for (auto _ : state) {
        // Both evaluators share one list, so the second part is matched against what the first
        // stored; building them each iteration puts their setup in the timing.
        TNMEA2_MultiEval first(list), second(list);
        first.VDM_MultiSentence(a);
        benchmark::DoNotOptimize(second.VDM_MultiSentence(b));
    }
    // Two sentences go through per iteration.
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_MultiSentence);

} // namespace

BENCHMARK_MAIN();
