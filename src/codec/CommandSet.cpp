/*
 * Turns the transponder's request items and settings record into NMEA sentence bodies, and checks
 * user text before it goes on the wire. A table indexed by item gives each item an optional
 * request body, an optional setting prefix and a function that writes the setting's values.
 * SettingBody feeds the values through BodyBuilder, which joins them with commas after the prefix
 * and keeps the first refusal from CheckFieldText. KoraCmd adds fixed debug and test bodies and
 * wraps first-generation module commands with their hex length. NinaDiscoveryProbe turns the
 * station request into a complete sentence with checksum and line end.
 */
#include "codec/CommandSet.h"

#include "codec/NmeaSentence.h"

#include <QCoreApplication>

#include <array>
#include <cstddef>

// ---------------------------------------------------------------------------------------------
// Checking texts of the settings record

QString CheckFieldText(QStringView label, QStringView value, TFieldKind kind) {
    // Every reason starts with the field's label, so the user can see which field is at fault.
    const auto refuse = [label](QString what) {
        return QCoreApplication::translate("CommandSet", "The %1 must not contain %2.")
            .arg(label, what);
    };
    const auto character = [](char32_t c) {
        return QCoreApplication::translate("CommandSet", "the character '%1'")
            .arg(QString::fromUcs4(&c, 1));
    };
    // The checks run on code points, so a character outside the BMP is seen as one character above
    // 0xFF, not as two surrogates.
    for (char32_t c : value.toUcs4()) {
        // Line breaks get their own message, ahead of the general control-character check.
        if (c == U'\r' || c == U'\n')
            return refuse(QCoreApplication::translate("CommandSet", "a line break"));
        // Covers C0 controls, DEL and the C1 range 0x80 to 0x9F.
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            return refuse(QCoreApplication::translate("CommandSet", "control characters"));
        // Anything above Latin-1 is refused, since the body is sent as 8-bit text.
        if (c > 0xFF)
            return QCoreApplication::translate(
                       "CommandSet", "The %1 must not contain %2: it cannot be sent as 8-bit text.")
                .arg(label, character(c));
        bool reserved = c == U'$' || c == U'!' || c == U'*';
        switch (kind) {
        case TFieldKind::Plain:
            reserved = reserved || c == U',' || c == U'\\' || c == U'^' || c == U'~';
            break;
        case TFieldKind::Quoted:
            reserved = reserved || c == U'"';
            break;
        case TFieldKind::Tail:
            break;
        }
        if (reserved) return refuse(character(c));
    }
    // An empty result means the text is accepted, and an empty value is always accepted.
    return {};
}

// ---------------------------------------------------------------------------------------------
// Wire codes

int GpsSentenceCode(TKORA_GPS_Sentences sentences) {
    // Indexed by the record's order: gpsAll, gpsRMC, gpsNorm, gpsNone.
    constexpr std::array<int, 4> Codes = {3, 1, 2, 0};
    // Any index outside the four entries falls back to code 0.
    const auto i = std::size_t(sentences);
    return i < Codes.size() ? Codes[i] : 0;
}

int BaudCode(TKORA_BAUDRATE baud) {
    const int code = int(baud);
    // Codes above baud115200's value go out as baud38400's value; lower codes pass unchanged.
    return code <= int(TKORA_BAUDRATE::baud115200) ? code : int(TKORA_BAUDRATE::baud38400);
}

namespace {

// ---------------------------------------------------------------------------------------------
// Building a body: the prefix, then the values joined by commas. The first refused text wins.

class BodyBuilder {
public:
    // The first value is added without a comma, so each table prefix ends in its own separator.
    // For example, "PQMR,SET,CPA," plus 5, 10 and true gives "PQMR,SET,CPA,5,10,1".
    explicit BodyBuilder(QStringView prefix) : m_body(prefix.toString()) {}

    BodyBuilder& fixed(QStringView value) {
        append(value);
        return *this;
    }
    BodyBuilder& number(qint64 value) {
        append(QString::number(value));
        return *this;
    }
    BodyBuilder& flag(bool on) { return fixed(on ? u"1" : u"0"); }
    BodyBuilder& baud(TKORA_BAUDRATE rate) { return number(BaudCode(rate)); }
    BodyBuilder& gps(TKORA_GPS_Sentences sentences) { return number(GpsSentenceCode(sentences)); }
    /// `label` names the field in the reason of a refusal: a text marked for translation.
    BodyBuilder& text(const char* label, const QString& value) {
        // The text is appended even when refused, so a refusal never shifts later fields, and
        // result() then reports only the error.
        check(label, value, TFieldKind::Plain);
        return fixed(value);
    }
    // The quotes are added around the value after the check, which refuses any quote inside it.
    BodyBuilder& quoted(const char* label, const QString& value) {
        check(label, value, TFieldKind::Quoted);
        append(u'"' + value + u'"');
        return *this;
    }

