#pragma once

// The settings a configuration file holds: one row per setting, with the group it belongs to,
// the item that programs it, how it is read from what the transponder reported and how it goes
// into the settings record. Backup, the comparison with a unit and the restore all walk this
// one table.

#include "app/DeviceGroup.h"
#include "codec/NmeaKoraInterface.h"
#include "codec/ScanReq.h"
#include "device/KoraSetting.h"

#include <QJsonValue>
#include <QString>
#include <span>

struct TReadoutAnswers;

/// The groups a restore programs one after the other. The GNSS routing is a group of its own:
/// it reaches the transponder with the goodbye, not with the other interface settings.
enum class TConfigGroup { Static, Routing, Gnss, Transmitter, Alarms, SdCard, WiFi, Cloud };
inline constexpr TConfigGroup kConfigGroups[] = {
    TConfigGroup::Static, TConfigGroup::Routing, TConfigGroup::Gnss, TConfigGroup::Transmitter,
    TConfigGroup::Alarms, TConfigGroup::SdCard,  TConfigGroup::WiFi, TConfigGroup::Cloud};

/// "static", "routing", ... (the keys of the file; the GNSS routing stays inside "routing").
QString ConfigGroupKey(TConfigGroup group);
/// "Static data", "Interfaces", ... (what the user reads, in the window's language).
QString ConfigGroupTitle(TConfigGroup group);

/// What the transponder reported, as the read-out left it.
struct TConfigSource {
    const TNMEA_KORA_Interface& reported;
    const TReadoutAnswers& answers;
    /// The user's GNSS routing (the tool routes all GNSS sentences to itself while connected).
    const TKORA_GPS_OUTPUT& gnssRouting;
};

struct TConfigField {
    TConfigGroup group;
    const char* key;   ///< key inside its group in the file
    const char* label; ///< what the user reads, in English (ConfigFieldLabel translates it)
    TScanReq item;     ///< the item that programs it
    QJsonValue (*read)(const TConfigSource&);
    /// Puts a value into the record; false when the value is not one this setting can take.
    bool (*apply)(TKORA_Setting&, const QJsonValue&);
};

std::span<const TConfigField> ConfigFields();

/// The field's label in the window's language.
QString ConfigFieldLabel(const TConfigField& field);

/// Whether a unit of this kind has the item at all.
bool ConfigItemAvailable(TScanReq item, TDeviceGroup group, bool lan);

/// Whether the unit answered for the item since its read-out began. What it never answered is
/// no value of this unit: it is neither saved nor compared.
bool ConfigItemReported(const TConfigSource& source, TScanReq item);

/// The settings record as the unit reported it (the fields of the table the unit answered;
/// the others stay as `base` has them).
TKORA_Setting SettingFromReport(const TConfigSource& source, const TKORA_Setting& base);

/// Whether two values of a field mean the same setting (the order of a port's destinations
/// does not matter). A value the field cannot take equals only itself.
bool ConfigValuesEqual(const TConfigField& field, const QJsonValue& a, const QJsonValue& b);

/// A value as one line of text for the comparison ("38400 baud → NMEA 1, USB").
QString ConfigValueText(const QJsonValue& value);
/// "on" or "off", as ConfigValueText shows a switch.
QString ConfigOnOffText(bool on);
