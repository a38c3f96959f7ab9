// kora-nmea's full JSON output, the part that runs per line: classify, reassemble, decode and
// write the line's JSON object (LineReport with the AIS extension), and the JSON writer alone on
// decoded records. Counters: items_per_second = lines (or records) per second on one core,
// bytes_per_second = JSON written. The whole program against other decoders on a million lines:
// bench/kora-nmea-json.sh.

#include "AisEncoder.h"
#include "AisReport.h"
#include "JsonWriter.h"
#include "LineReport.h"
#include "ais/AisMessages.h"
#include "ais/AisSummary.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

/// Received lines as a coastal receiver logs them: position reports of both classes, static
/// data in two sentences, class B names and types, long-range reports, a few base stations.
std::vector<std::string> receivedLines() {
    // The fixed seed makes every run generate the same lines, so results stay comparable.
    std::mt19937 rng(17);
    // Both bounds are inclusive, and a fresh distribution is built for each call.
    const auto pick = [&rng](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    std::vector<std::string> out;
    int sequentialId = 0;
    for (int i = 0; i < 2000; ++i) {
        const auto mmsi = static_cast<std::uint32_t>(pick(201000000, 775999999));
        const std::int32_t lat = pick(-54000000, 54000000), lon = pick(-108000000, 108000000);
        AisVdmOptions opt;
        opt.channel = pick(0, 1) ? 'A' : 'B';
        AisPayload payload;
        // Out of 100 roll values: 0–54 type 1 (55%), 55–74 type 18 (20%), 75–84 type 5 (10%), then
        // 5% 24A, 5% 24B, 3% type 27 and 2% type 4.
        const int roll = pick(0, 99);
        if (roll < 55) {
            AisEncMsg1 m;
            m.type = pick(1, 3), m.mmsi = mmsi, m.navStatus = pick(0, 8), m.sog = pick(0, 300);
            m.lat = lat, m.lon = lon, m.cog = pick(0, 3599), m.th = pick(0, 359);
            m.timeStamp = pick(0, 59), m.slotTimeout = pick(0, 7), m.subMessage = pick(0, 16383);
            payload = AIS_EncodeMsg1(m);
        } else if (roll < 75) {
            AisEncMsg18 m;
            m.mmsi = mmsi, m.sog = pick(0, 200), m.lat = lat, m.lon = lon, m.cog = pick(0, 3599);
            payload = AIS_EncodeMsg18(m);
        } else if (roll < 85) {
            AisEncMsg5 m;
            m.mmsi = mmsi, m.imo = std::uint32_t(pick(1000000, 9999999)), m.callSign = "PD1234";
            m.shipName = "VESSEL " + std::to_string(i), m.shipType = pick(20, 99);
            m.dimA = pick(5, 200), m.dimB = pick(5, 100), m.dimC = pick(1, 30),
            m.dimD = pick(1, 30);
            m.etaMonth = pick(1, 12), m.etaDay = pick(1, 28), m.destination = "ROTTERDAM";
            payload = AIS_EncodeMsg5(m);
            // Only type 5 sets a sequential id; it cycles 0–9, so consecutive multi-sentence
            // groups carry different ids.
            opt.sequentialId = sequentialId++ % 10;
        } else if (roll < 90) {
            payload = AIS_EncodeMsg24A({0, mmsi, 0, "YACHT " + std::to_string(i)});
        } else if (roll < 95) {
            payload = AIS_EncodeMsg24B({0, mmsi, 1, 37, "QMR", "DK12", 8, 4, 2, 2, 0});
        } else if (roll < 98) {
            AisEncMsg27 m;
            m.mmsi = mmsi, m.lat = lat / 1000, m.lon = lon / 1000, m.sog = 12, m.cog = 90;
            payload = AIS_EncodeMsg27(m);
        } else {
            AisEncMsg4 m;
            m.mmsi = std::uint32_t(pick(2000000, 7999999)), m.lat = lat, m.lon = lon;
            payload = AIS_EncodeMsg4(m);
        }
        // A payload can produce more than one sentence, and each is appended, so the list can hold
        // more than 2000 lines.
        for (std::string& sentence : AIS_EncodeVDM(payload, opt))
            out.push_back(std::move(sentence));
    }
    return out;
}

void BM_KoraNmea_LineJson(benchmark::State& state) {
    // Static, so the lines are generated once for all runs and the generation stays outside the
    // timing.
    static const std::vector<std::string> lines = receivedLines();
    LineReport report;
    AddAisExtension(report);
    std::string out;
    long long number = 0;
    std::int64_t bytes = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        // The line number starts at 1 and keeps rising after the input wraps; each call appends to
        // out.
        report.write(++number, lines[i], false, out);
        if (++i == lines.size()) i = 0;
        // Past 64 KiB the written size is added to bytes and out is cleared, so the string does
        // not grow with the iteration count.
        if (out.size() > 64 * 1024) {
            bytes += std::int64_t(out.size());
            out.clear();
        }
    }
    // Adds what is left since the last flush, so bytes_per_second covers all JSON written.
    bytes += std::int64_t(out.size());
    state.SetItemsProcessed(std::int64_t(state.iterations()));
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_KoraNmea_LineJson);

