#pragma once

#include "LineReport.h"

/// Parses the line with the parser of its type and writes "record" (or "error" when the parse
/// fails); writes nothing for types without a parser.
void writeRecord(const NmeaLine& line, JsonWriter& json);
