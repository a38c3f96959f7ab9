/*
 * Builds and checks NMEA checksums and splits and classifies received lines. NMEA_Classify turns
 * away lines not starting with '$' or '!', splits them with NMEA_SplitFields and needs three
 * fields. typeOf then names the type from field 0, or from field 2 for "RES" answers, and only a
 * recognised type has its checksum checked. The XOR and the splitter both work on 64-bit words
 * eight bytes at a time, with a byte loop for the rest.
 */
#include "codec/NmeaSentence.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// XOR acts on each byte lane separately, so XOR-ing whole words and then folding the lanes gives
// the same result as XOR-ing byte by byte, in any byte order.
std::uint8_t xorOf(std::string_view text) {
    // Eight bytes at a time, then the bytes of the word folded together.
    std::uint64_t wide = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        wide ^= word;
    }
    // Folding 64 to 32 to 16 to 8 bits XORs all eight lanes into the low byte; the cast drops the
    // rest.
    wide ^= wide >> 32;
    wide ^= wide >> 16;
    wide ^= wide >> 8;
    auto sum = static_cast<std::uint8_t>(wide);
    for (; i < text.size(); ++i)
        sum ^= static_cast<std::uint8_t>(text[i]);
    return sum;
}

/// Bit 7 of each byte of `word` that equals `c`, and no other bit.
std::uint64_t bytesEqual(std::uint64_t word, char c) {
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7Fu;
    const std::uint64_t x = word ^ (0x0101010101010101u * static_cast<std::uint8_t>(c));
    // x has a zero byte just where word held c. Adding low7 sets bit 7 of a lane when its low
    // seven bits are nonzero, with no carry between lanes; or-ing x covers lanes whose own bit 7
    // was set. After the complement only all-zero lanes keep bit 7, so there are no false matches.
    return ~(((x & low7) + low7) | x | low7);
}

struct AnswerId {
    std::string_view id;
    TNMEA_Typ typ;
};

// Device answers "$PQMR,RES,<id>,...", tested in this order.
constexpr std::array<AnswerId, 26> kAnswers = {{
    {"LED", nmLED},
    {"ADC", nmADC},
    {"MMSI", nmMMSI},
    {"ANCHOR", nmANCHOR},
    {"SAIS", nmSAIS},
    {"NMEA1", nmNMEA1},
    {"NMEA2", nmNMEA2},
    {"MUX", nmMUX},
    {"USB", nmUSB},
    {"WIFI_CONF", nmWIFI_CONF},
    {"AIS_CONF", nmAIS_CONF},
    {"ALM", nmALM},
    {"VSWR", nmVSWR},
    {"NDFILT", nmNDFILT},
    {"CPA", nmCPA},
    {"GPSCONF", nmGPSCONF},
    {"SD", nmSD},
    {"LOG", nmLOG},
    {"SM", nmSIL},
    {"PRODDATE", nmPRODDATE},
    {"UBX_MON_HW", nmUBX_MON_HW},
    {"WIFI-SCAN", nmWIFISCAN},
    {"NINA-AP", nmWIFIAP},
    {"NINA-ST", nmWIFIST},
    {"MIOT", nmMIOT},
    {"VER-M", nmVERM},
}};

enum class Match : std::uint8_t { Contains, Equals };

struct AddressRule {
    Match match;
    std::string_view text;
    TNMEA_Typ typ;
};

// Every other sentence, by its address (field 0), tested in this order.
constexpr std::array<AddressRule, 11> kAddresses = {{
    {Match::Contains, "RMC", nmRMC},
    {Match::Contains, "GGA", nmGGA},
    {Match::Contains, "$GPGSV", nmGSV},
    {Match::Contains, "GSA", nmGSA},
    {Match::Contains, "GLL", nmGLL},
    {Match::Contains, "ZDA", nmZDA},
    {Match::Equals, "$AISSD", nmSSD},
    {Match::Equals, "$AIVSD", nmVSD},
    {Match::Equals, "$AIVER", nmVER},
    {Match::Equals, "$AIALR", nmALR},
    {Match::Equals, "$AITXT", nmTXT},
}};

