/*
 * Adds AIS decoding to kora-nmea's per-line JSON reports, and provides a summary mode that counts
 * what a stream holds. For each VDM or VDO line, completedPayload finds the payload of the message
 * that line completes. writeMessage then chooses a decoder by message type and writes the decoded
 * record, plus a TAIS_ShipMsg summary through writeSummary. RunSummary reads lines, strips tag
 * blocks, classifies each sentence, counts per sentence type and per AIS message type, and prints
 * one JSON object.
 */
#include "AisReport.h"

#include "LineReader.h"
#include "ais/AisCodec.h"
#include "ais/AisMessages.h"
#include "ais/AisSummary.h"
#include "codec/NmeaMultiEval.h"
#include "codec/NmeaSentence.h"
#include "codec/TagBlock.h"

#include <array>
#include <cstring>
#include <map>
#include <string>
#include <string_view>

namespace {

/// The payload of the message this line completes, or false. `storage` keeps a joined payload.
bool completedPayload(TNMEA_Typ typ, const NmeaFields& fields, std::string_view line,
                      std::string& storage, std::string_view& payload) {
    // Only VDM and VDO sentences can complete a message.
    if (typ != nmVDM && typ != nmVDO) return false;
    // A sentence count of "1" means the whole payload is field 5, so it is used without copying or
    // reassembly.
    if (fields[1] == "1") {
        payload = fields[5];
        return true;
    }
    TNMEA2_MultiEval eval;
    // False for parts that do not complete a message.
    if (!eval.VDM_MultiSentence(line)) return false;
    // The joined payload is copied into the caller's storage so the view stays valid after eval
    // goes away; the caller must keep storage alive while it uses payload.
    storage = eval.VDx_Payload().toStdString();
    payload = storage;
    return true;
}

/// The summary object as JsonWriter::write() walks TAIS_ShipMsg, written field by field with keys
/// that are copied as they are: it comes with every message (tst_kora_nmea_ais holds the two to
/// the same text).
void writeSummary(const TAIS_ShipMsg& m, JsonWriter& json) {
    // Every text field is empty here, so the fixed text, with its empty strings, can be written
    // straight into the buffer.
    if (m.sIMO.isEmpty() && m.sCallSign.isEmpty() && m.sShipName.isEmpty() &&
        m.Dimension.Laenge.isEmpty() && m.Dimension.Breite.isEmpty() && m.sETA.isEmpty() &&
        m.sDestination.isEmpty() && m.sSRM_Text.isEmpty()) {
        // Position reports and most others: no text at all, so the same text around the numbers.
        const auto put = [](char* p, std::string_view text) {
            std::memcpy(p, text.data(), text.size());
            return p + text.size();
        };
        // The fixed keys and eleven numbers are written directly into space reserved in the
        // output; rawEnd then marks where they stopped.
        char* p = json.rawBegin(512);
        p = put(p, R"({"iMsgID":)");
        p = JsonWriter::numberText(p, m.iMsgID);
        p = put(p, R"(,"iMMSI":)");
        p = JsonWriter::numberText(p, m.iMMSI);
        p = put(p, R"(,"iNavStatus":)");
        p = JsonWriter::numberText(p, m.iNavStatus);
        p = put(p, R"(,"iSOG":)");
        p = JsonWriter::numberText(p, m.iSOG);
        p = put(p, R"(,"iLon":)");
        p = JsonWriter::numberText(p, m.iLon);
        p = put(p, R"(,"iLat":)");
        p = JsonWriter::numberText(p, m.iLat);
        p = put(p, R"(,"iCOG":)");
        p = JsonWriter::numberText(p, m.iCOG);
        p = put(p, R"(,"iTH":)");
        p = JsonWriter::numberText(p, m.iTH);
        p = put(p, R"(,"sIMO":"","sCallSign":"","sShipName":"","iShipsType":)");
        p = JsonWriter::numberText(p, m.iShipsType);
        p = put(p, R"(,"Dimension":{"Laenge":"","Breite":""},"iGNSS":)");
        p = JsonWriter::numberText(p, m.iGNSS);
        p = put(p, R"(,"sETA":"","iDraught":)");
        p = JsonWriter::numberText(p, m.iDraught);
        p = put(p, R"(,"sDestination":"","sSRM_Text":""})");
        json.rawEnd(p);
        return;
    }
    // Same keys in the same order as the fast path, written through the writer's field calls.
    json.beginObject();
    json.plainField("iMsgID", m.iMsgID);
    json.plainField("iMMSI", m.iMMSI);
    json.plainField("iNavStatus", m.iNavStatus);
    json.plainField("iSOG", m.iSOG);
    json.plainField("iLon", m.iLon);
    json.plainField("iLat", m.iLat);
    json.plainField("iCOG", m.iCOG);
    json.plainField("iTH", m.iTH);
    json.plainField("sIMO", m.sIMO);
    json.plainField("sCallSign", m.sCallSign);
    json.plainField("sShipName", m.sShipName);
    json.plainField("iShipsType", m.iShipsType);
    json.plainKey("Dimension");
    json.beginObject();
    json.plainField("Laenge", m.Dimension.Laenge);
    json.plainField("Breite", m.Dimension.Breite);
    json.endObject();
    json.plainField("iGNSS", m.iGNSS);
    json.plainField("sETA", m.sETA);
    json.plainField("iDraught", m.iDraught);
    json.plainField("sDestination", m.sDestination);
    json.plainField("sSRM_Text", m.sSRM_Text);
    json.endObject();
}

/// Writes "msgType", "summary" and, when the payload decodes, "record". The summary is made from
/// the record, as AIS_Decode would make it from the payload, so the payload is decoded once.
template <class Record, bool (*Decode)(std::string_view, Record&)>
void writeMessage(int msgType, std::string_view payload, JsonWriter& json) {
    Record record;
    // When decoding fails, the summary stays default-constructed but is still written, and the
    // "record" key is left out.
    const bool decoded = Decode(payload, record);
    TAIS_ShipMsg summary;
    if (decoded) AIS_SummaryOf(record, summary);
    json.plainField("msgType", msgType);
    json.plainKey("summary");
    writeSummary(summary, json);
    if (decoded) json.plainField("record", record);
}

// The type comes from AIS_GetMsgType. Types 1 to 3 share one decoder, and 240 and 241 select the
// part-A and part-B decoders of message 24.
void writeMessage(int msgType, std::string_view payload, JsonWriter& json) {
    switch (msgType) {
    case 1:
    case 2:
    case 3:
        writeMessage<TAIS_Msg1, AIS_DecodeMsg1>(msgType, payload, json);
        break;
    case 5:
        writeMessage<TAIS_Msg5, AIS_DecodeMsg5>(msgType, payload, json);
        break;
    case 14:
        writeMessage<TAIS_Msg14, AIS_DecodeMsg14>(msgType, payload, json);
        break;
    case 18:
        writeMessage<TAIS_Msg18, AIS_DecodeMsg18>(msgType, payload, json);
        break;
    case 240:
        writeMessage<TAIS_Msg24A, AIS_DecodeMsg24A>(msgType, payload, json);
        break;
    case 241:
        writeMessage<TAIS_Msg24B, AIS_DecodeMsg24B>(msgType, payload, json);
        break;
    case 27:
        writeMessage<TAIS_Msg27, AIS_DecodeMsg27>(msgType, payload, json);
        break;
    // Any other type gets a summary from AIS_Decode and no "record" key.
    default: {
        // No decoder of its own; the summary says so (cleared).
        TAIS_ShipMsg summary;
        AIS_Decode(payload, summary);
        json.plainField("msgType", msgType);
        json.plainKey("summary");
        writeSummary(summary, json);
        break;
    }
    }
}

} // namespace

