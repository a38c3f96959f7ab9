/*
 * Holds the table that links each configuration-file key to the item that programs it, to a reader
 * that builds a JSON value from what was reported, and to an applier that checks a JSON value and
 * writes it into a TKORA_Setting. Shared helpers convert and range-check booleans, integers,
 * texts, baud rates, port destination lists and GNSS sentence choices. SettingFromReport feeds
 * each reported field's reader into its applier. ConfigValuesEqual applies both values to fresh
 * records and compares the records. The remaining functions turn group names, field names and
 * values into translated display text.
 */
#include "app/config/ConfigFields.h"

#include "app/Controller.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace {

using V = QJsonValue;
using S = TKORA_Setting;
using C = TConfigSource;
using R = TScanReq;

// --- helpers ---------------------------------------------------------------------------------

bool asBool(const V& v, bool& out) {
    // Only a real JSON boolean passes; a number, or a string such as "true", fails and leaves out
    // untouched.
    if (!v.isBool()) return false;
    out = v.toBool();
    return true;
}

bool asInt(const V& v, int min, int max, std::int32_t& out) {
    // A numeric string such as "12" is not a JSON number and fails.
    if (!v.isDouble()) return false;
    const double d = v.toDouble();
    // JSON numbers are doubles. The first test rejects fractions, so 3.5 fails while 3.0 gives 3.
    // Both bounds are inclusive, so -1 passes when min is -1.
    if (d != double(qint64(d)) || d < min || d > max) return false;
    out = std::int32_t(d);
    return true;
}

bool asText(const V& v, int maxLength, QString& out) {
    // The length is counted in QString UTF-16 units. With maxLength 9, a ten-character MMSI fails,
    // and out changes only on success.
    if (!v.isString() || v.toString().size() > maxLength) return false;
    out = v.toString();
    return true;
}

QString stripQuotes(const QString& text) {
    // Removes one pair of surrounding double quotes. A one-character string, or text quoted on one
    // side only, is returned as it is.
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        return text.mid(1, text.size() - 2);
    return text;
}

// The position in this array is the TKORA_BAUDRATE value: 0 for 4800, 1 for 38400 and 2 for
// 115200.
constexpr int kBauds[] = {4800, 38400, 115200};

bool baudFrom(const V& v, TKORA_BAUDRATE& out) {
    // A rate outside the three, such as 9600, fails. out is written only on a match.
    for (int i = 0; i < 3; ++i)
        if (v.isDouble() && v.toInt() == kBauds[i]) {
            out = TKORA_BAUDRATE(i);
            return true;
        }
    return false;
}

// One port's routing: where its sentences go, and its baud rate where it has one.
struct TDestination {
    const char* key;
    // Member pointers let one table serve both the reported struct and the settings struct, whose
    // field names differ only for wifi.
    bool TNMEA_OUTPUT::*reported;
    bool TKORA_OUTPUT::*setting;
};
constexpr TDestination kDestinations[] = {
    {"nmea1", &TNMEA_OUTPUT::toNMEA_1, &TKORA_OUTPUT::toNMEA_1},
    {"nmea2", &TNMEA_OUTPUT::toNMEA_2, &TKORA_OUTPUT::toNMEA_2},
    {"nmea3", &TNMEA_OUTPUT::toNMEA_3, &TKORA_OUTPUT::toNMEA_3},
    {"usb", &TNMEA_OUTPUT::toUSB, &TKORA_OUTPUT::toUSB},
    {"wifi", &TNMEA_OUTPUT::toWIFI, &TKORA_OUTPUT::toWiFi},
    {"n2k", &TNMEA_OUTPUT::toN2K, &TKORA_OUTPUT::toN2K},
    {"lan", &TNMEA_OUTPUT::toLAN, &TKORA_OUTPUT::toLAN},
};

V readPort(const TNMEA_OUTPUT& o, bool withBaud) {
    QJsonObject obj;
    // qBound clamps the reported rate index to 0..2, so any index above 2 reads as 115200.
    if (withBaud) obj.insert("baud", kBauds[qBound(0, int(o.baudRate), 2)]);
    QJsonArray to;
    for (const TDestination& d : kDestinations)
        if (o.*d.reported) to.append(QString::fromLatin1(d.key));
    obj.insert("to", to);
    return obj;
}

