// The transponder's answers, read into their records.
#include "ParseHelper.h"
#include "codec/NmeaAnswerParsers.h"
#include "codec/NmeaKoraInterface.h"
#include "codec/NmeaRecord.h"

#include <QTest>
#include <ctime>

// QTest::addColumn and QFETCH can only carry types registered as metatypes, so each record, enum
// and std::string used as a data column must be declared here.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(TNMEA_OUTPUT)
Q_DECLARE_METATYPE(TNMEA_GPS_OUTPUT)
Q_DECLARE_METATYPE(TNMEA_CPA)
Q_DECLARE_METATYPE(TNMEA_DFILT)
Q_DECLARE_METATYPE(TNMEA_ADC)
Q_DECLARE_METATYPE(TNMEA_UBX_MON_HW)
Q_DECLARE_METATYPE(TNMEA_WiFi_ST)
Q_DECLARE_METATYPE(TNMEA_Typ)

using OutputParser = bool (*)(const NmeaFields&, TNMEA_OUTPUT&);
// A plain function pointer with the shared signature lets one column of the routing rows choose
// which output parser runs, while the rest of the row stays the same.
Q_DECLARE_METATYPE(OutputParser)

namespace {
// Builds the expected output record: the flags string needs at least seven characters, in the
// order of the trailing comment, and any character other than '1' clears that flag, so "0101101"
// sets N2, USB, WIFI and LAN.
TNMEA_OUTPUT output(TNMEA_BAUDRATE baud, const char* flags) { // flags: N1 N2 N3 USB WIFI N2K LAN
    TNMEA_OUTPUT o;
    o.baudRate = baud;
    // The pointer array follows the same order as the flags string, which lets one loop assign all
    // seven booleans; a new output flag would need a slot here and a longer string in every row.
    bool* f[] = {&o.toNMEA_1, &o.toNMEA_2, &o.toNMEA_3, &o.toUSB, &o.toWIFI, &o.toN2K, &o.toLAN};
    for (int i = 0; i < 7; ++i)
        *f[i] = flags[i] == '1';
    return o;
}
// Builds the expected UBX record. Each reading is set twice, as a number and as text, which is how
// the parser is expected to fill the record.
TNMEA_UBX_MON_HW ubxRecord(int noise, int agc, TNMEA_UBX_ANT_STATUS st, TNMEA_UBX_ANT_POWER pw,
                           bool cal, bool boot, TNMEA_UBX_ITFM itfm, bool absent, int cw) {
    TNMEA_UBX_MON_HW r;
    r.Noise = noise;
    // A negative reading stands for a field that could not be read and is expected to show as "-";
    // a value of -1 therefore gives the text "-", not "-1".
    r.sNoise = noise < 0 ? "-" : QString::number(noise);
    r.AGC = agc;
    r.sAGC = agc < 0 ? "-" : QString::number(agc);
    r.AntennaStatus = st;
    r.AntennaPower = pw;
    r.RTC_IsCal = cal;
    r.saveBootActive = boot;
    r.InterfMonitor = itfm;
    r.RTC_Absent = absent;
    r.CW_Jamming = cw;
    r.sCW_Jamming = cw < 0 ? "-" : QString::number(cw);
    return r;
}
} // namespace

// Each slot named X_data adds rows, and QTest then runs slot X once per row; the other slots run
// once and check a handful of answers inline.
class TestAnswerParsers : public QObject {
    Q_OBJECT
private slots:
    // initTestCase runs once, before any test slot, so the zone is in force for every row, the
    // PRODDATE rows included.
    void initTestCase() {
        // A local zone with daylight saving, so a parser that leaked local time would show it.
        qputenv("TZ", "Europe/Berlin");
        // tzset makes the C runtime read TZ again; qputenv alone would leave the zone that was
        // read at process start in force.
        tzset();
    }

