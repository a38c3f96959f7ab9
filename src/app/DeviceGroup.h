#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

/// Device generation, decided from the part number of the version answer.
enum TDeviceGroup { dgKORAS_2G, dgKORAS_1G, dgKORA };

std::string_view enumName(TDeviceGroup group);

/// First-generation Wi-Fi models. The first entry is also the threshold between the base model
/// (part numbers below it) and the second-generation models.
inline const QStringList G1PartNumbers = {"M51340", "M51341", "M51342"};
/// Second-generation models that also carry a LAN module.
inline const QStringList LANPartNumbers = {"M51344", "M51347"};

struct TDeviceKind {
    TDeviceGroup group = dgKORAS_2G;
    bool lan = false; ///< the part number is one of LANPartNumbers
};

/// The group of a part number: one of G1PartNumbers -> dgKORAS_1G; a number (after the first
/// character) below that of the first G1 entry -> dgKORA; anything else -> dgKORAS_2G.
TDeviceKind DeviceKindFromPartNo(const QString& partNo);