bool applyPort(TKORA_OUTPUT& o, const V& v, bool withBaud) {
    if (!v.isObject()) return false;
    const QJsonObject obj = v.toObject();
    // With withBaud set, "baud" must be present and valid. Ports without a rate ignore any "baud"
    // key.
    if (withBaud && !baudFrom(obj.value("baud"), o.baudRate)) return false;
    if (!obj.value("to").isArray()) return false;
    const QJsonArray to = obj.value("to").toArray();
    // Every destination is cleared first, so the array replaces the routing instead of adding to
    // it, and an empty array turns all destinations off.
    for (const TDestination& d : kDestinations)
        o.*d.setting = false;
    // Names may come in any order, and a duplicate is harmless. Any name outside the table fails
    // the whole port, including a non-string element, which toString turns into an empty name.
    for (const V& name : to) {
        bool known = false;
        for (const TDestination& d : kDestinations)
            if (name.toString() == QLatin1String(d.key)) {
                o.*d.setting = true;
                known = true;
            }
        if (!known) return false;
    }
    return true;
}

// GNSS sentences per destination, as the record's names.
constexpr const char* kGnssNames[] = {"all", "rmc", "normal", "none"};

// Pairs a file key with the TKORA_GPS_OUTPUT field for that destination. The same member pointer
// reads the routing and writes the setting's GPS_Output.
struct TGnssPort {
    const char* key;
    TKORA_GPS_Sentences TKORA_GPS_OUTPUT::*field;
};
constexpr TGnssPort kGnssPorts[] = {
    {"nmea1", &TKORA_GPS_OUTPUT::toNMEA_1}, {"nmea2", &TKORA_GPS_OUTPUT::toNMEA_2},
    {"nmea3", &TKORA_GPS_OUTPUT::toNMEA_3}, {"usb", &TKORA_GPS_OUTPUT::toUSB},
    {"wifi", &TKORA_GPS_OUTPUT::toWiFi},    {"n2k", &TKORA_GPS_OUTPUT::toN2K},
    {"lan", &TKORA_GPS_OUTPUT::toLAN},
};

V readGnss(const C& c) {
    QJsonObject obj;
    // The value of each field indexes kGnssNames, so a destination set to value 1 reads as "rmc".
    for (const TGnssPort& p : kGnssPorts)
        obj.insert(QString::fromLatin1(p.key), QString::fromLatin1(kGnssNames[int(c.gnssRouting.*p.field)]));
    return obj;
}

bool applyGnss(S& s, const V& v) {
    if (!v.isObject()) return false;
    const QJsonObject obj = v.toObject();
    for (const TGnssPort& p : kGnssPorts) {
        // A missing key gives an empty name, which matches no choice, so every one of the seven
        // destinations must be present. Extra keys are ignored.
        const QString name = obj.value(QLatin1String(p.key)).toString();
        bool found = false;
        for (int i = 0; i < 4; ++i)
            if (name == QLatin1String(kGnssNames[i])) {
                s.GPS_Output.*p.field = TKORA_GPS_Sentences(i);
                found = true;
            }
        if (!found) return false;
    }
    return true;
}

V readFilters(const C& c) {
    const TNMEA_DFILT& f = c.reported.DistFilt;
    return QJsonObject{{"limit1", f.DistFlt1_Limit},
                       {"limit2", f.DistFlt2_Limit},
                       {"filter1", f.DistFltOut1_en},
                       {"filter2", f.DistFltOut2_en}};
}

bool applyFilters(S& s, const V& v) {
    if (!v.isObject()) return false;
    const QJsonObject o = v.toObject();
    TKORA_DFILT& f = s.DistFilter;
    // && stops at the first invalid key. All four keys are needed, the limits must lie in
    // -1..65535 and both switches must be booleans.
    return asInt(o.value("limit1"), -1, 65535, f.DistFlt1_Limit) &&
           asInt(o.value("limit2"), -1, 65535, f.DistFlt2_Limit) &&
           asBool(o.value("filter1"), f.DistFltOut1_en) &&
           asBool(o.value("filter2"), f.DistFltOut2_en);
}

// --- the table -------------------------------------------------------------------------------

