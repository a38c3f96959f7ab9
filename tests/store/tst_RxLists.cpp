/*
 * Each test drives a TRxLists store through a Harness. Messages go into a pending list with
 * Add_New, where records for one MMSI share a single slot that IndexOfNew reports. Each Pass then
 * advances the manual clock and runs Update_Lists and CleanUp_and_Sort, which merge pending
 * records into the ship table, age and remove silent targets, rebuild the sorted list and post
 * markers to the FakeMarkerInbox. Messages sent before one Pass land in the same merge, which is
 * what "in one second" means below. Results are read back through Target, SortedItems, IndexOfSort
 * and the inbox, and Consistent checks that table and sorted list agree.
 */
#include "FakeMarkerInbox.h"
#include "ais/AisFormat.h"
#include "ais/RxLists.h"
#include "ais/StoreClock.h"

#include <QSet>
#include <QTest>

namespace {

constexpr std::int32_t Minute = 10000; // one minute of arc in AIS units
// One degree is 600000 units, so HomeLat 54° is 32,400,000.
constexpr std::int32_t Degree = 60 * Minute;
constexpr std::int32_t Ship = 211000001;
constexpr std::int32_t HomeLat = 54 * Degree;
constexpr std::int32_t HomeLon = 10 * Degree;

// Builds a position report. The course is fixed at 1234 so marker tests can tell course from
// heading, and the heading starts as not available.
TAIS_ShipMsg Position(std::int32_t mmsi, std::int32_t lat, std::int32_t lon, std::int32_t sog = 0,
                      std::int32_t navStatus = 0, std::uint8_t id = 1) {
    TAIS_ShipMsg s;
    s.iMsgID = id;
    s.iMMSI = mmsi;
    s.iLat = lat;
    s.iLon = lon;
    s.iSOG = sog;
    s.iCOG = 1234;
    s.iTH = AIS_NA_TH;
    s.iNavStatus = navStatus;
    return s;
}

// A message 5 carrying both the static fields and the voyage fields (ETA, draught, destination).
TAIS_ShipMsg Static5(std::int32_t mmsi, const QString& name, std::int32_t type = 70) {
    TAIS_ShipMsg s;
    s.iMsgID = 5;
    s.iMMSI = mmsi;
    s.sShipName = name;
    s.sCallSign = QStringLiteral("DABC");
    s.iShipsType = type;
    s.Dimension = {QStringLiteral("120"), QStringLiteral("18")};
    s.sIMO = QStringLiteral("9123456");
    s.sETA = QStringLiteral("24.12. 08:30");
    s.iDraught = 65;
    s.sDestination = QStringLiteral("HAMBURG");
    return s;
}

// Message 240 holds only a name; the admission rows call it 24A.
TAIS_ShipMsg PartA(std::int32_t mmsi, const QString& name) {
    TAIS_ShipMsg s;
    s.iMsgID = 240;
    s.iMMSI = mmsi;
    s.sShipName = name;
    return s;
}

// Message 241 holds call sign, type and dimension, with no name; the rows call it 24B.
TAIS_ShipMsg PartB(std::int32_t mmsi, const QString& callSign, std::int32_t type,
                   const TAIS_Dimension& dimension) {
    TAIS_ShipMsg s;
    s.iMsgID = 241;
    s.iMMSI = mmsi;
    s.sCallSign = callSign;
    s.iShipsType = type;
    s.Dimension = dimension;
    return s;
}

// An own-ship fix heading 045° at a default of 5.5 kn.
TGeoCoord Own(std::int32_t lat, std::int32_t lon, std::int32_t sog = 55) {
    TGeoCoord c;
    c.Lat = lat;
    c.Lon = lon;
    c.COG = 450;
    c.SOG = sog;
    return c;
}

/// A store wired to a driven clock and a stand-in map.
struct Harness {
    // The clock is declared before lists because members are built in declaration order and lists
    // needs &clock.
    TManualStoreClock clock;
    FakeMarkerInbox inbox;
    TRxLists lists{&clock};

    Harness() { lists.SetMarkerInbox(&inbox); }

