#pragma once

// What the version pop-up shows and how the window is laid out for a device group, without any
// widget.

#include "app/DeviceGroup.h"

#include <QDateTime>
#include <QString>

/// The serial number as the pop-up shows it: "no SN!" for an empty or all-zero number.
QString SerialNumberText(const QString& serNo);

/// The factory access point of the first-generation module, built from the serial number:
/// "Kora_" + the number from its fourth character without leading zeros, and its password.
/// Both read "no SN!" when the unit has no serial number or the number cannot be read.
struct TFactoryAccessPoint {
    QString ssid;
    QString password;
};
TFactoryAccessPoint FactoryAccessPoint(const QString& serNo);

/// The production date as "MM-YYYY".
QString ManufacturingDateText(const QDateTime& date);

/// Which pieces of the window a device group has.
struct TDeviceLayout {
    bool pictureKoraS = false; ///< the KoraS picture on the Connection page, else the Kora one
    bool tabFlash = false;
    bool tabWiFiG1 = false;
    bool tabWiFiG2 = false;
    bool tabCloud = false;
    bool moduleLan = false;      ///< the first-generation tab configures the LAN module
    bool cloudPanels = false;    ///< MIOT and cloud connection panels of the status bar
    bool moduleCaptions = false; ///< the three module lines of the version pop-up
};
TDeviceLayout DeviceLayoutFor(TDeviceGroup group, bool lan);

/// The three module captions of the version pop-up for a group (empty for groups without them).
struct TModuleCaptions {
    QString firmwareP24, firmwareNina, mac;
};
TModuleCaptions ModuleCaptionsFor(TDeviceGroup group);
