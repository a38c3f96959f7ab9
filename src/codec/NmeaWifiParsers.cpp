#include "codec/NmeaAnswerParsers.h"

#include "codec/NmeaNumber.h"

#include <string>
#include <vector>

namespace {

// The values from field `first` on, cut again so that a value in double quotes may hold commas:
// a quoted value ends at a quote followed by a comma or the end.
std::vector<std::string> quotedValues(const NmeaFields& fields, std::size_t first) {
    std::string text;
    for (std::size_t i = first; i < fields.size(); ++i) {
        if (i > first) text += ',';
        text.append(fields[i]);
    }
    std::vector<std::string> values;
    if (fields.size() <= first) return values;
    std::size_t pos = 0;
    for (;;) {
        std::size_t end = text.find(',', pos);
        if (pos < text.size() && text[pos] == '"') {
            for (std::size_t q = text.find('"', pos + 1); q != std::string::npos;
                 q = text.find('"', q + 1)) {
                if (q + 1 == text.size() || text[q + 1] == ',') {
                    end = q + 1 == text.size() ? std::string::npos : q + 1;
                    break;
                }
            }
        }
        if (end == std::string::npos) {
            values.push_back(text.substr(pos));
            return values;
        }
        values.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
}

QString text(const std::string& value) {
    return NMEA_Text(value);
}

} // namespace

bool NMEA_ParseWIFIST(const NmeaFields& fields, TNMEA_WiFi_ST& out) {
    // The cloud field is empty without a cloud connection, but it is always there.
    const auto values = quotedValues(fields, 3);
    if (values.size() < 4) return false;
    out.sIP = text(values[0]);
    out.sSSID = text(values[1]);
    out.sPW = text(values[2]);
    out.bMQTTConnection = values[3] == "MQTT";
    return true;
}

bool NMEA_ParseWIFIAP(const NmeaFields& fields, TNMEA_WiFi_AP& out) {
    const auto values = quotedValues(fields, 3);
    if (values.size() < 3) return false;
    out.sIP = text(values[0]);
    out.sSSID = text(values[1]);
    out.sPW = text(values[2]);
    return true;
}