    void Send(const QList<TAIS_ShipMsg>& msgs) {
        for (const auto& s : msgs)
            lists.Add_New(s);
    }
    /// One tick of the ship list: merge, then clean up and sort.
    void Pass(qint64 seconds = 1) {
        // The clock moves before the merge, so that pass sees the whole step as elapsed time.
        clock.Advance(seconds);
        lists.Update_Lists();
        lists.CleanUp_and_Sort();
    }
    TShipSortListItem Item(std::int32_t mmsi) const {
        const qsizetype k = lists.IndexOfSort(mmsi);
        // A missing MMSI yields a placeholder item instead of an out-of-range access.
        if (k < 0) return TShipSortListItem(-1);
        return lists.SortedItems().at(k);
    }
    QStringList Names() const {
        QStringList names;
        for (const auto& item : lists.SortedItems())
            names << item.Name;
        return names;
    }
    /// The table and the sorted list hold the same MMSIs, and IndexOfSort finds each item.
    bool Consistent() const {
        // Both locks are held so neither list can change between the size check and the index
        // checks.
        QMutexLocker a(&lists.CriticalSect_ShipList);
        QMutexLocker b(&lists.CriticalSect_ShipList_Sort);
        const auto& sorted = lists.ShipList_Sort();
        if (sorted.size() != lists.ShipList().size()) return false;
        for (qsizetype k = 0; k < sorted.size(); ++k) {
            if (!lists.ShipList().contains(sorted[k].MMSI)) return false;
            if (lists.IndexOfSort(sorted[k].MMSI) != k) return false;
        }
        return true;
    }
};

} // namespace

Q_DECLARE_METATYPE(TAIS_ShipMsg)
Q_DECLARE_METATYPE(TGeoCoord)

class tst_RxLists : public QObject {
    Q_OBJECT
private slots:
    void initialState();
    void admission_data();
    void admission();
    void staticDataBeforePositionThenName();
    void unnamedTargetName_data();
    void unnamedTargetName();
    void partBAloneUpdatesWithoutMarker();
    void pendingRecordKeepsNewestValues();
    void moving_data();
    void moving();
    void sartPseudoTypes_data();
    void sartPseudoTypes();
    void ageing_data();
    void ageing();
    void reportResetsAge();
    void silentTargetCarriedForward();
    void noOwnPositionFallsBackToNames();
    void sortOrders_data();
    void sortOrders();
    void distanceAndBearing_data();
    void distanceAndBearing();
    void ownMarker_data();
    void ownMarker();
    void refreshAllPostsEveryTarget();
    void worksWithoutMap();
};

// LastRMC_Time starts at the clock's current time, and the default TGeoCoord carries the n.a.
// latitude.
void tst_RxLists::initialState() {
    TManualStoreClock clock;
    TRxLists lists(&clock);
    QCOMPARE(lists.OwnPosition(), TGeoCoord{});
    QCOMPARE(lists.OwnPosition().Lat, AIS_NA_LAT);
    QCOMPARE(lists.SortParam(), spDistanceUp);
    QCOMPARE(lists.LastRMC_Time(), clock.Now());
    QVERIFY(!lists.Allow_Msg5_before_Msg1());
    QVERIFY(!lists.ReceivingRMC());
    QCOMPARE(lists.Count(), 0);

    lists.SetSortParam(spNameDown);
    lists.SetOwnPosition(Own(1, 2, 3));
    lists.SetAllow_Msg5_before_Msg1(true);
    lists.SetReceivingRMC(true);
    QCOMPARE(lists.SortParam(), spNameDown);
    QCOMPARE(lists.OwnPosition(), Own(1, 2, 3));
    QVERIFY(lists.Allow_Msg5_before_Msg1());
    QVERIFY(lists.ReceivingRMC());
}