    void routing_data() {
        QTest::addColumn<std::string>("line");
        QTest::addColumn<TNMEA_Typ>("typ");
        QTest::addColumn<OutputParser>("parser");
        QTest::addColumn<TNMEA_OUTPUT>("expected");
        // Every output parser has the same signature, so all six can be stored as OutputParser
        // values and placed in the parser column.
        const OutputParser n1 = NMEA_ParseNMEA1, n2 = NMEA_ParseNMEA2, mux = NMEA_ParseMUX,
                           usb = NMEA_ParseUSB, wifi = NMEA_ParseWIFI_CONF,
                           ais = NMEA_ParseAIS_CONF;
        //                                                               N1 N2 N3 USB WIFI N2K LAN
        QTest::newRow("NMEA1") << frame("PQMR,RES,NMEA1,2,0,1,0,1,1,1") << nmNMEA1 << n1
                               << output(baud115200, "0101101");
        // Baud code 7 is expected to give baud38400 for NMEA1. The MUX rows below expect baud4800
        // for the same code, so each sentence has its own table.
        QTest::newRow("NMEA1 baud 7") << frame("PQMR,RES,NMEA1,7,1,0,0,0,0,0") << nmNMEA1 << n1
                                      << output(baud38400, "1000000");
        QTest::newRow("NMEA1 flag 2 is not 1") << frame("PQMR,RES,NMEA1,0,2,1,1,1,1,1") << nmNMEA1
                                               << n1 << output(baud4800, "0111101");
        // A sentence with missing fields still parses, and the parser is expected to write fixed
        // defaults over every flag; the starting record in routing() sets them all, so any flag
        // left untouched would fail the comparison.
        QTest::newRow("NMEA2 missing")
            << frame("PQMR,RES,NMEA2,2,1,1") << nmNMEA2 << n2 << output(baud38400, "0000000");
        QTest::newRow("MUX baud 7")
            << frame("PQMR,RES,MUX,7,1,1,0,0,0,0") << nmMUX << mux << output(baud4800, "1100000");
        QTest::newRow("MUX baud 1")
            << frame("PQMR,RES,MUX,1,0,0,0,0,0,1") << nmMUX << mux << output(baud38400, "0000001");
        QTest::newRow("MUX missing")
            << frame("PQMR,RES,MUX,2") << nmMUX << mux << output(baud4800, "1111101");
        // USB carries no baud field, yet the row expects baud4800, although routing() starts from
        // baud115200, so the USB parser is expected to write the rate itself.
        QTest::newRow("USB") << frame("PQMR,RES,USB,1,0,1,1,1") << nmUSB << usb
                             << output(baud4800, "1010101");
        QTest::newRow("USB missing")
            << frame("PQMR,RES,USB,1,1,1,1") << nmUSB << usb << output(baud4800, "0000000");
        QTest::newRow("WIFI_CONF") << frame("PQMR,RES,WIFI_CONF,0,1,1,0,1,1") << nmWIFI_CONF << wifi
                                   << output(baud4800, "1101001");
        QTest::newRow("WIFI_CONF missing") << frame("PQMR,RES,WIFI_CONF,0,1") << nmWIFI_CONF << wifi
                                           << output(baud38400, "1111001");
        QTest::newRow("AIS_CONF") << frame("PQMR,RES,AIS_CONF,1,0,0,1,0,1,1") << nmAIS_CONF << ais
                                  << output(baud4800, "1001011");
        // With only three values the row expects every flag after them to take its default, and
        // not to keep the 1s of the starting record.
        QTest::newRow("AIS_CONF three values")
            << frame("PQMR,RES,AIS_CONF,0,0,0") << nmAIS_CONF << ais << output(baud4800, "1101111");
    }
    void routing() {
        QFETCH(std::string, line);
        QFETCH(TNMEA_Typ, typ);
        QFETCH(OutputParser, parser);
        QFETCH(TNMEA_OUTPUT, expected);
        // Starting from 115200 with all seven flags set makes a parser that skips a field show up,
        // because each expected record differs from this start somewhere.
        TNMEA_OUTPUT out = output(baud115200, "1111111");
        QVERIFY(parseLine(line, typ, parser, out));
        QVERIFY(out == expected);
    }

    void gpsconf_data() {
        QTest::addColumn<std::string>("line");
        QTest::addColumn<TNMEA_GPS_OUTPUT>("expected");
        // The fallback record the parser is expected to write whenever any GPSCONF field is
        // missing, non-numeric or out of range.
        const TNMEA_GPS_OUTPUT failure{0,          gpsOUT_ALL, gpsOUT_ALL,  gpsOUT_NONE,
                                       gpsOUT_ALL, gpsOUT_ALL, gpsOUT_NONE, gpsOUT_ALL};
        // Fields after the source: NMEA 1, NMEA 3, USB, NMEA 2, Wi-Fi, LAN, N2K.
        QTest::newRow("order")
            << frame("PQMR,RES,GPSCONF,0,1,2,3,0,1,2,3")
            << TNMEA_GPS_OUTPUT{0,          gpsOUT_RMC, gpsOUT_NONE,        gpsOUT_RMC_GLL_GGS,
                                gpsOUT_ALL, gpsOUT_RMC, gpsOUT_RMC_GLL_GGS, gpsOUT_ALL};
        // Source 5 and sentence code 7 are outside the named values, but they are expected to pass
        // through unchanged; the members not listed in the braces are value-initialised.
        QTest::newRow("no range check") << frame("PQMR,RES,GPSCONF,5,7,0,0,0,0,0,0")
                                        << TNMEA_GPS_OUTPUT{5, TNMEA_GPS_SENTENCE(7)};
        // The missing, non-numeric and overflow rows still make the parser return true; the
        // failure shows only as the fallback record.
        QTest::newRow("missing") << frame("PQMR,RES,GPSCONF,0,1,2,3,0,1,2") << failure;
        QTest::newRow("not a number") << frame("PQMR,RES,GPSCONF,0,1,2,x,0,1,2,3") << failure;
        QTest::newRow("overflow") << frame("PQMR,RES,GPSCONF,99999999999,1,2,3,0,1,2,3") << failure;
    }
    void gpsconf() {
        QFETCH(std::string, line);
        QFETCH(TNMEA_GPS_OUTPUT, expected);
        TNMEA_GPS_OUTPUT out;
        // Unlike the routing rows, out starts default-constructed, so the expected records alone
        // show what the parser writes.
        QVERIFY(parseLine(line, nmGPSCONF, NMEA_ParseGPSCONF, out));
        QVERIFY(out == expected);
    }

