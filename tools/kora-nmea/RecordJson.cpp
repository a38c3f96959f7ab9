/*
 * Adds the "record" key by running the line type's parser and writing whichever alternative it
 * filled.
 */
#include "RecordJson.h"

#include "codec/NmeaRecord.h"

#include <variant>

void writeRecord(const NmeaLine& line, JsonWriter& json) {
    if (!NMEA_HasParser(line.typ))
        return;
    TNMEA_Record record;
    if (!NMEA_Parse(line.typ, line.fields, record)) {
        json.plainField("error", std::string_view("parse failed"));
        return;
    }
    std::visit(
        [&json](const auto& r) {
            // A `monostate` result holds no record, so no key is written.
            if constexpr (!std::is_same_v<std::decay_t<decltype(r)>, std::monostate>)
                json.plainField("record", r);
        },
        record);
}