void tst_RxLists::admission_data() {
    QTest::addColumn<bool>("allow");
    QTest::addColumn<QList<TAIS_ShipMsg>>("msgs");
    QTest::addColumn<bool>("created");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lat");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("marker");

    const auto pos = Position(Ship, HomeLat, HomeLon);
    const auto pos18 = Position(Ship, HomeLat, HomeLon, 0, 0, 18);
    const auto st = Static5(Ship, "NORDSTERN");
    const auto a = PartA(Ship, "NORDSTERN");
    const auto b = PartB(Ship, "DABC", 37, {"10", "3"});
    // An unnamed target is labelled with ~ and the nine-digit MMSI.
    const QString unnamed = "~211000001";
    // Static data alone needs the permission.
    QTest::newRow("5 alone, not allowed") << false << QList{st} << false << "" << 0 << 0 << false;
    QTest::newRow("24A alone, not allowed") << false << QList{a} << false << "" << 0 << 0 << false;
    QTest::newRow("24B alone, not allowed") << false << QList{b} << false << "" << 0 << 0 << false;
    QTest::newRow("5 alone, allowed")
        << true << QList{st} << true << "NORDSTERN" << AIS_NA_LAT << 70 << true;
    // Static data alone with the permission creates a target. Message 5 posts a marker even
    // without a position, but 24B alone does not.
    QTest::newRow("24B alone, allowed: no marker")
        << true << QList{b} << true << unnamed << AIS_NA_LAT << 37 << false;
    // A position report alone creates a target with no name and ship type -1.
    QTest::newRow("1 alone") << false << QList{pos} << true << unnamed << HomeLat << -1 << true;
    QTest::newRow("18 alone") << false << QList{pos18} << true << unnamed << HomeLat << -1 << true;
    // A position report in the same second brings the static data in with it.
    QTest::newRow("1 then 5 in one second, not allowed")
        << false << QList{pos, st} << true << "NORDSTERN" << HomeLat << 70 << true;
    QTest::newRow("5 then 1 in one second, not allowed")
        << false << QList{st, pos} << true << "NORDSTERN" << HomeLat << 70 << true;
    // The name comes from 24A and the type from 24B, merged with the message 18 position in one
    // pass.
    QTest::newRow("18 and both parts of 24 in one second, not allowed")
        << false << QList{pos18, a, b} << true << "NORDSTERN" << HomeLat << 37 << true;
    QTest::newRow("1 and 5 in one second, allowed")
        << true << QList{pos, st} << true << "NORDSTERN" << HomeLat << 70 << true;
    // A name of n.a. is treated as no name at all.
    QTest::newRow("5 named n.a., allowed")
        << true << QList{Static5(Ship, "n.a.")} << true << unnamed << AIS_NA_LAT << 70 << true;
}

void tst_RxLists::admission() {
    QFETCH(bool, allow);
    QFETCH(QList<TAIS_ShipMsg>, msgs);
    QFETCH(bool, created);
    QFETCH(QString, name);
    QFETCH(int, lat);
    QFETCH(int, type);
    QFETCH(bool, marker);

    Harness h;
    h.lists.SetAllow_Msg5_before_Msg1(allow);
    h.Send(msgs);
    // However many messages were sent, the one MMSI holds pending slot 0.
    QCOMPARE(h.lists.IndexOfNew(Ship), 0);
    h.Pass();
    QCOMPARE(h.lists.IndexOfNew(Ship), -1);
    QVERIFY(h.lists.ShipList_New().isEmpty());
    QVERIFY(h.Consistent());

    const auto t = h.lists.Target(Ship);
    QCOMPARE(t.has_value(), created);
    QCOMPARE(h.lists.Count(), created ? 1 : 0);
    // Every created target posts a marker except the 24B-only one.
    QCOMPARE(h.inbox.New.contains(Ship), marker);
    if (!created) return;
    QCOMPARE(t->MMSI, Ship);
    QCOMPARE(t->ShipName, name);
    QCOMPARE(t->Lat, lat);
    QCOMPARE(t->ShipsType, type);
    QCOMPARE(h.Item(Ship).Name, name);
    QCOMPARE(h.Item(Ship).TimeFromLastReport, 0);
    if (marker) {
        QCOMPARE(h.inbox.New.value(Ship).Titel, name);
        QCOMPARE(h.inbox.New.value(Ship).Lat, lat);
    }
}

// Without the permission, message 5 sent in a pass of its own is dropped rather than held. A later
// position therefore gives an unnamed target, and only a fresh message 5 fills in name, type and
// voyage data.
void tst_RxLists::staticDataBeforePositionThenName() {
    Harness h;
    h.Send({Static5(Ship, "NORDSTERN")});
    h.Pass();
    QCOMPARE(h.lists.Count(), 0);
    QVERIFY(h.inbox.New.isEmpty());

    h.Send({Position(Ship, HomeLat, HomeLon)});
    h.Pass();
    auto t = h.lists.Target(Ship);
    QVERIFY(t);
    QCOMPARE(t->ShipName, "~211000001");
    QCOMPARE(t->ShipsType, -1);
    QCOMPARE(t->CallSign, QString());
    QCOMPARE(h.inbox.New.value(Ship).Titel, "~211000001");
    // Draining leaves only the next pass's posts in the inbox.
    h.inbox.Drain();

    h.Send({Static5(Ship, "NORDSTERN")});
    h.Pass();
    t = h.lists.Target(Ship);
    QCOMPARE(t->ShipName, "NORDSTERN");
    QCOMPARE(t->CallSign, "DABC");
    QCOMPARE(t->ShipsType, 70);
    QCOMPARE(t->Dimension, (TAIS_Dimension{"120", "18"}));
    QCOMPARE(t->IMO, "9123456");
    QCOMPARE(t->ETA, "24.12. 08:30");
    QCOMPARE(t->Draught, 65);
    QCOMPARE(t->Destination, "HAMBURG");
    QCOMPARE(t->Lat, HomeLat); // the position stays
    QCOMPARE(h.Item(Ship).Name, "NORDSTERN");
    // The static update re-posts the marker with the new title at the unchanged position.
    QCOMPARE(h.inbox.New.value(Ship).Titel, "NORDSTERN");
    QCOMPARE(h.inbox.New.value(Ship).Lat, HomeLat);
}