/// The JSON writer alone: summary and record of decoded position reports and static data.
template <class Record, bool (*Decode)(std::string_view, Record&)>
void writeRecords(benchmark::State& state, const std::vector<std::string>& payloads) {
    // Decoding and summarising happen before the timed loop; payloads that fail to decode are
    // skipped.
    std::vector<std::pair<TAIS_ShipMsg, Record>> decoded;
    for (const std::string& p : payloads) {
        Record r;
        if (!Decode(p, r)) continue;
        TAIS_ShipMsg s;
        AIS_SummaryOf(r, s);
        decoded.emplace_back(s, r);
    }
    std::string out;
    std::int64_t bytes = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        {
            JsonWriter json(out);
            json.beginObject();
            json.field("summary", decoded[i].first);
            json.field("record", decoded[i].second);
            json.endObject();
        }
        if (++i == decoded.size()) i = 0;
        if (out.size() > 64 * 1024) {
            bytes += std::int64_t(out.size());
            out.clear();
        }
    }
    bytes += std::int64_t(out.size());
    state.SetItemsProcessed(std::int64_t(state.iterations()));
    state.SetBytesProcessed(bytes);
}

std::vector<std::string> payloadsOf(int type) {
    // Fixed seed and 500 payloads with consecutive MMSIs from 211000000, so each run writes the
    // same records.
    std::mt19937 rng(5);
    std::vector<std::string> out;
    for (int i = 0; i < 500; ++i) {
        const auto mmsi = static_cast<std::uint32_t>(211000000 + i);
        // rng() % 108000001 lies in 0..108000000; subtracting 54000000 gives -54000000..54000000,
        // the latitude range receivedLines also uses.
        const auto lat = std::int32_t(rng() % 108000001) - 54000000;
        const auto lon = std::int32_t(rng() % 216000001) - 108000000;
        if (type == 1) {
            AisEncMsg1 m;
            m.mmsi = mmsi, m.lat = lat, m.lon = lon, m.sog = int(rng() % 300),
            m.cog = int(rng() % 3600);
            out.push_back(AIS_EncodeMsg1(m).text);
        } else {
            AisEncMsg5 m;
            m.mmsi = mmsi, m.imo = 9000000 + std::uint32_t(i), m.callSign = "PD1234";
            m.shipName = "VESSEL " + std::to_string(i), m.shipType = 70, m.dimA = 100;
            m.dimB = 20, m.dimC = 10, m.dimD = 10, m.destination = "ROTTERDAM";
            out.push_back(AIS_EncodeMsg5(m).text);
        }
    }
    return out;
}

void BM_JsonWriter_Msg1(benchmark::State& state) {
    // Static, so encoding runs once and is not timed.
    static const std::vector<std::string> payloads = payloadsOf(1);
    writeRecords<TAIS_Msg1, AIS_DecodeMsg1>(state, payloads);
}
BENCHMARK(BM_JsonWriter_Msg1);

void BM_JsonWriter_Msg5(benchmark::State& state) {
    static const std::vector<std::string> payloads = payloadsOf(5);
    writeRecords<TAIS_Msg5, AIS_DecodeMsg5>(state, payloads);
}
BENCHMARK(BM_JsonWriter_Msg5);

} // namespace

BENCHMARK_MAIN();
