// The device core of the simulated transponder, without any I/O: every request the tool can send
// is answered with a line the tool's own classifier and parsers accept, every setting the tool can
// build reads back as written, and the unit's streams follow its routing.

#include "SimDevice.h"
#include "SimWire.h"

#include "ais/AisCodec.h"
#include "codec/CommandSet.h"
#include "codec/NmeaAnswerParsers.h"
#include "codec/NmeaSentence.h"
#include "codec/NmeaStandardParsers.h"
#include "codec/NmeaWifiScan.h"

#include <QTest>
#include <cmath>

namespace {

// Goes through Latin-1, so any character outside it is lost before framing.
QByteArray framed(const QString& body) {
    return simFrame(body.toLatin1());
}

// Feeds one framed line to the device and returns its answer lines, which are empty for settings,
// actions, refused, silenced or rejected lines.
QByteArrayList send(SimDevice& dev, const QString& body) {
    return dev.handleLine(simView(framed(body)));
}

/// Classifies a line and runs the parser its type calls for; nmNONE_NMEA when either fails.
TNMEA_Typ classifyAndParse(const QByteArray& line) {
    // The classifier fills the fields, and the parser for the classified type reads those same
    // fields.
    NmeaFields f;
    const TNMEA_Typ typ = NMEA_Classify(simView(line), f);
    // Starts true so that a type without a parser case below, such as nmVSWR, still counts as its
    // classified type.
    bool ok = true;
    switch (typ) {
    case nmMMSI: {
        TNMEA_MMSI r;
        ok = NMEA_ParseMMSI(f, r);
        break;
    }
    case nmANCHOR: {
        TNMEA_ANCHOR r;
        ok = NMEA_ParseANCHOR(f, r);
        break;
    }
    case nmCPA: {
        TNMEA_CPA r;
        ok = NMEA_ParseCPA(f, r);
        break;
    }
    case nmGPSCONF: {
        TNMEA_GPS_OUTPUT r;
        ok = NMEA_ParseGPSCONF(f, r);
        break;
    }
    case nmNMEA1: {
        TNMEA_OUTPUT r;
        ok = NMEA_ParseNMEA1(f, r);
        break;
    }
    case nmNMEA2: {
        TNMEA_OUTPUT r;
        ok = NMEA_ParseNMEA2(f, r);
        break;
    }
    case nmMUX: {
        TNMEA_OUTPUT r;
        ok = NMEA_ParseMUX(f, r);
        break;
    }
    case nmUSB: {
        TNMEA_OUTPUT r;
        ok = NMEA_ParseUSB(f, r);
        break;
    }
    case nmWIFI_CONF: {
        TNMEA_OUTPUT r;
        ok = NMEA_ParseWIFI_CONF(f, r);
        break;
    }
    case nmAIS_CONF: {
        TNMEA_OUTPUT r;
        ok = NMEA_ParseAIS_CONF(f, r);
        break;
    }
    case nmALM: {
        TNMEA_ALRM_OUTPUT r;
        ok = NMEA_ParseALM(f, r);
        break;
    }
    case nmNDFILT: {
        TNMEA_DFILT r;
        ok = NMEA_ParseNDFILT(f, r);
        break;
    }
    case nmSIL: {
        TNMEA_SILENT r;
        ok = NMEA_ParseSIL(f, r);
        break;
    }
    case nmSAIS: {
        TNMEA_SAIS r;
        ok = NMEA_ParseSAIS(f, r);
        break;
    }
    case nmSD: {
        TNMEA_SD_CARD r;
        ok = NMEA_ParseSD(f, r);
        break;
    }
    case nmLOG: {
        TNMEA_LOGGING r;
        ok = NMEA_ParseLOG(f, r);
        break;
    }
    case nmMIOT: {
        TNMEA_MIOT r;
        ok = NMEA_ParseMIOT(f, r);
        break;
    }
    case nmVERM: {
        TNMEA_VERM r;
        ok = NMEA_ParseVERM(f, r);
        break;
    }
    case nmPRODDATE: {
        TNMEA_PRODDATE r;
        ok = NMEA_ParsePRODDATE(f, r);
        break;
    }
    case nmLED: {
        TNMEA_LED r;
        ok = NMEA_ParseLED(f, r);
        break;
    }
    case nmADC: {
        TNMEA_ADC r;
        ok = NMEA_ParseADC(f, r);
        break;
    }
    case nmUBX_MON_HW: {
        TNMEA_UBX_MON_HW r;
        ok = NMEA_ParseUBX_MON_HW(f, r);
        break;
    }
    case nmWIFIST: {
        TNMEA_WiFi_ST r;
        ok = NMEA_ParseWIFIST(f, r);
        break;
    }
    case nmWIFIAP: {
        TNMEA_WiFi_AP r;
        ok = NMEA_ParseWIFIAP(f, r);
        break;
    }
    case nmSSD: {
        TNMEA_SSD r;
        ok = NMEA_ParseSSD(f, r);
        break;
    }
    case nmVSD: {
        TNMEA_VSD r;
        ok = NMEA_ParseVSD(f, r);
        break;
    }
    case nmVER: {
        TNMEA_VER r;
        ok = NMEA_ParseVER(f, r);
        break;
    }
    // A fresh accumulator per line makes each scan line parse on its own; multi-line completion is
    // tested separately.
    case nmWIFISCAN: {
        TNMEA_WiFi_ScanAccumulator acc;
        TNMEA_WiFi_SCANList r;
        ok = NMEA_ParseWIFISCAN(f, r, acc);
        break;
    }
    case nmRMC: {
        TNMEA_RMC r;
        ok = NMEA_ParseRMC(f, r);
        break;
    }
    case nmGGA: {
        TNMEA_GGA r;
        ok = NMEA_ParseGGA(f, r);
        break;
    }
    case nmGSA: {
        TNMEA_GSA r;
        ok = NMEA_ParseGSA(f, r);
        break;
    }
    case nmGSV: {
        TNMEA_GSV r;
        ok = NMEA_ParseGSV(f, r);
        break;
    }
    case nmALR: {
        TNMEA_ALR r;
        ok = NMEA_ParseALR(f, r);
        break;
    }
    case nmTXT: {
        TNMEA_TXT r;
        ok = NMEA_ParseTXT(f, r);
        break;
    }
    default:
        break;
    }
    // A parse failure is folded into nmNONE_NMEA, the same value an unclassifiable line gets.
    return ok ? typ : nmNONE_NMEA;
}

// Returns a default-constructed record unless there is exactly one line. The classifier's type and
// the parser's result are both ignored, so a wrong or failed answer shows up later as fields that
// do not match the expected values.
template <class Rec, class Parser> Rec parseOne(const QByteArrayList& lines, Parser parser) {
    Rec rec{};
    if (lines.size() != 1) return rec;
    NmeaFields f;
    NMEA_Classify(simView(lines.first()), f);
    parser(f, rec);
    return rec;
}

// Counts lines per type; a line that fails to classify or parse is counted under nmNONE_NMEA.
QMap<TNMEA_Typ, int> typesOf(const QByteArrayList& lines) {
    QMap<TNMEA_Typ, int> types;
    for (const QByteArray& line : lines)
        ++types[classifyAndParse(line)];
    return types;
}

// A fixed UTC noon, so each tick at Noon.addSecs(i) falls on a known second of the minute.
const QDateTime Noon(QDate(2024, 5, 17), QTime(12, 0, 0), Qt::UTC);

} // namespace