void tst_RxLists::unnamedTargetName_data() {
    QTest::addColumn<int>("mmsi");
    QTest::addColumn<QString>("name");
    // A short MMSI is zero-padded to nine digits in the label.
    QTest::newRow("coast station padded") << 2111234 << "~002111234";
    QTest::newRow("nine digits") << 211000001 << "~211000001";
    QTest::newRow("one digit") << 7 << "~000000007";
}

void tst_RxLists::unnamedTargetName() {
    QFETCH(int, mmsi);
    QFETCH(QString, name);
    Harness h;
    // An empty 24A name leaves the unnamed label in place.
    h.Send({Position(mmsi, HomeLat, HomeLon), PartA(mmsi, "")});
    h.Pass();
    QCOMPARE(h.lists.Target(mmsi)->ShipName, name);
    QCOMPARE(h.Item(mmsi).Name, name);
}

void tst_RxLists::partBAloneUpdatesWithoutMarker() {
    Harness h;
    h.Send({Position(Ship, HomeLat, HomeLon), Static5(Ship, "NORDSTERN")});
    h.Pass();
    h.inbox.Drain();

    // Part B changes call sign, type and dimension. It resets the report age but posts no marker,
    // since the title it would change is not touched.
    h.Send({PartB(Ship, "DXYZ", 37, {"12", "4"})});
    h.Pass();
    const auto t = h.lists.Target(Ship);
    QCOMPARE(t->CallSign, "DXYZ");
    QCOMPARE(t->ShipsType, 37);
    QCOMPARE(t->Dimension, (TAIS_Dimension{"12", "4"}));
    QCOMPARE(t->ShipName, "NORDSTERN");
    QCOMPARE(t->Destination, "HAMBURG"); // voyage data only comes with message 5
    QCOMPARE(t->Lat, HomeLat);
    QCOMPARE(h.Item(Ship).TimeFromLastReport, 0); // it still counts as a report
    QCOMPARE(h.inbox.NewCalls, 0);

    // A new name from part A does re-post the marker.
    h.Send({PartA(Ship, "SEESTERN")});
    h.Pass();
    QCOMPARE(h.lists.Target(Ship)->ShipName, "SEESTERN");
    QCOMPARE(h.inbox.New.value(Ship).Titel, "SEESTERN");
}

void tst_RxLists::pendingRecordKeepsNewestValues() {
    Harness h;
    // Two reports for Ship and a message 5 share one slot, so the pending list holds 2 slots, not
    // 4. The later report's latitude and speed win.
    h.Send({Position(Ship, HomeLat, HomeLon, 50), Position(Ship + 1, 0, 0),
            Position(Ship, HomeLat + Minute, HomeLon, 60), Static5(Ship, "NORDSTERN")});
    QCOMPARE(h.lists.ShipList_New().size(), 2);
    QCOMPARE(h.lists.IndexOfNew(Ship), 0);
    QCOMPARE(h.lists.IndexOfNew(Ship + 1), 1);
    QCOMPARE(h.lists.IndexOfNew(Ship + 2), -1);
    h.Pass();
    const auto t = h.lists.Target(Ship);
    QCOMPARE(t->Lat, HomeLat + Minute);
    QCOMPARE(t->SOG, 60);
    QCOMPARE(t->ShipName, "NORDSTERN");
    QCOMPARE(h.lists.Count(), 2);
    QVERIFY(h.Consistent());
}