const TConfigField kFields[] = {
    {TConfigGroup::Static, "mmsi", QT_TRANSLATE_NOOP("TConfigField", "MMSI"), R::REQ_MMSI,
     [](const C& c) -> V { return c.answers.MMSI.sMMSI; },
     [](S& s, const V& v) { return asText(v, 9, s.MMSI); }},
    {TConfigGroup::Static, "shipName", QT_TRANSLATE_NOOP("TConfigField", "Ship name"), R::REQ_SSD,
     [](const C& c) -> V { return c.answers.SSD.Name; },
     [](S& s, const V& v) { return asText(v, 20, s.ShipsName); }},
    {TConfigGroup::Static, "callSign", QT_TRANSLATE_NOOP("TConfigField", "Call sign"), R::REQ_SSD,
     [](const C& c) -> V { return c.answers.SSD.CallSign; },
     [](S& s, const V& v) { return asText(v, 7, s.CallSign); }},
    {TConfigGroup::Static, "shipType", QT_TRANSLATE_NOOP("TConfigField", "Vessel type"), R::REQ_VSD,
     [](const C& c) -> V { return c.answers.VSD.ShipType; },
     [](S& s, const V& v) { return asInt(v, 0, 99, s.ShipTypItem); }},
    {TConfigGroup::Static, "antenna",
     QT_TRANSLATE_NOOP("TConfigField", "GPS antenna position A, B, C, D (m)"), R::REQ_SSD,
     [](const C& c) -> V {
         // The antenna distances are strings in both records, and QString::toInt gives 0 for text
         // that is not a number.
         const TAIS_GPS_Pos& p = c.answers.SSD.GPS_AntPos;
         return QJsonArray{p.A.toInt(), p.B.toInt(), p.C.toInt(), p.D.toInt()};
     },
     [](S& s, const V& v) {
         // The array must have exactly four elements; a shorter or longer one fails before
         // anything is written.
         if (!v.isArray() || v.toArray().size() != 4) return false;
         const QJsonArray a = v.toArray();
         // The upper bounds are 511 m for A and B and 63 m for C and D. For example, [10, 5, 3, 2]
         // is stored as the strings "10", "5", "3" and "2".
         const int max[4] = {511, 511, 63, 63};
         QString* out[4] = {&s.Dimension.A, &s.Dimension.B, &s.Dimension.C, &s.Dimension.D};
         for (int i = 0; i < 4; ++i) {
             std::int32_t n = 0;
             if (!asInt(a[i], 0, max[i], n)) return false;
             *out[i] = QString::number(n);
         }
         return true;
     }},

    {TConfigGroup::Routing, "nmea1", QT_TRANSLATE_NOOP("TConfigField", "NMEA 1 port"), R::REQ_NMEA1,
     [](const C& c) { return readPort(c.reported.NMEA1_Output, true); },
     [](S& s, const V& v) { return applyPort(s.NMEA1_Output, v, true); }},
    {TConfigGroup::Routing, "nmea2", QT_TRANSLATE_NOOP("TConfigField", "NMEA 2 port"), R::REQ_NMEA2,
     [](const C& c) { return readPort(c.reported.NMEA2_Output, true); },
     [](S& s, const V& v) { return applyPort(s.NMEA2_Output, v, true); }},
    {TConfigGroup::Routing, "nmea3", QT_TRANSLATE_NOOP("TConfigField", "NMEA 3 port"), R::REQ_MUX,
     [](const C& c) { return readPort(c.reported.NMEA3_Output, true); },
     [](S& s, const V& v) { return applyPort(s.NMEA3_Output, v, true); }},
    {TConfigGroup::Routing, "usb", QT_TRANSLATE_NOOP("TConfigField", "USB"), R::REQ_USB,
     [](const C& c) { return readPort(c.reported.USB_Output, false); },
     [](S& s, const V& v) { return applyPort(s.USB_Output, v, false); }},
    {TConfigGroup::Routing, "wifi", QT_TRANSLATE_NOOP("TConfigField", "Wi-Fi"), R::REQ_WIFI,
     [](const C& c) { return readPort(c.reported.WIFI_Output, true); },
     [](S& s, const V& v) { return applyPort(s.WIFI_Output, v, true); }},
    {TConfigGroup::Routing, "ais", QT_TRANSLATE_NOOP("TConfigField", "AIS"), R::REQ_AIS,
     [](const C& c) { return readPort(c.reported.AIS_Output, false); },
     [](S& s, const V& v) { return applyPort(s.AIS_Output, v, false); }},
    {TConfigGroup::Gnss, "gnss", QT_TRANSLATE_NOOP("TConfigField", "GNSS sentences"), R::REQ_GPS,
     readGnss, applyGnss},
    {TConfigGroup::Routing, "distanceFilters",
     QT_TRANSLATE_NOOP("TConfigField", "Target distance filters"), R::REQ_NDFILT, readFilters,
     applyFilters},

    {TConfigGroup::Transmitter, "silent",
     QT_TRANSLATE_NOOP("TConfigField", "Transmitter off (silent mode)"), R::REQ_SIL,
     [](const C& c) -> V { return c.reported.Silent.SWenabled; },
     [](S& s, const V& v) { return asBool(v, s.RxOnly_SW); }},
    {TConfigGroup::Transmitter, "alarmSentences",
     QT_TRANSLATE_NOOP("TConfigField", "Alarm sentences"), R::REQ_ALM,
     [](const C& c) -> V { return c.reported.Alarm_Output.enabled; },
     [](S& s, const V& v) { return asBool(v, s.ALR_Sentence_en); }},
    {TConfigGroup::Transmitter, "longRangeAis", QT_TRANSLATE_NOOP("TConfigField", "Long-range AIS"),
     R::REQ_SAIS, [](const C& c) -> V { return c.reported.SAIS.enabled; },
     [](S& s, const V& v) { return asBool(v, s.SAIS_en); }},

    {TConfigGroup::Alarms, "cpa", QT_TRANSLATE_NOOP("TConfigField", "CPA alarm"), R::REQ_CPA,
     [](const C& c) -> V {
         const TNMEA_CPA& r = c.reported.CPA;
         return QJsonObject{{"enabled", r.SWenabled}, {"distance", r.dCPA}, {"time", r.tCPA}};
     },
     [](S& s, const V& v) {
         // toObject gives an empty object for a non-object. The isObject test comes first in the
         // chain, so such a value fails before any key is read.
         const QJsonObject o = v.toObject();
         return v.isObject() && asBool(o.value("enabled"), s.CPA_en) &&
                asInt(o.value("distance"), 0, 65535, s.CPA) &&
                asInt(o.value("time"), 0, 65535, s.TCPA);
     }},
    {TConfigGroup::Alarms, "anchor",
     QT_TRANSLATE_NOOP("TConfigField", "Anchor watch (on, radius m)"), R::REQ_ANCHOR,
     [](const C& c) -> V {
         const TNMEA_ANCHOR& r = c.reported.Anchor;
         return QJsonObject{{"enabled", r.SWenabled}, {"radius", r.Radius}};
     },
     [](S& s, const V& v) {
         // Both keys are required. radius is range-checked like the CPA distance, 0..65535.
         const QJsonObject o = v.toObject();
         return v.isObject() && asBool(o.value("enabled"), s.AnchorAlarm_en) &&
                asInt(o.value("radius"), 0, 65535, s.AnchorRadius);
     }},

    {TConfigGroup::SdCard, "mode", QT_TRANSLATE_NOOP("TConfigField", "SD card use"), R::REQ_SD,
     [](const C& c) -> V {
         // Only the SD_MSD status reads as "drive"; every other status reads as "logging".
         return c.reported.SD_Card.Status == SD_MSD ? QStringLiteral("drive")
                                                    : QStringLiteral("logging");
     },
     [](S& s, const V& v) {
         // Any other string fails, and so does a non-string, which toString turns into an empty
         // string.
         if (v.toString() == u"drive")
             s.SD_Status = TKORA_SD_Status::sdDrive;
         else if (v.toString() == u"logging")
             s.SD_Status = TKORA_SD_Status::sdLogging;
         else
             return false;
         return true;
     }},
    {TConfigGroup::SdCard, "logging", QT_TRANSLATE_NOOP("TConfigField", "Logging"), R::REQ_LOG,
     [](const C& c) -> V { return c.reported.Logging.enabled; },
     [](S& s, const V& v) { return asBool(v, s.Logging_On); }},

    {TConfigGroup::WiFi, "station",
     QT_TRANSLATE_NOOP("TConfigField", "Wi-Fi network (name, password)"), R::REQ_WIFIST,
     [](const C& c) -> V {
         // Quotes around the reported name and password are stripped, so the file holds the bare
         // text.
         return QJsonObject{{"ssid", stripQuotes(c.reported.WiFi_ST.sSSID)},
                            {"password", stripQuotes(c.reported.WiFi_ST.sPW)}};
     },
     [](S& s, const V& v) {
         // Without a password key, the record keeps whatever password it already held. The SSID
         // may have up to 32 characters and the password up to 64.
         const QJsonObject o = v.toObject();
         // A file saved without passwords holds the network's name only.
         return v.isObject() && asText(o.value("ssid"), 32, s.WiFi_ST.sSSID) &&
                (!o.contains("password") || asText(o.value("password"), 64, s.WiFi_ST.sPW));
     }},
    {TConfigGroup::WiFi, "accessPointPassword",
     QT_TRANSLATE_NOOP("TConfigField", "Access point password"), R::REQ_WIFIAP,
     [](const C& c) -> V { return stripQuotes(c.reported.WiFi_AP.sPW); },
     [](S& s, const V& v) { return asText(v, 64, s.WiFi_AP.sPW); }},

    {TConfigGroup::Cloud, "enabled", QT_TRANSLATE_NOOP("TConfigField", "Cloud service"),
     R::REQ_MIOT, [](const C& c) -> V { return c.reported.MIOT.bSWenabled; },
     [](S& s, const V& v) { return asBool(v, s.MIOT_en); }},
};

