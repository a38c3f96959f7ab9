// AIS payload decoding on arbitrary bytes: the message typing, the summary and every per-message
// decoder, whatever type the payload claims, plus the degree text parser. Checks that refused
// payloads leave cleared records and that decoded positions are in range or "not available".

#include "ais/AisCodec.h"
#include "ais/AisFormat.h"
#include "ais/AisMessages.h"
#include "codec/NavUnits.h"

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

bool lonOk(std::int32_t v) {
    return v == AIS_NA_LON || (v >= -108000000 && v <= 108000000);
}
bool latOk(std::int32_t v) {
    return v == AIS_NA_LAT || (v >= -54000000 && v <= 54000000);
}

template <class Rec, class Decode> Rec decodeChecked(std::string_view p, Decode decode) {
    Rec rec;
    if (!decode(p, rec)) check(rec == Rec{});
    return rec;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view payload(reinterpret_cast<const char*>(data), size);

    const int type = AIS_GetMsgType(payload);
    check(type >= 0 && (type <= 63 || type == 240 || type == 241));

    TAIS_ShipMsg msg;
    AIS_Decode(payload, msg);
    if (msg.iMsgID == 0) check(msg == TAIS_ShipMsg{});
    check(lonOk(msg.iLon) && latOk(msg.iLat));

    const auto m1 = decodeChecked<TAIS_Msg1>(payload, AIS_DecodeMsg1);
    check(lonOk(m1.iLon) && latOk(m1.iLat) && m1.iSOG <= AIS_NA_SOG && m1.iCOG <= AIS_NA_COG);
    decodeChecked<TAIS_Msg5>(payload, AIS_DecodeMsg5);
    const auto m12 = decodeChecked<TAIS_Msg12>(payload, AIS_DecodeMsg12);
    check(m12.sSRM_Text.isEmpty() || m12.sSRM_Text.size() == 16);
    check(m12.iDestMMSI >= 0 && m12.iDestMMSI < (1 << 30));
    const auto m14 = decodeChecked<TAIS_Msg14>(payload, AIS_DecodeMsg14);
    check(m14.sSRM_Text.isEmpty() || m14.sSRM_Text.size() == 16);
    const auto m18 = decodeChecked<TAIS_Msg18>(payload, AIS_DecodeMsg18);
    check(lonOk(m18.iLon) && latOk(m18.iLat) && m18.iTH <= AIS_NA_TH);
    decodeChecked<TAIS_Msg24A>(payload, AIS_DecodeMsg24A);
    decodeChecked<TAIS_Msg24B>(payload, AIS_DecodeMsg24B);
    const auto m27 = decodeChecked<TAIS_Msg27>(payload, AIS_DecodeMsg27);
    check(lonOk(m27.iLon) && latOk(m27.iLat));

    // The same bytes as a degree text.
    const QString text = QString::fromLatin1(payload.data(), static_cast<qsizetype>(size));
    AIS_LatText(text);
    AIS_LonText(text);
    return 0;
}