class TestSimDevice : public QObject {
    Q_OBJECT
private slots:
    void answersEveryRequest_data();
    void answersEveryRequest();
    void settingReadsBackAsWritten_data();
    void settingReadsBackAsWritten();
    void ignoresLinesWithoutGoodChecksum_data();
    void ignoresLinesWithoutGoodChecksum();
    void countsActions_data();
    void countsActions();
    void saveRebootAndFactory();
    void refusedSettingKeepsOldValue();
    void neverAnsweredItemStaysSilent();
    void malformedSettingChangesNothing();
    void stationSettingKeepsCommasInsideQuotes();
    void stationLinkFromOptions();
    void wifiScanAnswersOneLinePerNetwork_data();
    void wifiScanAnswersOneLinePerNetwork();
    void switchInputsShowInReadBack();
    void usbPowerOnly();
    void modelFromPartNumber_data();
    void modelFromPartNumber();
    void gnssFollowsRoutingOfThePortInUse_data();
    void gnssFollowsRoutingOfThePortInUse();
    void debugStreamsOnlyWhileSwitchedOn();
    void ownReportsOnTheirSchedule();
    void silentUnitReportsNothing();
    void aisRoutingDecidesThePort();
};

// Pairs each request item with the type its answer must classify and parse as; enumName gives the
// row name.
void TestSimDevice::answersEveryRequest_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("expected");
    const struct {
        TScanReq item;
        TNMEA_Typ typ;
    } rows[] = {
        {TScanReq::REQ_SSD, nmSSD},
        {TScanReq::REQ_VSD, nmVSD},
        {TScanReq::REQ_MMSI, nmMMSI},
        {TScanReq::REQ_VER, nmVER},
        {TScanReq::REQ_GPS, nmGPSCONF},
        {TScanReq::REQ_CPA, nmCPA},
        {TScanReq::REQ_PRODDATE, nmPRODDATE},
        {TScanReq::REQ_ANCHOR, nmANCHOR},
        {TScanReq::REQ_NMEA1, nmNMEA1},
        {TScanReq::REQ_NMEA2, nmNMEA2},
        {TScanReq::REQ_MUX, nmMUX},
        {TScanReq::REQ_USB, nmUSB},
        {TScanReq::REQ_WIFI, nmWIFI_CONF},
        {TScanReq::REQ_AIS, nmAIS_CONF},
        {TScanReq::REQ_ALM, nmALM},
        {TScanReq::REQ_VSWR, nmVSWR},
        {TScanReq::REQ_NDFILT, nmNDFILT},
        {TScanReq::REQ_SD, nmSD},
        {TScanReq::REQ_LOG, nmLOG},
        {TScanReq::REQ_LED, nmLED},
        {TScanReq::REQ_SIL, nmSIL},
        {TScanReq::REQ_SAIS, nmSAIS},
        {TScanReq::REQ_VERM, nmVERM},
        {TScanReq::REQ_WIFISCAN, nmWIFISCAN},
        {TScanReq::REQ_WIFIST, nmWIFIST},
        {TScanReq::REQ_WIFIAP, nmWIFIAP},
        {TScanReq::REQ_MIOT, nmMIOT},
        // HOOK has no answer type of its own: classified as nothing, still answered.
        {TScanReq::REQ_HOOK, nmNONE_NMEA},
    };
    // Row names come from enumName, so a failure names the request item.
    for (const auto& r : rows)
        QTest::newRow(enumName(r.item).data()) << int(r.item) << int(r.typ);
}

// Every answer line is checked, which covers multi-line answers such as the Wi-Fi scan. The
// counters show that the device itself accepted the framed request.
void TestSimDevice::answersEveryRequest() {
    QFETCH(int, item);
    QFETCH(int, expected);
    // Default options, so no fault is active that could silence or corrupt an answer.
    SimDevice dev{SimOptions{}};
    const QString body = RequestBody(TScanReq(item));
    // A request item with no request body would make this row meaningless, so it is refused up
    // front.
    QVERIFY(!body.isEmpty());
    const QByteArrayList answers = send(dev, body);
    QVERIFY(!answers.isEmpty());
    for (const QByteArray& line : answers) {
        QVERIFY2(NMEA_ChecksumOK(simView(line)), line.constData());
        QCOMPARE(int(classifyAndParse(line)), expected);
    }
    // HOOK answers classify as nothing, so its answer is checked by its prefix instead.
    if (expected == nmNONE_NMEA) QVERIFY(answers.first().startsWith("$PQMR,RES,HOOK,"));
    QCOMPARE(dev.counters().badChecksum, 0);
    QCOMPARE(dev.counters().unknown, 0);
}

