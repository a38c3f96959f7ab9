#pragma once

#include "app/DeviceGroup.h"
#include "app/config/ConfigFields.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

/// Who a configuration file was read from.
struct TConfigDevice {
    QString partNumber;
    QString serialNumber;
    QString firmware;
    QString hardware;
    TDeviceGroup group = dgKORAS_2G;
    bool lan = false;
};

/// A configuration file: the device it came from, when, and the settings by group and key.
struct TConfigFile {
    TConfigDevice device;
    QDateTime saved;
    QJsonObject settings; ///< group key -> {setting key -> value}

    /// The value of a setting, or undefined when the file does not hold it.
    QJsonValue value(const TConfigField& field) const;
};

/// The file's text for a unit: every setting the unit has and reported; a setting it never
/// answered is left out. The Wi-Fi passwords are in it only when `withPasswords`.
QByteArray WriteConfigFile(const TConfigDevice& device, const TConfigSource& source,
                           const QDateTime& saved, bool withPasswords = false);

/// Reads a file's text. A file that is not JSON, not a kora-tool configuration, of a newer
/// format, holds a value no transponder can take, or one the page of the setting would not
/// program is refused: `error` says why, naming the setting.
bool ReadConfigFile(const QByteArray& text, TConfigFile& file, QString& error);
