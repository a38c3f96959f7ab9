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

/// The groups a restore programs one after the other.
enum class TConfigGroup { Static, Routing, Transmitter, Alarms, SdCard, WiFi, Cloud };
inline constexpr TConfigGroup kConfigGroups[] = {
    TConfigGroup::Static, TConfigGroup::Routing, TConfigGroup::Transmitter, TConfigGroup::Alarms,
    TConfigGroup::SdCard, TConfigGroup::WiFi,    TConfigGroup::Cloud};

/// "static", "routing", ... (the keys of the file).
QString ConfigGroupKey(TConfigGroup group);
/// "Static data", "Routing", ... (what the user reads).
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
    const char* label; ///< what the user reads
    TScanReq item;     ///< the item that programs it
    QJsonValue (*read)(const TConfigSource&);
    /// Puts a value into the record; false when the value is not one this setting can take.
    bool (*apply)(TKORA_Setting&, const QJsonValue&);
};

std::span<const TConfigField> ConfigFields();

/// Whether a unit of this kind has the item at all.
bool ConfigItemAvailable(TScanReq item, TDeviceGroup group, bool lan);

/// The settings record as the unit reported it (every field of the table).
TKORA_Setting SettingFromReport(const TConfigSource& source, const TKORA_Setting& base);

/// A value as one line of text for the comparison ("38400 baud → NMEA 1, USB").
QString ConfigValueText(const QJsonValue& value);