namespace {

/// A configuration unlike the factory one in every item.
TKORA_Setting changedSetting() {
    TKORA_Setting s;
    s.MMSI = QStringLiteral("244123456");
    s.ShipsName = QStringLiteral("WINDROOS");
    s.CallSign = QStringLiteral("PB1234");
    // Each value differs from the factory one, so the before-setting check in
    // settingReadsBackAsWritten can see a difference.
    s.ShipTypItem = 36;
    s.Dimension = {QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("1"),
                   QStringLiteral("2")};
    s.GPS_Output.toNMEA_1 = TKORA_GPS_Sentences::gpsRMC;
    s.GPS_Output.toUSB = TKORA_GPS_Sentences::gpsNone;
    s.GPS_Output.toWiFi = TKORA_GPS_Sentences::gpsNorm;
    s.CPA = 120;
    s.TCPA = 25;
    s.CPA_en = false;
    s.AnchorRadius = 80;
    s.AnchorAlarm_en = true;
    s.NMEA1_Output = {TKORA_BAUDRATE::baud4800, false, true, false, true, false, false, true};
    s.NMEA2_Output = {TKORA_BAUDRATE::baud115200, true, false, true, false, true, false, false};
    s.NMEA3_Output = {TKORA_BAUDRATE::baud115200, true, true, false, false, false, false, true};
    s.USB_Output = {TKORA_BAUDRATE::baud4800, false, true, false, false, true, false, true};
    s.WIFI_Output = {TKORA_BAUDRATE::baud4800, true, false, false, true, false, false, true};
    s.AIS_Output = {TKORA_BAUDRATE::baud4800, false, true, true, false, true, false, true};
    s.ALR_Sentence_en = false;
    s.DistFilter = {36, -1, false, true};
    s.SD_Status = TKORA_SD_Status::sdDrive;
    s.Logging_On = false;
    s.RxOnly_SW = true;
    s.SAIS_en = false;
    // The SSID and password contain spaces, which tests the quoting the station read-back adds.
    s.WiFi_ST.sSSID = QStringLiteral("Harbour WLAN");
    s.WiFi_ST.sPW = QStringLiteral("s3cret pw");
    s.WiFi_AP.sPW = QStringLiteral("apsecret");
    s.MIOT_en = true;
    return s;
}

// Copies field by field. The baud rate crosses enums through int, so both enums must use the same
// numeric values.
TNMEA_OUTPUT asAnswer(const TKORA_OUTPUT& o) {
    TNMEA_OUTPUT a;
    a.baudRate = TNMEA_BAUDRATE(int(o.baudRate));
    a.toNMEA_1 = o.toNMEA_1;
    a.toNMEA_2 = o.toNMEA_2;
    a.toNMEA_3 = o.toNMEA_3;
    a.toUSB = o.toUSB;
    a.toWIFI = o.toWiFi;
    a.toN2K = o.toN2K;
    a.toLAN = o.toLAN;
    return a;
}

/// Compares the parsed read-back of `item` with what `s` programmed; empty when they agree.
QString readBackMismatch(TScanReq item, const QByteArrayList& answer, const TKORA_Setting& s) {
    // Returns an empty string on agreement, and otherwise the name of the item that differs.
    auto expect = [](bool same, const char* what) { return same ? QString() : QString(what); };
    switch (item) {
    case TScanReq::REQ_MMSI: {
        const auto r = parseOne<TNMEA_MMSI>(answer, NMEA_ParseMMSI);
        // The MMSI must read back both as text and as a number.
        return expect(r.sMMSI == s.MMSI && r.iMMSI == s.MMSI.toInt(), "MMSI");
    }
    case TScanReq::REQ_SSD: {
        const auto r = parseOne<TNMEA_SSD>(answer, NMEA_ParseSSD);
        return expect(r.Name == s.ShipsName && r.CallSign == s.CallSign &&
                          r.GPS_AntPos == s.Dimension,
                      "SSD");
    }
    case TScanReq::REQ_VSD:
        return expect(parseOne<TNMEA_VSD>(answer, NMEA_ParseVSD).ShipType == s.ShipTypItem, "VSD");
    case TScanReq::REQ_GPS: {
        const auto r = parseOne<TNMEA_GPS_OUTPUT>(answer, NMEA_ParseGPSCONF);
        // GPS routing is compared through GpsSentenceCode, the numeric code of each sentence
        // choice.
        return expect(int(r.toNMEA_1) == GpsSentenceCode(s.GPS_Output.toNMEA_1) &&
                          int(r.toUSB) == GpsSentenceCode(s.GPS_Output.toUSB) &&
                          int(r.toWIFI) == GpsSentenceCode(s.GPS_Output.toWiFi) &&
                          int(r.toN2K) == GpsSentenceCode(s.GPS_Output.toN2K),
                      "GPSCONF");
    }
    case TScanReq::REQ_CPA: {
        const auto r = parseOne<TNMEA_CPA>(answer, NMEA_ParseCPA);
        return expect(r.dCPA == s.CPA && r.tCPA == s.TCPA && r.SWenabled == s.CPA_en, "CPA");
    }
    case TScanReq::REQ_ANCHOR: {
        const auto r = parseOne<TNMEA_ANCHOR>(answer, NMEA_ParseANCHOR);
        return expect(r.Radius == s.AnchorRadius && r.SWenabled == s.AnchorAlarm_en, "ANCHOR");
    }
    case TScanReq::REQ_NMEA1: {
        TNMEA_OUTPUT want = asAnswer(s.NMEA1_Output);
        // The expected read-back for each NMEA port has no N2K routing, whatever was programmed.
        want.toN2K = false;
        return expect(parseOne<TNMEA_OUTPUT>(answer, NMEA_ParseNMEA1) == want, "NMEA1");
    }
    case TScanReq::REQ_NMEA2: {
        TNMEA_OUTPUT want = asAnswer(s.NMEA2_Output);
        want.toN2K = false;
        return expect(parseOne<TNMEA_OUTPUT>(answer, NMEA_ParseNMEA2) == want, "NMEA2");
    }
    case TScanReq::REQ_MUX: {
        TNMEA_OUTPUT want = asAnswer(s.NMEA3_Output);
        want.toN2K = false;
        return expect(parseOne<TNMEA_OUTPUT>(answer, NMEA_ParseMUX) == want, "MUX");
    }
    case TScanReq::REQ_USB: {
        TNMEA_OUTPUT want = asAnswer(s.USB_Output);
        // The expected USB read-back has a fixed 4800 baud and neither USB nor N2K routing,
        // whatever the setting held.
        want.baudRate = TNMEA_BAUDRATE::baud4800;
        want.toUSB = want.toN2K = false;
        return expect(parseOne<TNMEA_OUTPUT>(answer, NMEA_ParseUSB) == want, "USB");
    }
    case TScanReq::REQ_WIFI: {
        TNMEA_OUTPUT want = asAnswer(s.WIFI_Output);
        // The expected Wi-Fi read-back has neither Wi-Fi nor N2K routing.
        want.toWIFI = want.toN2K = false;
        return expect(parseOne<TNMEA_OUTPUT>(answer, NMEA_ParseWIFI_CONF) == want, "WIFI_CONF");
    }
    case TScanReq::REQ_AIS: {
        TNMEA_OUTPUT want = asAnswer(s.AIS_Output);
        // Only the baud rate is fixed in the expected AIS read-back; every routing flag must
        // match.
        want.baudRate = TNMEA_BAUDRATE::baud4800;
        return expect(parseOne<TNMEA_OUTPUT>(answer, NMEA_ParseAIS_CONF) == want, "AIS_CONF");
    }
    case TScanReq::REQ_ALM:
        return expect(
            parseOne<TNMEA_ALRM_OUTPUT>(answer, NMEA_ParseALM).enabled == s.ALR_Sentence_en, "ALM");
    case TScanReq::REQ_NDFILT: {
        const auto r = parseOne<TNMEA_DFILT>(answer, NMEA_ParseNDFILT);
        return expect(r.DistFlt1_Limit == s.DistFilter.DistFlt1_Limit &&
                          r.DistFlt2_Limit == s.DistFilter.DistFlt2_Limit &&
                          r.DistFltOut1_en == s.DistFilter.DistFltOut1_en &&
                          r.DistFltOut2_en == s.DistFilter.DistFltOut2_en,
                      "NDFILT");
    }
    case TScanReq::REQ_SD:
        // Only compares whether the answer reports MSD with whether the setting asked for the
        // drive mode; other SD statuses are not told apart.
        return expect((parseOne<TNMEA_SD_CARD>(answer, NMEA_ParseSD).Status ==
                       TNMEA_SD_STATUS::SD_MSD) == (s.SD_Status == TKORA_SD_Status::sdDrive),
                      "SD");
    case TScanReq::REQ_LOG:
        return expect(parseOne<TNMEA_LOGGING>(answer, NMEA_ParseLOG).enabled == s.Logging_On,
                      "LOG");
    case TScanReq::REQ_SIL:
        return expect(parseOne<TNMEA_SILENT>(answer, NMEA_ParseSIL).SWenabled == s.RxOnly_SW, "SM");
    case TScanReq::REQ_SAIS:
        return expect(parseOne<TNMEA_SAIS>(answer, NMEA_ParseSAIS).enabled == s.SAIS_en, "SAIS");
    case TScanReq::REQ_MIOT:
        return expect(parseOne<TNMEA_MIOT>(answer, NMEA_ParseMIOT).bSWenabled == s.MIOT_en, "MIOT");
    case TScanReq::REQ_WIFIST: {
        const auto r = parseOne<TNMEA_WiFi_ST>(answer, NMEA_ParseWIFIST);
        // The station read-back wraps SSID and password in double quotes, so the expected values
        // are quoted as well.
        return expect(r.sSSID == '"' + s.WiFi_ST.sSSID + '"' && r.sPW == '"' + s.WiFi_ST.sPW + '"',
                      "NINA-ST");
    }
    case TScanReq::REQ_WIFIAP:
        return expect(parseOne<TNMEA_WiFi_AP>(answer, NMEA_ParseWIFIAP).sPW ==
                          '"' + s.WiFi_AP.sPW + '"',
                      "NINA-AP");
    default:
        // Not empty, so an item without a case here always fails the read-back test and is not
        // skipped.
        return QStringLiteral("no comparison for this item");
    }
}

} // namespace

