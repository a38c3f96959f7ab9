#pragma once

#include "app/config/ConfigFile.h"

#include <QList>
#include <QString>

/// One setting of a restore: the file's value beside the unit's.
struct TRestoreRow {
    const TConfigField* field = nullptr;
    QString fileText;
    QString unitText;
    bool changes = false; ///< the value would change
    QJsonValue value;     ///< what is programmed when it changes (the file's, the typed MMSI)
    QString note;         ///< why it is left as it is, when it is
    /// The file does not hold this setting (the note says so in the window's language): a row
    /// that only says so is of no interest.
    bool notInFile = false;
};

/// What restoring a file onto a unit would do.
struct TRestorePlan {
    QList<TRestoreRow> rows;
    TKORA_Setting target; ///< the unit's settings with the file's values in
    /// Groups with something to change, in programming order, with their items.
    QList<QPair<TConfigGroup, TReqSet>> jobs;
    QString mmsiError; ///< the typed MMSI was refused (nothing is restored then)
    bool mmsiRepeatError = false; ///< it is the second entry that is missing or differs
    /// The cloud link would be switched on: programming the cloud group needs the user's consent
    /// to the cloud terms.
    bool cloudConsent = false;

    bool hasChanges() const { return !jobs.isEmpty(); }
};

/// Compares a file with the unit, each value as the unit's page would program it (routes fitted
/// to the unit's grid). The file's MMSI is never used: only `typedMmsi`, and only for a unit whose
/// MMSI is not set yet; where it is typed twice, `repeatedMmsi` must match it. Settings the unit
/// does not have, or never reported, are left as they are.
TRestorePlan MakeRestorePlan(const TConfigFile& file, const TConfigSource& unit,
                             const TKORA_Setting& unitSetting, TDeviceGroup group, bool lan,
                             const QString& typedMmsi = {}, const QString* repeatedMmsi = nullptr);