void AddAisExtension(LineReport& report) {
    // Runs for every line; lines that complete no message return before writing, so they get no
    // "ais" key.
    report.addExtension([](const NmeaLine& line, JsonWriter& json) {
        // Local to each line, so a joined payload lives exactly as long as writeMessage needs it.
        std::string storage;
        std::string_view payload;
        if (!completedPayload(line.typ, line.fields, line.bytes, storage, payload)) return;
        json.plainKey("ais");
        json.beginObject();
        writeMessage(AIS_GetMsgType(payload), payload, json);
        json.endObject();
    });
}

bool RunSummary(std::FILE* in) {
    LineReader reader(in);
    std::string line, storage;
    bool truncated = false;
    long long lines = 0, messages = 0, decoded = 0;
    // One counter per sentence type, indexed by the TNMEA_Typ value.
    std::array<long long, NMEA_TypCount> perTyp{};
    std::array<long long, 256> perMsgType{};
    NmeaFields fields;
    TAIS_ShipMsg summary;
    while (reader.next(line, truncated)) {
        ++lines;
        const std::string_view sentence = TagBlock_Split(line).sentence;
        // Truncated lines are counted as nmNONE_NMEA without classification, and completedPayload
        // then returns false before it reads the fields.
        const TNMEA_Typ typ = truncated ? nmNONE_NMEA : NMEA_Classify(sentence, fields);
        ++perTyp[typ];
        std::string_view payload;
        if (!completedPayload(typ, fields, sentence, storage, payload)) continue;
        ++messages;
        // Masking keeps any type value in the 256 counters: 241 stays 241.
        ++perMsgType[std::size_t(AIS_GetMsgType(payload)) & 0xFF];
        AIS_Decode(payload, summary);
        // A message counts as decoded when AIS_Decode leaves a nonzero iMsgID in the summary.
        if (summary.iMsgID != 0) ++decoded;
    }

    std::string out;
    JsonWriter json(out);
    json.beginObject();
    json.field("lines", lines);
    json.key("typ");
    json.beginObject();
    for (int t = 0; t < NMEA_TypCount; ++t)
        if (perTyp[t] > 0) json.field(enumName(TNMEA_Typ(t)), perTyp[t]);
    json.endObject();
    json.field("aisMessages", messages);
    json.field("aisDecoded", decoded);
    json.key("msgType");
    json.beginObject();
    for (std::size_t m = 0; m < perMsgType.size(); ++m)
        if (perMsgType[m] > 0) json.field(std::to_string(m), perMsgType[m]);
    json.endObject();
    json.endObject();
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
    // True unless reading the input hit an error; reaching end of input alone counts as success.
    return std::ferror(in) == 0;
}
