/*
 * Encodes AIS messages into !AIVDM or !AIVDO sentences. Each AIS_EncodeMsg function writes the
 * 38-bit header and then its fields at fixed widths, in order, into an AisBitWriter. finish pairs
 * the armoured text with the writer's fill-bit count, and AIS_EncodeVDM splits that text into
 * sentences with checksums. Values are never range-checked: put keeps only the low bits of each
 * value.
 */
#include "AisEncoder.h"

#include "codec/NmeaSentence.h"

#include <algorithm>
#include <utility>

// Writes the low bits of value, most significant first. Positions from 32 up are written as zeros,
// so put(5, 34) gives 31 zeros followed by 101.
void AisBitWriter::put(std::uint32_t value, int bits) {
    for (int i = bits - 1; i >= 0; --i)
        m_bits.push_back(i < 32 && ((value >> i) & 1u) != 0);
}

// The cast keeps the two's-complement bit pattern, so putSigned(-1, 28) writes 28 ones.
void AisBitWriter::putSigned(std::int32_t value, int bits) {
    put(static_cast<std::uint32_t>(value), bits);
}

// Always writes exactly chars six-bit codes. Short text is padded with '@' (code 0) and long text
// is cut off. Letters are folded to upper case, so 'a' becomes 1. Codes 64 to 95 map to 0 to 31,
// codes 32 to 63 keep their value, and every other byte becomes 0.
void AisBitWriter::putText(std::string_view text, int chars) {
    for (int i = 0; i < chars; ++i) {
        unsigned char c =
            i < static_cast<int>(text.size()) ? static_cast<unsigned char>(text[i]) : '@';
        if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
        unsigned value = 0;
        if (c >= 64 && c <= 95)
            value = c - 64u;
        else if (c >= 32 && c <= 63)
            value = c;
        put(value, 6);
    }
}

// A last group with fewer than six bits is padded on the right with zeros. For example, 424 bits
// give 71 characters, and the last one holds 4 real bits.
std::string AisBitWriter::payload() const {
    std::string out;
    out.reserve(m_bits.size() / 6 + 1);
    for (std::size_t i = 0; i < m_bits.size(); i += 6) {
        int value = 0;
        for (std::size_t j = i; j < i + 6; ++j)
            value = (value << 1) | (j < m_bits.size() && m_bits[j] ? 1 : 0);
        out += AIS_ArmourChar(value);
    }
    return out;
}

// Values 0 to 39 become '0' to 'W', and 40 to 63 become '`' to 'w'. The mask keeps only the low
// six bits, so 64 encodes the same as 0.
char AIS_ArmourChar(int value) {
    value &= 63;
    return static_cast<char>(value < 40 ? value + 48 : value + 56);
}

namespace {

AisPayload finish(const AisBitWriter& w) {
    return {w.payload(), w.fillBits()};
}

// Type, repeat and MMSI take 6 + 2 + 30 = 38 bits, at the start of every message.
void header(AisBitWriter& w, int type, int repeat, std::uint32_t mmsi) {
    w.put(static_cast<std::uint32_t>(type), 6);
    w.put(static_cast<std::uint32_t>(repeat), 2);
    w.put(mmsi, 30);
}

// A negative int becomes a large unsigned value, and put then keeps only its low bits.
std::uint32_t u(int v) {
    return static_cast<std::uint32_t>(v);
}

} // namespace

// The layout is the same for types 1 to 3, so m.type selects which one is sent. The total is 168
// bits, which is exactly 28 characters.
AisPayload AIS_EncodeMsg1(const AisEncMsg1& m) {
    AisBitWriter w;
    header(w, m.type, m.repeat, m.mmsi);
    w.put(u(m.navStatus), 4);
    w.put(u(m.rot), 8);
    w.put(u(m.sog), 10);
    w.put(u(m.pa), 1);
    w.putSigned(m.lon, 28);
    w.putSigned(m.lat, 27);
    w.put(u(m.cog), 12);
    w.put(u(m.th), 9);
    w.put(u(m.timeStamp), 6);
    w.put(u(m.spMan), 2);
    w.put(u(m.spare), 3);
    w.put(u(m.raim), 1);
    w.put(u(m.syncState), 2);
    w.put(u(m.slotTimeout), 3);
    w.put(u(m.subMessage), 14);
    return finish(w);
}

AisPayload AIS_EncodeMsg4(const AisEncMsg4& m) {
    AisBitWriter w;
    header(w, 4, m.repeat, m.mmsi);
    w.put(u(m.year), 14);
    w.put(u(m.month), 4);
    w.put(u(m.day), 5);
    w.put(u(m.hour), 5);
    w.put(u(m.minute), 6);
    w.put(u(m.second), 6);
    w.put(u(m.pa), 1);
    w.putSigned(m.lon, 28);
    w.putSigned(m.lat, 27);
    w.put(u(m.epfd), 4);
    w.put(0, 10);
    w.put(u(m.raim), 1);
    w.put(m.commState, 19);
    return finish(w);
}

