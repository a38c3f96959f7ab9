/*
 * Holds the per-field rules used when a file is loaded, compared and shown. ConfigValueRefusal
 * applies a value to a scratch record and runs the pages' own checks, then the sentence encoding.
 * FitConfigValue lays a file's object over the unit's and fits the routing and GNSS rows to the
 * unit's routing grid. It notes which routes were ignored and which are always routed.
 * ConfigValueShown renders values for people, with translated words, masked passwords and CPA
 * distance in miles and metres. Fields are picked out by their group key text together with their
 * field key through `is`.
 */
#include "app/config/ConfigRules.h"

#include "app/pages/AlarmRules.h"
#include "app/pages/CloudPage.h"
#include "app/pages/InterfacesRules.h"
#include "app/pages/StaticDataRules.h"
#include "codec/CommandSet.h"
#include "device/KoraSetting.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// Both the group key text and the field key must match exactly.
bool is(const TConfigField& field, const char* group, const char* key) {
    return ConfigGroupKey(field.group) == QLatin1String(group) && std::strcmp(field.key, key) == 0;
}

// The routing rows of the file and the grid rows they are.
struct TRowKey {
    const char* key;
    int row;
};
// Maps a routing field's key to its grid row; routingRow consults it only for Routing and Gnss
// fields.
constexpr TRowKey kRows[] = {{"nmea1", rowNMEA1}, {"nmea2", rowNMEA2}, {"nmea3", rowNMEA3},
                             {"usb", rowUSB},     {"wifi", rowWiFi},   {"ais", rowAIS},
                             {"gnss", rowGPS}};
// The destinations of the file and the grid columns they are. The LAN port's routes are the
// third port's column; the "lan" destination has no column and keeps what the unit has.
constexpr std::string_view kColumns[kRoutingCols] = {"nmea1", "nmea2", "nmea3",
                                                     "n2k",   "usb",   "wifi"};
// Fixes the order of the written "to" list, so a fitted row compares equal to the unit's. "lan"
// has no grid column and is copied from the unit.
constexpr const char* kDestinationOrder[] = {"nmea1", "nmea2", "nmea3", "usb",
                                             "wifi",  "n2k",   "lan"};

// Built from the view's data and size, since a string_view is not a null-terminated string in
// general.
QLatin1String columnKey(int c) {
    return QLatin1String(kColumns[c].data(), qsizetype(kColumns[c].size()));
}

// Gives -1 for any non-routing field and for an unknown key, so FitConfigValue returns such values
// merged but unfitted.
int routingRow(const TConfigField& field) {
    if (field.group != TConfigGroup::Routing && field.group != TConfigGroup::Gnss) return -1;
    for (const TRowKey& r : kRows)
        if (std::strcmp(field.key, r.key) == 0) return r.row;
    return -1;
}

QString columnNames(const TRoutingGrid& grid, const QList<int>& columns) {
    QStringList names;
    for (int c : columns)
        names << RoutingColumnName(grid, c);
    return names.join(u", ");
}

// A port row: {"baud": …, "to": [destinations]}.
QJsonValue fitPort(const TRoutingGrid& grid, int row, const QJsonObject& file,
                   const QJsonObject& unit, QList<int>* ignored, QList<int>* kept) {
    const QJsonArray to = file.value("to").toArray();
    const QJsonArray unitTo = unit.value("to").toArray();
    // Value-initialised, so every column starts out as not routed.
    std::array<bool, kRoutingCols> wanted{}, current{};
    for (int c = 0; c < kRoutingCols; ++c) {
        wanted[std::size_t(c)] = to.contains(columnKey(c));
        current[std::size_t(c)] = unitTo.contains(columnKey(c));
    }
    // FitRoutingRow decides each column from the grid and appends the columns it overrode to
    // `ignored` or `kept`.
    const std::array<bool, kRoutingCols> fitted =
        FitRoutingRow(grid, row, wanted, current, ignored, kept);
    // In the order the unit's value lists them, so that equal routes compare equal.
    QJsonArray out;
    // Example: fitted nmea1 and usb, with the unit routing to "lan", gives ["nmea1", "usb", "lan"]
    // whatever order the file listed them in.
    for (const char* key : kDestinationOrder) {
        const QLatin1String name(key);
        const auto c = std::find(std::begin(kColumns), std::end(kColumns), std::string_view(key));
        const bool routed = c == std::end(kColumns) ? unit.value("to").toArray().contains(name)
                                                    : fitted[std::size_t(c - std::begin(kColumns))];
        if (routed) out.append(name);
    }
    // Copying the file's object keeps its "baud" and any other keys; only "to" is replaced.
    QJsonObject fittedRow = file;
    fittedRow.insert("to", out);
    return fittedRow;
}

