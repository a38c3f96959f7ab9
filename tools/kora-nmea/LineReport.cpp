#include "LineReport.h"

#include "RecordJson.h"
#include "codec/NmeaQuickEval.h"
#include "codec/NmeaSentence.h"

LineReport::LineReport() {
    addExtension([](const NmeaLine& line, JsonWriter& json) { writeRecord(line, json); });
}

void LineReport::write(long long number, std::string_view bytes, bool truncated, std::string& out) {
    NmeaLine& line = m_line;
    line.number = number;
    line.bytes = bytes;
    line.truncated = truncated;
    line.fields.clear();
    // A cut line is never a sentence: its end, where the checksum would be, is missing.
    line.typ = truncated ? nmNONE_NMEA : NMEA_Classify(bytes, line.fields);
    if (truncated) line.fields.clear();
    TNMEA2_QuickEval quick;
    line.quickOk = quick.Check(bytes);
    line.quickTyp = quick.Typ();

    JsonWriter json(out);
    json.beginObject();
    json.field("line", line.number);
    json.field("typ", line.typ);
    json.key("quick");
    json.beginObject();
    json.field("ok", line.quickOk);
    json.field("typ", line.quickTyp);
    json.endObject();
    json.key("fields");
    json.beginArray();
    for (std::size_t i = 0; i < line.fields.size(); ++i)
        json.latin1(line.fields[i]);
    json.endArray();
    if (truncated) json.field("truncated", true);
    for (const auto& extension : m_extensions)
        extension(line, json);
    json.endObject();
    out += '\n';
}
