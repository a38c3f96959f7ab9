// The settings record: defaults, choice lists, value semantics, field walk, enum names, lock.
#include "device/KoraSetting.h"
#include "device/SettingsLock.h"

#include <QMutexLocker>
#include <QTest>
#include <QThread>
#include <string>

class TestKoraSetting : public QObject {
    Q_OBJECT
private slots:
    void newRecordHasTheDefaults() {
        const TKORA_Setting s;
        QCOMPARE(s.MMSI, QStringLiteral("000000000"));
        QCOMPARE(s.ShipTypItem, 2);
        QCOMPARE(s.TCPA, 30);
        QCOMPARE(s.CPA, 15);
        QCOMPARE(s.AnchorRadius, 500);
        QVERIFY(s.ALR_Sentence_en);
        QCOMPARE(s.SD_Status, TKORA_SD_Status::sdLogging);
        QVERIFY(s.ShipsName.isEmpty() && s.CallSign.isEmpty() && s.ProdDate_Unix.isEmpty());
        QCOMPARE(s.Dimension, TAIS_GPS_Pos{});
        QVERIFY(!s.CPA_en && !s.AnchorAlarm_en && !s.ErrorActive && !s.WarningActive);
        QVERIFY(!s.RxOnly_SW && !s.SAIS_en && !s.Logging_On && !s.MIOT_en);
        QCOMPARE(s.DistFilter, TKORA_DFILT{});
        QCOMPARE(s.WiFi_ST, TKORA_WiFi_ST{});
        QCOMPARE(s.WiFi_AP, TKORA_WiFi_AP{});

        // Every GNSS output gpsNorm, every routing flag off, every baud code 4800.
        int gpsFields = 0;
        // forEachField calls the lambda once per field with its name and value. The name labels a
        // failing check, and the counter fixes the field count at 7.
        s.GPS_Output.forEachField([&](const char* name, TKORA_GPS_Sentences v) {
            QVERIFY2(v == TKORA_GPS_Sentences::gpsNorm, name);
            ++gpsFields;
        });
        QCOMPARE(gpsFields, 7);
        // Each routed output equals a default TKORA_OUTPUT; the walk below shows what that default
        // holds.
        for (const TKORA_OUTPUT* o : {&s.AIS_Output, &s.NMEA1_Output, &s.NMEA2_Output,
                                      &s.NMEA3_Output, &s.USB_Output, &s.WIFI_Output})
            QCOMPARE(*o, TKORA_OUTPUT{});
        int flags = 0;
        // The generic lambda receives bools for the routing flags and baud codes for the rest. if
        // constexpr splits them at compile time, so each branch is compiled only for its own type.
        TKORA_OUTPUT{}.forEachField([&](const char* name, auto v) {
            if constexpr (std::is_same_v<decltype(v), bool>) {
                QVERIFY2(!v, name);
                ++flags;
            } else {
                QCOMPARE(v, TKORA_BAUDRATE::baud4800);
            }
        });
        // Exactly 7 of the fields are bool routing flags.
        QCOMPARE(flags, 7);
    }

    void choiceLists() {
        const TKORA_Setting s;
        const QStringList shipTypes = {"30: Fishing Vessel",
                                       "34: Diving operations",
                                       "36: Sailing vessel",
                                       "37: Pleasure craft",
                                       "40: High Speed Craft",
                                       "50: Pilot vessel",
                                       "51: Search and rescue vessels",
                                       "52: Tugs",
                                       "53: Port tenders",
                                       "90: Other type of vessel"};
        // The trailing comma of the ship type text yields no empty entry.
        QCOMPARE(s.ShipTypList(), shipTypes);
        // Both range lists hold the same seven entries, from no filter to 99 nm.
        const QStringList ranges = {"no Filter", "3 nm", "6 nm", "9 nm", "12 nm", "15 nm", "99 nm"};
        QCOMPARE(s.TargetRange1(), ranges);
        QCOMPARE(s.TargetRange2(), ranges);
        // The first two characters of every ship type entry are its number.
        for (const QString& entry : s.ShipTypList()) {
            bool ok = false;
            // ok is set only if both characters form a number, so a non-numeric prefix that parses
            // as 0 cannot pass.
            QVERIFY(entry.left(2).toInt(&ok) >= 30 && ok);
        }
    }

