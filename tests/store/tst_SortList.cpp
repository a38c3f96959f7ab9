/*
 * Tests the sort list's two helpers against fixed expectations. TSortListHandler turns an own and
 * a target position into a distance in tenths of a minute of arc and a bearing in whole degrees,
 * and reports -1, -1 and invalid when either position is not available. TSortListComparer orders
 * ship rows by name or by distance, up or down; its result sign is checked both ways round, then
 * as a std::sort predicate over a fixed list. Data rows feed each check through QFETCH.
 */
#include "ais/SortList.h"

#include <QTest>
#include <algorithm>

namespace {

// With one minute as 10000 units, one minute of latitude comes back as distance 10, so distances
// are in tenths of a minute.
constexpr std::int32_t Minute = 10000; // one minute of arc in AIS units
constexpr std::int32_t Degree = 60 * Minute;

// Sets only the position; course and speed keep TGeoCoord's defaults.
TGeoCoord At(std::int32_t lat, std::int32_t lon) {
    TGeoCoord c;
    c.Lat = lat;
    c.Lon = lon;
    return c;
}

// Rows here differ only in Name and Distance; a Distance of -1 marks a distance not computed.
TShipSortListItem Item(const QString& name, std::int32_t distance) {
    TShipSortListItem item(1);
    item.Name = name;
    item.Distance = distance;
    return item;
}

} // namespace

// QTest::addColumn and QFETCH carry values as QVariant, which needs these declarations.
Q_DECLARE_METATYPE(TGeoCoord)
Q_DECLARE_METATYPE(TShipSortListItem)

class tst_SortList : public QObject {
    Q_OBJECT
private slots:
    void calculate_data();
    void calculate();
    void calculateReadsOnlyPosition();
    void compare_data();
    void compare();
    void sortOrders_data();
    void sortOrders();
    void enumNames();
};

void tst_SortList::calculate_data() {
    QTest::addColumn<TGeoCoord>("own");
    QTest::addColumn<TGeoCoord>("target");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("bearing");
    QTest::addColumn<bool>("valid");

    const TGeoCoord origin = At(0, 0);
    // Zero distance has no direction, yet the handler still reports bearing 90 and a valid result.
    QTest::newRow("same place") << origin << origin << 0 << 90 << true;
    QTest::newRow("same place far north")
        << At(54 * Degree, 10 * Degree) << At(54 * Degree, 10 * Degree) << 0 << 90 << true;
    QTest::newRow("north") << origin << At(Minute, 0) << 10 << 0 << true;
    QTest::newRow("east") << origin << At(0, Minute) << 10 << 90 << true;
    QTest::newRow("south") << origin << At(-Minute, 0) << 10 << 180 << true;
    QTest::newRow("west") << origin << At(0, -Minute) << 10 << 270 << true;
    // Worked number: one minute north and one east is sqrt(2) = 1.414 minutes, so 14 tenths at
    // bearing 45.
    QTest::newRow("north-east") << origin << At(Minute, Minute) << 14 << 45 << true;
    QTest::newRow("south-east") << origin << At(-Minute, Minute) << 14 << 135 << true;
    QTest::newRow("south-west") << origin << At(-Minute, -Minute) << 14 << 225 << true;
    QTest::newRow("north-west") << origin << At(Minute, -Minute) << 14 << 315 << true;
    // One unit west of due north gives a bearing just under 360, which rounds up to 360 and does
    // not wrap to 0.
    QTest::newRow("nearly north, rounds to 360")
        << origin << At(100 * Minute, -1) << 1000 << 360 << true;
    // Longitude minutes shrink with the cosine of the own latitude: at 60 degrees by half.
    QTest::newRow("east at 60N") << At(60 * Degree, 0) << At(60 * Degree, 2 * Minute) << 10 << 90
                                 << true;
    // Minute / 4 is 2.5 tenths and becomes 2; the next row's Minute * 3 / 4 is 7.5 and becomes 8,
    // so halves go to the even tenth.
    QTest::newRow("tenths round half to even down")
        << origin << At(Minute / 4, 0) << 2 << 0 << true;
    QTest::newRow("tenths round half to even up")
        << origin << At(Minute * 3 / 4, 0) << 8 << 0 << true;
    // A not-available latitude or longitude on either side gives -1 for both values and Valid
    // false.
    QTest::newRow("own latitude n.a.") << At(AIS_NA_LAT, 0) << origin << -1 << -1 << false;
    QTest::newRow("own longitude n.a.") << At(0, AIS_NA_LON) << origin << -1 << -1 << false;
    QTest::newRow("target latitude n.a.") << origin << At(AIS_NA_LAT, 0) << -1 << -1 << false;
    QTest::newRow("target longitude n.a.") << origin << At(0, AIS_NA_LON) << -1 << -1 << false;

    // Either side of the 180th meridian: measured across it, not round the globe.
    const std::int32_t east = 179 * Degree + 59 * Minute;
    // 179°59'E to 179°59'W is two minutes across the meridian, so 20 tenths heading 90, not the
    // long way round.
    QTest::newRow("across 180 eastwards") << At(0, east) << At(0, -east) << 20 << 90 << true;
    QTest::newRow("across 180 westwards") << At(0, -east) << At(0, east) << 20 << 270 << true;
    QTest::newRow("across 180 north-east")
        << At(0, east) << At(2 * Minute, -east) << 28 << 45 << true;
    QTest::newRow("beside 180 same side")
        << At(0, east) << At(0, east - Minute) << 10 << 270 << true;
    QTest::newRow("across 0 meridian") << At(0, Minute) << At(0, -Minute) << 20 << 270 << true;
    // 180 degrees of longitude on the equator is 10800 minutes, 108000 tenths; with both ways
    // equally long the handler reports 270.
    QTest::newRow("half a turn apart")
        << At(0, 90 * Degree) << At(0, -90 * Degree) << 108000 << 270 << true;
}