    TBodyResult result() const {
        // A body with a refusal never escapes: the caller gets either the whole body or the
        // reason.
        return m_error.isEmpty() ? TBodyResult::Body(m_body) : TBodyResult::Refused(m_error);
    }

private:
    void append(QStringView value) {
        if (!m_first) m_body += u',';
        m_first = false;
        m_body += value;
    }
    void check(const char* label, QStringView value, TFieldKind kind) {
        // Only the first refusal is kept. The label is translated under "CommandSet", the same
        // context the QT_TRANSLATE_NOOP labels are marked in.
        if (m_error.isEmpty())
            m_error = CheckFieldText(QCoreApplication::translate("CommandSet", label), value, kind);
    }

    QString m_body;
    QString m_error;
    bool m_first = true;
};

using S = TKORA_Setting;
using B = BodyBuilder;

// The values of each setting body, in wire order.

void SsdValues(B& b, const S& s) {
    b.text(QT_TRANSLATE_NOOP("CommandSet", "call sign"), s.CallSign);
    b.text(QT_TRANSLATE_NOOP("CommandSet", "ship name"), s.ShipsName);
    b.text(QT_TRANSLATE_NOOP("CommandSet", "antenna distance A"), s.Dimension.A);
    b.text(QT_TRANSLATE_NOOP("CommandSet", "antenna distance B"), s.Dimension.B);
    b.text(QT_TRANSLATE_NOOP("CommandSet", "antenna distance C"), s.Dimension.C);
    b.text(QT_TRANSLATE_NOOP("CommandSet", "antenna distance D"), s.Dimension.D);
    // Two fixed fields always follow the four antenna distances.
    b.fixed(u"0").fixed(u"AI"); // data terminal flag, source identifier
}

// The ship type is followed by eight empty fields, which adds eight more commas, for example
// "AIVSD,70,,,,,,,,".
void VsdValues(B& b, const S& s) {
    b.number(s.ShipTypItem);
    for (int i = 0; i < 8; ++i)
        b.fixed(u"");
}

void MmsiValues(B& b, const S& s) {
    b.text("MMSI", s.MMSI);
}

void GpsValues(B& b, const S& s) {
    const TKORA_GPS_OUTPUT& g = s.GPS_Output;
    b.fixed(u"0"); // GPS source
    // The wire order of the outputs differs from their field names: NMEA 1, NMEA 3, USB, NMEA 2,
    // then Wi-Fi, LAN and N2K.
    b.gps(g.toNMEA_1).gps(g.toNMEA_3).gps(g.toUSB).gps(g.toNMEA_2);
    b.gps(g.toWiFi).gps(g.toLAN).gps(g.toN2K);
}

void CpaValues(B& b, const S& s) {
    b.number(s.CPA).number(s.TCPA).flag(s.CPA_en);
}

void AnchorValues(B& b, const S& s) {
    b.number(s.AnchorRadius).flag(s.AnchorAlarm_en);
}

// Baud code and flags NMEA 1, NMEA 2, NMEA 3, USB, Wi-Fi, LAN.
void PortValues(B& b, const TKORA_OUTPUT& o) {
    // This order differs from GpsValues: here NMEA 2 comes before NMEA 3.
    b.baud(o.baudRate).flag(o.toNMEA_1).flag(o.toNMEA_2).flag(o.toNMEA_3);
    b.flag(o.toUSB).flag(o.toWiFi).flag(o.toLAN);
}
void Nmea1Values(B& b, const S& s) {
    PortValues(b, s.NMEA1_Output);
}
void Nmea2Values(B& b, const S& s) {
    PortValues(b, s.NMEA2_Output);
}
void MuxValues(B& b, const S& s) {
    PortValues(b, s.NMEA3_Output);
}

void UsbValues(B& b, const S& s) {
    const TKORA_OUTPUT& o = s.USB_Output;
    // Same flags as PortValues without the baud code and without the USB flag.
    b.flag(o.toNMEA_1).flag(o.toNMEA_2).flag(o.toNMEA_3).flag(o.toWiFi).flag(o.toLAN);
}

void WifiValues(B& b, const S& s) {
    const TKORA_OUTPUT& o = s.WIFI_Output;
    b.baud(o.baudRate).flag(o.toNMEA_1).flag(o.toNMEA_2).flag(o.toNMEA_3);
    // Like PortValues without the Wi-Fi flag.
    b.flag(o.toUSB).flag(o.toLAN);
}

void AisValues(B& b, const S& s) {
    const TKORA_OUTPUT& o = s.AIS_Output;
    b.flag(o.toNMEA_1).flag(o.toNMEA_2).flag(o.toNMEA_3).flag(o.toUSB);
    b.flag(o.toWiFi).flag(o.toN2K).flag(o.toLAN);
}

// The flag is inverted on the wire: "0" means alarm sentences on.
void AlmValues(B& b, const S& s) {
    b.flag(!s.ALR_Sentence_en);
}

// A limit held as -1 (no limit) goes out as 65535.
qint64 FilterLimit(std::int32_t limit) {
    // Any negative limit, not only -1, goes out as 65535.
    return limit < 0 ? 65535 : limit;
}
void NdfiltValues(B& b, const S& s) {
    const TKORA_DFILT& f = s.DistFilter;
    b.number(FilterLimit(f.DistFlt1_Limit)).number(FilterLimit(f.DistFlt2_Limit));
    // Both filter outputs travel as one number: output 1 adds 1 and output 2 adds 2, so both
    // enabled gives 3.
    b.number((f.DistFltOut1_en ? 1 : 0) + (f.DistFltOut2_en ? 2 : 0));
}

void SdValues(B& b, const S& s) {
    // Any status other than sdDrive goes out as LOG.
    b.fixed(s.SD_Status == TKORA_SD_Status::sdDrive ? u"MSD" : u"LOG");
}
void LogValues(B& b, const S& s) {
    b.flag(s.Logging_On);
}
void SilValues(B& b, const S& s) {
    b.flag(s.RxOnly_SW);
}
void SaisValues(B& b, const S& s) {
    b.flag(s.SAIS_en);
}

void WifiStValues(B& b, const S& s) {
    // Together with the prefix's ",," this gives PQMR,SET,NINA-ST,,"ssid","password".
    b.quoted(QT_TRANSLATE_NOOP("CommandSet", "Wi-Fi network name"), s.WiFi_ST.sSSID);
    b.quoted(QT_TRANSLATE_NOOP("CommandSet", "Wi-Fi password"), s.WiFi_ST.sPW);
}
void WifiApValues(B& b, const S& s) {
    // Only the password travels; the prefix leaves the fields before it empty.
    b.quoted(QT_TRANSLATE_NOOP("CommandSet", "access point password"), s.WiFi_AP.sPW);
}
void MiotValues(B& b, const S& s) {
    b.flag(s.MIOT_en);
}

// ---------------------------------------------------------------------------------------------
// The command table: one row per item, in item order. A setting without values is its prefix
// alone; VSWR and LED send their request in place of a setting.

using SettingValues = void (*)(B&, const S&);

// One row of the table. The setting prefix, with the values function run on it, gives the whole
// setting body.
struct CommandRow {
    TScanReq item;
    const char16_t* request; // nullptr: the item has no request
    const char16_t* setting; // prefix of the setting body; nullptr: the item has no setting
    SettingValues values;    // nullptr: the prefix is the whole setting body
};

using R = TScanReq;

// The rows must stay in item order. The static_assert below fails the build otherwise, because
// RowOf indexes the table directly by the item's value.
constexpr std::array<CommandRow, ScanReqCount> CommandTable = {{
    {R::START, nullptr, nullptr, nullptr},
    {R::REQ_SSD, u"AIAIQ,SSD", u"AISSD,", SsdValues},
    {R::REQ_VSD, u"AIAIQ,VSD", u"AIVSD,", VsdValues},
    {R::REQ_MMSI, u"PQMR,GET,MMSI", u"PQMR,SET,MMSI,", MmsiValues},
    {R::REQ_VER, u"AIAIQ,VER", nullptr, nullptr},
    {R::REQ_GPS, u"PQMR,GET,GPSCONF", u"PQMR,SET,GPSCONF,", GpsValues},
    {R::REQ_CPA, u"PQMR,GET,CPA", u"PQMR,SET,CPA,", CpaValues},
    {R::REQ_PRODDATE, u"PQMR,GET,PRODDATE", nullptr, nullptr},
    {R::REQ_ANCHOR, u"PQMR,GET,ANCHOR", u"PQMR,SET,ANCHOR,", AnchorValues},
    {R::REQ_HOOK, u"PQMR,GET,HOOK", nullptr, nullptr},
    {R::REQ_NMEA1, u"PQMR,GET,NMEA1", u"PQMR,SET,NMEA1,", Nmea1Values},
    {R::REQ_NMEA2, u"PQMR,GET,NMEA2", u"PQMR,SET,NMEA2,", Nmea2Values},
    {R::REQ_MUX, u"PQMR,GET,MUX", u"PQMR,SET,MUX,", MuxValues},
    {R::REQ_USB, u"PQMR,GET,USB", u"PQMR,SET,USB,", UsbValues},
    {R::REQ_WIFI, u"PQMR,GET,WIFI_CONF", u"PQMR,SET,WIFI_CONF,", WifiValues},
    {R::REQ_AIS, u"PQMR,GET,AIS_CONF", u"PQMR,SET,AIS_CONF,", AisValues},
    {R::REQ_ALM, u"PQMR,GET,ALM", u"PQMR,SET,ALM,", AlmValues},
    {R::REQ_VSWR, u"PQMR,GET,VSWR", u"PQMR,GET,VSWR", nullptr},
    {R::REQ_NDFILT, u"PQMR,GET,NDFILT", u"PQMR,SET,NDFILT,", NdfiltValues},
    {R::REQ_SD, u"PQMR,GET,SD", u"PQMR,SET,SD,", SdValues},
    {R::REQ_LOG, u"PQMR,GET,LOG", u"PQMR,SET,LOG,", LogValues},
    {R::REQ_LED, u"PQMR,GET,LED", u"PQMR,GET,LED", nullptr},
    {R::REQ_SIL, u"PQMR,GET,SM", u"PQMR,SET,SM,", SilValues},
    {R::REQ_SAIS, u"PQMR,GET,SAIS,", u"PQMR,SET,SAIS,", SaisValues},
    {R::REQ_VERM, u"PQMR,GET,VER-M", nullptr, nullptr},
    {R::REQ_WIFISCAN, u"PQMR,GET,WIFI-SCAN", nullptr, nullptr},
    {R::REQ_WIFIST, u"PQMR,GET,NINA-ST", u"PQMR,SET,NINA-ST,,", WifiStValues},
    {R::REQ_WIFIAP, u"PQMR,GET,NINA-AP", u"PQMR,SET,NINA-AP,,,", WifiApValues},
    {R::REQ_MIOT, u"PQMR,GET,MIOT", u"PQMR,SET,MIOT,", MiotValues},
    {R::REQ_REBOOT, nullptr, u"PQMR,SET,REBOOT", nullptr},
    {R::REQ_FACTORY, nullptr, u"PQMR,SET,FACTORY,1", nullptr},
    {R::REQ_SAVE, nullptr, u"PQMR,SET,SAVE", nullptr},
    {R::REQ_MQTTCONF, nullptr, u"PQMR,SET,MQTT-CONFIG", nullptr},
    {R::REQ_MQTTRESTART, nullptr, u"PQMR,SET,RESTART", nullptr},
    {R::REQ_KORASPATH_BEGIN, nullptr, u"PQMR,SET,KORAS-PATH,BEGIN", nullptr},
    {R::REQ_KORASPATH_END, nullptr, u"PQMR,SET,KORAS-PATH,END", nullptr},
    {R::REQ_KORASCONF_BEGIN, nullptr, u"PQMR,SET,KORAS-CONF,BEGIN", nullptr},
    {R::REQ_KORASCONF_END, nullptr, u"PQMR,SET,KORAS-CONF,END", nullptr},
    {R::NONE, nullptr, nullptr, nullptr},
}};

constexpr bool TableInItemOrder() {
    for (std::size_t i = 0; i < CommandTable.size(); ++i)
        if (std::size_t(CommandTable[i].item) != i) return false;
    return true;
}
static_assert(TableInItemOrder(), "one command row per item, in item order");

// An item value outside the table gives nullptr, so callers never index past its end.
const CommandRow* RowOf(TScanReq item) {
    const auto i = std::size_t(item);
    return i < CommandTable.size() ? &CommandTable[i] : nullptr;
}

QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

} // namespace

