/*
 * Turns one "!AIVDO" line into a TOwnReport. The fixed head and tail are cut off, the payload's
 * message type picks the decoder, and the channel letter is taken from the head. A short line, a
 * bad checksum, an unlisted type or a failed decode gives the default report with type 0.
 */
#include "app/OwnReport.h"

#include "ais/AisCodec.h"
#include "codec/NmeaSentence.h"

TOwnReport DecodeOwnReport(std::string_view line) {
    TOwnReport report;
    // "!AIVDO,1,1,,A," + payload + ",0*hh": the payload runs from the 15th character to the
    // 6th from the end.
    constexpr std::size_t head = 14, tail = 5;
    // 20 characters or fewer would leave under two payload characters between the 14-character
    // head and the 5-character tail.
    if (line.size() <= 20 || !NMEA_ChecksumOK(line)) return report;
    const std::string_view payload = line.substr(head, line.size() - head - tail);
    // The record reaches the variant only when its decoder returns true.
    const auto decode = [&](auto record, auto decoder) {
        if (decoder(payload, record)) report.msg = std::move(record);
    };
    const int type = AIS_GetMsgType(payload);
    switch (type) {
    case 18:
        decode(TAIS_Msg18{}, AIS_DecodeMsg18);
        break;
    case 240:
        decode(TAIS_Msg24A{}, AIS_DecodeMsg24A);
        break;
    case 241:
        decode(TAIS_Msg24B{}, AIS_DecodeMsg24B);
        break;
    case 27:
        decode(TAIS_Msg27{}, AIS_DecodeMsg27);
        break;
    default:
        return report;
    }
    if (std::holds_alternative<std::monostate>(report.msg)) return report;
    report.type = type;
    // In "!AIVDO,1,1,,A," the channel letter sits at index 12.
    report.channel = QChar::fromLatin1(line[12]);
    return report;
}
