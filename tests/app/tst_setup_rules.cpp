// The rules of the Setup tabs without widgets: the routing grid of each device group, what the
// answers and Default do to it, the distance filters, the CPA units and the number key filter.

#include "app/pages/AlarmRules.h"
#include "app/pages/InterfacesRules.h"
#include "device/KoraSetting.h"

#include <QTest>

namespace {

// One text per row, one symbol per output (NMEA 1, NMEA 2, NMEA 3/LAN, N2K, USB, Wi-Fi):
// '.' free, 'v' routed, '*' mandatory, '-' absent.
QStringList render(const TRoutingGrid& grid) {
    // Rows run in the outer loop, so each string reads across the outputs of one input row; every
    // expected list in these tests is written in that order.
    QStringList rows;
    for (int r = 0; r < kRoutingRows; ++r) {
        QString row;
        for (int c = 0; c < kRoutingCols; ++c) {
            // The array is indexed by the cell's enumerator value, so its order must match the
            // order of TRouteCell's enumerators.
            static const char symbols[] = {'.', 'v', '*', '-'};
            row += QLatin1Char(symbols[int(grid.at(r, c))]);
        }
        rows << row;
    }
    return rows;
}

// Starting from the startup grid each time means a layout never inherits cells from an earlier
// test; the group and the LAN flag then decide which cells are absent or mandatory.
TRoutingGrid laidOut(TDeviceGroup group, bool lan) {
    TRoutingGrid grid = StartupRoutingGrid();
    LayoutRoutingGrid(grid, group, lan);
    return grid;
}

// With every flag set, ShowRoutingRow tries to route each cell of a row, which shows which cells
// can take a route at all.
TNMEA_OUTPUT allFlags() {
    TNMEA_OUTPUT o;
    o.toNMEA_1 = o.toNMEA_2 = o.toNMEA_3 = o.toUSB = o.toWIFI = o.toN2K = o.toLAN = true;
    return o;
}

} // namespace

class TestSetupRules : public QObject {
    Q_OBJECT
private slots:
    void routingLayouts_data();
    void routingLayouts();
    void layoutKeepsNothingOfAnotherGroup();
    void answersChangeOnlyFreeCells();
    void clicksToggleOnlyFreeAndRoutedCells();
    void defaults_data();
    void defaults();
    void collectRouting();
    void distanceFilters_data();
    void distanceFilters();
    void cpaUnits_data();
    void cpaUnits();
    void numberKeys_data();
    void numberKeys();
};

// The group goes in as an int, so the column needs no metatype for TDeviceGroup. The base model
// and the first generation share one layout; "third" is the name of the third output column.
void TestSetupRules::routingLayouts_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("lan");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("third");
    const QStringList g1 = {"-..-..", ".-.-..", "..--..", "...--.", "...-.-", "......", "......"};
    QTest::newRow("base model") << int(dgKORA) << false << g1 << "NMEA 3";
    QTest::newRow("first generation") << int(dgKORAS_1G) << false << g1 << "NMEA 3";
    // Without LAN, a second-generation unit has rows 1 and 2 wholly absent, yet its third column
    // is still named LAN.
    QTest::newRow("second generation")
        << int(dgKORAS_2G) << false
        << QStringList{"-.--.*", "------", "------", "..---*", "*.--*-", "..-..*", "..-..*"}
        << "LAN";
    QTest::newRow("second generation with LAN")
        << int(dgKORAS_2G) << true
        << QStringList{"-..-.*", "------", "..--.*", "...--*", "*.*-*-", "..*..*", ".....*"}
        << "LAN";
}

void TestSetupRules::routingLayouts() {
    QFETCH(int, group);
    QFETCH(bool, lan);
    QFETCH(QStringList, expected);
    QFETCH(QString, third);
    const TRoutingGrid grid = laidOut(TDeviceGroup(group), lan);
    QCOMPARE(render(grid), expected);
    QCOMPARE(RoutingColumnName(grid, colNMEA3), third);
    // The row name follows the column name: "LAN" when the column says LAN, "NMEA 3 Input"
    // otherwise.
    QCOMPARE(RoutingRowName(grid, rowNMEA3), third == u"LAN" ? QString("LAN") : "NMEA 3 Input");
}

