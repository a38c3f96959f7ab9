#pragma once

#include "Session.h"
#include "share/NmeaServer.h"

/// `kora-ctl serve`: connects to the transponder as the window does and shares what it sends
/// with the server of `share` until SIGINT or SIGTERM; connects again whenever the link drops.
/// Returns 0 after a clean stop (goodbye sentences sent), 1 when the server cannot listen.
int RunServe(const TReadoutTarget& target, const TShareOptions& share);