AisPayload AIS_EncodeMsg5(const AisEncMsg5& m) {
    AisBitWriter w;
    header(w, 5, m.repeat, m.mmsi);
    w.put(u(m.aisVersion), 2);
    w.put(m.imo, 30);
    w.putText(m.callSign, 7);
    w.putText(m.shipName, 20);
    w.put(u(m.shipType), 8);
    w.put(u(m.dimA), 9);
    w.put(u(m.dimB), 9);
    w.put(u(m.dimC), 6);
    w.put(u(m.dimD), 6);
    w.put(u(m.epfd), 4);
    w.put(u(m.etaMonth), 4);
    w.put(u(m.etaDay), 5);
    w.put(u(m.etaHour), 5);
    w.put(u(m.etaMinute), 6);
    w.put(u(m.draught), 8);
    w.putText(m.destination, 20);
    w.put(u(m.dte), 1);
    w.put(0, 1);
    return finish(w);
}

AisPayload AIS_EncodeMsg12(const AisEncMsg12& m) {
    AisBitWriter w;
    header(w, 12, m.repeat, m.mmsi);
    w.put(u(m.seqNo), 2);
    w.put(m.destMmsi, 30);
    w.put(u(m.retransmit), 1);
    w.put(0, 1);
    // The text's own length sets how many characters are written, so no padding is added.
    w.putText(m.text, static_cast<int>(m.text.size()));
    return finish(w);
}

AisPayload AIS_EncodeMsg14(const AisEncMsg14& m) {
    AisBitWriter w;
    header(w, 14, m.repeat, m.mmsi);
    w.put(0, 2);
    w.putText(m.text, static_cast<int>(m.text.size()));
    return finish(w);
}

AisPayload AIS_EncodeMsg18(const AisEncMsg18& m) {
    AisBitWriter w;
    header(w, 18, m.repeat, m.mmsi);
    w.put(u(m.reserved1), 8);
    w.put(u(m.sog), 10);
    w.put(u(m.pa), 1);
    w.putSigned(m.lon, 28);
    w.putSigned(m.lat, 27);
    w.put(u(m.cog), 12);
    w.put(u(m.th), 9);
    w.put(u(m.timeStamp), 6);
    w.put(u(m.reserved2), 2);
    w.put(u(m.csUnit), 1);
    w.put(u(m.display), 1);
    w.put(u(m.dsc), 1);
    w.put(u(m.band), 1);
    w.put(u(m.msg22), 1);
    w.put(u(m.assigned), 1);
    w.put(u(m.raim), 1);
    w.put(u(m.commFlag), 1);
    w.put(m.commState, 19);
    return finish(w);
}

AisPayload AIS_EncodeMsg24A(const AisEncMsg24A& m) {
    AisBitWriter w;
    header(w, 24, m.repeat, m.mmsi);
    w.put(u(m.partNumber), 2);
    w.putText(m.name, 20);
    return finish(w);
}

AisPayload AIS_EncodeMsg24B(const AisEncMsg24B& m) {
    AisBitWriter w;
    header(w, 24, m.repeat, m.mmsi);
    w.put(u(m.partNumber), 2);
    w.put(u(m.shipType), 8);
    w.putText(m.vendorId, 7);
    w.putText(m.callSign, 7);
    w.put(u(m.dimA), 9);
    w.put(u(m.dimB), 9);
    w.put(u(m.dimC), 6);
    w.put(u(m.dimD), 6);
    w.put(u(m.spare), 6);
    return finish(w);
}

AisPayload AIS_EncodeMsg27(const AisEncMsg27& m) {
    AisBitWriter w;
    header(w, 27, m.repeat, m.mmsi);
    w.put(u(m.pa), 1);
    w.put(u(m.raim), 1);
    w.put(u(m.navStatus), 4);
    // Only 18 and 17 bits are used here, so lon and lat must already be in the coarser units that
    // fit those widths.
    w.putSigned(m.lon, 18);
    w.putSigned(m.lat, 17);
    w.put(u(m.sog), 6);
    w.put(u(m.cog), 9);
    w.put(u(m.latency), 1);
    w.put(u(m.spare), 1);
    return finish(w);
}

// count is the payload length divided by perSentence, rounded up, and is at least 1, so an empty
// payload still gives one sentence. A maxPayloadChars below 1 counts as 1. For example, 71
// characters at 60 per sentence give parts of 60 and 11 characters, and only the last part carries
// the fill bits.
std::vector<std::string> AIS_EncodeVDM(const AisPayload& payload, const AisVdmOptions& opt) {
    const std::size_t perSentence = static_cast<std::size_t>(std::max(1, opt.maxPayloadChars));
    const std::size_t count =
        std::max<std::size_t>(1, (payload.text.size() + perSentence - 1) / perSentence);
    std::vector<std::string> sentences;
    sentences.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::string s = opt.ownShip ? "AIVDO," : "AIVDM,";
        s += std::to_string(count) + ',' + std::to_string(i + 1) + ',';
        if (count > 1) s += std::to_string(opt.sequentialId);
        s += ',';
        if (opt.channel != '\0') s += opt.channel;
        s += ',';
        s += payload.text.substr(std::min(payload.text.size(), i * perSentence), perSentence);
        s += ',';
        s += std::to_string(i + 1 == count ? payload.fillBits : 0);
        // The checksum helper writes the '$' start character; AIS sentences start with '!'.
        std::string sentence = NMEA_AddChecksum(s).toStdString();
        sentence[0] = '!';
        sentences.push_back(std::move(sentence));
    }
    return sentences;
}
