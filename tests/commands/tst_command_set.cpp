// The command set: request and setting bodies per item, refused texts, fixed sentences.
#include "codec/CommandSet.h"
#include "codec/NmeaSentence.h"

#include <QTest>
#include <functional>

// Both types are registered so they can be QTest data columns.
Q_DECLARE_METATYPE(TScanReq)
Q_DECLARE_METATYPE(TKORA_Setting)

namespace {

using T = TScanReq;
using G = TKORA_GPS_Sentences;

// Starts from a default-constructed setting, applies the change, and returns the result, so rows
// state only the fields they alter.
TKORA_Setting with(const std::function<void(TKORA_Setting&)>& change) {
    TKORA_Setting s;
    change(s);
    return s;
}

// Converts the body to Latin-1 bytes and passes them to NMEA_AddChecksum. Characters outside
// Latin-1 cannot be carried, which is why SettingBody refuses them beforehand.
QByteArray framed(const QString& body) {
    const QByteArray bytes = body.toLatin1();
    return NMEA_AddChecksum(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

bool checksumOK(const QByteArray& line) {
    return NMEA_ChecksumOK(std::string_view(line.constData(), std::size_t(line.size())));
}

// The field views point into line, so each one is copied into a QString before line goes away. The
// first field keeps its start character.
QStringList splitFramed(const QByteArray& line) {
    NmeaFields fields;
    NMEA_SplitFields(std::string_view(line.constData(), std::size_t(line.size())), fields);
    QStringList out;
    for (std::size_t i = 0; i < fields.size(); ++i)
        out << QString::fromLatin1(fields[i].data(), qsizetype(fields[i].size()));
    return out;
}

} // namespace

class TestCommandSet : public QObject {
    Q_OBJECT
private slots:
    // An empty body marks an item that has no request. REQ_SIL asks for SM, and REQ_SAIS ends in a
    // comma.
    void requestBodies_data() {
        QTest::addColumn<TScanReq>("item");
        QTest::addColumn<QString>("body"); // empty: the item has no request
        QTest::newRow("START") << T::START << "";
        QTest::newRow("SSD query") << T::REQ_SSD << "AIAIQ,SSD";
        QTest::newRow("VSD query") << T::REQ_VSD << "AIAIQ,VSD";
        QTest::newRow("VER query") << T::REQ_VER << "AIAIQ,VER";
        QTest::newRow("GPS") << T::REQ_GPS << "PQMR,GET,GPSCONF";
        QTest::newRow("WIFI") << T::REQ_WIFI << "PQMR,GET,WIFI_CONF";
        QTest::newRow("AIS") << T::REQ_AIS << "PQMR,GET,AIS_CONF";
        QTest::newRow("SIL asks for SM") << T::REQ_SIL << "PQMR,GET,SM";
        QTest::newRow("SAIS trailing comma") << T::REQ_SAIS << "PQMR,GET,SAIS,";
        QTest::newRow("VERM") << T::REQ_VERM << "PQMR,GET,VER-M";
        QTest::newRow("WIFISCAN") << T::REQ_WIFISCAN << "PQMR,GET,WIFI-SCAN";
        QTest::newRow("WIFIST") << T::REQ_WIFIST << "PQMR,GET,NINA-ST";
        QTest::newRow("WIFIAP") << T::REQ_WIFIAP << "PQMR,GET,NINA-AP";
        QTest::newRow("HOOK") << T::REQ_HOOK << "PQMR,GET,HOOK";
        QTest::newRow("REBOOT setting only") << T::REQ_REBOOT << "";
        QTest::newRow("FACTORY setting only") << T::REQ_FACTORY << "";
        QTest::newRow("KORASCONF_END setting only") << T::REQ_KORASCONF_END << "";
        QTest::newRow("NONE") << T::NONE << "";
    }
    void requestBodies() {
        QFETCH(TScanReq, item);
        QFETCH(QString, body);
        // RequestBody and HasRequest must agree: an item has a request exactly when its body is
        // non-empty.
        QCOMPARE(RequestBody(item), body);
        QCOMPARE(HasRequest(item), !body.isEmpty());
    }

    // Every item with a request: a well-formed query or PQMR,GET that frames into a good line.
    void everyRequestIsWellFormed() {
        int requests = 0;
        // Walks the enumeration with next from START and stops only after handling NONE, so every
        // item, including NONE, is checked.
        for (TScanReq item = T::START;; item = next(item)) {
            if (HasRequest(item)) {
                ++requests;
                const QString body = RequestBody(item);
                QVERIFY2(body.startsWith("PQMR,GET,") || body.startsWith("AIAIQ,"),
                         qPrintable(body));
                QVERIFY(checksumOK(framed(body)));
            }
            if (item == T::NONE) break;
        }
        // Pins the number of items that have a request, so adding or removing one changes this
        // count.
        QCOMPARE(requests, 28);
    }

    // The trailing comma leaves an empty last field before '*'.
    void saisRequestFramesWithCommaBeforeStar() {
        const QByteArray line = framed(RequestBody(T::REQ_SAIS));
        QVERIFY2(line.startsWith("$PQMR,GET,SAIS,*"), line.constData());
        // The framed line is the prefix plus exactly two checksum characters, with nothing after
        // them.
        QCOMPARE(line.size(), qsizetype(strlen("$PQMR,GET,SAIS,*") + 2));
        QCOMPARE(splitFramed(line), (QStringList{"$PQMR", "GET", "SAIS", ""}));
    }

    void settingBodies_data() {
        QTest::addColumn<TScanReq>("item");
        QTest::addColumn<TKORA_Setting>("setting");
        QTest::addColumn<QString>("body");

        const TKORA_Setting defaults;
        // The call sign comes first, then the ship name and dimensions A to D, then 0 and AI.
        QTest::newRow("SSD") << T::REQ_SSD << with([](TKORA_Setting& s) {
            s.CallSign = "DK1234";
            s.ShipsName = "SEA BREEZE";
            s.Dimension = {"5", "10", "2", "3"};
        }) << "AISSD,DK1234,SEA BREEZE,5,10,2,3,0,AI";
        QTest::newRow("SSD empty texts stay empty fields")
            << T::REQ_SSD << defaults << "AISSD,,,,,,,0,AI";
        // The ship type is followed by eight empty fields.
        QTest::newRow("VSD eight empty fields")
            << T::REQ_VSD << with([](TKORA_Setting& s) { s.ShipTypItem = 37; })
            << "AIVSD,37,,,,,,,,";
        QTest::newRow("MMSI default") << T::REQ_MMSI << defaults << "PQMR,SET,MMSI,000000000";
        QTest::newRow("MMSI as stored")
            << T::REQ_MMSI << with([](TKORA_Setting& s) { s.MMSI = "211234560"; })
            << "PQMR,SET,MMSI,211234560";

        // Defaults give 0 followed by code 2, gpsNorm's code, for all seven outputs.
        QTest::newRow("GPS defaults normal set")
            << T::REQ_GPS << defaults << "PQMR,SET,GPSCONF,0,2,2,2,2,2,2,2";
        QTest::newRow("GPS all") << T::REQ_GPS << with([](TKORA_Setting& s) {
            s.GPS_Output = {G::gpsAll, G::gpsAll, G::gpsAll, G::gpsAll,
                            G::gpsAll, G::gpsAll, G::gpsAll};
        }) << "PQMR,SET,GPSCONF,0,3,3,3,3,3,3,3";
        // Record order NMEA1, NMEA2, NMEA3, USB, WiFi, N2K, LAN; wire order NMEA1, NMEA3, USB,
        // NMEA2, WiFi, LAN, N2K.
        QTest::newRow("GPS field order") << T::REQ_GPS << with([](TKORA_Setting& s) {
            // Record {All, RMC, None, Norm, RMC, All, None} maps to the wire order NMEA1=3,
            // NMEA3=0, USB=2, NMEA2=1, WiFi=1, LAN=0, N2K=3.
            s.GPS_Output = {G::gpsAll, G::gpsRMC, G::gpsNone, G::gpsNorm,
                            G::gpsRMC, G::gpsAll, G::gpsNone};
        }) << "PQMR,SET,GPSCONF,0,3,0,2,1,1,0,3";

        QTest::newRow("CPA") << T::REQ_CPA << with([](TKORA_Setting& s) {
            s.CPA = 50;
            s.TCPA = 12;
            s.CPA_en = true;
        }) << "PQMR,SET,CPA,50,12,1";
        QTest::newRow("ANCHOR defaults") << T::REQ_ANCHOR << defaults << "PQMR,SET,ANCHOR,500,0";

        // Baud 115200 gives code 2, followed by the first six flags 0,1,0,1,0,1. The seventh flag,
        // true here, is not sent.
        QTest::newRow("NMEA1 baud and six flags, no N2K") << T::REQ_NMEA1 << with([](auto& s) {
            s.NMEA1_Output = {
                TKORA_BAUDRATE::baud115200, false, true, false, true, false, true, true};
        }) << "PQMR,SET,NMEA1,2,0,1,0,1,0,1";
        QTest::newRow("NMEA2") << T::REQ_NMEA2 << with([](auto& s) {
            s.NMEA2_Output = {
                TKORA_BAUDRATE::baud38400, true, false, false, false, true, false, false};
        }) << "PQMR,SET,NMEA2,1,1,0,0,0,1,0";
        // MUX carries the NMEA3 record, with baud 4800 as code 0.
        QTest::newRow("MUX all flags") << T::REQ_MUX << with([](auto& s) {
            s.NMEA3_Output = {TKORA_BAUDRATE::baud4800, true, true, true, true, true, true, true};
        }) << "PQMR,SET,MUX,0,1,1,1,1,1,1";
        // USB sends no baud code and only five of its seven flags.
        QTest::newRow("USB five flags, no baud") << T::REQ_USB << with([](auto& s) {
            s.USB_Output = {
                TKORA_BAUDRATE::baud115200, true, false, false, true, true, true, false};
        }) << "PQMR,SET,USB,1,0,0,1,0";
        // Baud 38400 gives code 1, followed by the first five flags 0,0,0,1,1.
        QTest::newRow("WIFI baud and five flags") << T::REQ_WIFI << with([](auto& s) {
            s.WIFI_Output = {
                TKORA_BAUDRATE::baud38400, false, false, false, true, true, true, true};
        }) << "PQMR,SET,WIFI_CONF,1,0,0,0,1,1";
        // AIS sends no baud code but all seven flags in record order.
        QTest::newRow("AIS seven flags, no baud") << T::REQ_AIS << with([](auto& s) {
            s.AIS_Output = {
                TKORA_BAUDRATE::baud115200, false, false, true, false, false, true, false};
        }) << "PQMR,SET,AIS_CONF,0,0,1,0,0,1,0";

        // ALM is inverted: enabled, the default, sends 0.
        QTest::newRow("ALM on is 0") << T::REQ_ALM << defaults << "PQMR,SET,ALM,0";
        QTest::newRow("ALM off is 1")
            << T::REQ_ALM << with([](auto& s) { s.ALR_Sentence_en = false; }) << "PQMR,SET,ALM,1";
        // For VSWR and LED the setting body is the GET request.
        QTest::newRow("VSWR sends its request") << T::REQ_VSWR << defaults << "PQMR,GET,VSWR";
        QTest::newRow("LED sends its request") << T::REQ_LED << defaults << "PQMR,GET,LED";

        // A limit of -1 is sent as 65535. The two booleans combine as 1 for the first, 2 for the
        // second and 3 for both, as the next two rows confirm.
        QTest::newRow("NDFILT no limit") << T::REQ_NDFILT << with([](auto& s) {
            s.DistFilter = {9, -1, true, false};
        }) << "PQMR,SET,NDFILT,9,65535,1";
        QTest::newRow("NDFILT both on") << T::REQ_NDFILT << with([](auto& s) {
            s.DistFilter = {144, 9801, true, true};
        }) << "PQMR,SET,NDFILT,144,9801,3";
        QTest::newRow("NDFILT filter 2 only") << T::REQ_NDFILT << with([](auto& s) {
            s.DistFilter = {0, 36, false, true};
        }) << "PQMR,SET,NDFILT,0,36,2";

        QTest::newRow("SD logging") << T::REQ_SD << defaults << "PQMR,SET,SD,LOG";
        QTest::newRow("SD drive") << T::REQ_SD
                                  << with([](auto& s) { s.SD_Status = TKORA_SD_Status::sdDrive; })
                                  << "PQMR,SET,SD,MSD";
        QTest::newRow("LOG") << T::REQ_LOG << with([](auto& s) { s.Logging_On = true; })
                             << "PQMR,SET,LOG,1";
        QTest::newRow("SIL is SM")
            << T::REQ_SIL << with([](auto& s) { s.RxOnly_SW = true; }) << "PQMR,SET,SM,1";
        QTest::newRow("SAIS") << T::REQ_SAIS << defaults << "PQMR,SET,SAIS,0";
        QTest::newRow("MIOT") << T::REQ_MIOT << with([](auto& s) { s.MIOT_en = true; })
                              << "PQMR,SET,MIOT,1";

        // The IP field is left empty. SSID and passphrase are quoted, so a comma, backslash, caret
        // or tilde in the passphrase is accepted, and the final boolean is not sent.
        QTest::newRow("NINA-ST quotes, comma in passphrase") << T::REQ_WIFIST << with([](auto& s) {
            s.WiFi_ST = {"192.168.1.5", "Marina Guest", "pa,ss\\^~", true};
        }) << "PQMR,SET,NINA-ST,,\"Marina Guest\",\"pa,ss\\^~\"";
        QTest::newRow("NINA-ST empty password")
            << T::REQ_WIFIST << with([](auto& s) { s.WiFi_ST.sSSID = "Boat"; })
            << "PQMR,SET,NINA-ST,,\"Boat\",\"\"";
        // The IP and network name fields stay empty, and only the quoted password is sent.
        QTest::newRow("NINA-AP password only") << T::REQ_WIFIAP << with([](auto& s) {
            s.WiFi_AP = {"192.168.2.1", "KoraS", "secret12"};
        }) << "PQMR,SET,NINA-AP,,,\"secret12\"";

        QTest::newRow("REBOOT") << T::REQ_REBOOT << defaults << "PQMR,SET,REBOOT";
        QTest::newRow("FACTORY") << T::REQ_FACTORY << defaults << "PQMR,SET,FACTORY,1";
        QTest::newRow("SAVE") << T::REQ_SAVE << defaults << "PQMR,SET,SAVE";
        QTest::newRow("MQTTCONF") << T::REQ_MQTTCONF << defaults << "PQMR,SET,MQTT-CONFIG";
        QTest::newRow("MQTTRESTART") << T::REQ_MQTTRESTART << defaults << "PQMR,SET,RESTART";
        QTest::newRow("PATH BEGIN")
            << T::REQ_KORASPATH_BEGIN << defaults << "PQMR,SET,KORAS-PATH,BEGIN";
        QTest::newRow("PATH END") << T::REQ_KORASPATH_END << defaults << "PQMR,SET,KORAS-PATH,END";
        QTest::newRow("CONF BEGIN")
            << T::REQ_KORASCONF_BEGIN << defaults << "PQMR,SET,KORAS-CONF,BEGIN";
        QTest::newRow("CONF END") << T::REQ_KORASCONF_END << defaults << "PQMR,SET,KORAS-CONF,END";
        // 8-bit text: a Latin-1 letter is fine.
        QTest::newRow("Latin-1 ship name")
            << T::REQ_SSD << with([](auto& s) { s.ShipsName = QStringLiteral("M\u00D6WE"); })
            << QStringLiteral("AISSD,,M\u00D6WE,,,,,0,AI");
    }
    void settingBodies() {
        QFETCH(TScanReq, item);
        QFETCH(TKORA_Setting, setting);
        QFETCH(QString, body);
        // On top of the exact body, each row checks that HasSetting agrees and that framing and
        // splitting give back the same text.
        const TBodyResult result = SettingBody(item, setting);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.body, body);
        QVERIFY(HasSetting(item));
        // The framed sentence checks out and splits back into the same fields.
        const QByteArray line = framed(result.body);
        QVERIFY(checksumOK(line));
        QStringList fields = splitFramed(line);
        QVERIFY(!fields.isEmpty());
        fields.first().remove(0, 1); // the start character
        // Joining on commas restores the body even where a quoted value was split at its inner
        // comma. The Latin-1 round trip of body matches what was framed.
        QCOMPARE(fields.join(u','), QString::fromLatin1(body.toLatin1()));
    }

    void itemsWithoutSettingAreRefused_data() {
        QTest::addColumn<TScanReq>("item");
        // enumName supplies each row name, and the refusal text must contain that name.
        for (TScanReq item : {T::START, T::REQ_VER, T::REQ_PRODDATE, T::REQ_HOOK, T::REQ_VERM,
                              T::REQ_WIFISCAN, T::NONE})
            QTest::newRow(enumName(item).data()) << item;
    }
    // Items without a setting are refused with an empty body and an error naming the item.
    void itemsWithoutSettingAreRefused() {
        QFETCH(TScanReq, item);
        QVERIFY(!HasSetting(item));
        const TBodyResult result = SettingBody(item, TKORA_Setting{});
        QVERIFY(!result.ok());
        QVERIFY(result.body.isEmpty());
        QVERIFY(result.error.contains(QLatin1StringView(enumName(item).data())));
    }

    // Every setting body built from a fully filled record frames into a good sentence.
    void everySettingRoundTripsThroughTheChecksum() {
        // The record is filled so that text checks, quoted Wi-Fi fields holding commas and the -1
        // filter value all take part in every body.
        TKORA_Setting s;
        s.MMSI = "211234560";
        s.ShipsName = "SEA BREEZE";
        s.CallSign = "DK1234";
        s.Dimension = {"5", "10", "2", "3"};
        s.WiFi_ST = {"", "Net, with comma", "pw~^\\,", false};
        s.WiFi_AP.sPW = "ap-secret";
        s.DistFilter = {-1, 225, true, true};
        int settings = 0;
        for (TScanReq item = T::START;; item = next(item)) {
            if (HasSetting(item)) {
                ++settings;
                const TBodyResult result = SettingBody(item, s);
                QVERIFY2(result.ok(), qPrintable(result.error));
                QVERIFY2(checksumOK(framed(result.body)), qPrintable(result.body));
            }
            if (item == T::NONE) break;
        }
        // Pins the number of items that have a setting.
        QCOMPARE(settings, 32);
    }

    // Each row sets one text field and expects the exact refusal sentence, which names the field
    // and the offending character or kind of character.
    void refusedTexts_data() {
        QTest::addColumn<TScanReq>("item");
        QTest::addColumn<TKORA_Setting>("setting");
        QTest::addColumn<QString>("reason");

        const auto name = [](const QString& v) { return with([v](auto& s) { s.ShipsName = v; }); };
        const auto call = [](const QString& v) { return with([v](auto& s) { s.CallSign = v; }); };
        const auto mmsi = [](const QString& v) { return with([v](auto& s) { s.MMSI = v; }); };
        const auto ssid = [](const QString& v) {
            return with([v](auto& s) { s.WiFi_ST.sSSID = v; });
        };
        const auto pw = [](const QString& v) { return with([v](auto& s) { s.WiFi_ST.sPW = v; }); };
        const auto apPw = [](const QString& v) {
            return with([v](auto& s) { s.WiFi_AP.sPW = v; });
        };

        QTest::newRow("name $") << T::REQ_SSD << name("SEA$BREEZE")
                                << "The ship name must not contain the character '$'.";
        // The text contains both a line break and a '$', and the expected reason is the line
        // break.
        QTest::newRow("name injects a sentence") << T::REQ_SSD << name("A\r\n$PQMR,SET,FACTORY,1")
                                                 << "The ship name must not contain a line break.";
        QTest::newRow("name LF") << T::REQ_SSD << name("A\nB")
                                 << "The ship name must not contain a line break.";
        QTest::newRow("name tab") << T::REQ_SSD << name("A\tB")
                                  << "The ship name must not contain control characters.";
        // NUL, DEL and the C1 character NEL count as control characters, just like tab.
        QTest::newRow("name NUL") << T::REQ_SSD << name(QString(QChar(0)))
                                  << "The ship name must not contain control characters.";
        QTest::newRow("name DEL") << T::REQ_SSD << name("A\x7F")
                                  << "The ship name must not contain control characters.";
        QTest::newRow("name C1 NEL") << T::REQ_SSD << name(QStringLiteral("A\u0085"))
                                     << "The ship name must not contain control characters.";
        QTest::newRow("name backslash")
            << T::REQ_SSD << name("A\\B") << "The ship name must not contain the character '\\'.";
        QTest::newRow("name caret")
            << T::REQ_SSD << name("A^B") << "The ship name must not contain the character '^'.";
        QTest::newRow("name tilde")
            << T::REQ_SSD << name("A~B") << "The ship name must not contain the character '~'.";
        // A character outside Latin-1 is quoted in the reason, which adds that it cannot be sent
        // as 8-bit text.
        QTest::newRow("name outside Latin-1")
            << T::REQ_SSD << name(QStringLiteral("\u0416UK"))
            << QStringLiteral("The ship name must not contain the character '\u0416': it cannot "
                              "be sent as 8-bit text.");
        // The emoji lies outside the Basic Multilingual Plane, yet the reason quotes it whole as
        // one character.
        QTest::newRow("name emoji")
            << T::REQ_SSD << name(QString::fromUtf8("BOAT \xF0\x9F\x98\x80"))
            << QString::fromUtf8("The ship name must not contain the character '\xF0\x9F\x98\x80'"
                                 ": it cannot be sent as 8-bit text.");
        QTest::newRow("call sign comma")
            << T::REQ_SSD << call("DK,12") << "The call sign must not contain the character ','.";
        QTest::newRow("call sign star")
            << T::REQ_SSD << call("DK*1") << "The call sign must not contain the character '*'.";
        QTest::newRow("antenna distance comma")
            << T::REQ_SSD << with([](auto& s) { s.Dimension.C = "2,5"; })
            << "The antenna distance C must not contain the character ','.";
        QTest::newRow("MMSI !") << T::REQ_MMSI << mmsi("21123456!")
                                << "The MMSI must not contain the character '!'.";
        QTest::newRow("MMSI comma injects a field")
            << T::REQ_MMSI << mmsi("211234560,1") << "The MMSI must not contain the character ','.";
        // The quote character is refused in network names and passwords, which are sent inside
        // quotes on the wire.
        QTest::newRow("SSID quote")
            << T::REQ_WIFIST << ssid("My\"Net")
            << "The Wi-Fi network name must not contain the character '\"'.";
        QTest::newRow("SSID star") << T::REQ_WIFIST << ssid("Net*")
                                   << "The Wi-Fi network name must not contain the character '*'.";
        QTest::newRow("password line break")
            << T::REQ_WIFIST << pw("pw\n") << "The Wi-Fi password must not contain a line break.";
        QTest::newRow("password $") << T::REQ_WIFIST << pw("pa$$")
                                    << "The Wi-Fi password must not contain the character '$'.";
        QTest::newRow("AP password quote")
            << T::REQ_WIFIAP << apPw("a\",\"b")
            << "The access point password must not contain the character '\"'.";
    }
    void refusedTexts() {
        QFETCH(TScanReq, item);
        QFETCH(TKORA_Setting, setting);
        QFETCH(QString, reason);
        // A refusal always leaves the body empty and carries the exact reason.
        const TBodyResult result = SettingBody(item, setting);
        QVERIFY(!result.ok());
        QVERIFY(result.body.isEmpty());
        QCOMPARE(result.error, reason);
    }

    // The first offending field in wire order gives the reason.
    void firstRefusalWins() {
        // The call sign comes before the ship name in the SSD body, so its '$' is reported while
        // the '*' in the name is not.
        const TKORA_Setting s = with([](auto& r) {
            r.CallSign = "A$";
            r.ShipsName = "B*";
        });
        QCOMPARE(SettingBody(T::REQ_SSD, s).error,
                 QStringLiteral("The call sign must not contain the character '$'."));
    }

    void fixedSentences_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("expected");
        // Each KoraCmd helper returns a fixed body. The test signal off body ends in an empty
        // field after the trailing comma.
        QTest::newRow("ADC on") << KoraCmd::DebugAdc(true) << "PQMR,DEBUG,ADC,1";
        QTest::newRow("ADC off") << KoraCmd::DebugAdc(false) << "PQMR,DEBUG,ADC,0";
        QTest::newRow("LED on") << KoraCmd::DebugLed(true) << "PQMR,DEBUG,LED,1";
        QTest::newRow("LED off") << KoraCmd::DebugLed(false) << "PQMR,DEBUG,LED,0";
        QTest::newRow("SD on") << KoraCmd::DebugSd(true) << "PQMR,DEBUG,SD,1";
        QTest::newRow("SD off") << KoraCmd::DebugSd(false) << "PQMR,DEBUG,SD,0";
        QTest::newRow("SWITCH off") << KoraCmd::DebugSwitchOff() << "PQMR,DEBUG,SWITCH,0";
        // In wire order the sixth position is LAN, which gets 0 while every other output gets 3.
        QTest::newRow("GNSS all but LAN")
            << KoraCmd::GpsConfAllButLan() << "PQMR,SET,GPSCONF,0,3,3,3,3,3,0,3";
        QTest::newRow("reset") << KoraCmd::Reset() << "PQMR,SET,RESET";
        QTest::newRow("SD format") << KoraCmd::SdFormat() << "PQMR,SET,SD,FORMAT";
        QTest::newRow("test signal on") << KoraCmd::TestSigOn() << "PQMR,TEST,SIG,5,0060";
        QTest::newRow("test signal off") << KoraCmd::TestSigOff() << "PQMR,TEST,SIG,0,";
        QTest::newRow("module stream off") << KoraCmd::WifiNmea(false) << "PQMR,SET,WIFI_NMEA,0";
        QTest::newRow("module stream on") << KoraCmd::WifiNmea(true) << "PQMR,SET,WIFI_NMEA,1";
    }
    void fixedSentences() {
        QFETCH(QString, body);
        QFETCH(QString, expected);
        QCOMPARE(body, expected);
        QVERIFY(checksumOK(framed(body)));
    }

