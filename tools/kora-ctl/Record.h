#pragma once

#include "Session.h"
#include "app/Recorder.h"

/// `kora-ctl record`: connects, records every line the transponder sends (from the first line of
/// the connection) until `durationSeconds` have passed (0: until SIGINT, SIGTERM or the link
/// drops), disconnects with the goodbye sentences and prints the files written.
int RunRecord(const TReadoutTarget& target, const TRecorderOptions& options, int durationSeconds);
