#pragma once

// Builds AIS payloads from field values and wraps them into !AIVDM / !AIVDO sentences. Used by the
// simulated transponder to produce traffic and by the tests, so that every test payload states its
// field values. Field values are raw: the encoder writes the low bits of each number into its field
// (negative numbers in two's complement) and does no range checks, so tests can send any bit
// pattern, including the "not available" codes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Collects message bits, most significant bit first, and armours them into six-bit characters.
class AisBitWriter {
public:
    /// Appends the low `bits` bits of value (bits 0..32).
    void put(std::uint32_t value, int bits);
    /// Appends value in two's complement over `bits` bits.
    void putSigned(std::int32_t value, int bits);
    /// Appends `chars` six-bit characters of text; missing characters are "@" (value 0). Lower-case
    /// letters are written as upper case, other characters outside the six-bit set as "@".
    void putText(std::string_view text, int chars);

    int bitCount() const { return static_cast<int>(m_bits.size()); }
    /// The armoured payload; the last character is padded with zero fill bits.
    std::string payload() const;
    /// Number of fill bits payload() adds (0..5).
    int fillBits() const { return (6 - bitCount() % 6) % 6; }

private:
    std::vector<bool> m_bits;
};

/// An armoured payload and the number of fill bits of its last character.
struct AisPayload {
    std::string text;
    int fillBits = 0;
};

/// Armoured payload character of a six-bit value ("0".."W", "`".."w").
char AIS_ArmourChar(int value);

/// Messages 1, 2 and 3: Class A position report with SOTDMA communication state.
struct AisEncMsg1 {
    int type = 1; ///< 1, 2 or 3
    int repeat = 0;
    std::uint32_t mmsi = 0;
    int navStatus = 15;
    int rot = 128; ///< -128: no turn information
    int sog = 1023;
    int pa = 0;
    std::int32_t lon = 108600000; ///< 1/10000 minute; 181 degrees = not available
    std::int32_t lat = 54600000;  ///< 91 degrees = not available
    int cog = 3600;
    int th = 511;
    int timeStamp = 60;
    int spMan = 0;
    int spare = 0;
    int raim = 0;
    int syncState = 0;
    int slotTimeout = 0;
    int subMessage = 0; ///< 14 bits: slot offset, UTC hour/minute, slot number or stations
};

/// Message 4: base station report.
struct AisEncMsg4 {
    int repeat = 0;
    std::uint32_t mmsi = 0;
    int year = 0, month = 0, day = 0, hour = 24, minute = 60, second = 60;
    int pa = 0;
    std::int32_t lon = 108600000;
    std::int32_t lat = 54600000;
    int epfd = 0;
    int raim = 0;
    std::uint32_t commState = 0;
};

/// Message 5: Class A static and voyage related data.
struct AisEncMsg5 {
    int repeat = 0;
    std::uint32_t mmsi = 0;
    int aisVersion = 0;
    std::uint32_t imo = 0;
    std::string callSign; ///< up to 7 characters, padded with "@"
    std::string shipName; ///< up to 20 characters
    int shipType = 0;
    int dimA = 0, dimB = 0, dimC = 0, dimD = 0;
    int epfd = 0;
    int etaMonth = 0, etaDay = 0, etaHour = 24, etaMinute = 60;
    int draught = 0;
    std::string destination; ///< up to 20 characters
    int dte = 1;
};

/// Message 14: safety related broadcast; the text takes as many six-bit characters as it has.
struct AisEncMsg14 {
    int repeat = 0;
    std::uint32_t mmsi = 0;
    std::string text;
};

/// Message 12: addressed safety related message.
struct AisEncMsg12 {
    int repeat = 0;
    std::uint32_t mmsi = 0;
    int seqNo = 0;
    std::uint32_t destMmsi = 0;
    int retransmit = 0;
    std::string text;
};

/// Message 18: Class B position report.
struct AisEncMsg18 {
    int repeat = 0;
    std::uint32_t mmsi = 0;
    int reserved1 = 0; ///< 8 regional bits
    int sog = 1023;
    int pa = 0;
    std::int32_t lon = 108600000;
    std::int32_t lat = 54600000;
    int cog = 3600;
    int th = 511;
    int timeStamp = 60;
    int reserved2 = 0; ///< 2 regional bits
    int csUnit = 1, display = 0, dsc = 0, band = 1, msg22 = 0, assigned = 0;
    int raim = 0;
    int commFlag = 1;
    std::uint32_t commState = 0; ///< 19 bits
};

/// Message 24 part A: Class B name.
struct AisEncMsg24A {
    int repeat = 0;
    std::uint32_t mmsi = 0;
    int partNumber = 0;
    std::string name; ///< up to 20 characters
};

/// Message 24 part B: Class B type, vendor, call sign and dimensions.
struct AisEncMsg24B {
    int repeat = 0;
    std::uint32_t mmsi = 0;
    int partNumber = 1;
    int shipType = 0;
    std::string vendorId; ///< up to 7 characters
    std::string callSign; ///< up to 7 characters
    int dimA = 0, dimB = 0, dimC = 0, dimD = 0;
    int spare = 0; ///< 6 bits after the dimensions
};

/// Message 27: long-range position report.
struct AisEncMsg27 {
    int repeat = 3;
    std::uint32_t mmsi = 0;
    int pa = 0;
    int raim = 0;
    int navStatus = 15;
    std::int32_t lon = 108600; ///< 1/10 minute; 181 degrees = not available
    std::int32_t lat = 54600;  ///< 91 degrees = not available
    int sog = 63;              ///< whole knots; 63 = not available
    int cog = 511;             ///< whole degrees; 511 = not available
    int latency = 0;           ///< 1: position older than 5 s
    int spare = 0;
};

AisPayload AIS_EncodeMsg1(const AisEncMsg1& m);
AisPayload AIS_EncodeMsg4(const AisEncMsg4& m);
AisPayload AIS_EncodeMsg5(const AisEncMsg5& m);
AisPayload AIS_EncodeMsg12(const AisEncMsg12& m);
AisPayload AIS_EncodeMsg14(const AisEncMsg14& m);
AisPayload AIS_EncodeMsg18(const AisEncMsg18& m);
AisPayload AIS_EncodeMsg24A(const AisEncMsg24A& m);
AisPayload AIS_EncodeMsg24B(const AisEncMsg24B& m);
AisPayload AIS_EncodeMsg27(const AisEncMsg27& m);

/// How AIS_EncodeVDM frames a payload.
struct AisVdmOptions {
    char channel = 'A';       ///< "A" or "B"; '\0' leaves the field empty
    int sequentialId = 0;     ///< 0..9, used only when the payload needs several sentences
    bool ownShip = false;     ///< !AIVDO instead of !AIVDM
    int maxPayloadChars = 60; ///< payload characters per sentence
};

/// The sentences that carry one payload, with checksum and without line end:
/// "!AIVDM,<count>,<number>,<sequential id>,<channel>,<payload part>,<fill bits>*hh". The fill
/// bits are those of the last sentence; earlier fragments carry 0.
std::vector<std::string> AIS_EncodeVDM(const AisPayload& payload, const AisVdmOptions& opt = {});