TNMEA_Typ typeOf(const NmeaFields& fields) {
    const std::string_view address = fields[0];
    if (address == "!AIVDO") return nmVDO;
    if (address == "!AIVDM") return nmVDM;
    // Any line whose field 1 is "RES" counts as a device answer whatever its address; an unknown
    // id there gives nmNONE_NMEA without trying the address rules.
    if (fields[1] == "RES") {
        for (const auto& answer : kAnswers)
            if (fields[2] == answer.id) return answer.typ;
        return nmNONE_NMEA;
    }
    // Contains rules match anywhere in the address, so "$GNRMC" and "$GPRMC" both give nmRMC; GSV
    // needs the "$GPGSV" address.
    for (const auto& rule : kAddresses) {
        const bool hit = rule.match == Match::Equals ? address == rule.text
                                                     : address.find(rule.text) != address.npos;
        if (hit) return rule.typ;
    }
    return nmNONE_NMEA;
}

} // namespace

// Example: body "A" has XOR 0x41 and gives "$A*41"; the reserve covers '$', '*' and the two
// digits.
QByteArray NMEA_AddChecksum(std::string_view body) {
    const std::uint8_t sum = xorOf(body);
    QByteArray out;
    out.reserve(qsizetype(body.size()) + 4);
    out.append('$');
    out.append(body.data(), qsizetype(body.size()));
    out.append('*');
    out.append(kHexDigits[sum >> 4]);
    out.append(kHexDigits[sum & 0x0F]);
    return out;
}

bool NMEA_ChecksumOK(std::string_view line) {
    if (line.size() < 4) return false;
    // Skips the start character and the trailing "*hh"; "$*00" XORs empty text to 0 and passes;
    // lower-case digits never match.
    const std::uint8_t sum = xorOf(line.substr(1, line.size() - 4));
    return line[line.size() - 2] == kHexDigits[sum >> 4] &&
           line[line.size() - 1] == kHexDigits[sum & 0x0F];
}

void NMEA_SplitFields(std::string_view line, NmeaFields& fields) {
    fields.clear();
    if (line.empty()) return;
    const std::size_t end = line.size() - 1; // the last character is never looked at
    std::size_t start = 0;
    std::size_t i = 0;
    // The masks give the lowest-addressed separator first only when memory order matches bit
    // order, so other platforms take the byte loop for the whole line.
    if constexpr (std::endian::native == std::endian::little) {
        // Eight characters at a time; each separator found by its bit in a mask.
        for (; i + 8 <= end; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, line.data() + i, 8);
            std::uint64_t marks = bytesEqual(word, ',') | bytesEqual(word, '*');
            while (marks != 0) {
                // countr_zero finds bit 7 of the first separator byte; dividing by 8 gives its
                // offset, bit 23 being byte 2. Clearing the lowest bit then exposes the next
                // separator in the word.
                const std::size_t at = i + std::size_t(std::countr_zero(marks)) / 8;
                fields.append(line.substr(start, at - start));
                start = at + 1;
                marks &= marks - 1;
            }
        }
    }
    for (; i < end; ++i) {
        const char c = line[i];
        if (c == ',' || c == '*') {
            fields.append(line.substr(start, i - start));
            start = i + 1;
        }
    }
}

TNMEA_Typ NMEA_Classify(std::string_view line, NmeaFields& fields) {
    fields.clear();
    if (line.empty() || (line[0] != '$' && line[0] != '!')) return nmNONE_NMEA;
    NMEA_SplitFields(line, fields);
    // Needs an address and two more fields; a line with no ',' or '*' yields none.
    if (fields.size() < 3) return nmNONE_NMEA;
    const TNMEA_Typ typ = typeOf(fields);
    // Only recognised types pay for the checksum; a bad one turns the line into nmNONE_NMEA.
    if (typ != nmNONE_NMEA && !NMEA_ChecksumOK(line)) return nmNONE_NMEA;
    return typ;
}
