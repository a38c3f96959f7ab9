#pragma once

#include "codec/NmeaAnswers.h"
#include "codec/NmeaFields.h"
#include "codec/NmeaStandard.h"
#include "codec/NmeaTyp.h"

#include <variant>

/// The record one parsed sentence fills: a device answer or a standard sentence.
using TNMEA_Record =
    std::variant<std::monostate, TNMEA_MMSI, TNMEA_ANCHOR, TNMEA_CPA, TNMEA_GPS_OUTPUT,
                 TNMEA_OUTPUT, TNMEA_ALRM_OUTPUT, TNMEA_DFILT, TNMEA_SILENT, TNMEA_SAIS,
                 TNMEA_SD_CARD, TNMEA_LOGGING, TNMEA_MIOT, TNMEA_VERM, TNMEA_PRODDATE, TNMEA_LED,
                 TNMEA_ADC, TNMEA_UBX_MON_HW, TNMEA_WiFi_ST, TNMEA_WiFi_AP, TNMEA_WiFi_SCANList,
                 TNMEA_SSD, TNMEA_VSD, TNMEA_VER, TNMEA_RMC, TNMEA_GGA, TNMEA_GSA, TNMEA_GSV,
                 TNMEA_ALR, TNMEA_TXT>;

/// Whether a parser exists for sentences of this type.
bool NMEA_HasParser(TNMEA_Typ typ);

/// Parses `fields` with the parser of `typ` into a freshly initialised record. Returns false
/// (and leaves `record` empty) when the type has no parser or the parse fails.
bool NMEA_Parse(TNMEA_Typ typ, const NmeaFields& fields, TNMEA_Record& record);