void tst_SortList::calculate() {
    QFETCH(TGeoCoord, own);
    QFETCH(TGeoCoord, target);
    QFETCH(int, distance);
    QFETCH(int, bearing);
    QFETCH(bool, valid);
    TSortListHandler handler;
    handler.Calculate(own, target);
    QCOMPARE(handler.Distance(), distance);
    QCOMPARE(handler.Bearing(), bearing);
    QCOMPARE(handler.Valid(), valid);
}

void tst_SortList::calculateReadsOnlyPosition() {
    TGeoCoord own = At(0, 0);
    // Non-default course and speed on the own side must not change the result.
    own.COG = 1234;
    own.SOG = 99;
    TGeoCoord target = At(Minute, 0); // course and speed left not available
    TSortListHandler handler;
    handler.Calculate(own, target);
    QCOMPARE(handler.Distance(), 10);
    QCOMPARE(handler.Bearing(), 0);
    // A failed calculation after a good one leaves no stale values behind.
    handler.Calculate(own, At(AIS_NA_LAT, AIS_NA_LON));
    QCOMPARE(handler.Distance(), -1);
    QCOMPARE(handler.Bearing(), -1);
    QVERIFY(!handler.Valid());
}

void tst_SortList::compare_data() {
    QTest::addColumn<int>("param");
    QTest::addColumn<TShipSortListItem>("left");
    QTest::addColumn<TShipSortListItem>("right");
    QTest::addColumn<int>("sign");

    QTest::newRow("name up") << int(spNameUp) << Item("ALPHA", 5) << Item("BRAVO", 1) << -1;
    QTest::newRow("name up equal") << int(spNameUp) << Item("ALPHA", 5) << Item("ALPHA", 1) << 0;
    // Uppercase 'Z' before lowercase 'a', space first and '~' after letters all match ordering by
    // character code.
    QTest::newRow("name up case-sensitive")
        << int(spNameUp) << Item("Zulu", 0) << Item("alpha", 0) << -1;
    QTest::newRow("name up unnamed after letters")
        << int(spNameUp) << Item("~211000001", 0) << Item("ZULU", 0) << 1;
    QTest::newRow("name up leading space first")
        << int(spNameUp) << Item(" ZULU", 0) << Item("ALPHA", 0) << -1;
    QTest::newRow("name down") << int(spNameDown) << Item("ALPHA", 5) << Item("BRAVO", 1) << 1;
    // A parameter of 7, outside the named orders, behaves as spNameDown.
    QTest::newRow("value above 3 sorts as name down")
        << 7 << Item("ALPHA", 5) << Item("BRAVO", 1) << 1;
    QTest::newRow("distance up") << int(spDistanceUp) << Item("BRAVO", 1) << Item("ALPHA", 5) << -1;
    QTest::newRow("distance up tie by name")
        << int(spDistanceUp) << Item("BRAVO", 5) << Item("ALPHA", 5) << 1;
    // -1 sorts after any computed value, and the distance-down and CPA rows show it stays last
    // there too.
    QTest::newRow("distance up not computed last")
        << int(spDistanceUp) << Item("ALPHA", -1) << Item("ZULU", 30) << 1;
    QTest::newRow("distance up both not computed by name")
        << int(spDistanceUp) << Item("ZULU", -1) << Item("ALPHA", -1) << 1;
    QTest::newRow("CPA up not computed last")
        << int(spCpaUp) << Item("ALPHA", -1) << Item("ZULU", 30) << 1;
    QTest::newRow("distance down")
        << int(spDistanceDown) << Item("BRAVO", 1) << Item("ALPHA", 5) << 1;
    // Equal distances fall back to names ascending even when distances sort descending.
    QTest::newRow("distance down tie by name ascending")
        << int(spDistanceDown) << Item("ALPHA", 5) << Item("BRAVO", 5) << -1;
    QTest::newRow("distance down not computed last")
        << int(spDistanceDown) << Item("ALPHA", -1) << Item("ZULU", 0) << 1;
}