    // The command length appears as two upper-case hex digits, then a flag: 0 for a run of three
    // or more '+', 1 otherwise.
    void wifiCommand_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("body");   // empty when refused
        QTest::addColumn<QString>("reason"); // empty when accepted
        QTest::newRow("escape +++") << "+++"
                                    << "PQMR,SET,WIFI_CMD,03,0,+++"
                                    << "";
        QTest::newRow("long escape") << "++++++++++++"
                                     << "PQMR,SET,WIFI_CMD,0C,0,++++++++++++"
                                     << "";
        QTest::newRow("not an escape") << "++"
                                       << "PQMR,SET,WIFI_CMD,02,1,++"
                                       << "";
        QTest::newRow("at+ is a command, not an escape") << "at+"
                                                         << "PQMR,SET,WIFI_CMD,03,1,at+"
                                                         << "";
        QTest::newRow("serial settings") << "at+uart=38400,8,n,1"
                                         << "PQMR,SET,WIFI_CMD,13,1,at+uart=38400,8,n,1"
                                         << "";
        // The length 34 of this command gives 22 in hex. Quotes and commas pass here, unlike in
        // NINA-ST fields.
        QTest::newRow("station with passphrase")
            << "at+RapWIFI=Marina,wpa2_aes,pa\"ss,1"
            << "PQMR,SET,WIFI_CMD,22,1,at+RapWIFI=Marina,wpa2_aes,pa\"ss,1"
            << "";
        QTest::newRow("AT command") << "at+ver=?"
                                    << "PQMR,SET,WIFI_CMD,08,1,at+ver=?"
                                    << "";
        const QString netIp = "at+net_ip=192.168.11.254,255.255.255.0,192.168.11.1";
        // This address command is 51 characters long, giving 33 in hex.
        QTest::newRow("commas pass, upper-case hex length")
            << netIp << "PQMR,SET,WIFI_CMD,33,1," + netIp << "";
        const QString longest(255, u'a');
        // 255 is FF, the largest length two hex digits can hold, and 256 characters are refused.
        QTest::newRow("255 characters") << longest << "PQMR,SET,WIFI_CMD,FF,1," + longest << "";
        QTest::newRow("256 characters refused")
            << QString(256, u'a') << ""
            << "The Wi-Fi module command must not be longer than 255 characters.";
        QTest::newRow("line break refused") << "at+reconn=1\r\n$PQMR,SET,FACTORY,1"
                                            << ""
                                            << "The Wi-Fi module command must not contain a "
                                               "line break.";
        QTest::newRow("star refused") << "at*"
                                      << ""
                                      << "The Wi-Fi module command must not contain the "
                                         "character '*'.";
    }
    void wifiCommand() {
        QFETCH(QString, command);
        QFETCH(QString, body);
        QFETCH(QString, reason);
        // Body and error are both compared, so an accepted command must carry no error and a
        // refused one no body.
        const TBodyResult result = KoraCmd::WifiCmd(command);
        QCOMPARE(result.body, body);
        QCOMPARE(result.error, reason);
        if (result.ok()) QVERIFY(checksumOK(framed(result.body)));
    }

    void gpsSentenceCodes() {
        QCOMPARE(GpsSentenceCode(G::gpsAll), 3);
        QCOMPARE(GpsSentenceCode(G::gpsRMC), 1);
        QCOMPARE(GpsSentenceCode(G::gpsNorm), 2);
        QCOMPARE(GpsSentenceCode(G::gpsNone), 0);
        QCOMPARE(BaudCode(TKORA_BAUDRATE::baud4800), 0);
        QCOMPARE(BaudCode(TKORA_BAUDRATE::baud38400), 1);
        QCOMPARE(BaudCode(TKORA_BAUDRATE::baud115200), 2);
    }

    void ninaDiscoveryProbe() {
        // The discovery probe is a complete line: start character, body, checksum and CR LF.
        QCOMPARE(NinaDiscoveryProbe(), QByteArray("$PQMR,GET,NINA-ST*6A\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestCommandSet)
#include "tst_command_set.moc"
