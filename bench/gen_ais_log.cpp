// gen_ais_log LINES [SEED]: writes a log of received AIS sentences to stdout for timing
// kora-nmea --summary on large inputs. A few thousand varied messages (class A positions and
// voyage data in two sentences, class B positions and static data, long-range reports, base
// stations, safety texts) are built once and repeated until LINES lines are written.

#include "AisEncoder.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// Builds 4000 messages from a Mersenne Twister seeded with seed, so the same seed always gives the
// same list. Each message's sentences are appended in order, so the parts of a multi-sentence
// message sit next to each other.
std::vector<std::string> variedSentences(std::uint32_t seed) {
    std::mt19937 rng(seed);
    // The distribution includes both ends, so pick(0, 1) gives 0 or 1.
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    static const char* const names[] = {"NORDIC STAR", "MARE LIBERO", "ANNA",        "SEA BREEZE",
                                        "WESTERDEICH", "CAPE ORCHID", "TUG HERKULES"};
    std::vector<std::string> out;
    int sequentialId = 0;
    for (int i = 0; i < 4000; ++i) {
        const std::uint32_t mmsi = std::uint32_t(pick(201000000, 775999999));
        // Degrees times 600000 plus a random part of a degree gives 1/10000-minute units. For
        // example, -80 and 300000 give -47700000, which is -79.5 degrees.
        const std::int32_t lat = pick(-80, 80) * 600000 + pick(0, 599999);
        const std::int32_t lon = pick(-179, 179) * 600000 + pick(0, 599999);
        AisVdmOptions opt;
        opt.channel = pick(0, 1) ? 'A' : 'B';
        AisPayload payload;
        const int roll = pick(0, 99);
        // Out of each 100 rolls, the split is 55 class A positions, 20 class B positions, 10
        // voyage data, 4 type 24A, 4 type 24B, 3 type 27, 3 type 4 and 1 type 14.
        if (roll < 55) {
            AisEncMsg1 m;
            m.type = pick(1, 3);
            m.mmsi = mmsi, m.navStatus = pick(0, 8), m.sog = pick(0, 300), m.lat = lat, m.lon = lon;
            m.cog = pick(0, 3599), m.th = pick(0, 359), m.timeStamp = pick(0, 59);
            m.slotTimeout = pick(0, 7), m.subMessage = pick(0, 16383);
            payload = AIS_EncodeMsg1(m);
        } else if (roll < 75) {
            AisEncMsg18 m;
            m.mmsi = mmsi, m.sog = pick(0, 200), m.lat = lat, m.lon = lon, m.cog = pick(0, 3599);
            m.commState = std::uint32_t(pick(0, 524287));
            payload = AIS_EncodeMsg18(m);
        } else if (roll < 85) {
            AisEncMsg5 m;
            m.mmsi = mmsi, m.imo = std::uint32_t(pick(1000000, 9999999)), m.callSign = "DABC";
            m.shipName = names[pick(0, 6)], m.shipType = pick(20, 99);
            m.dimA = pick(5, 200), m.dimB = pick(5, 100), m.dimC = pick(1, 30),
            m.dimD = pick(1, 30);
            m.epfd = 1, m.etaMonth = pick(1, 12), m.etaDay = pick(1, 28), m.etaHour = pick(0, 23);
            m.etaMinute = pick(0, 59), m.draught = pick(10, 150), m.destination = "HAMBURG";
            payload = AIS_EncodeMsg5(m);
            // AIS_EncodeVDM writes this id only when a payload needs more than one sentence.
            // Counting 0 to 9 gives consecutive voyage messages different ids.
            opt.sequentialId = sequentialId++ % 10;
        } else if (roll < 89) {
            AisEncMsg24A m;
            m.mmsi = mmsi, m.name = names[pick(0, 6)];
            payload = AIS_EncodeMsg24A(m);
        } else if (roll < 93) {
            AisEncMsg24B m;
            m.mmsi = mmsi, m.shipType = 37, m.vendorId = "KOR", m.callSign = "DK1234";
            m.dimA = 8, m.dimB = 4, m.dimC = 2, m.dimD = 2;
            payload = AIS_EncodeMsg24B(m);
        } else if (roll < 96) {
            AisEncMsg27 m;
            // Type 27 has only 18 and 17 bits for the coordinates, so the values are divided by
            // 1000, rounding toward zero. For example, -47700000 becomes -47700.
            m.mmsi = mmsi, m.navStatus = 0, m.lat = lat / 1000, m.lon = lon / 1000;
            m.sog = pick(0, 40), m.cog = pick(0, 359);
            payload = AIS_EncodeMsg27(m);
        } else if (roll < 99) {
            AisEncMsg4 m;
            m.mmsi = std::uint32_t(pick(2000000, 7999999)), m.lat = lat, m.lon = lon;
            payload = AIS_EncodeMsg4(m);
        } else {
            AisEncMsg14 m;
            m.mmsi = mmsi, m.text = "SART TEST";
            payload = AIS_EncodeMsg14(m);
        }
        // AIS_EncodeVDM returns one or more sentences, moved into out in part order.
        for (std::string& sentence : AIS_EncodeVDM(payload, opt))
            out.push_back(std::move(sentence));
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gen_ais_log LINES [SEED]\n");
        return 2;
    }
    // atoll gives 0 for text that is not a number, and then nothing is written. A seed larger than
    // 32 bits keeps only its low bits.
    const long long lines = std::atoll(argv[1]);
    const auto seed = std::uint32_t(argc > 2 ? std::atoll(argv[2]) : 1);
    const std::vector<std::string> sentences = variedSentences(seed);
    std::string buffer;
    long long written = 0;
    // Each pass appends up to the whole list, then writes the buffer in one fwrite.
    while (written < lines) {
        // Whole messages only, so every multi-sentence message stays complete.
        for (const std::string& s : sentences) {
            buffer += s;
            buffer += "\r\n";
            // The loop breaks only at a one-part sentence, after at least LINES have been counted.
            // So if the count is reached inside a two-part message, its remaining part is still
            // written and the output can be longer than LINES.
            if (++written >= lines && s.find(",1,1,") != std::string::npos) break;
        }
        std::fwrite(buffer.data(), 1, buffer.size(), stdout);
        buffer.clear();
    }
    return 0;
}