// Only items that have both a setting body and a comparison case in readBackMismatch.
void TestSimDevice::settingReadsBackAsWritten_data() {
    QTest::addColumn<int>("item");
    for (TScanReq item :
         {TScanReq::REQ_SSD, TScanReq::REQ_VSD,    TScanReq::REQ_MMSI,   TScanReq::REQ_GPS,
          TScanReq::REQ_CPA, TScanReq::REQ_ANCHOR, TScanReq::REQ_NMEA1,  TScanReq::REQ_NMEA2,
          TScanReq::REQ_MUX, TScanReq::REQ_USB,    TScanReq::REQ_WIFI,   TScanReq::REQ_AIS,
          TScanReq::REQ_ALM, TScanReq::REQ_NDFILT, TScanReq::REQ_SD,     TScanReq::REQ_LOG,
          TScanReq::REQ_SIL, TScanReq::REQ_SAIS,   TScanReq::REQ_WIFIST, TScanReq::REQ_WIFIAP,
          TScanReq::REQ_MIOT})
        QTest::newRow(enumName(item).data()) << int(item);
}

void TestSimDevice::settingReadsBackAsWritten() {
    // The programming walk of the tool: the setting, then the request; the answer is the
    // read-back. Before the setting it must differ, afterwards agree.
    QFETCH(int, item);
    const TScanReq req = TScanReq(item);
    const TKORA_Setting wanted = changedSetting();
    SimDevice dev{SimOptions{}};
    // Must differ from factory first; otherwise a setting the device ignored would still pass.
    QVERIFY(!readBackMismatch(req, send(dev, RequestBody(req)), wanted).isEmpty());

    const TBodyResult setting = SettingBody(req, wanted);
    QVERIFY2(setting.ok(), qPrintable(setting.error));
    QVERIFY(send(dev, setting.body).isEmpty()); // a setting has no answer of its own
    const QString mismatch = readBackMismatch(req, send(dev, RequestBody(req)), wanted);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch + " after " + setting.body));
    // Neither the setting nor the request may be counted as malformed or unknown.
    QCOMPARE(dev.counters().malformed, 0);
    QCOMPARE(dev.counters().unknown, 0);
}

// Lines the device must reject before looking at their content.
void TestSimDevice::ignoresLinesWithoutGoodChecksum_data() {
    QTest::addColumn<QByteArray>("line");
    const QByteArray good = simFrame("PQMR,SET,MMSI,111111111");
    QByteArray wrong = good;
    // Flips the last character, a checksum digit, between '0' and '1', so it always differs from
    // the good value.
    wrong[wrong.size() - 1] = wrong[wrong.size() - 1] == '0' ? '1' : '0';
    QTest::newRow("wrong checksum") << wrong;
    // Lower-cases the whole line and then restores the head, so only the checksum hex digits
    // change case.
    QTest::newRow("lower-case hex") << simFrame("PQMR,SET,MMSI,111111111")
                                           .toLower()
                                           .replace("$pqmr,set,mmsi", "$PQMR,SET,MMSI");
    QTest::newRow("no checksum") << QByteArray("$PQMR,SET,MMSI,111111111");
    QTest::newRow("no start character") << good.mid(1);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("only a star") << QByteArray("*");
    // The length is given explicitly because the bytes start with a NUL, which would otherwise end
    // the literal.
    QTest::newRow("binary") << QByteArray("\x00\xff$*\x01", 5);
}

