#pragma once

// The pages' rules for values that come from a configuration file. A restore programs only what
// the page that owns a setting would program: the same limits, the same routing grid with its
// mandatory routes, the same texts the sentences can carry, the same consent and module restart.
// The window's restore and kora-ctl both go through here; the rules themselves stay with the
// pages (AlarmRules, InterfacesRules, StaticDataRules, CloudPage).

#include "app/DeviceGroup.h"
#include "app/config/ConfigFields.h"

#include <QJsonObject>
#include <QString>

/// Why the page that owns `field` would refuse `value`, naming the field; empty when it takes it.
/// Covers the pages' limits and what the setting's sentence can carry.
QString ConfigValueRefusal(const TConfigField& field, const QJsonValue& value);

/// The file's value as the connected unit takes it. Routing rows are laid on the unit's routing
/// grid: its mandatory routes stay routed and routes it does not have are left out; `note` says
/// which. Parts of a value the file does not hold (a password left out) keep the unit's.
QJsonValue FitConfigValue(const TConfigField& field, const QJsonValue& fileValue,
                          const QJsonValue& unitValue, TDeviceGroup group, bool lan, QString* note);

/// The value as the user reads it, passwords masked.
QString ConfigValueShown(const TConfigField& field, const QJsonValue& value);

/// Leaves the Wi-Fi passwords out of a file's settings.
void RemovePasswords(QJsonObject& settings);

/// Switching the cloud link on needs the user's consent to the cloud terms, as on the cloud page.
bool ConfigNeedsConsent(const TConfigField& field, const QJsonValue& unitValue,
                        const QJsonValue& target);

/// The group's changes take effect only after the Wi-Fi module restarts.
bool ConfigGroupNeedsRestart(TConfigGroup group);
