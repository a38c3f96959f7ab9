/*
 * Guesses a line's type from text at fixed character positions, counted from 1, without splitting
 * fields or checking the checksum.
 */
#include "codec/NmeaQuickEval.h"

namespace {

// Characters `from` (counting from 1) onwards equal `text`.
bool at(std::string_view line, std::size_t from, std::string_view text) {
    // Positions are 1-based; the size test runs first, so a line ending early gives false rather
    // than a bad substr.
    return line.size() >= from - 1 + text.size() && line.substr(from - 1, text.size()) == text;
}

} // namespace

bool TNMEA2_QuickEval::Check(std::string_view InputStr) {
    const std::string_view line = InputStr;
    if (line.size() >= 7 && line[0] == '!' && at(line, 1, "!AIVDO")) {
        // !AIVDO,1,1,,A,...: character 13 is the channel; a ',' there means there is none.
        const bool channel = !(line.size() >= 13 && line[12] == ',');
        m_typ = channel ? nmVDO : nmNONE_NMEA;
        return channel;
    }
    if (line.size() >= 7 && line[0] == '!' && at(line, 1, "!AIVDM")) {
        // Character 8 is the part count of "!AIVDM,1,..."; "1" means a single-sentence message,
        // anything else a multi-part one.
        m_typ = at(line, 8, "1") ? nmVDM_S : nmVDM_M;
        return true;
    }
    if (line.size() >= 17 && line[0] == '$' && at(line, 4, "RMC")) {
        m_typ = nmRMC;
        return true;
    }
    // Lines under 14 characters and AIS lines not caught above return here without touching m_typ.
    if (line.size() < 14 || line[0] == '!') return false;

    struct Probe {
        std::size_t from;
        std::string_view text;
        TNMEA_Typ typ;
    };
    // The first match wins; LED and ADC sit at character 11, as in "$PQMR,RES,LED".
    static constexpr Probe kProbes[] = {
        {11, "LED", nmLED},
        {4, "TXT", nmTXT},
        {4, "ALR", nmALR},
        {11, "ADC", nmADC},
    };
    for (const auto& probe : kProbes) {
        if (at(line, probe.from, probe.text)) {
            m_typ = probe.typ;
            return true;
        }
    }
    m_typ = nmNONE_NMEA;
    return false;
}
