// Arbitrary bytes through the whole sentence codec: classification, quick routing, every
// parser on the field list whatever the type, the Wi-Fi scan accumulator, the reassembly and
// the tag block cut off a recorded line.
#include "codec/NmeaAnswerParsers.h"
#include "codec/NmeaMultiEval.h"
#include "codec/NmeaQuickEval.h"
#include "codec/NmeaSentence.h"
#include "codec/NmeaStandardParsers.h"
#include "codec/NmeaWifiScan.h"
#include "codec/TagBlock.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

template <class Record>
void parse(bool (*parser)(const NmeaFields&, Record&), const NmeaFields& f) {
    Record record{};
    parser(f, record);
}

void parseAll(const NmeaFields& f) {
    parse(NMEA_ParseMMSI, f);
    parse(NMEA_ParseANCHOR, f);
    parse(NMEA_ParseCPA, f);
    parse(NMEA_ParseGPSCONF, f);
    parse(NMEA_ParseNMEA1, f);
    parse(NMEA_ParseNMEA2, f);
    parse(NMEA_ParseMUX, f);
    parse(NMEA_ParseUSB, f);
    parse(NMEA_ParseWIFI_CONF, f);
    parse(NMEA_ParseAIS_CONF, f);
    parse(NMEA_ParseALM, f);
    parse(NMEA_ParseNDFILT, f);
    parse(NMEA_ParseSIL, f);
    parse(NMEA_ParseSAIS, f);
    parse(NMEA_ParseSD, f);
    parse(NMEA_ParseLOG, f);
    parse(NMEA_ParseMIOT, f);
    parse(NMEA_ParseVERM, f);
    parse(NMEA_ParsePRODDATE, f);
    parse(NMEA_ParseLED, f);
    parse(NMEA_ParseADC, f);
    parse(NMEA_ParseUBX_MON_HW, f);
    parse(NMEA_ParseWIFIST, f);
    parse(NMEA_ParseWIFIAP, f);
    parse(NMEA_ParseSSD, f);
    parse(NMEA_ParseVSD, f);
    parse(NMEA_ParseVER, f);
    parse(NMEA_ParseRMC, f);
    parse(NMEA_ParseGGA, f);
    parse(NMEA_ParseGSA, f);
    parse(NMEA_ParseGSV, f);
    parse(NMEA_ParseALR, f);
    parse(NMEA_ParseTXT, f);
    TNMEA_WiFi_SCANList scan;
    NMEA_ParseWIFISCAN(f, scan);
    std::int32_t value = 0;
    QString text;
    NMEA_ParseLat(f[1], f[2], value, text);
    NMEA_ParseLon(f[3], f[4], value, text);
    NMEA_ParseCOG(f[5], value, text);
    NMEA_ParseSOG(f[6], value, text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The input may hold several lines; each goes through on its own, as from a link.
    std::size_t start = 0;
    while (start <= input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        const std::string_view line = input.substr(start, end - start);
        NmeaFields fields;
        NMEA_Classify(line, fields);
        parseAll(fields);
        TNMEA2_QuickEval quick;
        quick.Check(line);
        NMEA_ChecksumOK(line);
        TNMEA2_MultiEval eval;
        if (eval.VDM_MultiSentence(line) && eval.VDx_Payload().isEmpty())
            __builtin_trap(); // a completed message always has parts
        NMEA_AddChecksum(line);
        // A recording's tag block: the sentence is what follows it, the line itself without one.
        const TTagBlockLine tagged = TagBlock_Split(line);
        if (tagged.sentence.size() > line.size() ||
            line.substr(line.size() - tagged.sentence.size()) != tagged.sentence ||
            (!tagged.hasBlock && tagged.sentence.size() != line.size()) ||
            (tagged.hasBlock && tagged.fields.size() + 2 > line.size()))
            __builtin_trap();
        start = end + 1;
    }
    return 0;
}