void tst_SortList::compare() {
    QFETCH(int, param);
    QFETCH(TShipSortListItem, left);
    QFETCH(TShipSortListItem, right);
    QFETCH(int, sign);
    TSortListComparer comparer;
    comparer.SetSortParameter(TSortParam(param));
    const int c = comparer.Compare(left, right);
    // Compare may return any magnitude, so only its sign is compared.
    QCOMPARE((c > 0) - (c < 0), sign);
    // Antisymmetric, so a sort can rely on it.
    const int back = comparer.Compare(right, left);
    QCOMPARE((back > 0) - (back < 0), -sign);
}

void tst_SortList::sortOrders_data() {
    QTest::addColumn<int>("param");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("name up") << int(spNameUp)
                             << QStringList{" LEAD", "ALPHA", "BRAVO", "CHARLIE", "alpha", "~2"};
    QTest::newRow("name down") << int(spNameDown)
                               << QStringList{"~2", "alpha", "CHARLIE", "BRAVO", "ALPHA", " LEAD"};
    // Worked order: " LEAD" at 5, then the three at 20 by name (ALPHA, BRAVO, alpha), CHARLIE at
    // 30, and "~2" with -1 last.
    QTest::newRow("distance up") << int(spDistanceUp) << QStringList{" LEAD", "ALPHA",   "BRAVO",
                                                                     "alpha", "CHARLIE", "~2"};
    QTest::newRow("distance down")
        << int(spDistanceDown) << QStringList{"CHARLIE", "ALPHA", "BRAVO", "alpha", " LEAD", "~2"};
}

void tst_SortList::sortOrders() {
    QFETCH(int, param);
    QFETCH(QStringList, order);
    QList<TShipSortListItem> items{Item("CHARLIE", 30), Item("alpha", 20), Item("~2", -1),
                                   Item("BRAVO", 20),   Item(" LEAD", 5),  Item("ALPHA", 20)};
    TSortListComparer comparer;
    comparer.SetSortParameter(TSortParam(param));
    // std::sort takes the comparer as its less-than predicate, so these orders check it as a
    // strict ordering over ties and not-computed rows.
    std::sort(items.begin(), items.end(), comparer);
    QStringList names;
    for (const auto& item : items)
        names << item.Name;
    QCOMPARE(names, order);
}

void tst_SortList::enumNames() {
    // enumName yields each enumerator's identifier as text.
    QCOMPARE(enumName(spNameUp), "spNameUp");
    QCOMPARE(enumName(spNameDown), "spNameDown");
    QCOMPARE(enumName(spDistanceUp), "spDistanceUp");
    QCOMPARE(enumName(spDistanceDown), "spDistanceDown");
}

QTEST_GUILESS_MAIN(tst_SortList)
#include "tst_SortList.moc"