// The GNSS row: {destination: "all" | "rmc" | "normal" | "none"}. A mandatory route that the
// file leaves without sentences gets the unit's, or all of them as the page's Save gives.
QJsonValue fitGnss(const TRoutingGrid& grid, const QJsonObject& file, const QJsonObject& unit,
                   QList<int>* ignored, QList<int>* kept) {
    const QString none = QStringLiteral("none");
    std::array<bool, kRoutingCols> wanted{}, current{};
    for (int c = 0; c < kRoutingCols; ++c) {
        // A destination the file leaves out reads as an empty string, not "none", so it counts as
        // wanted.
        wanted[std::size_t(c)] = file.value(columnKey(c)).toString() != none;
        current[std::size_t(c)] = unit.value(columnKey(c)).toString() != none;
    }
    const std::array<bool, kRoutingCols> fitted =
        FitRoutingRow(grid, rowGPS, wanted, current, ignored, kept);
    QJsonObject out = file;
    for (int c = 0; c < kRoutingCols; ++c) {
        const QLatin1String key = columnKey(c);
        // Three cases per column. With no grid cell, the unit's value stays. When the route is not
        // fitted, it is "none". When the route is kept but the file had "none", it takes the
        // unit's sentences, or "all" if the unit also had "none".
        if (grid.at(rowGPS, c) == TRouteCell::Absent)
            out.insert(key, unit.value(key)); // a route this unit does not have stays as it is
        else if (!fitted[std::size_t(c)])
            out.insert(key, none);
        else if (!wanted[std::size_t(c)])
            out.insert(key, unit.value(key).toString() != none ? unit.value(key)
                                                               : QJsonValue(QStringLiteral("all")));
    }
    // The "lan" destination is always the unit's, whatever the file says.
    out.insert("lan", unit.value("lan"));
    return out;
}

// An empty password stays empty, so "no password" can be told from a masked one.
QString mask(const QString& password) {
    return password.isEmpty() ? QString() : QStringLiteral("••••••••");
}

} // namespace

// A value that does not apply to a record is left to the caller's validity check, which reports it
// as damage; here it gives no refusal.
QString ConfigValueRefusal(const TConfigField& field, const QJsonValue& value) {
    TKORA_Setting probe;
    if (!field.apply(probe, value)) return {};
    QString reason;
    if (is(field, "static", "shipName"))
        reason = CheckShipText(TStaticField::ShipName, probe.ShipsName);
    else if (is(field, "static", "callSign"))
        reason = CheckShipText(TStaticField::CallSign, probe.CallSign);
    else if (is(field, "alarms", "cpa"))
        reason = CheckCpaSetting(probe.CPA, probe.TCPA);
    else if (is(field, "alarms", "anchor"))
        reason = CheckAnchorSetting(probe.AnchorRadius);
    // The MMSI is left out of the sentence-body check, and an earlier page refusal stops this
    // check from running.
    if (reason.isEmpty() && field.item != TScanReq::REQ_MMSI && HasSetting(field.item)) {
        // What the sentence of the setting cannot carry would be refused at sending.
        const TBodyResult body = SettingBody(field.item, probe);
        if (!body.ok()) reason = body.error;
    }
    if (reason.isEmpty()) return {};
    // Reads as "group title / field label: reason".
    return QStringLiteral("%1 / %2: %3")
        .arg(ConfigGroupTitle(field.group), ConfigFieldLabel(field), reason);
}

