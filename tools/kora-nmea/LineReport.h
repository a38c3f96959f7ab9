#pragma once

#include "JsonWriter.h"
#include "codec/NmeaFields.h"
#include "codec/NmeaTyp.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// What kora-nmea knows about one input line.
struct NmeaLine {
    long long number = 0;
    std::string_view bytes;
    bool truncated = false;
    TNMEA_Typ typ = nmNONE_NMEA;
    NmeaFields fields;
    bool quickOk = false;
    TNMEA_Typ quickTyp = nmVDM;
};

/// Writes one JSON object per line: "line", "typ", "quick", "fields", then what each extension
/// adds (the parsed "record", and later steps more keys).
class LineReport {
public:
    /// Adds keys to the object of a line; called in the order added.
    using Extension = std::function<void(const NmeaLine&, JsonWriter&)>;

    LineReport();
    void addExtension(Extension extension) { m_extensions.push_back(std::move(extension)); }

    /// Appends the JSON object of the line, and a newline, to `out`.
    void write(long long number, std::string_view bytes, bool truncated, std::string& out);

private:
    /// The value of a "typ" key.
    void writeTyp(TNMEA_Typ typ, JsonWriter& json) const;

    std::vector<Extension> m_extensions;
    /// Each sentence type's name as a JSON text, made once (two per line).
    std::array<std::string, NMEA_TypCount> m_typTexts;
    NmeaLine m_line;
};
