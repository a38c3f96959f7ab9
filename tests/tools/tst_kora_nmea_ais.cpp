// kora-nmea and AIS: the "ais" object of the lines that complete a message, and the counts of
// --summary, on sentences built from stated field values.
#include "AisEncoder.h"
#include "JsonWriter.h"
#include "ais/AisCodec.h"
#include "ais/AisShipMsg.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {

const QString kTool = QStringLiteral(KORA_NMEA_PATH);

// Writes input to kora-nmea's stdin and closes it so the tool reaches end of input and finishes. A
// failed start, a run over 60 s or a non-zero exit yields an empty result, which the callers'
// line-count checks then catch.
QByteArray run(const QStringList& args, const QByteArray& input) {
    QProcess p;
    p.start(kTool, args);
    if (!p.waitForStarted()) return {};
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput();
}

// Parses one JSON object per non-empty line. A line that is not an object becomes an empty object
// rather than being dropped, so counts still match.
QList<QJsonObject> lines(const QByteArray& output) {
    QList<QJsonObject> out;
    for (const QByteArray& line : output.split('\n'))
        if (!line.isEmpty()) out << QJsonDocument::fromJson(line).object();
    return out;
}

// Ends every sentence with CR LF, as the transponder sends them.
QByteArray join(const std::vector<std::string>& sentences) {
    QByteArray out;
    for (const std::string& s : sentences)
        out += QByteArray::fromStdString(s) + "\r\n";
    return out;
}

// A type 5 message. dimA 20 plus dimB 80 gives the length of 100 checked as "Laenge", and shipType
// 70 is checked as "Cargo Ship".
AisPayload voyageData() {
    AisEncMsg5 m;
    m.mmsi = 211234567;
    m.imo = 9123456;
    m.callSign = "DABC";
    m.shipName = "NORDIC STAR";
    m.shipType = 70;
    m.dimA = 20, m.dimB = 80, m.dimC = 10, m.dimD = 6;
    m.destination = "HAMBURG";
    return AIS_EncodeMsg5(m);
}

// A type 18 message. SOG 55 in tenths of a knot is "5.5"; COG 1237 in tenths of a degree is 123.7,
// written "124".
AisPayload classB() {
    AisEncMsg18 m;
    m.mmsi = 338087471;
    m.sog = 55;
    m.lat = 28870380;
    m.lon = 6910000;
    m.cog = 1237;
    return AIS_EncodeMsg18(m);
}

// Only the MMSI is set. Type 4 has no decoder, so its summary shows iMsgID 0 and it has no record.
AisPayload baseStation() {
    AisEncMsg4 m;
    m.mmsi = 2111234;
    return AIS_EncodeMsg4(m);
}

} // namespace

// Each slot runs kora-nmea as a separate process on sentences built here; no state is shared
// between slots.
class TestKoraNmeaAis : public QObject {
    Q_OBJECT
private slots:
    void multiSentenceMessageCompletesOnItsLastPart() {
        AisVdmOptions opt;
        opt.sequentialId = 3;
        const std::vector<std::string> parts = AIS_EncodeVDM(voyageData(), opt);
        // A type 5 payload needs two sentences, both with sequential id 3.
        QCOMPARE(parts.size(), std::size_t(2));
        const QList<QJsonObject> out = lines(run({}, join(parts)));
        QCOMPARE(out.size(), 2);
        QVERIFY(!out[0].contains("ais"));
        const QJsonObject ais = out[1]["ais"].toObject();
        QCOMPARE(ais["msgType"].toInt(), 5);
        const QJsonObject summary = ais["summary"].toObject();
        QCOMPARE(summary["iMsgID"].toInt(), 5);
        QCOMPARE(summary["iMMSI"].toInt(), 211234567);
        QCOMPARE(summary["sIMO"].toString(), QString("9123456"));
        QCOMPARE(summary["Dimension"].toObject()["Laenge"].toString(), QString("100"));
        QCOMPARE(ais["record"].toObject()["sShipsType"].toString(), QString("Cargo Ship"));
        QVERIFY(ais["record"].toObject()["sShipName"].toString().startsWith("NORDIC STAR"));
    }

    void singleSentencesOwnAndReceived() {
        AisVdmOptions own;
        // ownShip makes the sentence a VDO, which must be typed nmVDO.
        own.ownShip = true;
        QByteArray input = join(AIS_EncodeVDM(classB(), own));
        input += join(AIS_EncodeVDM(baseStation()));
        const QList<QJsonObject> out = lines(run({}, input));
        QCOMPARE(out.size(), 2);

        QCOMPARE(out[0]["typ"].toString(), QString("nmVDO"));
        const QJsonObject b = out[0]["ais"].toObject();
        QCOMPARE(b["msgType"].toInt(), 18);
        QCOMPARE(b["summary"].toObject()["iSOG"].toInt(), 55);
        QCOMPARE(b["summary"].toObject()["iLat"].toInt(), 28870380);
        QCOMPARE(b["record"].toObject()["sSOG"].toString(), QString("5.5"));
        QCOMPARE(b["record"].toObject()["sCOG"].toString(), QString("124"));

        // A type without a decoder is typed, summarised as not decoded, and has no record.
        const QJsonObject base = out[1]["ais"].toObject();
        QCOMPARE(base["msgType"].toInt(), 4);
        QCOMPARE(base["summary"].toObject()["iMsgID"].toInt(), 0);
        QVERIFY(!base.contains("record"));
    }

