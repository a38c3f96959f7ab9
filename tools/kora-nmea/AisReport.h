#pragma once

#include "LineReport.h"

#include <cstdio>

/// Adds the "ais" key to every !AIVDM or !AIVDO line that completes a message: a single-sentence
/// message, or the last part of a multi-sentence one through the reassembly list.
///   "ais": {"msgType": n, "summary": {...}, "record": {...}}
/// The record is that of the message's own decoder; types without one carry no record.
void AddAisExtension(LineReport& report);

/// Decodes everything and prints one JSON object of counts: lines, per sentence type, per AIS
/// message type, and how many messages decoded. Returns whether the input was read to its end.
bool RunSummary(std::FILE* in);
