#pragma once

#include "Session.h"

/// `kora-ctl report FILE.pdf`: reads out, gathers `gatherSeconds` of live reports (alarms,
/// supply, GNSS, own transmissions, targets), writes the commissioning report and hands the
/// transponder back.
int RunReport(const TReadoutTarget& target, const QString& file, int gatherSeconds);