// Every rejected line, including the empty one, counts as exactly one bad checksum, changes no
// value and records no setting.
void TestSimDevice::ignoresLinesWithoutGoodChecksum() {
    QFETCH(QByteArray, line);
    SimDevice dev{SimOptions{}};
    const QByteArrayList before = dev.values("MMSI");
    QVERIFY(dev.handleLine(simView(line)).isEmpty());
    QCOMPARE(dev.values("MMSI"), before);
    QCOMPARE(dev.counters().badChecksum, 1);
    QVERIFY(dev.counters().settings.isEmpty());
}

void TestSimDevice::countsActions_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("counter");
    // Each row holds a body and the counter key the device files it under.
    auto row = [](const char* name, const QString& body, const char* counter) {
        QTest::newRow(name) << body << QString::fromLatin1(counter);
    };
    // A default setting is enough, since these action bodies carry no setting values.
    TKORA_Setting s;
    row("save", SettingBody(TScanReq::REQ_SAVE, s).body, "SAVE");
    row("reboot", SettingBody(TScanReq::REQ_REBOOT, s).body, "REBOOT");
    row("factory", SettingBody(TScanReq::REQ_FACTORY, s).body, "FACTORY");
    row("mqtt config", SettingBody(TScanReq::REQ_MQTTCONF, s).body, "MQTT-CONFIG");
    row("mqtt restart", SettingBody(TScanReq::REQ_MQTTRESTART, s).body, "RESTART");
    row("path begin", SettingBody(TScanReq::REQ_KORASPATH_BEGIN, s).body, "KORAS-PATH,BEGIN");
    row("path end", SettingBody(TScanReq::REQ_KORASPATH_END, s).body, "KORAS-PATH,END");
    row("conf begin", SettingBody(TScanReq::REQ_KORASCONF_BEGIN, s).body, "KORAS-CONF,BEGIN");
    row("conf end", SettingBody(TScanReq::REQ_KORASCONF_END, s).body, "KORAS-CONF,END");
    row("reset", KoraCmd::Reset(), "RESET");
    row("sd format", KoraCmd::SdFormat(), "SD,FORMAT");
    // Signal on and signal off share one counter, TEST,SIG.
    row("test on", KoraCmd::TestSigOn(), "TEST,SIG");
    row("test off", KoraCmd::TestSigOff(), "TEST,SIG");
    row("wifi nmea off", KoraCmd::WifiNmea(false), "WIFI_NMEA");
    row("wifi cmd", KoraCmd::WifiCmd(QStringLiteral("at+ver=?")).body, "WIFI_CMD");
    row("debug adc", KoraCmd::DebugAdc(true), "DEBUG,ADC");
    row("debug led", KoraCmd::DebugLed(false), "DEBUG,LED");
    row("debug sd", KoraCmd::DebugSd(true), "DEBUG,SD");
    row("debug switch", KoraCmd::DebugSwitchOff(), "DEBUG,SWITCH");
}

// Sending twice and expecting 2 shows that the device counts every occurrence and sends no answer.
void TestSimDevice::countsActions() {
    QFETCH(QString, body);
    QFETCH(QString, counter);
    QVERIFY(!body.isEmpty());
    SimDevice dev{SimOptions{}};
    QVERIFY(send(dev, body).isEmpty());
    QVERIFY(send(dev, body).isEmpty());
    QCOMPARE(dev.counters().commands.value(counter), 2);
    QCOMPARE(dev.counters().unknown, 0);
    QCOMPARE(dev.counters().malformed, 0);
    QVERIFY(dev.values("SD") == QByteArrayList{"LOG"}); // "SD,FORMAT" is no SD mode setting
}

// values() is the live configuration and savedValues() the stored one; a SET changes only the live
// one until SAVE copies it.
void TestSimDevice::saveRebootAndFactory() {
    SimDevice dev{SimOptions{}};
    const QByteArrayList factory = dev.values("MMSI");
    send(dev, QStringLiteral("PQMR,SET,MMSI,244000001"));
    QCOMPARE(dev.savedValues("MMSI"), factory);
    send(dev, QStringLiteral("PQMR,SET,SAVE"));
    QCOMPARE(dev.savedValues("MMSI"), QByteArrayList{"244000001"});

    // A restart keeps what was set (the tool's UDP goodbye resets the unit without saving) and
    // ends the diagnostic streams.
    send(dev, QStringLiteral("PQMR,SET,MMSI,244000002"));
    send(dev, QStringLiteral("PQMR,DEBUG,LED,1"));
    send(dev, QStringLiteral("PQMR,SET,RESET"));
    QCOMPARE(dev.values("MMSI"), QByteArrayList{"244000002"});
    QVERIFY(!dev.debugStream("LED"));
    send(dev, QStringLiteral("PQMR,DEBUG,ADC,1"));
    send(dev, QStringLiteral("PQMR,SET,REBOOT"));
    QCOMPARE(dev.values("MMSI"), QByteArrayList{"244000002"});
    QVERIFY(!dev.debugStream("ADC"));

    // Factory puts both the live and the saved values back to factory and is counted once.
    send(dev, SettingBody(TScanReq::REQ_FACTORY, TKORA_Setting{}).body);
    QCOMPARE(dev.values("MMSI"), factory);
    QCOMPARE(dev.savedValues("MMSI"), factory);
    QCOMPARE(dev.counters().commands.value(QStringLiteral("FACTORY")), 1);
}

// Only CPA is refused: the ANCHOR setting after it still applies, and the refused counter counts
// just the one CPA line.
void TestSimDevice::refusedSettingKeepsOldValue() {
    SimOptions o;
    o.faults.refuseSetting = {"CPA"};
    SimDevice dev(o);
    const QByteArrayList before = dev.values("CPA");
    send(dev, QStringLiteral("PQMR,SET,CPA,99,9,0"));
    send(dev, QStringLiteral("PQMR,SET,ANCHOR,70,1"));
    QCOMPARE(dev.values("CPA"), before);
    QCOMPARE(dev.values("ANCHOR"), (QByteArrayList{"70", "1"}));
    QCOMPARE(dev.counters().refused, 1);
    const auto cpa = parseOne<TNMEA_CPA>(send(dev, RequestBody(TScanReq::REQ_CPA)), NMEA_ParseCPA);
    // The read-back still reports the old CPA distance, not the refused 99.
    QCOMPARE(cpa.dCPA, before[0].toInt());
}

