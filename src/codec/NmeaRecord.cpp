/*
 * Maps each sentence type to its parser through a table built at compile time and runs that parser
 * into a variant record. Each kParsers row pairs a type with a parseInto instance, which switches
 * the variant to the row's record type, default-initialised, before the parser fills it.
 * makeParserIndex spreads the rows into an array indexed by type, so lookup is a single index and
 * types without a row hold nullptr. NMEA_Parse empties the record before parsing and again after a
 * failure, so callers see either a complete record or std::monostate.
 */
#include "codec/NmeaRecord.h"

#include "codec/NmeaAnswerParsers.h"
#include "codec/NmeaStandardParsers.h"
#include "codec/NmeaWifiScan.h"

#include <array>

namespace {

using ParseFn = bool (*)(const NmeaFields&, TNMEA_Record&);

// Adapts a parser for one record type to the common ParseFn signature; emplace destroys whatever
// the record held before.
template <class R, bool (*Parse)(const NmeaFields&, R&)>
bool parseInto(const NmeaFields& fields, TNMEA_Record& record) {
    R& out = record.emplace<R>();
    return Parse(fields, out);
}

// Same adaptation as parseInto, for the Wi-Fi scan list record.
bool parseWifiScan(const NmeaFields& fields, TNMEA_Record& record) {
    return NMEA_ParseWIFISCAN(fields, record.emplace<TNMEA_WiFi_SCANList>());
}

struct ParserRow {
    TNMEA_Typ typ;
    ParseFn parse;
};

// Every sentence type that has a parser, and the parser.
constexpr ParserRow kParsers[] = {
    {nmMMSI, parseInto<TNMEA_MMSI, NMEA_ParseMMSI>},
    {nmANCHOR, parseInto<TNMEA_ANCHOR, NMEA_ParseANCHOR>},
    {nmCPA, parseInto<TNMEA_CPA, NMEA_ParseCPA>},
    {nmGPSCONF, parseInto<TNMEA_GPS_OUTPUT, NMEA_ParseGPSCONF>},
    {nmNMEA1, parseInto<TNMEA_OUTPUT, NMEA_ParseNMEA1>},
    {nmNMEA2, parseInto<TNMEA_OUTPUT, NMEA_ParseNMEA2>},
    {nmMUX, parseInto<TNMEA_OUTPUT, NMEA_ParseMUX>},
    {nmUSB, parseInto<TNMEA_OUTPUT, NMEA_ParseUSB>},
    {nmWIFI_CONF, parseInto<TNMEA_OUTPUT, NMEA_ParseWIFI_CONF>},
    {nmAIS_CONF, parseInto<TNMEA_OUTPUT, NMEA_ParseAIS_CONF>},
    {nmALM, parseInto<TNMEA_ALRM_OUTPUT, NMEA_ParseALM>},
    {nmNDFILT, parseInto<TNMEA_DFILT, NMEA_ParseNDFILT>},
    {nmSIL, parseInto<TNMEA_SILENT, NMEA_ParseSIL>},
    {nmSAIS, parseInto<TNMEA_SAIS, NMEA_ParseSAIS>},
    {nmSD, parseInto<TNMEA_SD_CARD, NMEA_ParseSD>},
    {nmLOG, parseInto<TNMEA_LOGGING, NMEA_ParseLOG>},
    {nmMIOT, parseInto<TNMEA_MIOT, NMEA_ParseMIOT>},
    {nmVERM, parseInto<TNMEA_VERM, NMEA_ParseVERM>},
    {nmPRODDATE, parseInto<TNMEA_PRODDATE, NMEA_ParsePRODDATE>},
    {nmLED, parseInto<TNMEA_LED, NMEA_ParseLED>},
    {nmADC, parseInto<TNMEA_ADC, NMEA_ParseADC>},
    {nmUBX_MON_HW, parseInto<TNMEA_UBX_MON_HW, NMEA_ParseUBX_MON_HW>},
    {nmWIFIST, parseInto<TNMEA_WiFi_ST, NMEA_ParseWIFIST>},
    {nmWIFIAP, parseInto<TNMEA_WiFi_AP, NMEA_ParseWIFIAP>},
    {nmWIFISCAN, parseWifiScan},
    {nmSSD, parseInto<TNMEA_SSD, NMEA_ParseSSD>},
    {nmVSD, parseInto<TNMEA_VSD, NMEA_ParseVSD>},
    {nmVER, parseInto<TNMEA_VER, NMEA_ParseVER>},
    {nmRMC, parseInto<TNMEA_RMC, NMEA_ParseRMC>},
    {nmGGA, parseInto<TNMEA_GGA, NMEA_ParseGGA>},
    {nmGSA, parseInto<TNMEA_GSA, NMEA_ParseGSA>},
    {nmGSV, parseInto<TNMEA_GSV, NMEA_ParseGSV>},
    {nmALR, parseInto<TNMEA_ALR, NMEA_ParseALR>},
    {nmTXT, parseInto<TNMEA_TXT, NMEA_ParseTXT>},
};

// Built during constant evaluation; if a type appeared in two rows, the later row would win.
constexpr std::array<ParseFn, NMEA_TypCount> makeParserIndex() {
    std::array<ParseFn, NMEA_TypCount> index{};
    for (const ParserRow& row : kParsers)
        index[row.typ] = row.parse;
    return index;
}

constexpr std::array<ParseFn, NMEA_TypCount> kParserIndex = makeParserIndex();

} // namespace

bool NMEA_HasParser(TNMEA_Typ typ) {
    // The unsigned conversion also makes any negative value fail the range test.
    return unsigned(typ) < kParserIndex.size() && kParserIndex[typ] != nullptr;
}

bool NMEA_Parse(TNMEA_Typ typ, const NmeaFields& fields, TNMEA_Record& record) {
    // Cleared first, so a type without a parser also leaves the record empty.
    record = std::monostate{};
    if (!NMEA_HasParser(typ)) return false;
    if (kParserIndex[typ](fields, record)) return true;
    // The parser may have filled part of the record before failing; this discards it.
    record = std::monostate{};
    return false;
}