// Speed is in tenths of a knot: 10 (1.0 kn) counts as stopped and 11 as moving. A stopped target
// with a real heading shows that heading ×10 as the marker course (90 gives 900), while heading
// 511 falls back to the course. Status 14 and SART devices show as moving on the map only.
void tst_RxLists::moving_data() {
    QTest::addColumn<int>("mmsi");
    QTest::addColumn<int>("sog");
    QTest::addColumn<int>("heading");
    QTest::addColumn<int>("navStatus");
    QTest::addColumn<bool>("listMoving");
    QTest::addColumn<bool>("markerMoving");
    QTest::addColumn<int>("markerCOG");
    // Course 1234 in every row.
    QTest::newRow("stopped, no heading") << Ship << 0 << 511 << 0 << false << false << 1234;
    QTest::newRow("stopped, heading orients") << Ship << 5 << 90 << 0 << false << false << 900;
    QTest::newRow("1.0 knot stopped") << Ship << 10 << 90 << 0 << false << false << 900;
    QTest::newRow("1.1 knots moving") << Ship << 11 << 90 << 0 << true << true << 1234;
    QTest::newRow("speed not available counts as moving")
        << Ship << 1023 << 90 << 0 << true << true << 1234;
    QTest::newRow("status 14 shows on the map") << Ship << 0 << 511 << 14 << false << true << 1234;
    QTest::newRow("SART shows on the map") << 970123456 << 0 << 511 << 15 << false << true << 1234;
}

void tst_RxLists::moving() {
    QFETCH(int, mmsi);
    QFETCH(int, sog);
    QFETCH(int, heading);
    QFETCH(int, navStatus);
    QFETCH(bool, listMoving);
    QFETCH(bool, markerMoving);
    QFETCH(int, markerCOG);
    Harness h;
    auto s = Position(mmsi, HomeLat, HomeLon, sog, navStatus);
    s.iTH = heading;
    h.Send({s});
    h.Pass();
    QCOMPARE(h.Item(mmsi).IsMoving, listMoving);
    const TMarkerItem marker = h.inbox.New.value(mmsi);
    QCOMPARE(marker.Moving, markerMoving);
    QCOMPARE(marker.COG, markerCOG);
    QCOMPARE(marker.iMMSI, mmsi);
    QCOMPARE(marker.NavStatus, navStatus);
    // The marker subtitle is the formatted speed text.
    QCOMPARE(marker.Untertitel, AIS_SOGText(sog));
    // The store keeps the same marker it posted, so Get_MarkerItem returns an equal item.
    QCOMPARE(h.lists.Get_MarkerItem(mmsi), std::optional(marker));
}

// MMSIs 970000000 to 974999999 reported by message 1 get pseudo-type 100 for status 14 and 101 for
// any other status. Outside that range, or with message 18, the type stays -1.
void tst_RxLists::sartPseudoTypes_data() {
    QTest::addColumn<int>("mmsi");
    QTest::addColumn<int>("msgId");
    QTest::addColumn<int>("navStatus");
    QTest::addColumn<int>("type");
    QTest::newRow("SART active") << 970123456 << 1 << 14 << 100;
    QTest::newRow("SART test") << 970123456 << 1 << 15 << 101;
    QTest::newRow("lowest MOB number active") << 970000000 << 1 << 14 << 100;
    QTest::newRow("EPIRB-AIS, status 0 is a test") << 974999999 << 1 << 0 << 101;
    QTest::newRow("above the range") << 975000000 << 1 << 14 << -1;
    QTest::newRow("below the range") << 969999999 << 1 << 14 << -1;
    QTest::newRow("ship with status 14") << Ship << 1 << 14 << -1;
    QTest::newRow("message 18 carries no status") << 970123456 << 18 << 14 << -1;
}

void tst_RxLists::sartPseudoTypes() {
    QFETCH(int, mmsi);
    QFETCH(int, msgId);
    QFETCH(int, navStatus);
    QFETCH(int, type);
    Harness h;
    h.Send({Position(mmsi, HomeLat, HomeLon, 0, navStatus, std::uint8_t(msgId))});
    h.Pass();
    QCOMPARE(h.lists.Target(mmsi)->ShipsType, type);

    // The status of a later report switches an active device to test and back.
    if (type == 100) {
        // The later status 15 turns type 100 into 101 on the next pass.
        h.Send({Position(mmsi, HomeLat, HomeLon, 0, 15)});
        h.Pass();
        QCOMPARE(h.lists.Target(mmsi)->ShipsType, 101);
    }
}

// Ship reports once and Chatty every pass. A target lasts while its age is at most 600 and goes at
// 601. A step of up to 10 s adds only 1, a longer step adds its full length, and a 20 s step back
// adds 20.
void tst_RxLists::ageing_data() {
    QTest::addColumn<QList<int>>("steps"); // seconds between the passes after the report
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("age");
    QTest::newRow("first pass shows 0") << QList<int>{} << true << 0;
    QTest::newRow("600 quiet passes keep it") << QList<int>(600, 1) << true << 600;
    QTest::newRow("601 quiet passes remove it") << QList<int>(601, 1) << false << 0;
    QTest::newRow("stall of 10 s counts as one pass") << QList<int>{10} << true << 1;
    QTest::newRow("stall of 11 s counts real time") << QList<int>{11} << true << 11;
    QTest::newRow("stall of 601 s removes it") << QList<int>{601} << false << 0;
    QTest::newRow("clock set back 20 s") << QList<int>{-20} << true << 20;
    // The chatty target reported during the stall and must not age with the silent one.
    QTest::newRow("stall of 900 s keeps a fresh report") << QList<int>{900} << false << 0;
}