    void cpa_data() {
        QTest::addColumn<std::string>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<TNMEA_CPA>("expected");
        // The first field (50) is expected to land in the record's second member and the second
        // field (12) in its first, so the braces list the two numbers in the opposite order to the
        // sentence.
        QTest::newRow("values") << frame("PQMR,RES,CPA,50,12,1,0") << true
                                << TNMEA_CPA{12, 50, true, false};
        // An empty distance is expected to zero both numbers, not only the distance, while the
        // flags are still read (0 gives false, 1 gives true).
        QTest::newRow("empty distance")
            << frame("PQMR,RES,CPA,,12,0,1") << true << TNMEA_CPA{0, 0, false, true};
        QTest::newRow("flag 2 is not 1")
            << frame("PQMR,RES,CPA,5,6,2,2") << true << TNMEA_CPA{6, 5, false, false};
        // A missing fourth field makes the parse fail, and the record keeps its starting nines and
        // trues.
        QTest::newRow("missing flag")
            << frame("PQMR,RES,CPA,5,6,1") << false << TNMEA_CPA{9, 9, true, true};
    }
    void cpa() {
        QFETCH(std::string, line);
        QFETCH(bool, ok);
        QFETCH(TNMEA_CPA, expected);
        // Nines and true flags at the start make an untouched record easy to tell apart from a
        // parsed one.
        TNMEA_CPA out{9, 9, true, true};
        QCOMPARE(parseLine(line, nmCPA, NMEA_ParseCPA, out), ok);
        QVERIFY(out == expected);
    }

    void ndfilt_data() {
        QTest::addColumn<std::string>("line");
        QTest::addColumn<TNMEA_DFILT>("expected");
        // 65535 is expected to come back as -1, and a mask of 3 sets both flags, while 2 sets only
        // the second and 0 sets neither.
        QTest::newRow("both") << frame("PQMR,RES,NDFILT,9,65535,3")
                              << TNMEA_DFILT{9, -1, true, true};
        QTest::newRow("filter 2") << frame("PQMR,RES,NDFILT,x,144,2")
                                  << TNMEA_DFILT{0, 144, false, true};
        QTest::newRow("mask 0") << frame("PQMR,RES,NDFILT,9,36,0")
                                << TNMEA_DFILT{9, 36, false, false};
        // A sentence one field short still returns true here but leaves all four members at their
        // starting values.
        QTest::newRow("five fields: untouched")
            << frame("PQMR,RES,NDFILT,9,36") << TNMEA_DFILT{7, 7, true, false};
    }
    void ndfilt() {
        QFETCH(std::string, line);
        QFETCH(TNMEA_DFILT, expected);
        TNMEA_DFILT out{7, 7, true, false};
        QVERIFY(parseLine(line, nmNDFILT, NMEA_ParseNDFILT, out));
        QVERIFY(out == expected);
    }