    void splitSettingList_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items");
        // A trailing separator yields no empty last item.
        QTest::newRow("trailing comma") << "a, b," << QStringList{"a", "b"};
        // Leading blanks are trimmed and trailing ones kept, so "  a " becomes "a ", and the inner
        // blank of "b c" stays.
        QTest::newRow("leading blanks only") << "  a ,   b c" << QStringList{"a ", "b c"};
        // Empty items and an item of blanks only are dropped.
        QTest::newRow("empty items dropped") << ",a,,, ,b" << QStringList{"a", "b"};
        QTest::newRow("empty text") << "" << QStringList{};
        QTest::newRow("only separators") << ", , ," << QStringList{};
    }
    void splitSettingList() {
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        QCOMPARE(SplitSettingList(text), items);
    }

    // Changing pos after the assignment leaves s.Dimension unchanged. A changed copy leaves s
    // unchanged, while both still give the same ship type list.
    void storedRecordsAreCopies() {
        TKORA_Setting s;
        TAIS_GPS_Pos pos{"5", "10", "2", "3"};
        s.Dimension = pos;
        pos.A = "99";
        QCOMPARE(s.Dimension, (TAIS_GPS_Pos{"5", "10", "2", "3"}));

        TKORA_Setting copy = s;
        copy.WiFi_ST.sSSID = "Marina";
        QVERIFY(s.WiFi_ST.sSSID.isEmpty());
        QVERIFY(!(copy == s));
        QCOMPARE(copy.ShipTypList(), s.ShipTypList());
    }

    // The JSON writer of the command-line tools names the fields in this order.
    void fieldWalkNamesEveryPropertyInOrder() {
        QStringList names;
        // The lambda takes each value as const auto& because the field types differ; only the
        // names are collected.
        TKORA_Setting{}.forEachField([&](const char* name, const auto&) { names << name; });
        // 32 names, one per field, in walk order.
        const QStringList expected = {"MMSI",           "ShipsName",
                                      "CallSign",       "ProdDate_Unix",
                                      "ShipTypList",    "ShipTypItem",
                                      "Dimension",      "TargetRange1",
                                      "TargetRange2",   "GPS_Output",
                                      "AIS_Output",     "NMEA1_Output",
                                      "NMEA2_Output",   "NMEA3_Output",
                                      "USB_Output",     "WIFI_Output",
                                      "TCPA",           "CPA",
                                      "CPA_en",         "AnchorRadius",
                                      "AnchorAlarm_en", "ALR_Sentence_en",
                                      "ErrorActive",    "WarningActive",
                                      "RxOnly_SW",      "SD_Status",
                                      "DistFilter",     "SAIS_en",
                                      "Logging_On",     "WiFi_ST",
                                      "WiFi_AP",        "MIOT_en"};
        QCOMPARE(names, expected);
    }

    void enumNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // Each row converts with enumName when the data is built; the test function only compares
        // the strings.
        QTest::newRow("baud4800") << QString::fromLatin1(enumName(TKORA_BAUDRATE::baud4800))
                                  << "baud4800";
        QTest::newRow("baud38400")
            << QString::fromLatin1(enumName(TKORA_BAUDRATE::baud38400)) << "baud38400";
        QTest::newRow("baud115200")
            << QString::fromLatin1(enumName(TKORA_BAUDRATE::baud115200)) << "baud115200";
        QTest::newRow("gpsAll") << QString::fromLatin1(enumName(TKORA_GPS_Sentences::gpsAll))
                                << "gpsAll";
        QTest::newRow("gpsRMC") << QString::fromLatin1(enumName(TKORA_GPS_Sentences::gpsRMC))
                                << "gpsRMC";
        QTest::newRow("gpsNorm") << QString::fromLatin1(enumName(TKORA_GPS_Sentences::gpsNorm))
                                 << "gpsNorm";
        QTest::newRow("gpsNone") << QString::fromLatin1(enumName(TKORA_GPS_Sentences::gpsNone))
                                 << "gpsNone";
        QTest::newRow("sdLogging")
            << QString::fromLatin1(enumName(TKORA_SD_Status::sdLogging)) << "sdLogging";
        QTest::newRow("sdDrive") << QString::fromLatin1(enumName(TKORA_SD_Status::sdDrive))
                                 << "sdDrive";
    }
    void enumNames() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(name, expected);
    }

    void settingsLockIsOneReentrantLock() {
        // Both calls return the same lock object.
        QCOMPARE(&SettingsLock(), &SettingsLock());
        QMutexLocker outer(&SettingsLock());
        QVERIFY(SettingsLock().try_lock()); // the same thread may take it again
        SettingsLock().unlock();

        // Another thread cannot take it while it is held here.
        bool otherGotIt = true;
        // The worker only tries the lock. Blocking would hang the test, because this thread holds
        // the lock until the test ends.
        QThread* other = QThread::create([&] {
            otherGotIt = SettingsLock().try_lock();
            if (otherGotIt) SettingsLock().unlock();
        });
        other->start();
        // wait() joins the worker before otherGotIt is read, so the flag is not read while the
        // worker may still write it.
        other->wait();
        delete other;
        QVERIFY(!otherGotIt);
    }
};

QTEST_GUILESS_MAIN(TestKoraSetting)
#include "tst_kora_setting.moc"