// Gnss shares the "routing" key, so its field is written inside the routing object of the file.
struct TGroupName {
    TConfigGroup group;
    const char* key;
    const char* title;
};
constexpr TGroupName kGroupNames[] = {
    {TConfigGroup::Static, "static", QT_TRANSLATE_NOOP("TConfigGroup", "Static data")},
    {TConfigGroup::Routing, "routing", QT_TRANSLATE_NOOP("TConfigGroup", "Interfaces")},
    {TConfigGroup::Gnss, "routing", QT_TRANSLATE_NOOP("TConfigGroup", "GNSS routing")},
    {TConfigGroup::Transmitter, "transmitter",
     QT_TRANSLATE_NOOP("TConfigGroup", "AIS transmitter")},
    {TConfigGroup::Alarms, "alarms", QT_TRANSLATE_NOOP("TConfigGroup", "CPA and anchor alarms")},
    {TConfigGroup::SdCard, "sdCard", QT_TRANSLATE_NOOP("TConfigGroup", "SD card")},
    {TConfigGroup::WiFi, "wifi", QT_TRANSLATE_NOOP("TConfigGroup", "Wi-Fi module")},
    {TConfigGroup::Cloud, "cloud", QT_TRANSLATE_NOOP("TConfigGroup", "Cloud")},
};

} // namespace

