/*
 * Checks one AIS line and hands its fragment to the shared multi-sentence list.
 */
#include "codec/NmeaMultiEval.h"

#include "codec/NmeaNumber.h"
#include "codec/NmeaSentence.h"

bool TNMEA2_MultiEval::VDM_MultiSentence(std::string_view InputStr) {
    // !AIVDM,<total>,<no>,<id>,<channel>,<payload>,<fill bits>*hh
    NmeaFields fields;
    // A wrong checksum makes the type nmNONE_NMEA; field 5, the payload, must exist.
    if (NMEA_Classify(InputStr, fields) != nmVDM || !fields.has(5)) return false;
    const auto total = NMEA_ToInt(fields[1]);
    const auto no = NMEA_ToInt(fields[2]);
    const auto id = NMEA_ToInt(fields[3]);
    // An empty or non-numeric total, part number or id ends here.
    if (!total || !no || !id) return false;
    return m_list.addPart(*id, *no, *total, NMEA_Text(fields[4]), NMEA_Text(fields[5]), m_payload);
}