void TestSetupRules::layoutKeepsNothingOfAnotherGroup() {
    // A LAN unit, routed everywhere it can be, then a disconnect and a base model: the grid is
    // that of the base model, with the routes it can keep.
    TRoutingGrid grid = laidOut(dgKORAS_2G, true);
    for (int r = 0; r < kRoutingRows; ++r)
        ShowRoutingRow(grid, r, allFlags());
    // Routes are emptied before the new layout. Row 0 shows the effect: its Wi-Fi cell was
    // mandatory on the LAN unit and comes back free, not routed, while its free cells keep their
    // routes. Row 1 was all absent there, so it gets no routes.
    EmptyDeviceDependentCells(grid);
    LayoutRoutingGrid(grid, dgKORA, false);
    QCOMPARE(render(grid),
             (QStringList{"-vv-v.", ".-.-..", "vv--v.", "vvv--.", ".v.-.-", "vv.vv.", "vv.vv."}));
}

void TestSetupRules::answersChangeOnlyFreeCells() {
    TRoutingGrid grid = laidOut(dgKORAS_2G, false);
    // Only the two free cells of "-.--.*" become routed ("-v--v*"). The absent and mandatory cells
    // stay as they were, and an empty output frees the routed cells again.
    ShowRoutingRow(grid, rowNMEA1, allFlags());
    QCOMPARE(render(grid).first(), QString("-v--v*"));
    ShowRoutingRow(grid, rowNMEA1, TNMEA_OUTPUT{});
    QCOMPARE(render(grid).first(), QString("-.--.*"));

    TNMEA_GPS_OUTPUT gps;
    gps.toNMEA_1 = gpsOUT_RMC;
    gps.toUSB = gpsOUT_ALL;
    // A single sentence (RMC to NMEA 1) and all sentences (to USB) both show as routed; "..-..*"
    // becomes "v.-.v*".
    ShowGpsRow(grid, gps);
    QCOMPARE(render(grid).last(), QString("v.-.v*"));
}

void TestSetupRules::clicksToggleOnlyFreeAndRoutedCells() {
    TRoutingGrid grid = laidOut(dgKORAS_2G, false);
    // ToggleRoute refuses mandatory, absent and out-of-range cells, returning false and leaving
    // them alone. It returns true only when it flips a free cell to routed or back.
    QVERIFY(!ToggleRoute(grid, rowNMEA1, colWiFi));  // mandatory
    QVERIFY(!ToggleRoute(grid, rowNMEA1, colNMEA1)); // absent
    // Row and column 9 lie outside the seven rows and six columns that the expected grids show.
    QVERIFY(!ToggleRoute(grid, 9, 9));
    QVERIFY(ToggleRoute(grid, rowAIS, colN2K));
    QCOMPARE(grid.at(rowAIS, colN2K), TRouteCell::Routed);
    QVERIFY(ToggleRoute(grid, rowAIS, colN2K));
    QCOMPARE(grid.at(rowAIS, colN2K), TRouteCell::Free);
}

void TestSetupRules::defaults_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("lan");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("first generation")
        << int(dgKORAS_1G) << false
        << QStringList{"-..-..", ".-.-..", "..--..", "...--.", "...-.-", "vvvvvv", "vvvvvv"};
    QTest::newRow("second generation")
        << int(dgKORAS_2G) << false
        << QStringList{"-.--.*", "------", "------", "..---*", "*.--*-", "vv-vv*", "vv-vv*"};
    QTest::newRow("second generation with LAN")
        << int(dgKORAS_2G) << true
        << QStringList{"-..-.*", "------", "..--v*", "..v--*", "*.*-*-", "vv*vv*", "vvvvv*"};
}