QString ConfigGroupKey(TConfigGroup group) {
    // A group that is not in kGroupNames gives an empty key.
    for (const TGroupName& g : kGroupNames)
        if (g.group == group) return QString::fromLatin1(g.key);
    return {};
}

QString ConfigGroupTitle(TConfigGroup group) {
    // The titles are marked with QT_TRANSLATE_NOOP and translated here under the same TConfigGroup
    // context.
    for (const TGroupName& g : kGroupNames)
        if (g.group == group) return QCoreApplication::translate("TConfigGroup", g.title);
    return {};
}

QString ConfigFieldLabel(const TConfigField& field) {
    // The label is translated under the same "TConfigField" context it was marked with in kFields.
    return QCoreApplication::translate("TConfigField", field.label);
}

std::span<const TConfigField> ConfigFields() {
    // The span views the static table, so it stays valid for the whole run.
    return kFields;
}

bool ConfigItemAvailable(TScanReq item, TDeviceGroup group, bool lan) {
    // REQ_MUX is present except on dgKORAS_2G units without lan. The SD and logging items exist
    // only on dgKORA. The station, access point and MIOT items exist only on dgKORAS_2G, and every
    // other item exists on all groups.
    switch (item) {
    case R::REQ_MUX:
        return group != dgKORAS_2G || lan;
    case R::REQ_SD:
    case R::REQ_LOG:
        return group == dgKORA;
    case R::REQ_WIFIST:
    case R::REQ_WIFIAP:
    case R::REQ_MIOT:
        return group == dgKORAS_2G;
    default:
        return true;
    }
}