    void flags() {
        // Small one-value answers: "not 0", "is 1", inverted ALM, SD mode.
        TNMEA_ALRM_OUTPUT alm;
        QVERIFY(parseLine(frame("PQMR,RES,ALM,1"), nmALM, NMEA_ParseALM, alm));
        // ALM is inverted: a field of 1 is expected to disable the alarm output, and 0 to enable
        // it.
        QVERIFY(!alm.enabled);
        QVERIFY(parseLine(frame("PQMR,RES,ALM,0"), nmALM, NMEA_ParseALM, alm));
        QVERIFY(alm.enabled);
        TNMEA_SILENT sil;
        sil.bSilentMode = true;
        // Starting with bSilentMode true, the non-numeric "x" in the first field is expected to
        // give false there, and the 0 in the second field gives the remaining two trues.
        QVERIFY(parseLine(frame("PQMR,RES,SM,x,0"), nmSIL, NMEA_ParseSIL, sil));
        QVERIFY(sil == (TNMEA_SILENT{false, true, true}));
        TNMEA_SAIS sais;
        QVERIFY(parseLine(frame("PQMR,RES,SAIS,"), nmSAIS, NMEA_ParseSAIS, sais));
        QVERIFY(sais.enabled); // empty is "not 0"
        TNMEA_SD_CARD sd;
        QVERIFY(parseLine(frame("PQMR,RES,SD,MSD"), nmSD, NMEA_ParseSD, sd));
        QCOMPARE(sd.Status, SD_MSD);
        QVERIFY(parseLine(frame("PQMR,RES,SD,LOG"), nmSD, NMEA_ParseSD, sd));
        QCOMPARE(sd.Status, SD_LOG);
        TNMEA_LOGGING log;
        QVERIFY(parseLine(frame("PQMR,RES,LOG,0"), nmLOG, NMEA_ParseLOG, log));
        QVERIFY(!log.enabled);
        TNMEA_MIOT miot;
        // MIOT uses "is 1": a value of 2 is read as disabled, unlike SAIS, where anything other
        // than 0, even an empty field, counts as enabled.
        QVERIFY(parseLine(frame("PQMR,RES,MIOT,2"), nmMIOT, NMEA_ParseMIOT, miot));
        QVERIFY(!miot.bSWenabled);
        QVERIFY(parseLine(frame("PQMR,RES,MIOT,1"), nmMIOT, NMEA_ParseMIOT, miot));
        QVERIFY(miot.bSWenabled);
        TNMEA_ANCHOR anchor;
        QVERIFY(parseLine(frame("PQMR,RES,ANCHOR,500,1,0"), nmANCHOR, NMEA_ParseANCHOR, anchor));
        QVERIFY(anchor == (TNMEA_ANCHOR{500, true, false}));
        // "5e2" is not read as 500 but as 0, so exponent notation is not accepted; the last field,
        // 7, counts as set because only 0 clears it.
        QVERIFY(parseLine(frame("PQMR,RES,ANCHOR,5e2,0,7"), nmANCHOR, NMEA_ParseANCHOR, anchor));
        QVERIFY(anchor == (TNMEA_ANCHOR{0, false, true}));
        // With the third field missing, the parse fails.
        QVERIFY(!parseLine(frame("PQMR,RES,ANCHOR,500,1"), nmANCHOR, NMEA_ParseANCHOR, anchor));
        // A missing value fails and changes nothing.
        QVERIFY(!parseLine(frame("PQMR,RES,SM,1"), nmSIL, NMEA_ParseSIL, sil));
        // The failed SM parse above must leave the record exactly as the earlier successful parse
        // left it.
        QVERIFY(sil == (TNMEA_SILENT{false, true, true}));
    }

    void mmsi_data() {
        QTest::addColumn<std::string>("line");
        QTest::addColumn<int>("iMMSI");
        QTest::addColumn<QString>("sMMSI");
        QTest::newRow("nine digits")
            << frame("PQMR,RES,MMSI,211234567") << 211234567 << "211234567";
        // A value that is not a number, or that overflows int, gives iMMSI 0, while sMMSI keeps
        // the raw text, so the screen can still show what the unit sent.
        QTest::newRow("not a number") << frame("PQMR,RES,MMSI,21123X567") << 0 << "21123X567";
        QTest::newRow("overflow") << frame("PQMR,RES,MMSI,99999999999999999999") << 0
                                  << "99999999999999999999";
        // An empty MMSI field still parses and gives 0 and an empty string.
        QTest::newRow("empty") << frame("PQMR,RES,MMSI,") << 0 << "";
    }
    void mmsi() {
        QFETCH(std::string, line);
        QFETCH(int, iMMSI);
        QFETCH(QString, sMMSI);
        TNMEA_MMSI out;
        QVERIFY(parseLine(line, nmMMSI, NMEA_ParseMMSI, out));
        QCOMPARE(out.iMMSI, iMMSI);
        QCOMPARE(out.sMMSI, sMMSI);
    }

    void led_data() {
        QTest::addColumn<std::string>("line");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bits"); // Warning OK Error SRM Silent Rx Tx CPA
        // 0x45 is 69, bits 0, 2 and 6 set; the bits column lists bit 0 first, so Warning, Error
        // and Tx are on.
        QTest::newRow("45 hex") << frame("PQMR,RES,LED,45") << 69 << "45"
                                << "10100010";
        QTest::newRow("FF") << frame("PQMR,RES,LED,FF") << 255 << "FF"
                            << "11111111";
        // Text that is not hex gives 0 and all lamps off, but sLED keeps the raw "XY".
        QTest::newRow("not hex") << frame("PQMR,RES,LED,XY") << 0 << "XY"
                                 << "00000000";
        // Even with no LED field at all, the sentence parses, with an empty text and value 0.
        QTest::newRow("no value") << frame("PQMR,RES,LED") << 0 << ""
                                  << "00000000";
    }
    void led() {
        QFETCH(std::string, line);
        QFETCH(int, value);
        QFETCH(QString, text);
        QFETCH(QString, bits);
        TNMEA_LED out;
        QVERIFY(parseLine(line, nmLED, NMEA_ParseLED, out));
        QCOMPARE(out.LED, value);
        QCOMPARE(out.sLED, text);
        // The array lists the lamp flags from bit 0 upward, the same order as the bits column, so
        // the two strings can be compared character for character.
        const bool got[] = {out.LED_Warning, out.LED_OK, out.LED_Error, out.LED_SRM,
                            out.LED_Silent,  out.LED_Rx, out.LED_Tx,    out.LED_CPA};
        QString gotBits;
        for (bool b : got)
            gotBits += b ? '1' : '0';
        QCOMPARE(gotBits, bits);
    }