void TestSetupRules::defaults() {
    QFETCH(int, group);
    QFETCH(bool, lan);
    QFETCH(QStringList, expected);
    TRoutingGrid grid = laidOut(TDeviceGroup(group), lan);
    for (int r = 0; r < kRoutingRows; ++r)
        ShowRoutingRow(grid, r, allFlags()); // whatever the unit had before
    ApplyDefaultRoutes(grid);
    QCOMPARE(render(grid), expected);
}

void TestSetupRules::collectRouting() {
    TRoutingGrid grid = laidOut(dgKORAS_2G, true);
    ApplyDefaultRoutes(grid);
    TKORA_Setting s;
    TNMEA_GPS_OUTPUT gpsUser;
    // Baud indices 2 and 0 give 115200 for NMEA 1 and 4800 for NMEA 2. USB and Wi-Fi come out at
    // 115200 and 38400.
    CollectRouting(grid, TPortBauds{2, 0, 1}, s, gpsUser);
    QCOMPARE(s.NMEA1_Output.baudRate, TKORA_BAUDRATE::baud115200);
    QCOMPARE(s.NMEA2_Output.baudRate, TKORA_BAUDRATE::baud4800);
    QCOMPARE(s.USB_Output.baudRate, TKORA_BAUDRATE::baud115200);
    QCOMPARE(s.WIFI_Output.baudRate, TKORA_BAUDRATE::baud38400);
    // Mandatory routes count as routed; the LAN port travels in the NMEA 3 flags.
    QVERIFY(s.NMEA1_Output.toWiFi);
    QVERIFY(s.WIFI_Output.toNMEA_1 && s.WIFI_Output.toNMEA_3 && s.WIFI_Output.toUSB);
    QVERIFY(!s.WIFI_Output.toNMEA_2);
    QVERIFY(s.USB_Output.toNMEA_3 && !s.USB_Output.toLAN);
    // The device setting gets all GPS sentences on NMEA 3 and none on LAN. The user-side GPS copy
    // keeps LAN empty too and shows the Wi-Fi default as all sentences.
    QCOMPARE(s.GPS_Output.toNMEA_3, TKORA_GPS_Sentences::gpsAll);
    QCOMPARE(s.GPS_Output.toLAN, TKORA_GPS_Sentences::gpsNone);
    QCOMPARE(gpsUser.toWIFI, gpsOUT_ALL);
    QCOMPARE(gpsUser.toLAN, gpsOUT_NONE);
}

// The limits are the squares of the distances in nm: 3 nm is 9, 9 nm is 81, 99 nm is 9801. A root
// of 10 lies between the 9 and 12 nm entries and gets index 3; 9000, whose root is about 94.9,
// gets the last distance; -1 means no limit.
void TestSetupRules::distanceFilters_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("index");
    QTest::newRow("off") << 0 << 0;
    QTest::newRow("3 nm") << 9 << 1;
    QTest::newRow("6 nm") << 36 << 2;
    QTest::newRow("9 nm") << 81 << 3;
    QTest::newRow("between: root 10") << 100 << 3;
    QTest::newRow("12 nm") << 144 << 4;
    QTest::newRow("15 nm") << 225 << 5;
    QTest::newRow("99 nm") << 9801 << 6;
    QTest::newRow("beyond 90 nm") << 9000 << 6;
    QTest::newRow("no limit") << -1 << 7;
}

void TestSetupRules::distanceFilters() {
    QFETCH(int, limit);
    QFETCH(int, index);
    QCOMPARE(DistanceFilterIndex(limit), index);
    // Each list index programs the limit that selects it again.
    const TFilterChoice choice = DistanceFilterFromIndex(index);
    QCOMPARE(choice.enabled, index != 0);
    QCOMPARE(DistanceFilterIndex(choice.limit), index);
    const TNMEA_DFILT f = CollectDistanceFilters(0, 6);
    QCOMPARE(f.DistFlt1_Limit, 0);
    QVERIFY(!f.DistFltOut1_en);
    QCOMPARE(f.DistFlt2_Limit, 9801);
    QVERIFY(f.DistFltOut2_en);
}