bool ConfigItemReported(const TConfigSource& source, TScanReq item) {
    // answered is filled during the read-out. An item never answered gives false, so
    // SettingFromReport skips its fields.
    return source.answers.answered.contains(item);
}

TKORA_Setting SettingFromReport(const TConfigSource& source, const TKORA_Setting& base) {
    TKORA_Setting setting = base;
    // Each reported field goes through its own reader and applier, so the record gets the same
    // checked form a saved file would give. Several fields share REQ_SSD, and the result of apply
    // is not used here.
    for (const TConfigField& f : kFields)
        if (ConfigItemReported(source, f.item)) f.apply(setting, f.read(source));
    return setting;
}

bool ConfigValuesEqual(const TConfigField& field, const QJsonValue& a, const QJsonValue& b) {
    // Identical JSON returns at once. Otherwise both values go into default records, so
    // {"to":["usb","nmea1"]} equals {"to":["nmea1","usb"]} because both set the same flags.
    if (a == b) return true;
    TKORA_Setting x;
    TKORA_Setting y;
    return field.apply(x, a) && field.apply(y, b) && x == y;
}

namespace {

// The keys of the file's values that the comparison shows, in the user's words. Other keys (the
// ports' names) read the same in every language.
constexpr const char* kShownKeys[] = {
    QT_TRANSLATE_NOOP("ConfigValue", "baud"),     QT_TRANSLATE_NOOP("ConfigValue", "to"),
    QT_TRANSLATE_NOOP("ConfigValue", "enabled"),  QT_TRANSLATE_NOOP("ConfigValue", "radius"),
    QT_TRANSLATE_NOOP("ConfigValue", "distance"), QT_TRANSLATE_NOOP("ConfigValue", "time"),
    QT_TRANSLATE_NOOP("ConfigValue", "limit1"),   QT_TRANSLATE_NOOP("ConfigValue", "limit2"),
    QT_TRANSLATE_NOOP("ConfigValue", "filter1"),  QT_TRANSLATE_NOOP("ConfigValue", "filter2"),
    QT_TRANSLATE_NOOP("ConfigValue", "ssid"),     QT_TRANSLATE_NOOP("ConfigValue", "password"),
};

// Keys listed in kShownKeys are translated in the ConfigValue context; port names and any other
// key come back unchanged.
QString keyShown(const QString& key) {
    for (const char* k : kShownKeys)
        if (key == QLatin1String(k)) return QCoreApplication::translate("ConfigValue", k);
    return key;
}

} // namespace

QString ConfigOnOffText(bool on) {
    return on ? QCoreApplication::translate("ConfigValue", "on")
              : QCoreApplication::translate("ConfigValue", "off");
}

QString ConfigValueText(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Bool:
        return ConfigOnOffText(value.toBool());
    case QJsonValue::Double:
        // Up to 12 significant digits are kept, so 38400 prints as 38400 and 0.1 prints as 0.1,
        // with no exponent.
        return QString::number(value.toDouble(), 'g', 12);
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array: {
        QStringList parts;
        // Arrays recurse element by element and are joined with ", ", so ["nmea1","usb"] becomes
        // "nmea1, usb".
        for (const QJsonValue& v : value.toArray())
            parts << ConfigValueText(v);
        return parts.join(u", ");
    }
    case QJsonValue::Object: {
        const QJsonObject o = value.toObject();
        QStringList parts;
        // QJsonObject iterates in sorted key order, so {"baud":38400,"to":["nmea1","usb"]} shows
        // as "baud 38400; to nmea1, usb" in English. Empty text shows as "-".
        for (auto it = o.begin(); it != o.end(); ++it) {
            const QString text = ConfigValueText(it.value());
            parts << keyShown(it.key()) + u' ' + (text.isEmpty() ? QStringLiteral("-") : text);
        }
        return parts.join(u"; ");
    }
    default:
        // Null and undefined values show as "-".
        return QStringLiteral("-");
    }
}