QJsonValue FitConfigValue(const TConfigField& field, const QJsonValue& fileValue,
                          const QJsonValue& unitValue, TDeviceGroup group, bool lan,
                          QString* note) {
    // File keys overwrite the unit's and the unit keeps what the file lacks. Example: a station
    // object saved without "password" keeps the unit's password.
    QJsonValue value = fileValue;
    // What the file leaves out of a value keeps the unit's (a password not saved).
    if (value.isObject() && unitValue.isObject()) {
        QJsonObject merged = unitValue.toObject();
        const QJsonObject file = value.toObject();
        for (auto it = file.begin(); it != file.end(); ++it)
            merged.insert(it.key(), it.value());
        value = merged;
    }
    const int row = routingRow(field);
    // Only routing rows held as objects go on to the grid fitting.
    if (row < 0 || !value.isObject()) return value;

    const TRoutingGrid grid = RoutingGridFor(group, lan);
    QList<int> ignored, kept;
    value = row == rowGPS
                ? fitGnss(grid, value.toObject(), unitValue.toObject(), &ignored, &kept)
                : fitPort(grid, row, value.toObject(), unitValue.toObject(), &ignored, &kept);
    // When nothing was ignored or kept, the note is set to an empty string.
    if (note) {
        QStringList parts;
        if (!ignored.isEmpty())
            parts << QCoreApplication::translate(
                         "ConfigRules", "ignored, this transponder has no such route: to %1")
                         .arg(columnNames(grid, ignored));
        if (!kept.isEmpty())
            parts << QCoreApplication::translate("ConfigRules",
                                                 "always routed on this transponder: to %1")
                         .arg(columnNames(grid, kept));
        *note = parts.join(u"; ");
    }
    return value;
}

namespace {

// The words of the file's SD card use and GNSS sentences, as the user reads them.
constexpr const char* kShownWords[] = {
    QT_TRANSLATE_NOOP("ConfigValue", "drive"), QT_TRANSLATE_NOOP("ConfigValue", "logging"),
    QT_TRANSLATE_NOOP("ConfigValue", "all"),   QT_TRANSLATE_NOOP("ConfigValue", "rmc"),
    QT_TRANSLATE_NOOP("ConfigValue", "normal"), QT_TRANSLATE_NOOP("ConfigValue", "none"),
};

// A non-string value gives an empty toString, which matches no word, so it is returned as it is.
QJsonValue wordShown(const QJsonValue& value) {
    for (const char* w : kShownWords)
        if (value.toString() == QLatin1String(w))
            return QCoreApplication::translate("ConfigValue", w);
    return value;
}

} // namespace

// Checked in order; anything not matched is shown by ConfigValueText unchanged.
QString ConfigValueShown(const TConfigField& field, const QJsonValue& value) {
    if (is(field, "sdCard", "mode") && value.isString()) return wordShown(value).toString();
    if (field.group == TConfigGroup::Gnss && value.isObject()) {
        QJsonObject o = value.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            it.value() = wordShown(it.value());
        return ConfigValueText(o);
    }
    if (is(field, "wifi", "accessPointPassword") && value.isString()) return mask(value.toString());
    if (is(field, "wifi", "station") && value.isObject()) {
        QJsonObject o = value.toObject();
        if (o.contains("password")) o.insert("password", mask(o.value("password").toString()));
        return ConfigValueText(o);
    }
    if (is(field, "alarms", "cpa") && value.isObject()) {
        // The file keeps the transponder's hundredths of a mile; a person reads miles, with the
        // metres the tab programs beside them.
        const QJsonObject o = value.toObject();
        // The meters figure feeds both the miles text and the metres shown beside it.
        const int meters = MetersFromCPA(o.value("distance").toInt());
        return QCoreApplication::translate("ConfigRules", "%1, %2 (%3 m), %4 min")
            .arg(ConfigOnOffText(o.value("enabled").toBool()), CpaMilesText(meters),
                 QString::number(meters), QString::number(o.value("time").toInt()));
    }
    return ConfigValueText(value);
}

// A missing or empty Wi-Fi group is left out entirely rather than written back as an empty object.
void RemovePasswords(QJsonObject& settings) {
    QJsonObject wifi = settings.value("wifi").toObject();
    if (wifi.isEmpty()) return;
    wifi.remove("accessPointPassword");
    if (wifi.value("station").isObject()) {
        QJsonObject station = wifi.value("station").toObject();
        station.remove("password");
        wifi.insert("station", station);
    }
    settings.insert("wifi", wifi);
}

// Only the cloud switch item can need consent; both values are read as booleans.
bool ConfigNeedsConsent(const TConfigField& field, const QJsonValue& unitValue,
                        const QJsonValue& target) {
    return field.item == TScanReq::REQ_MIOT &&
           CloudSwitchNeedsConsent(unitValue.toBool(), target.toBool());
}

bool ConfigGroupNeedsRestart(TConfigGroup group) {
    // The Wi-Fi and cloud tabs restart the module after programming.
    return group == TConfigGroup::WiFi || group == TConfigGroup::Cloud;
}