// A silenced request sends nothing, yet it is still counted as a request under its name, so the
// tool's traffic stays visible.
void TestSimDevice::neverAnsweredItemStaysSilent() {
    SimOptions o;
    o.faults.neverAnswer = {"MMSI", "SSD"};
    SimDevice dev(o);
    QVERIFY(send(dev, RequestBody(TScanReq::REQ_MMSI)).isEmpty());
    QVERIFY(send(dev, RequestBody(TScanReq::REQ_SSD)).isEmpty());
    QCOMPARE(send(dev, RequestBody(TScanReq::REQ_VSD)).size(), 1);
    QCOMPARE(dev.counters().silenced, 2);
    QCOMPARE(dev.counters().requests.value(QStringLiteral("MMSI")), 1);
}

// NMEA1 with too few fields counts as malformed and leaves the value alone. An unknown item counts
// as unknown both in SET and in GET.
void TestSimDevice::malformedSettingChangesNothing() {
    SimDevice dev{SimOptions{}};
    const QByteArrayList before = dev.values("NMEA1");
    send(dev, QStringLiteral("PQMR,SET,NMEA1,2,1"));
    QCOMPARE(dev.values("NMEA1"), before);
    QCOMPARE(dev.counters().malformed, 1);
    send(dev, QStringLiteral("PQMR,SET,NOSUCHITEM,1"));
    send(dev, QStringLiteral("PQMR,GET,NOSUCHITEM"));
    QCOMPARE(dev.counters().unknown, 2);
}

// Commas inside quotes stay inside one field. The values are stored without their quotes and
// answered with them; with no station IP given, the read-back IP is 0.0.0.0.
void TestSimDevice::stationSettingKeepsCommasInsideQuotes() {
    SimDevice dev{SimOptions{}};
    send(dev, QStringLiteral("PQMR,SET,NINA-ST,,\"net, with comma\",\"p,w\""));
    QCOMPARE(dev.stationSsid(), QByteArray("net, with comma"));
    QCOMPARE(dev.stationPassword(), QByteArray("p,w"));
    const auto st =
        parseOne<TNMEA_WiFi_ST>(send(dev, RequestBody(TScanReq::REQ_WIFIST)), NMEA_ParseWIFIST);
    QCOMPARE(st.sSSID, QStringLiteral("\"net, with comma\""));
    QCOMPARE(st.sPW, QStringLiteral("\"p,w\""));
    QCOMPARE(st.sIP, QStringLiteral("0.0.0.0"));
}

void TestSimDevice::stationLinkFromOptions() {
    SimOptions o;
    o.stationIp = "192.168.178.40";
    SimDevice dev(o);
    // Each call sends a fresh request, so every check sees the device's current state.
    auto station = [&] {
        return parseOne<TNMEA_WiFi_ST>(send(dev, RequestBody(TScanReq::REQ_WIFIST)),
                                       NMEA_ParseWIFIST);
    };
    QCOMPARE(station().sIP, QStringLiteral("192.168.178.40"));
    QVERIFY(!station().sSSID.isEmpty());
    QVERIFY(!station().bMQTTConnection);
    send(dev, QStringLiteral("PQMR,SET,MIOT,1"));
    QVERIFY(station().bMQTTConnection); // the cloud link needs the station link and the switch

    // Without a station IP, switching MIOT on still gives no MQTT connection, and the access-point
    // read-back shows its default IP and quoted SSID.
    SimDevice alone{SimOptions{}};
    send(alone, QStringLiteral("PQMR,SET,MIOT,1"));
    const auto st =
        parseOne<TNMEA_WiFi_ST>(send(alone, RequestBody(TScanReq::REQ_WIFIST)), NMEA_ParseWIFIST);
    QCOMPARE(st.sIP, QStringLiteral("0.0.0.0"));
    QVERIFY(!st.bMQTTConnection);
    const auto ap =
        parseOne<TNMEA_WiFi_AP>(send(alone, RequestBody(TScanReq::REQ_WIFIAP)), NMEA_ParseWIFIAP);
    QCOMPARE(ap.sIP, QStringLiteral("192.168.2.1"));
    QCOMPARE(ap.sSSID, QStringLiteral("\"Kora_456789\""));
}

void TestSimDevice::wifiScanAnswersOneLinePerNetwork_data() {
    QTest::addColumn<int>("networks");
    QTest::addColumn<QStringList>("expected"); // strongest first
    // Zero networks still give one line, which carries the not-found text as its SSID.
    QTest::newRow("none") << 0 << QStringList{QStringLiteral("No Wi-Fi found!")};
    QTest::newRow("one") << 1 << QStringList{QStringLiteral("HarbourNet")};
    QTest::newRow("three") << 3
                           << QStringList{QStringLiteral("HarbourNet"),
                                          QStringLiteral("Marina-Guest"),
                                          QStringLiteral("Boat_42")};
}

// Zero networks still give one line, hence std::max(1, networks). One accumulator is shared across
// all lines so that the list comes out complete, and the SSIDs are compared in answer order.
void TestSimDevice::wifiScanAnswersOneLinePerNetwork() {
    QFETCH(int, networks);
    QFETCH(QStringList, expected);
    SimOptions o;
    o.wifiNetworks = networks;
    SimDevice dev(o);
    const QByteArrayList answers = send(dev, RequestBody(TScanReq::REQ_WIFISCAN));
    QCOMPARE(answers.size(), std::max(1, networks));
    TNMEA_WiFi_ScanAccumulator acc;
    TNMEA_WiFi_SCANList list;
    for (const QByteArray& line : answers) {
        NmeaFields f;
        QCOMPARE(NMEA_Classify(simView(line), f), nmWIFISCAN);
        QVERIFY(NMEA_ParseWIFISCAN(f, list, acc));
    }
    QVERIFY(list.bScanComplete);
    QStringList ssids;
    for (const auto& n : list.Networks)
        ssids << n.sSSID;
    QCOMPARE(ssids, expected);
}

// With all three switch inputs on, the hardware flags read back on, the software silent flag stays
// off, the LEDs show silent, CPA and OK, and the unit does not transmit. The plain unit shows the
// opposite.
void TestSimDevice::switchInputsShowInReadBack() {
    SimOptions o;
    o.switchSilent = o.switchCpa = o.switchAnchor = true;
    SimDevice dev(o);
    const auto sil =
        parseOne<TNMEA_SILENT>(send(dev, RequestBody(TScanReq::REQ_SIL)), NMEA_ParseSIL);
    QVERIFY(sil.HWenabled);
    QVERIFY(!sil.SWenabled);
    QVERIFY(
        parseOne<TNMEA_CPA>(send(dev, RequestBody(TScanReq::REQ_CPA)), NMEA_ParseCPA).HWenabled);
    QVERIFY(parseOne<TNMEA_ANCHOR>(send(dev, RequestBody(TScanReq::REQ_ANCHOR)), NMEA_ParseANCHOR)
                .HWenabled);
    const auto led = parseOne<TNMEA_LED>(send(dev, RequestBody(TScanReq::REQ_LED)), NMEA_ParseLED);
    QVERIFY(led.LED_Silent);
    QVERIFY(led.LED_CPA);
    QVERIFY(led.LED_OK);
    QVERIFY(!dev.transmitting());

    SimDevice plain{SimOptions{}};
    QVERIFY(!parseOne<TNMEA_SILENT>(send(plain, RequestBody(TScanReq::REQ_SIL)), NMEA_ParseSIL)
                 .HWenabled);
    QVERIFY(plain.transmitting());
}