void tst_RxLists::ageing() {
    QFETCH(QList<int>, steps);
    QFETCH(bool, present);
    QFETCH(int, age);
    constexpr std::int32_t Chatty = 211000002;
    Harness h;
    h.lists.SetOwnPosition(Own(HomeLat, HomeLon));
    h.Send(
        {Position(Ship, HomeLat + Minute, HomeLon), Position(Chatty, HomeLat - Minute, HomeLon)});
    h.Pass();
    // Draining first means Del can only hold removals caused by the steps.
    h.inbox.Drain();
    for (int s : steps) {
        h.Send({Position(Chatty, HomeLat - Minute, HomeLon)});
        h.Pass(s);
    }
    QCOMPARE(h.lists.Target(Ship).has_value(), present);
    QVERIFY(h.lists.Target(Chatty).has_value());
    QCOMPARE(h.Item(Chatty).TimeFromLastReport, 0);
    QVERIFY(h.Consistent());
    if (present) {
        QCOMPARE(h.Item(Ship).TimeFromLastReport, age);
        QVERIFY(h.inbox.Del.isEmpty());
    } else {
        QCOMPARE(h.lists.IndexOfSort(Ship), -1);
        QCOMPARE(h.lists.Get_MarkerItem(Ship), std::nullopt);
        // A removed target is posted for deletion once, and its marker is dropped from the store.
        QCOMPARE(h.inbox.Del, QList<std::int32_t>{Ship});
        QCOMPARE(h.lists.Count(), 1);
        // A new report brings it back as a fresh target.
        h.Send({Position(Ship, HomeLat + Minute, HomeLon)});
        h.Pass();
        // A new report after removal starts a fresh target with age 0.
        QCOMPARE(h.Item(Ship).TimeFromLastReport, 0);
        QCOMPARE(h.lists.Target(Ship)->ShipsType, -1);
        QVERIFY(h.Consistent());
    }
}

void tst_RxLists::reportResetsAge() {
    Harness h;
    h.Send({Position(Ship, HomeLat, HomeLon)});
    h.Pass();
    for (int k = 0; k < 300; ++k)
        h.Pass();
    // Each empty one-second pass adds 1 to the age, giving 300 after 300 passes.
    QCOMPARE(h.Item(Ship).TimeFromLastReport, 300);
    h.Send({Position(Ship, HomeLat, HomeLon)});
    h.Pass();
    QCOMPARE(h.Item(Ship).TimeFromLastReport, 0);
    h.Pass();
    QCOMPARE(h.Item(Ship).TimeFromLastReport, 1);
}

// Distances are in tenths of a nautical mile, so 4 nm reads 40.
void tst_RxLists::silentTargetCarriedForward() {
    // 4 nm north, heading for us at 6 kn: the closest point is 40 minutes off, beyond the limit.
    Harness h;
    h.lists.SetOwnPosition(Own(HomeLat, HomeLon, 0));
    h.lists.SetCpaLimits(TCpaLimits{50, 30, true});
    TAIS_ShipMsg report = Position(Ship, HomeLat + 4 * Minute, HomeLon, 60);
    report.iCOG = 1800;
    h.Send({report});
    h.Pass();
    // At this point the range is 4 nm and TCPA is 40 minutes, beyond the 30-minute limit.
    QCOMPARE(h.Item(Ship).Distance, 40);
    QVERIFY(!h.Item(Ship).CpaAlarm);
    // Ten minutes without a position (static data alone moves nothing): it is where its course
    // and speed took it, inside the time limit now, yet a guess that raises no alarm.
    for (int k = 1; k <= 600; ++k) {
        // The static message resets the report age but not PositionAge, which still counts from
        // the last position.
        if (k == 300) h.Send({Static5(Ship, QStringLiteral("SILENT"))});
        h.Pass();
    }
    const TShipSortListItem item = h.Item(Ship);
    // After 600 s at 6 kn the target has been moved 1 nm closer: 3 nm reads 30, and 3 nm at 6 kn
    // gives TCPA 1800 s, inside the limit. PositionAge 600 still keeps the alarm off.
    QCOMPARE(item.PositionAge, 600);
    QCOMPARE(item.Distance, 30);
    QCOMPARE(item.Tcpa, 1800);
    QVERIFY(!item.CpaAlarm);
}