    void brokenSentencesCarryNoAis() {
        std::string good = AIS_EncodeVDM(classB()).front();
        std::string badChecksum = good;
        // Swaps the last checksum character for a different one, either '0' or '1', so the
        // checksum can never match. The line must then be typed nmNONE_NMEA.
        badChecksum[good.size() - 1] = good.back() == '0' ? '1' : '0';
        const std::string shortPayload = AIS_EncodeVDM({"B52K>;h0", 0}).front();
        const QList<QJsonObject> out = lines(run({}, join({badChecksum, shortPayload})));
        QCOMPARE(out.size(), 2);
        QCOMPARE(out[0]["typ"].toString(), QString("nmNONE_NMEA"));
        QVERIFY(!out[0].contains("ais"));
        // Long enough to be typed, too short to decode: no record, not decoded.
        const QJsonObject shortAis = out[1]["ais"].toObject();
        QCOMPARE(shortAis["msgType"].toInt(), 18);
        QCOMPARE(shortAis["summary"].toObject()["iMsgID"].toInt(), 0);
        QVERIFY(!shortAis.contains("record"));
    }

    void summaryTextIsTheRecordWalksText() {
        // kora-nmea writes the summary of each message field by field; the text must be what
        // JsonWriter makes of AIS_Decode's TAIS_ShipMsg, whatever type, texts or none.
        AisEncMsg1 a;
        // The values include a south-west position, COG 3600 and true heading 511, the AIS
        // not-available values.
        a.mmsi = 244670316, a.navStatus = 5, a.sog = 1022, a.lat = -28549700, a.lon = -73407500;
        a.cog = 3600, a.th = 511;
        AisEncMsg14 safety;
        safety.mmsi = 2442000;
        safety.text = "MAN OVERBOARD";
        AisEncMsg24A name;
        name.mmsi = 338087471;
        name.name = "ANNA";
        AisEncMsg24B part;
        part.mmsi = 338087471, part.shipType = 37, part.vendorId = "KOR", part.callSign = "DK12";
        part.dimA = 8, part.dimB = 4, part.dimC = 2, part.dimD = 2;
        AisEncMsg27 longRange;
        longRange.mmsi = 211000001, longRange.lat = 3000, longRange.lon = -4000;
        // Output lines carrying a summary are matched to this list in order by a counter, so their
        // order must follow the input.
        const std::vector<AisPayload> payloads = {
            AIS_EncodeMsg1(a),
            AIS_EncodeMsg1(AisEncMsg1{}),
            voyageData(),
            classB(),
            baseStation(),
            AIS_EncodeMsg14(safety),
            AIS_EncodeMsg24A(name),
            AIS_EncodeMsg24B(part),
            AIS_EncodeMsg27(longRange),
            {"B52K>;h0", 0}, // too short for its type: not decoded
        };
        QByteArray input;
        for (const AisPayload& payload : payloads)
            input += join(AIS_EncodeVDM(payload));
        const QList<QByteArray> out = run({}, input).split('\n');
        int messages = 0;
        for (const QByteArray& line : out) {
            const int at = line.indexOf("\"summary\":");
            if (at < 0) continue;
            // 10 is the length of "summary": with its quotes and colon. Only the start is
            // compared, because more fields follow in the line.
            const QByteArray written = line.mid(at + 10); // the summary and what follows
            const AisPayload& payload = payloads[std::size_t(messages++)];
            TAIS_ShipMsg summary;
            AIS_Decode(payload.text, summary);
            std::string expected;
            {
                JsonWriter json(expected);
                json.write(summary);
            }
            QVERIFY2(written.startsWith(QByteArray::fromStdString(expected)), line.constData());
        }
        // Every payload, including those not decoded, must yield exactly one summary.
        QCOMPARE(messages, int(payloads.size()));
    }

    // The input is 6 lines: two for the voyage message, three single sentences and a garbage line.
    // Five of them are VDM and one is nmNONE_NMEA. They hold 4 AIS messages (one type 5, two type
    // 18, one type 4), and 3 of those decode because type 4 has no decoder.
    void summaryCountsLinesTypesAndMessages() {
        AisVdmOptions opt;
        opt.sequentialId = 1;
        QByteArray input = join(AIS_EncodeVDM(voyageData(), opt));
        input += join(AIS_EncodeVDM(classB()));
        input += join(AIS_EncodeVDM(classB()));
        input += join(AIS_EncodeVDM(baseStation()));
        input += "$GPRMC,garbage\r\n";
        const QByteArray output = run({"--summary"}, input);
        const QList<QJsonObject> out = lines(output);
        QCOMPARE(out.size(), 1);
        const QJsonObject s = out[0];
        QCOMPARE(s["lines"].toInt(), 6);
        QCOMPARE(s["typ"].toObject()["nmVDM"].toInt(), 5);
        QCOMPARE(s["typ"].toObject()["nmNONE_NMEA"].toInt(), 1);
        QCOMPARE(s["aisMessages"].toInt(), 4);
        QCOMPARE(s["aisDecoded"].toInt(), 3);
        const QJsonObject types = s["msgType"].toObject();
        QCOMPARE(types["5"].toInt(), 1);
        QCOMPARE(types["18"].toInt(), 2);
        QCOMPARE(types["4"].toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestKoraNmeaAis)
#include "tst_kora_nmea_ais.moc"
