/*
 * GetFlagIdxFromMMSI reads the first three characters of an MMSI string as a MID and returns the
 * FlagCountryList row holding it, or -1 when the string is shorter, not digits or unlisted.
 * FlagCountryName turns that row index into the table's spelling, with an empty string outside
 * 0..74. A walk over all 75 rows checks that each MID is unique, lies in 200..799 and maps back to
 * its own row. GetShipIdxFromType maps AIS ship-type numbers to picture indices, with -1 where no
 * picture exists.
 */
#include "ais/FlagLookup.h"

#include <QSet>
#include <QTest>

class tst_FlagLookup : public QObject {
    Q_OBJECT
private slots:
    void flagFromMMSI_data();
    void flagFromMMSI();
    void tableHasEveryMIDOnce();
    void countryNames_data();
    void countryNames();
    void shipPicture_data();
    void shipPicture();
};

void tst_FlagLookup::flagFromMMSI_data() {
    QTest::addColumn<QString>("mmsi");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("country");
    QTest::newRow("Germany 211") << "211234567" << 0 << "Germany";
    QTest::newRow("Germany 218") << "218000001" << 0 << "Germany";
    QTest::newRow("Liberia") << "636012345" << 28 << "Liberia";
    // One row may hold several MIDs; Panama is found through either block.
    QTest::newRow("Panama second block") << "370123456" << 29 << "Panama";
    QTest::newRow("Panama first block") << "351000000" << 29 << "Panama";
    QTest::newRow("United Kingdom") << "236000001" << 43 << "United Kingdom";
    // The lookup does not depend on the rows' order.
    QTest::newRow("Portugal listed out of order") << "255123456" << 31 << "Portugal";
    QTest::newRow("Finland, last row") << "230999999" << 74 << "Finland";
    // Only the leading three characters count, so a seven-digit string starting 211 still
    // resolves.
    QTest::newRow("coast station 002111234 without its zeros") << "2111234" << 0 << "Germany";
    QTest::newRow("just the MID") << "211" << 0 << "Germany";
    QTest::newRow("AIS-SART") << "970012345" << -1 << "";
    QTest::newRow("SAR aircraft") << "111211001" << -1 << "";
    // The leading digits 821 are not a listed MID, so the prefix is not stripped.
    QTest::newRow("handheld 8 + MID") << "821112345" << -1 << "";
    // The padded form starts with 002, which is not a MID.
    QTest::newRow("leading zeros kept") << "002111234" << -1 << "";
    QTest::newRow("all zeros") << "000000000" << -1 << "";
    QTest::newRow("two characters") << "21" << -1 << "";
    QTest::newRow("empty") << "" << -1 << "";
    QTest::newRow("not digits") << "2a1234567" << -1 << "";
    QTest::newRow("unassigned MID") << "200000000" << -1 << "";
}

void tst_FlagLookup::flagFromMMSI() {
    QFETCH(QString, mmsi);
    QFETCH(int, index);
    QFETCH(QString, country);
    QCOMPARE(GetFlagIdxFromMMSI(mmsi), index);
    QCOMPARE(FlagCountryName(index), country);
}

void tst_FlagLookup::tableHasEveryMIDOnce() {
    // Seventy-five rows make 74 the last valid index, which countryNames checks at 75.
    QCOMPARE(FlagCountryList.size(), std::size_t(75));
    QSet<int> seen;
    for (std::size_t idx = 0; idx < FlagCountryList.size(); ++idx) {
        const TFlagCountry& row = FlagCountryList[idx];
        QVERIFY2(!row.Country.empty(), row.PictureItem.data());
        QVERIFY(row.PictureItem.starts_with("Item "));
        QVERIFY(row.MIDs[0] != 0);
        for (std::uint16_t mid : row.MIDs) {
            if (mid == 0) continue;
            QVERIFY2(mid >= 200 && mid <= 799, qPrintable(QString::number(mid)));
            QVERIFY2(!seen.contains(mid), qPrintable(QString::number(mid)));
            seen.insert(mid);
            // Each MID leads back to its own row.
            QCOMPARE(GetFlagIdxFromMMSI(QString::number(mid) + QStringLiteral("123456")), int(idx));
        }
    }
}

void tst_FlagLookup::countryNames_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("country");
    QTest::newRow("0") << 0 << "Germany";
    // Names are returned exactly as the table spells them.
    QTest::newRow("25 as the list spells it") << 25 << "Luxemburg";
    QTest::newRow("30 as the list spells it") << 30 << "Philipines";
    QTest::newRow("42") << 42 << "VAE";
    QTest::newRow("60") << 60 << "Saint Kitts and Nevis";
    QTest::newRow("74") << 74 << "Finland";
    QTest::newRow("-1") << -1 << "";
    QTest::newRow("75 out of range") << 75 << "";
}

void tst_FlagLookup::countryNames() {
    QFETCH(int, index);
    QFETCH(QString, country);
    QCOMPARE(FlagCountryName(index), country);
}

void tst_FlagLookup::shipPicture_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("picture");
    // Types 0–19 and 70–79 share the cargo picture, while 20–29 has none.
    QTest::newRow("0 cargo") << 0 << 7;
    QTest::newRow("19 cargo") << 19 << 7;
    QTest::newRow("20 none") << 20 << -1;
    QTest::newRow("30 fishing") << 30 << 0;
    QTest::newRow("35 patrol") << 35 << 1;
    QTest::newRow("36 sailing") << 36 << 2;
    QTest::newRow("37 pleasure") << 37 << 3;
    QTest::newRow("40 high-speed") << 40 << 4;
    QTest::newRow("49 high-speed") << 49 << 4;
    // Within 50–59 only 55 has a picture.
    QTest::newRow("52 tug") << 52 << -1;
    QTest::newRow("55 patrol") << 55 << 5;
    QTest::newRow("60 passenger") << 60 << 6;
    QTest::newRow("69 passenger") << 69 << 6;
    QTest::newRow("70 cargo") << 70 << 7;
    QTest::newRow("79 cargo") << 79 << 7;
    QTest::newRow("80 tanker") << 80 << 8;
    QTest::newRow("89 tanker") << 89 << 8;
    QTest::newRow("90 other") << 90 << -1;
    // 100 and 101 are the pseudo-types the store gives SART devices, active and test.
    QTest::newRow("100 SART active") << 100 << 9;
    QTest::newRow("101 SART test") << 101 << 10;
    // -1 is the ship type a target carries before any static data arrives.
    QTest::newRow("-1 no static data") << -1 << -1;
    QTest::newRow("255") << 255 << -1;
}

void tst_FlagLookup::shipPicture() {
    QFETCH(int, type);
    QFETCH(int, picture);
    QCOMPARE(GetShipIdxFromType(type), picture);
}

QTEST_GUILESS_MAIN(tst_FlagLookup)
#include "tst_FlagLookup.moc"