    void adc_data() {
        QTest::addColumn<std::string>("line");
        QTest::addColumn<QStringList>("texts"); // sPwrFw sPwrRev sIdleVolt sTxVolt sTemperature
        QTest::addColumn<QList<int>>("values"); // PwrFw PwrRev IdleVolt TxVolt Temperature
        // Power and voltage fields are hex (1F is 31, 50 is 80, 4B is 75), while the temperature
        // field is read as decimal 23; the row pins the volt texts for 80 and 75 as "13 V" and "12
        // V".
        QTest::newRow("typical") << frame("PQMR,RES,ADC,1F,3,50,4B,0,0,0,0,0,0,0,23")
                                 << QStringList{"31", "3", "13 V", "12 V", "23\u00B0C"}
                                 << QList<int>{31, 3, 80, 75, 23};
        // An empty temperature field is expected to read as 20 degrees, not 0.
        QTest::newRow("empty temperature")
            << frame("PQMR,RES,ADC,1,2,3,4,0,0,0,0,0,0,0,")
            << QStringList{"1", "2", "0 V", "1 V", "20\u00B0C"} << QList<int>{1, 2, 3, 4, 20};
        // The row expects 1 for the unreadable "G" and also 1 for PwrRev, 0 for an empty TxVolt,
        // and a negative temperature passed through as -5.
        QTest::newRow("bad power and volts")
            << frame("PQMR,RES,ADC,G,2,3,,0,0,0,0,0,0,0,-5")
            << QStringList{"1", "1", "0 V", "0 V", "-5\u00B0C"} << QList<int>{1, 1, 0, 0, -5};
    }
    void adc() {
        QFETCH(std::string, line);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, values);
        TNMEA_ADC out;
        QVERIFY(parseLine(line, nmADC, NMEA_ParseADC, out));
        QCOMPARE(
            (QStringList{out.sPwrFw, out.sPwrRev, out.sIdleVolt, out.sTxVolt, out.sTemperature}),
            texts);
        QCOMPARE((QList<int>{out.PwrFw, out.PwrRev, out.IdleVolt, out.TxVolt, out.Temperature}),
                 values);
        // The fields between the voltages and the temperature are all 0 in every row, and the
        // parser is expected to fill neither RSSI1 nor the threshold text from them.
        QCOMPARE(out.RSSI1, 0);
        QVERIFY(out.sRSSI1.isEmpty());
        QVERIFY(out.sBB3_Threshold.isEmpty());
    }

    void ubx_data() {
        QTest::addColumn<std::string>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<TNMEA_UBX_MON_HW>("expected");
        // Status 2 with power 1 gives an OK antenna with power on; flags 5 give a calibrated RTC
        // and ITFM OK; and 81, 4000 and 12 appear both as numbers and as text.
        QTest::newRow("ok antenna")
            << frame("PQMR,RES,UBX_MON_HW,81,4000,2,1,5,12") << true
            << ubxRecord(81, 4000, gpsAntOK, gpsAntPwrOn, true, false, gpsITFM_OK, false, 12);
        // Non-numeric noise and empty AGC and jamming fields become -1 with text "-"; status 3 is
        // a short, and flags 1E give boot active, ITFM critical and RTC absent.
        QTest::newRow("flags 1E") << frame("PQMR,RES,UBX_MON_HW,x,,3,0,1E,") << true
                                  << ubxRecord(-1, -1, gpsAntShort, gpsAntPwrOff, false, true,
                                               gpsITFM_Critical, true, -1);
        QTest::newRow("status 1 and 4") << frame("PQMR,RES,UBX_MON_HW,1,2,1,7,8,3") << true
                                        << ubxRecord(1, 2, gpsAntUnknown, gpsAntPwrUnknown, false,
                                                     false, gpsITFM_Warning, false, 3);
        QTest::newRow("open, init")
            << frame("PQMR,RES,UBX_MON_HW,1,2,4,0,0,3") << true
            << ubxRecord(1, 2, gpsAntOpen, gpsAntPwrOff, false, false, gpsITFM_Unknown, false, 3);
        // Flags that are not hex, or missing, fail the parse and are expected to leave the record
        // equal to a default-constructed one.
        QTest::newRow("flags not hex")
            << frame("PQMR,RES,UBX_MON_HW,1,2,0,0,Z,3") << false << TNMEA_UBX_MON_HW{};
        QTest::newRow("no flags") << frame("PQMR,RES,UBX_MON_HW,1,2,0,0") << false
                                  << TNMEA_UBX_MON_HW{};
    }
    void ubx() {
        QFETCH(std::string, line);
        QFETCH(bool, ok);
        QFETCH(TNMEA_UBX_MON_HW, expected);
        TNMEA_UBX_MON_HW out;
        QCOMPARE(parseLine(line, nmUBX_MON_HW, NMEA_ParseUBX_MON_HW, out), ok);
        QVERIFY(out == expected);
    }

    void proddate_data() {
        QTest::addColumn<std::string>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("unixTime");
        QTest::addColumn<QDateTime>("moment");
        // The single UTC moment that the four rows after it must all reach.
        const QDateTime may(QDate(2023, 5, 17), QTime(10, 20, 30), Qt::UTC);
        QTest::newRow("no zone is UTC")
            << frame("PQMR,RES,PRODDATE,2023-05-17T10:20:30") << true << "0x6464AA6E" << may;
        QTest::newRow("Z") << frame("PQMR,RES,PRODDATE,2023-05-17T10:20:30Z") << true
                           << "0x6464AA6E" << may;
        // 12:20:30 at +02:00 is the same instant as 10:20:30Z, so the offset must be applied and
        // not dropped.
        QTest::newRow("offset") << frame("PQMR,RES,PRODDATE,2023-05-17T12:20:30+02:00") << true
                                << "0x6464AA6E" << may;
        QTest::newRow("space separator")
            << frame("PQMR,RES,PRODDATE,2023-05-17 10:20:30") << true << "0x6464AA6E" << may;
        // 02:30 on that date does not exist in the local zone set in initTestCase; reading the
        // field as UTC must still give exactly that time.
        QTest::newRow("in a local DST gap")
            << frame("PQMR,RES,PRODDATE,2023-03-26T02:30:00") << true << "0x641FAE28"
            << QDateTime(QDate(2023, 3, 26), QTime(2, 30), Qt::UTC);
        QTest::newRow("date only") << frame("PQMR,RES,PRODDATE,2023-05-17") << true << "0x64641900"
                                   << QDateTime(QDate(2023, 5, 17), QTime(0, 0), Qt::UTC);
        // 16 seconds after the epoch is 0x10, and the text is padded to eight hex digits as
        // "0x00000010".
        QTest::newRow("eight digits")
            << frame("PQMR,RES,PRODDATE,1970-01-01T00:00:16") << true << "0x00000010"
            << QDateTime(QDate(1970, 1, 1), QTime(0, 0, 16), Qt::UTC);
        // A date that is not ISO, or an empty field, fails the parse and leaves UNIX_Time at "old"
        // and DateTimeType null.
        QTest::newRow("not ISO") << frame("PQMR,RES,PRODDATE,17.05.2023 10:20") << false << "old"
                                 << QDateTime();
        QTest::newRow("empty") << frame("PQMR,RES,PRODDATE,") << false << "old" << QDateTime();
    }
    void proddate() {
        QFETCH(std::string, line);
        QFETCH(bool, ok);
        QFETCH(QString, unixTime);
        QFETCH(QDateTime, moment);
        TNMEA_PRODDATE out;
        // Seeding "old" shows whether a failed parse leaves the text alone.
        out.UNIX_Time = "old";
        QCOMPARE(parseLine(line, nmPRODDATE, NMEA_ParsePRODDATE, out), ok);
        QCOMPARE(out.UNIX_Time, unixTime);
        QCOMPARE(out.DateTimeType, moment);
        if (ok) {
            // The moment must carry the UTC spec, not only the right instant, since QDateTime
            // equality compares instants alone.
            QCOMPARE(out.DateTimeType.timeSpec(), Qt::UTC);
            // frame() adds "$" and "*XX", so the 19 characters of "$PQMR,RES,PRODDATE," and the
            // last 3 are cut, leaving exactly the raw date text that Date_Time must keep.
            QCOMPARE(out.Date_Time.toStdString(), line.substr(19, line.size() - 22));
        }
    }

    void nina_data() {
        QTest::addColumn<std::string>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<TNMEA_WiFi_ST>("expected");
        QTest::newRow("plain") << frame("PQMR,RES,NINA-ST,192.168.1.5,home,secret,MQTT") << true
                               << TNMEA_WiFi_ST{"192.168.1.5", "home", "secret", true};
        // A quoted field may hold commas; it stays one field, and its quotes are kept in the text.
        QTest::newRow("quoted with commas")
            << frame("PQMR,RES,NINA-ST,192.168.1.5,\"my,net\",\"pa,ss\",MQTT") << true
            << TNMEA_WiFi_ST{"192.168.1.5", "\"my,net\"", "\"pa,ss\"", true};
        // Inner quotes are kept as they stand; an empty last field gives no MQTT connection.
        QTest::newRow("quote inside quoted")
            << frame("PQMR,RES,NINA-ST,10.0.0.1,\"a\"b\",\"x,,y\",") << true
            << TNMEA_WiFi_ST{"10.0.0.1", "\"a\"b\"", "\"x,,y\"", false};
        // Without a closing quote the field ends at the next comma, and any cloud value other than
        // MQTT, here NONE, gives false.
        QTest::newRow("unterminated quote")
            << frame("PQMR,RES,NINA-ST,10.0.0.1,\"ab,cd,NONE") << true
            << TNMEA_WiFi_ST{"10.0.0.1", "\"ab", "cd", false};
        // Too few fields fail the parse and leave every member at "old".
        QTest::newRow("too few") << frame("PQMR,RES,NINA-ST,1.2.3.4,\"a,b\"") << false
                                 << TNMEA_WiFi_ST{"old", "old", "old", true};
    }
    void nina() {
        QFETCH(std::string, line);
        QFETCH(bool, ok);
        QFETCH(TNMEA_WiFi_ST, expected);
        TNMEA_WiFi_ST st{"old", "old", "old", true};
        QCOMPARE(parseLine(line, nmWIFIST, NMEA_ParseWIFIST, st), ok);
        QCOMPARE(st.sIP, expected.sIP);
        QCOMPARE(st.sSSID, expected.sSSID);
        QCOMPARE(st.sPW, expected.sPW);
        QCOMPARE(st.bMQTTConnection, expected.bMQTTConnection);
        // The access-point answer reads the same way.
        std::string ap = line;
        // NINA-AP has the same length as NINA-ST, so the replacement shifts nothing in the line.
        ap.replace(ap.find("NINA-ST"), 7, "NINA-AP");
        // The old checksum no longer fits, so the body between "$" and "*XX" (size minus 4
        // characters, from position 1) is framed again.
        ap = frame(ap.substr(1, ap.size() - 4));
        TNMEA_WiFi_AP apOut{"old", "old", "old"};
        QCOMPARE(parseLine(ap, nmWIFIAP, NMEA_ParseWIFIAP, apOut), ok);
        QCOMPARE(apOut.sSSID, expected.sSSID);
        QCOMPARE(apOut.sPW, expected.sPW);
    }

    // An answer cut short invents nothing: a missing field without a default fails the parse,
    // while the whole answer (the row's first line) parses.
    void shortAnswers_data() {
        QTest::addColumn<std::string>("whole");
        QTest::addColumn<std::string>("cut");
        QTest::addColumn<TNMEA_Typ>("typ");
        // Every row frames both lines, so whole and cut differ only in their trailing fields.
        const auto row = [](const char* name, const char* whole, const char* cut, TNMEA_Typ typ) {
            QTest::newRow(name) << frame(whole) << frame(cut) << typ;
        };
        row("MMSI", "PQMR,RES,MMSI,211234567", "PQMR,RES,MMSI", nmMMSI);
        row("ANCHOR", "PQMR,RES,ANCHOR,50,1,0", "PQMR,RES,ANCHOR,50,1", nmANCHOR);
        row("CPA", "PQMR,RES,CPA,50,12,1,0", "PQMR,RES,CPA,50,12,1", nmCPA);
        row("ALM", "PQMR,RES,ALM,0", "PQMR,RES,ALM", nmALM);
        row("SM", "PQMR,RES,SM,0,0", "PQMR,RES,SM,0", nmSIL);
        row("SAIS", "PQMR,RES,SAIS,1", "PQMR,RES,SAIS", nmSAIS);
        row("SD", "PQMR,RES,SD,LOG", "PQMR,RES,SD", nmSD);
        row("LOG", "PQMR,RES,LOG,1", "PQMR,RES,LOG", nmLOG);
        row("MIOT", "PQMR,RES,MIOT,1", "PQMR,RES,MIOT", nmMIOT);
        row("VER-M", "PQMR,RES,VER-M,D4:CA:6E:12:34:56,1.4.2,B,3.0.1",
            "PQMR,RES,VER-M,D4:CA:6E:12:34:56,1.4.2,B", nmVERM);
        row("PRODDATE", "PQMR,RES,PRODDATE,2023-05-17", "PQMR,RES,PRODDATE", nmPRODDATE);
        row("ADC without values", "PQMR,RES,ADC,1F,3,50,4B,0,0,0,0,0,0,0,23", "PQMR,RES,ADC",
            nmADC);
        row("ADC without temperature", "PQMR,RES,ADC,1F,3,50,4B,0,0,0,0,0,0,0,23",
            "PQMR,RES,ADC,1F,3,50,4B,0,0,0,0,0,0,0", nmADC);
        row("ADC power only", "PQMR,RES,ADC,1F,3,50,4B,0,0,0,0,0,0,0,23", "PQMR,RES,ADC,10,20",
            nmADC);
        row("UBX_MON_HW without jamming", "PQMR,RES,UBX_MON_HW,87,3200,2,1,5,12",
            "PQMR,RES,UBX_MON_HW,87,3200,2,1,5", nmUBX_MON_HW);
        row("NINA-ST without cloud field", "PQMR,RES,NINA-ST,1.2.3.4,a,b,",
            "PQMR,RES,NINA-ST,1.2.3.4,a,b", nmWIFIST);
        row("NINA-AP without password", "PQMR,RES,NINA-AP,192.168.2.1,a,b",
            "PQMR,RES,NINA-AP,192.168.2.1,a", nmWIFIAP);
        row("WIFI-SCAN without authentication", "PQMR,RES,WIFI-SCAN,1,1,home,-40,WPA2",
            "PQMR,RES,WIFI-SCAN,1,1,home,-40", nmWIFISCAN);
        // These standard AI sentences use the same dispatch as the proprietary answers, so they
        // are checked here too.
        row("SSD", "AISSD,CALL,NAME,10,20,3,4,0,AI", "AISSD,CALL,NAME,10,20,3", nmSSD);
        // VSD needs at least its first field: the bare sentence name fails, while a ship type
        // followed by empty fields parses.
        row("VSD", "AIVSD,36,,,,,,,,", "AIVSD", nmVSD);
        row("VER", "AIVER,1,1,AI,QMR,,123456789,M51345,2.3.1,1.2",
            "AIVER,1,1,AI,QMR,,123456789,M51345,2.3.1", nmVER);
    }
    void shortAnswers() {
        QFETCH(std::string, whole);
        QFETCH(std::string, cut);
        QFETCH(TNMEA_Typ, typ);
        // NMEA_Parse picks the parser from typ and writes into a combined record; thanks to && it
        // runs only if the line first classified as that typ.
        const auto parse = [typ](const std::string& line) {
            NmeaFields fields;
            TNMEA_Record record;
            return NMEA_Classify(line, fields) == typ && NMEA_Parse(typ, fields, record);
        };
        // The line is passed as the message, so a failure report shows which sentence broke.
        QVERIFY2(parse(whole), whole.c_str());
        QVERIFY2(!parse(cut), cut.c_str());
    }

    void standardAnswers() {
        TNMEA_SSD ssd;
        QVERIFY(parseLine(frame("AISSD,DA@BC@@,MY SHIP@@@@@@@@,12,8,3,4,0,AI"), nmSSD,
                          NMEA_ParseSSD, ssd));
        // Every "@" is removed, inner ones too: "DA@BC@@" gives "DABC".
        QCOMPARE(ssd.CallSign, "DABC");
        QCOMPARE(ssd.Name, "MY SHIP");
        QVERIFY(ssd.GPS_AntPos == (TAIS_GPS_Pos{"12", "8", "3", "4"}));
        QVERIFY(!parseLine(frame("AISSD,DABC,NAME,1,2,3"), nmSSD, NMEA_ParseSSD, ssd));
        // The SSD line missing its last fields fails and keeps the call sign from the earlier
        // parse.
        QCOMPARE(ssd.CallSign, "DABC");

        TNMEA_VSD vsd;
        QVERIFY(parseLine(frame("AIVSD,37,,,,,,,,"), nmVSD, NMEA_ParseVSD, vsd));
        QCOMPARE(vsd.ShipType, 37);
        QVERIFY(parseLine(frame("AIVSD,abc,,"), nmVSD, NMEA_ParseVSD, vsd));
        // A ship type that is not a number reads as 0, and the parse still succeeds.
        QCOMPARE(vsd.ShipType, 0);

        TNMEA_VER ver;
        QVERIFY(parseLine(frame("AIVER,1,1,AI,QMR,,1234567,KORAS-2G,2.3.1,1.0,0"), nmVER,
                          NMEA_ParseVER, ver));
        // The empty field after QMR is expected to leave no member, and the trailing 0 goes into
        // none of the five members.
        QVERIFY(ver == (TNMEA_VER{"QMR", "1234567", "KORAS-2G", "2.3.1", "1.0"}));
        QVERIFY(!parseLine(frame("AIVER,1,1,AI,QMR,,1234567,KORAS-2G,2.3.1"), nmVER, NMEA_ParseVER,
                           ver));

        TNMEA_VERM verm;
        QVERIFY(parseLine(frame("PQMR,RES,VER-M,D4:CA:6E:00:11:22,1.4,C,3.0.1"), nmVERM,
                          NMEA_ParseVERM, verm));
        QVERIFY(verm == (TNMEA_VERM{"D4:CA:6E:00:11:22", "1.4", "C", "3.0.1"}));
    }

    void koraInterfaceFields() {
        // The record walks its sub-records in declaration order with their own names.
        TNMEA_KORA_Interface rec;
        QStringList names;
        // Each sub-record has its own type, so the lambda takes its value as auto and uses only
        // the name.
        rec.forEachField([&](const char* name, const auto&) { names << name; });
        QCOMPARE(names, (QStringList{"Alarm_Output", "DistFilt", "GPS_Output", "AIS_Output",
                                     "NMEA1_Output", "NMEA2_Output", "NMEA3_Output", "USB_Output",
                                     "WIFI_Output", "Anchor", "CPA", "Silent", "SAIS", "SD_Card",
                                     "Logging", "WiFi_ST", "WiFi_AP", "MIOT", "Version"}));
        QCOMPARE(enumName(baud115200), std::string_view("baud115200"));
        QCOMPARE(enumName(gpsOUT_RMC_GLL_GGS), std::string_view("gpsOUT_RMC_GLL_GGS"));
        // A value outside the named enumerators yields an empty view instead of a name.
        QCOMPARE(enumName(TNMEA_GPS_SENTENCE(7)), std::string_view());
        QCOMPARE(enumName(gpsITFM_Critical), std::string_view("gpsITFM_Critical"));
    }
};

// Runs the tests under a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TestAnswerParsers)
#include "tst_answer_parsers.moc"
