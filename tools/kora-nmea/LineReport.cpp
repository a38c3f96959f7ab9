/*
 * Builds one JSON Lines object per input line. `write` fills the reused `m_line` with the
 * classification, fields and quick-eval result. It then writes the fixed keys and calls each
 * extension in turn, so each can add keys before the object is closed. The constructor renders
 * each type name to JSON once into `m_typTexts`, and `writeTyp` copies those texts in raw.
 */
#include "LineReport.h"

#include "RecordJson.h"
#include "codec/NmeaQuickEval.h"
#include "codec/NmeaSentence.h"

#include <cstring>

LineReport::LineReport() {
    for (int t = 0; t < NMEA_TypCount; ++t) {
        JsonWriter json(m_typTexts[std::size_t(t)]);
        json.write(TNMEA_Typ(t));
    }
    // The record extension is registered first, so any extension added later writes its keys after
    // "record".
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
    json.plainField("line", line.number);
    json.plainKey("typ");
    writeTyp(line.typ, json);
    json.plainKey("quick");
    json.beginObject();
    json.plainField("ok", line.quickOk);
    json.plainKey("typ");
    writeTyp(line.quickTyp, json);
    json.endObject();
    json.plainKey("fields");
    json.beginArray();
    for (std::size_t i = 0; i < line.fields.size(); ++i)
        json.latin1(line.fields[i]);
    json.endArray();
    if (truncated) json.plainField("truncated", true);
    for (const auto& extension : m_extensions)
        extension(line, json);
    json.endObject();
    out += '\n';
}

void LineReport::writeTyp(TNMEA_Typ typ, JsonWriter& json) const {
    // A value outside the table is written by the writer itself instead of indexing past
    // `m_typTexts`.
    if (unsigned(typ) >= unsigned(NMEA_TypCount)) {
        json.write(typ);
        return;
    }
    const std::string& text = m_typTexts[std::size_t(typ)];
    char* p = json.rawBegin(text.size());
    std::memcpy(p, text.data(), text.size());
    json.rawEnd(p + text.size());
}