// With the ADC stream on, each of 60 ticks must give exactly one ADC line reading 0 V idle, there
// must be no own transmissions, and the unit is not receiving.
void TestSimDevice::usbPowerOnly() {
    SimOptions o;
    o.usbPowerOnly = true;
    SimDevice dev(o);
    send(dev, KoraCmd::DebugAdc(true));
    QByteArrayList all;
    for (int i = 0; i < 60; ++i)
        all << dev.tick(Noon.addSecs(i), SimPort::Usb);
    int adc = 0;
    for (const QByteArray& line : all) {
        QVERIFY2(!line.startsWith("!AIVDO"), "no transmissions on USB power");
        NmeaFields f;
        if (NMEA_Classify(simView(line), f) == nmADC) {
            TNMEA_ADC r;
            QVERIFY(NMEA_ParseADC(f, r));
            QCOMPARE(r.IdleVolt, 0);
            QCOMPARE(r.sIdleVolt, QStringLiteral("0 V"));
            ++adc;
        }
    }
    QCOMPARE(adc, 60);
    QVERIFY(!dev.receiving());

    // A normally powered unit reports a positive idle voltage and the forward and reverse power
    // values 60 and 6.
    SimDevice normal{SimOptions{}};
    const auto r = parseOne<TNMEA_ADC>(send(normal, QStringLiteral("PQMR,GET,ADC")), NMEA_ParseADC);
    QVERIFY(r.IdleVolt > 0);
    QCOMPARE(r.PwrFw, 60);
    QCOMPARE(r.PwrRev, 6);
}

void TestSimDevice::modelFromPartNumber_data() {
    QTest::addColumn<QByteArray>("part");
    QTest::addColumn<int>("generation");
    QTest::addColumn<bool>("lan");
    const int base = int(SimGeneration::Base), first = int(SimGeneration::FirstGen),
              second = int(SimGeneration::SecondGen);
    // X51339 shows that a part number outside the M prefix still maps to the base generation.
    QTest::newRow("M51330") << QByteArray("M51330") << base << false;
    QTest::newRow("M51339") << QByteArray("M51339") << base << false;
    QTest::newRow("X51339") << QByteArray("X51339") << base << false;
    QTest::newRow("M51340") << QByteArray("M51340") << first << false;
    QTest::newRow("M51341") << QByteArray("M51341") << first << false;
    QTest::newRow("M51342") << QByteArray("M51342") << first << false;
    QTest::newRow("M51343") << QByteArray("M51343") << second << false;
    QTest::newRow("M51344") << QByteArray("M51344") << second << true;
    QTest::newRow("M51345") << QByteArray("M51345") << second << false;
    QTest::newRow("M51347") << QByteArray("M51347") << second << true;
}

// The VER answer echoes the part number, with a fixed serial number and fixed software and
// hardware versions.
void TestSimDevice::modelFromPartNumber() {
    QFETCH(QByteArray, part);
    QFETCH(int, generation);
    QFETCH(bool, lan);
    SimOptions o;
    o.partNumber = part;
    SimDevice dev(o);
    QCOMPARE(int(dev.model().generation), generation);
    QCOMPARE(dev.model().hasLan, lan);
    const auto ver = parseOne<TNMEA_VER>(send(dev, RequestBody(TScanReq::REQ_VER)), NMEA_ParseVER);
    QCOMPARE(ver.PartNo, QString::fromLatin1(part));
    QCOMPARE(ver.SerNo, QStringLiteral("123456789"));
    QCOMPARE(ver.SWver, QStringLiteral("2.3.1"));
    QCOMPARE(ver.HWver, QStringLiteral("1.2"));
}

void TestSimDevice::gnssFollowsRoutingOfThePortInUse_data() {
    QTest::addColumn<QString>("gpsconf");
    QTest::addColumn<bool>("usb");
    QTest::addColumn<int>("rmc");
    QTest::addColumn<int>("gga");
    QTest::addColumn<int>("gsa");
    QTest::addColumn<int>("gsv");
    // Field order: source, NMEA 1, NMEA 3, USB, NMEA 2, Wi-Fi, LAN, N2K.
    QTest::newRow("usb none") << "0,3,3,0,3,3,3,3" << true << 0 << 0 << 0 << 0;
    // Traced from the rows on the USB port: a USB value of 1 gives RMC; 2 gives RMC and GGA; 3
    // gives RMC, GGA, GSA and three GSV lines; 0 gives nothing.
    QTest::newRow("usb rmc") << "0,0,0,1,0,0,0,0" << true << 1 << 0 << 0 << 0;
    QTest::newRow("usb normal") << "0,0,0,2,0,0,0,0" << true << 1 << 1 << 0 << 0;
    QTest::newRow("usb all") << "0,0,0,3,0,0,0,0" << true << 1 << 1 << 1 << 3;
    // The last two rows tick on Wi-Fi, so only the Wi-Fi field decides, whatever USB is set to.
    QTest::newRow("wifi all, usb none") << "0,0,0,0,0,3,0,0" << false << 1 << 1 << 1 << 3;
    QTest::newRow("wifi none, usb all") << "0,3,3,3,3,0,3,3" << false << 0 << 0 << 0 << 0;
}

