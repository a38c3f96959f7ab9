#pragma once

#include "Session.h"

/// `kora-ctl backup FILE`: reads the transponder out and writes its configuration to FILE, the
/// Wi-Fi passwords only when `withPasswords`.
int RunBackup(const TReadoutTarget& target, const QString& file, bool withPasswords = false);

/// `kora-ctl restore FILE`: programs the settings of FILE that differ from the transponder's,
/// group by group with read-back, and prints the outcome of each group. `dryRun` prints what
/// would change and programs nothing. The MMSI is programmed only from `mmsi`, and only into a
/// transponder whose MMSI is not set. Switching the cloud link on needs `acceptCloudTerms`.
int RunRestore(const TReadoutTarget& target, const QString& file, bool dryRun, const QString& mmsi,
               bool acceptCloudTerms = false);