void tst_RxLists::noOwnPositionFallsBackToNames() {
    // Without an own position, both distance orders fall back to ascending names.
    for (TSortParam param : {spDistanceUp, spDistanceDown}) {
        Harness h;
        h.lists.SetSortParam(param);
        h.Send({Position(211000003, HomeLat, HomeLon), PartA(211000003, "CHARLIE"),
                Position(211000001, HomeLat + Minute, HomeLon), PartA(211000001, "ALPHA"),
                Position(211000002, HomeLat + 2 * Minute, HomeLon), PartA(211000002, "BRAVO")});
        h.Pass();
        for (const auto& item : h.lists.SortedItems()) {
            QCOMPARE(item.Distance, -1);
            QCOMPARE(item.Bearing, -1);
            QVERIFY(!item.Valid);
        }
        QCOMPARE(h.Names(), (QStringList{"ALPHA", "BRAVO", "CHARLIE"}));
        QVERIFY(h.Consistent());
    }
}

void tst_RxLists::sortOrders_data() {
    QTest::addColumn<int>("param");
    QTest::addColumn<QStringList>("order");
    // NORTH and SOUTH lie at the same distance; FAR beyond; the unnamed target has no position.
    QTest::newRow("name up") << int(spNameUp) << QStringList{"FAR", "NORTH", "SOUTH", "~211000009"};
    QTest::newRow("name down") << int(spNameDown)
                               << QStringList{"~211000009", "SOUTH", "NORTH", "FAR"};
    QTest::newRow("distance up, tie by name, no position last")
        << int(spDistanceUp) << QStringList{"NORTH", "SOUTH", "FAR", "~211000009"};
    QTest::newRow("distance down, tie still by name")
        << int(spDistanceDown) << QStringList{"FAR", "NORTH", "SOUTH", "~211000009"};
}

void tst_RxLists::sortOrders() {
    QFETCH(int, param);
    QFETCH(QStringList, order);
    Harness h;
    h.lists.SetOwnPosition(Own(HomeLat, HomeLon));
    h.lists.SetSortParam(TSortParam(param));
    h.Send({Position(211000001, HomeLat - 2 * Minute, HomeLon), PartA(211000001, "SOUTH"),
            Position(211000002, HomeLat, HomeLon + 30 * Minute), PartA(211000002, "FAR"),
            Position(211000003, HomeLat + 2 * Minute, HomeLon), PartA(211000003, "NORTH"),
            Position(211000009, AIS_NA_LAT, AIS_NA_LON)});
    h.Pass();
    QCOMPARE(h.Names(), order);
    QVERIFY(h.Consistent());
    // Bearing is in whole degrees from the own ship: 180 for south, 0 for north.
    QCOMPARE(h.Item(211000001).Distance, 20);
    QCOMPARE(h.Item(211000001).Bearing, 180);
    QCOMPARE(h.Item(211000003).Distance, 20);
    QCOMPARE(h.Item(211000003).Bearing, 0);
    QCOMPARE(h.Item(211000009).Distance, -1);
}

void tst_RxLists::distanceAndBearing_data() {
    QTest::addColumn<TGeoCoord>("own");
    QTest::addColumn<int>("lat");
    QTest::addColumn<int>("lon");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("bearing");
    QTest::addColumn<bool>("valid");
    const std::int32_t east = 179 * Degree + 59 * Minute;
    // The same place reads distance 0 with bearing 90 rather than 0.
    QTest::newRow("same place") << Own(HomeLat, HomeLon) << HomeLat << HomeLon << 0 << 90 << true;
    QTest::newRow("one mile north")
        << Own(HomeLat, HomeLon) << HomeLat + Minute << HomeLon << 10 << 0 << true;
    // East is 179°59′. On the equator the 2′ across the date line is 2 nm (20), and the bearing
    // shows the short way round.
    QTest::newRow("across 180 eastwards") << Own(0, east) << 0 << -east << 20 << 90 << true;
    QTest::newRow("across 180 westwards") << Own(0, -east) << 0 << east << 20 << 270 << true;
    QTest::newRow("no own position") << TGeoCoord{} << HomeLat << HomeLon << -1 << -1 << false;
    QTest::newRow("target without position")
        << Own(HomeLat, HomeLon) << AIS_NA_LAT << AIS_NA_LON << -1 << -1 << false;
}