void TestSimDevice::gnssFollowsRoutingOfThePortInUse() {
    QFETCH(QString, gpsconf);
    QFETCH(bool, usb);
    QFETCH(int, rmc);
    QFETCH(int, gga);
    QFETCH(int, gsa);
    QFETCH(int, gsv);
    SimOptions o;
    SimDevice dev(o);
    send(dev, QStringLiteral("PQMR,SET,GPSCONF,") + gpsconf);
    // Second 1 of a minute: no alarm, text or own report falls on it.
    const QByteArrayList lines = dev.tick(Noon.addSecs(1), usb ? SimPort::Usb : SimPort::WiFi);
    const QMap<TNMEA_Typ, int> types = typesOf(lines);
    QCOMPARE(types.value(nmRMC), rmc);
    QCOMPARE(types.value(nmGGA), gga);
    QCOMPARE(types.value(nmGSA), gsa);
    QCOMPARE(types.value(nmGSV), gsv);
    QCOMPARE(types.value(nmNONE_NMEA), 0); // every line classifies and parses
    for (const QByteArray& line : lines) {
        NmeaFields f;
        if (NMEA_Classify(simView(line), f) != nmRMC) continue;
        TNMEA_RMC r;
        QVERIFY(NMEA_ParseRMC(f, r));
        QVERIFY(r.Valid);
        QCOMPARE(r.DateTime.time(), QTime(12, 0, 1));
        const SimOwnShip& ship = dev.ownShip();
        // The comparison treats iLat and iLon as degrees times 600000, that is ten-thousandths of
        // a minute, within 2 units.
        QVERIFY(std::abs(r.iLat - ship.latDeg * 600000.0) < 2.0);
        QVERIFY(std::abs(r.iLon - ship.lonDeg * 600000.0) < 2.0);
        // The check expects a speed over ground of 52 and the course in tenths of a degree,
        // rounded.
        QCOMPARE(r.SOG, 52);
        QCOMPARE(r.COG, int(std::lround(ship.cogDeg * 10.0))); // the leg of its route
    }
}

void TestSimDevice::debugStreamsOnlyWhileSwitchedOn() {
    SimDevice dev{SimOptions{}};
    // Each count ticks the same second again, so the lines differ only by which streams are
    // switched on.
    auto count = [&](TNMEA_Typ typ) {
        return typesOf(dev.tick(Noon.addSecs(1), SimPort::Usb)).value(typ);
    };
    QCOMPARE(count(nmADC), 0);
    QCOMPARE(count(nmLED), 0);
    send(dev, KoraCmd::DebugAdc(true));
    send(dev, KoraCmd::DebugLed(true));
    send(dev, KoraCmd::DebugSd(true));
    // Switched on, each debug stream gives exactly one line per tick.
    const QMap<TNMEA_Typ, int> on = typesOf(dev.tick(Noon.addSecs(1), SimPort::Usb));
    QCOMPARE(on.value(nmADC), 1);
    QCOMPARE(on.value(nmLED), 1);
    QCOMPARE(on.value(nmSD), 1);
    send(dev, KoraCmd::DebugAdc(false));
    send(dev, KoraCmd::DebugLed(false));
    send(dev, KoraCmd::DebugSd(false));
    const QMap<TNMEA_Typ, int> off = typesOf(dev.tick(Noon.addSecs(1), SimPort::Usb));
    QCOMPARE(off.value(nmADC) + off.value(nmLED) + off.value(nmSD), 0);
}

// Ticks 120 seconds and decodes each own report. Field 4 holds the channel and field 5 the
// payload, and an empty channel is stored as '?' so it would show in the set.
void TestSimDevice::ownReportsOnTheirSchedule() {
    SimDevice dev{SimOptions{}};
    send(dev, QStringLiteral("PQMR,SET,MMSI,244123456"));
    QMap<int, int> types;
    QMap<TNMEA_Typ, int> sentences;
    QSet<char> channels;
    for (int i = 0; i < 120; ++i) {
        for (const QByteArray& line : dev.tick(Noon.addSecs(i), SimPort::Usb)) {
            ++sentences[classifyAndParse(line)];
            if (!line.startsWith("!AIVDO")) continue;
            NmeaFields f;
            QCOMPARE(NMEA_Classify(simView(line), f), nmVDO);
            channels.insert(f[4].empty() ? '?' : f[4][0]);
            TAIS_ShipMsg msg;
            AIS_Decode(f[5], msg);
            QCOMPARE(msg.iMMSI, 244123456);
            ++types[msg.iMsgID];
        }
    }
    // Two minutes: message 18 every 10 s, 24 A and B every 30 s, 27 once a minute.
    QCOMPARE(types.value(18), 12);
    // The decoder reports the two parts of message 24 as 240 and 241; at one of each every 30 s,
    // that makes 4 of each in 120 s.
    QCOMPARE(types.value(240), 4);
    QCOMPARE(types.value(241), 4);
    QCOMPARE(types.value(27), 2);
    QCOMPARE(channels, (QSet<char>{'A', 'B'}));
    // Alarm and text sentences come 4 times each in the two minutes.
    QCOMPARE(sentences.value(nmALR), 4);
    QCOMPARE(sentences.value(nmTXT), 4);
}

// Silent mode is set through the tool's own setting body. For 60 s no own report may appear, and
// the LEDs show silent with no transmit.
void TestSimDevice::silentUnitReportsNothing() {
    SimDevice dev{SimOptions{}};
    send(dev, SettingBody(TScanReq::REQ_SIL,
                          [] {
                              TKORA_Setting s;
                              s.RxOnly_SW = true;
                              return s;
                          }())
                  .body);
    for (int i = 0; i < 60; ++i)
        for (const QByteArray& line : dev.tick(Noon.addSecs(i), SimPort::Usb))
            QVERIFY(!line.startsWith("!AIVDO"));
    const auto led = parseOne<TNMEA_LED>(send(dev, RequestBody(TScanReq::REQ_LED)), NMEA_ParseLED);
    QVERIFY(led.LED_Silent);
    QVERIFY(!led.LED_Tx);
}

void TestSimDevice::aisRoutingDecidesThePort() {
    SimDevice dev{SimOptions{}};
    // AIS to NMEA 1, 2, 3, Wi-Fi, N2K, LAN but not to USB.
    send(dev, QStringLiteral("PQMR,SET,AIS_CONF,1,1,1,0,1,1,1"));
    // Routing is checked both through aisRouted and through what 60 ticks actually send on each
    // port.
    QVERIFY(!dev.aisRouted(SimPort::Usb));
    QVERIFY(dev.aisRouted(SimPort::WiFi));
    int usb = 0, wifi = 0;
    for (int i = 0; i < 60; ++i) {
        for (const QByteArray& line : dev.tick(Noon.addSecs(i), SimPort::Usb))
            usb += line.startsWith("!AIVDO") ? 1 : 0;
        for (const QByteArray& line : dev.tick(Noon.addSecs(i), SimPort::WiFi))
            wifi += line.startsWith("!AIVDO") ? 1 : 0;
    }
    QCOMPARE(usb, 0);
    QVERIFY(wifi > 0);
}

QTEST_GUILESS_MAIN(TestSimDevice)
#include "tst_simdevice.moc"
