#include "RecordJson.h"

#include "codec/NmeaAnswerParsers.h"
#include "codec/NmeaStandardParsers.h"
#include "codec/NmeaWifiScan.h"

#include <array>

namespace {

using RecordWriter = void (*)(const NmeaFields&, JsonWriter&);

template <class Record, bool (*Parse)(const NmeaFields&, Record&)>
void parsed(const NmeaFields& fields, JsonWriter& json) {
    Record record{};
    if (Parse(fields, record))
        json.field("record", record);
    else
        json.field("error", std::string_view("parse failed"));
}

bool parseScan(const NmeaFields& fields, TNMEA_WiFi_SCANList& out) {
    return NMEA_ParseWIFISCAN(fields, out);
}

struct Entry {
    TNMEA_Typ typ;
    RecordWriter writer;
};

// The parser of each sentence type; types not listed have none.
constexpr std::array<Entry, 34> kParsers = {{
    {nmRMC, parsed<TNMEA_RMC, NMEA_ParseRMC>},
    {nmGGA, parsed<TNMEA_GGA, NMEA_ParseGGA>},
    {nmGSV, parsed<TNMEA_GSV, NMEA_ParseGSV>},
    {nmGSA, parsed<TNMEA_GSA, NMEA_ParseGSA>},
    {nmALR, parsed<TNMEA_ALR, NMEA_ParseALR>},
    {nmTXT, parsed<TNMEA_TXT, NMEA_ParseTXT>},
    {nmSSD, parsed<TNMEA_SSD, NMEA_ParseSSD>},
    {nmVSD, parsed<TNMEA_VSD, NMEA_ParseVSD>},
    {nmVER, parsed<TNMEA_VER, NMEA_ParseVER>},
    {nmMMSI, parsed<TNMEA_MMSI, NMEA_ParseMMSI>},
    {nmANCHOR, parsed<TNMEA_ANCHOR, NMEA_ParseANCHOR>},
    {nmPRODDATE, parsed<TNMEA_PRODDATE, NMEA_ParsePRODDATE>},
    {nmNMEA1, parsed<TNMEA_OUTPUT, NMEA_ParseNMEA1>},
    {nmNMEA2, parsed<TNMEA_OUTPUT, NMEA_ParseNMEA2>},
    {nmMUX, parsed<TNMEA_OUTPUT, NMEA_ParseMUX>},
    {nmUSB, parsed<TNMEA_OUTPUT, NMEA_ParseUSB>},
    {nmWIFI_CONF, parsed<TNMEA_OUTPUT, NMEA_ParseWIFI_CONF>},
    {nmAIS_CONF, parsed<TNMEA_OUTPUT, NMEA_ParseAIS_CONF>},
    {nmALM, parsed<TNMEA_ALRM_OUTPUT, NMEA_ParseALM>},
    {nmNDFILT, parsed<TNMEA_DFILT, NMEA_ParseNDFILT>},
    {nmCPA, parsed<TNMEA_CPA, NMEA_ParseCPA>},
    {nmGPSCONF, parsed<TNMEA_GPS_OUTPUT, NMEA_ParseGPSCONF>},
    {nmADC, parsed<TNMEA_ADC, NMEA_ParseADC>},
    {nmLED, parsed<TNMEA_LED, NMEA_ParseLED>},
    {nmSD, parsed<TNMEA_SD_CARD, NMEA_ParseSD>},
    {nmLOG, parsed<TNMEA_LOGGING, NMEA_ParseLOG>},
    {nmSIL, parsed<TNMEA_SILENT, NMEA_ParseSIL>},
    {nmSAIS, parsed<TNMEA_SAIS, NMEA_ParseSAIS>},
    {nmWIFISCAN, parsed<TNMEA_WiFi_SCANList, parseScan>},
    {nmWIFIST, parsed<TNMEA_WiFi_ST, NMEA_ParseWIFIST>},
    {nmWIFIAP, parsed<TNMEA_WiFi_AP, NMEA_ParseWIFIAP>},
    {nmMIOT, parsed<TNMEA_MIOT, NMEA_ParseMIOT>},
    {nmVERM, parsed<TNMEA_VERM, NMEA_ParseVERM>},
    {nmUBX_MON_HW, parsed<TNMEA_UBX_MON_HW, NMEA_ParseUBX_MON_HW>},
}};

} // namespace

void writeRecord(const NmeaLine& line, JsonWriter& json) {
    for (const Entry& entry : kParsers) {
        if (entry.typ == line.typ) {
            entry.writer(line.fields, json);
            return;
        }
    }
}