void tst_RxLists::distanceAndBearing() {
    QFETCH(TGeoCoord, own);
    QFETCH(int, lat);
    QFETCH(int, lon);
    QFETCH(int, distance);
    QFETCH(int, bearing);
    QFETCH(bool, valid);
    Harness h;
    h.lists.SetOwnPosition(own);
    h.Send({Position(Ship, lat, lon)});
    h.Pass();
    const TShipSortListItem item = h.Item(Ship);
    QCOMPARE(item.Distance, distance);
    QCOMPARE(item.Bearing, bearing);
    QCOMPARE(item.Valid, valid);

    // The own ship moves onto the target: the next pass follows without a new report.
    h.lists.SetOwnPosition(Own(lat, lon));
    h.Pass();
    // A target without a position stays at -1, so its row is skipped.
    if (lat != AIS_NA_LAT) {
        QCOMPARE(h.Item(Ship).Distance, 0);
        QCOMPARE(h.Item(Ship).Bearing, 90);
    }
}

// A fix marked as from RMC posts "Own Ship" with the speed text. Otherwise the marker reads
// "Location Sensor" with no subtitle. A missing latitude or longitude posts no own marker.
void tst_RxLists::ownMarker_data() {
    QTest::addColumn<TGeoCoord>("own");
    QTest::addColumn<bool>("receivingRMC");
    QTest::addColumn<bool>("posted");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("untertitel");
    QTest::newRow("from RMC") << Own(HomeLat, HomeLon, 55) << true << true << "Own Ship"
                              << AIS_SOGText(55);
    QTest::newRow("from RMC, speed n.a.")
        << Own(HomeLat, HomeLon, 1023) << true << true << "Own Ship" << AIS_SOGText(1023);
    QTest::newRow("from the location sensor")
        << Own(HomeLat, HomeLon, 1023) << false << true << "Location Sensor"
        << "";
    QTest::newRow("no latitude") << Own(AIS_NA_LAT, HomeLon) << true << false << ""
                                 << "";
    QTest::newRow("no longitude") << Own(HomeLat, AIS_NA_LON) << true << false << ""
                                  << "";
}

void tst_RxLists::ownMarker() {
    QFETCH(TGeoCoord, own);
    QFETCH(bool, receivingRMC);
    QFETCH(bool, posted);
    QFETCH(QString, titel);
    QFETCH(QString, untertitel);
    Harness h;
    h.lists.SetOwnPosition(own);
    h.lists.SetReceivingRMC(receivingRMC);
    // The own marker is posted even when the ship table is empty.
    h.Pass(); // no targets needed
    QCOMPARE(h.inbox.Own.has_value(), posted);
    if (!posted) return;
    // Only position, course and the two titles are set; every other field must keep its default.
    TMarkerItem expected;
    expected.Lat = own.Lat;
    expected.Lon = own.Lon;
    expected.COG = own.COG;
    expected.Titel = titel;
    expected.Untertitel = untertitel;
    QCOMPARE(*h.inbox.Own, expected);
}

void tst_RxLists::refreshAllPostsEveryTarget() {
    Harness h;
    h.Send({Position(211000001, HomeLat, HomeLon), Position(211000002, HomeLat, HomeLon)});
    h.Pass();
    h.inbox.Drain();
    h.Pass();
    // A pass with no changes makes no Add_New calls.
    QCOMPARE(h.inbox.NewCalls, 0);

    // Setting RefreshAll makes the next pass post every target and clear the flag, after which
    // passes post nothing again.
    h.inbox.SetRefreshAll(true);
    h.Pass();
    QVERIFY(!h.inbox.RefreshAll());
    QCOMPARE(QSet<std::int32_t>(h.inbox.New.keyBegin(), h.inbox.New.keyEnd()),
             (QSet<std::int32_t>{211000001, 211000002}));
    h.inbox.Drain();
    h.Pass();
    QCOMPARE(h.inbox.NewCalls, 0);
}

void tst_RxLists::worksWithoutMap() {
    TManualStoreClock clock;
    // No inbox is set here, so merging, ageing and removal run without a map.
    TRxLists lists(&clock);
    lists.SetOwnPosition(Own(HomeLat, HomeLon));
    lists.Add_New(Position(Ship, HomeLat, HomeLon));
    lists.Update_Lists();
    lists.CleanUp_and_Sort();
    QCOMPARE(lists.Count(), 1);
    // A 700 s step is beyond the 600 s limit, so one pass removes the target.
    clock.Advance(700);
    lists.Update_Lists();
    lists.CleanUp_and_Sort();
    QCOMPARE(lists.Count(), 0);
}

QTEST_GUILESS_MAIN(tst_RxLists)
#include "tst_RxLists.moc"