// One hundredth of a nautical mile is 18.52 m, so 15 gives 277.8 m, shown as 278, and 540 gives
// 10000.8 m, shown as 10001.
void TestSetupRules::cpaUnits_data() {
    QTest::addColumn<int>("hundredths");
    QTest::addColumn<int>("meters");
    QTest::addColumn<int>("programmed"); // CPAFromMeters(meters)
    QTest::newRow("15 -> 278 m") << 15 << 278 << 15;
    QTest::newRow("1 -> 19 m (18.52)") << 1 << 19 << 1;
    QTest::newRow("50 -> 926 m") << 50 << 926 << 50;
    QTest::newRow("25 -> 463 m") << 25 << 463 << 25;
    QTest::newRow("half to even: 0.5") << 0 << 0 << 0;
    QTest::newRow("540 -> 10001 m (10000.8)") << 540 << 10001 << 540;
}

void TestSetupRules::cpaUnits() {
    QFETCH(int, hundredths);
    QFETCH(int, meters);
    QFETCH(int, programmed);
    QCOMPARE(MetersFromCPA(hundredths), meters);
    QCOMPARE(CPAFromMeters(meters), programmed);
    // Halves go to the even neighbour: 9.26 m is half a hundredth, 27.78 m one and a half.
    QCOMPARE(CPAFromMeters(9), 0);     // 0.486
    QCOMPARE(CPAFromMeters(19), 1);    // 1.026
    QCOMPARE(CPAFromMeters(9999), 540); // 539.9
    // Feet are meters divided by 0.3048, rounded: 500 m is 1640.4 ft and 10 m is 32.8 ft. Miles
    // are meters over 1852 with two decimals: 9999 m is 5.399, shown as 5.40.
    QCOMPARE(AnchorFeetText(500), QString("1640"));
    QCOMPARE(AnchorFeetText(10), QString("33")); // 32.8
    QCOMPARE(CpaMilesText(500), QString("0.27 nm"));
    QCOMPARE(CpaMilesText(19), QString("0.01 nm"));
    QCOMPARE(CpaMilesText(9999), QString("5.40 nm"));
}

void TestSetupRules::numberKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("style");
    // Digits are accepted with the normal style. Any other printable text, even a superscript two,
    // is refused with the error style. Backspace, arrows and tab pass with Unchanged, so they
    // leave the field's look as it was.
    QTest::newRow("digit") << int(Qt::Key_7) << "7" << true << int(TEditStyle::Normal);
    QTest::newRow("letter") << int(Qt::Key_A) << "a" << false << int(TEditStyle::Error);
    QTest::newRow("decimal point") << int(Qt::Key_Period) << "." << false << int(TEditStyle::Error);
    QTest::newRow("minus") << int(Qt::Key_Minus) << "-" << false << int(TEditStyle::Error);
    QTest::newRow("superscript two") << int(Qt::Key_twosuperior) << "²" << false
                                     << int(TEditStyle::Error);
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << true
                               << int(TEditStyle::Unchanged);
    QTest::newRow("arrow") << int(Qt::Key_Left) << "" << true << int(TEditStyle::Unchanged);
    QTest::newRow("tab") << int(Qt::Key_Tab) << "\t" << true << int(TEditStyle::Unchanged);
}

void TestSetupRules::numberKeys() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(int, style);
    const TKeyCheck check = CheckNumberKey(key, text, Qt::NoModifier);
    QCOMPARE(check.accepted, accepted);
    QCOMPARE(int(check.style), style);
}

// None of these rules needs widgets, so a GUI-less application runs the tests.
QTEST_GUILESS_MAIN(TestSetupRules)
#include "tst_setup_rules.moc"
