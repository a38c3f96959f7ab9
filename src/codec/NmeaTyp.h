#pragma once

#include <cstdint>
#include <string_view>

/// Sentence type found by NMEA_Classify and TNMEA2_QuickEval::Check, in declaration order.
enum TNMEA_Typ : std::uint8_t {
    nmVDM,
    nmVDM_S,
    nmVDM_M,
    nmVDO,
    nmRMC,
    nmGGA,
    nmGLL,
    nmGSV,
    nmZDA,
    nmSSD,
    nmVSD,
    nmMMSI,
    nmANCHOR,
    nmVER,
    nmPRODDATE,
    nmNMEA1,
    nmNMEA2,
    nmMUX,
    nmUSB,
    nmWIFI_CONF,
    nmAIS_CONF,
    nmALM,
    nmVSWR,
    nmALR,
    nmTXT,
    nmNDFILT,
    nmCPA,
    nmGPSCONF,
    nmGSA,
    nmADC,
    nmLED,
    nmSD,
    nmLOG,
    nmSIL,
    nmSAIS,
    nmWIFISCAN,
    nmWIFIST,
    nmWIFIAP,
    nmMIOT,
    nmVERM,
    nmUBX_MON_HW,
    nmNONE_NMEA,
};

inline constexpr int NMEA_TypCount = int(nmNONE_NMEA) + 1;

/// The enumerator's own name ("nmRMC"), for logs and the command-line tools.
std::string_view enumName(TNMEA_Typ typ);