// ---------------------------------------------------------------------------------------------

bool HasRequest(TScanReq item) {
    const CommandRow* row = RowOf(item);
    // Items without a request, such as REBOOT or START, answer false.
    return row && row->request;
}

QString RequestBody(TScanReq item) {
    return HasRequest(item) ? Text(RowOf(item)->request) : QString();
}

bool HasSetting(TScanReq item) {
    const CommandRow* row = RowOf(item);
    return row && row->setting;
}

// Items with no setting are refused, and the reason names the item through enumName. VSWR and LED
// pass, because their setting is their request body.
TBodyResult SettingBody(TScanReq item, const TKORA_Setting& setting) {
    if (!HasSetting(item))
        return TBodyResult::Refused(
            QCoreApplication::translate("CommandSet", "The item %1 has no setting sentence.")
                .arg(QLatin1StringView(enumName(item).data(), qsizetype(enumName(item).size()))));
    const CommandRow& row = *RowOf(item);
    BodyBuilder builder(Text(row.setting));
    // A null values function leaves the prefix as the whole body.
    if (row.values) row.values(builder, setting);
    return builder.result();
}

// ---------------------------------------------------------------------------------------------

namespace KoraCmd {

namespace {
QString Switch(QStringView prefix, bool on) {
    // Appends '1' or '0' directly to the prefix, which already ends in a comma.
    return prefix.toString() + QChar(on ? u'1' : u'0');
}
} // namespace

QString DebugAdc(bool on) {
    return Switch(u"PQMR,DEBUG,ADC,", on);
}
QString DebugLed(bool on) {
    return Switch(u"PQMR,DEBUG,LED,", on);
}
QString DebugSd(bool on) {
    return Switch(u"PQMR,DEBUG,SD,", on);
}
QString DebugSwitchOff() {
    return QStringLiteral("PQMR,DEBUG,SWITCH,0");
}
QString GpsConfAllButLan() {
    return QStringLiteral("PQMR,SET,GPSCONF,0,3,3,3,3,3,0,3");
}
QString Reset() {
    return QStringLiteral("PQMR,SET,RESET");
}
QString SdFormat() {
    return QStringLiteral("PQMR,SET,SD,FORMAT");
}
QString TestSigOn() {
    return QStringLiteral("PQMR,TEST,SIG,5,0060");
}
QString TestSigOff() {
    return QStringLiteral("PQMR,TEST,SIG,0,");
}
// Turns the module's NMEA output on or off. The reset script places this switch first and last.
QString WifiNmea(bool on) {
    return Switch(u"PQMR,SET,WIFI_NMEA,", on);
}

TBodyResult WifiCmd(const QString& command) {
    // Tail kind: the command is the last field, so commas and quotes are allowed and only $, !, *
    // and control or non-Latin-1 characters are refused.
    if (QString error =
            CheckFieldText(QCoreApplication::translate("CommandSet", "Wi-Fi module command"),
                           command, TFieldKind::Tail);
        !error.isEmpty())
        return TBodyResult::Refused(error);
    // The limit matches the two-digit hex length field.
    if (command.size() > 0xFF)
        return TBodyResult::Refused(QCoreApplication::translate(
            "CommandSet", "The Wi-Fi module command must not be longer than 255 characters."));
    // The two escape strings are marked with 0 instead of 1 in the second field.
    const bool escape = command == u"+++" || command == u"++++++++++++";
    // The length is two upper-case hex digits. "+++" gives "03", so the body is
    // "PQMR,SET,WIFI_CMD,03,0,+++". "at+default" gives "0A" with flag 1, and 255 characters give
    // "FF".
    const QString length = QString::number(command.size(), 16).toUpper().rightJustified(2, u'0');
    return TBodyResult::Body(QStringLiteral("PQMR,SET,WIFI_CMD,") + length + u',' +
                             (escape ? u'0' : u'1') + u',' + command);
}

} // namespace KoraCmd

QByteArray NinaDiscoveryProbe() {
    // The station request body, converted to Latin-1, which its fixed ASCII text fits.
    const QByteArray body = RequestBody(TScanReq::REQ_WIFIST).toLatin1();
    // The checksum helper's result is followed by CR LF, which makes a complete line ready to
    // write as it is.
    return NMEA_AddChecksum(std::string_view(body.constData(), std::size_t(body.size()))) + "\r\n";
}
