/*
 * Keeps the received AIS targets in stages. Add_New parks decoded messages by MMSI in a pending
 * list that has its own lock. Update_Lists swaps that list out, merges each record into the keyed
 * target table and the sort list, and posts marker changes to the map inbox. Update_Distances then
 * ages every row and recomputes distance, bearing and CPA against the own position.
 * CleanUp_and_Sort drops silent targets and sorts the rows again. FSortIndex must map each MMSI to
 * its row in FShipList_Sort. When several locks are held, the ship lock comes first, then the sort
 * lock, then the pending-list or inbox lock.
 */
#include "ais/RxLists.h"

#include "ais/AisFormat.h"
#include "ais/MarkerInbox.h"
#include "ais/StoreClock.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <algorithm>
#include <limits>

namespace {

// The clock the constructor falls back to when it is given null.
const TSystemStoreClock SystemClock;

using Locker = QMutexLocker<std::recursive_mutex>;

/// The name of a target that has not told its own: "~" and the MMSI with 9 digits.
QString UnnamedTargetName(std::int32_t mmsi) {
    // Zero-padded to nine digits, so MMSI 1234567 gives "~001234567".
    return QStringLiteral("~%1").arg(mmsi, 9, 10, QLatin1Char('0'));
}

// Clamps only at the int32 maximum; the callers pass ages and steps that are not negative.
std::int32_t AddSaturated(std::int32_t a, qint64 b) {
    const qint64 sum = qint64(a) + b;
    return sum > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                          : std::int32_t(sum);
}

} // namespace

// FLastRMC_Time starts at the clock's time of construction, so the first Update_Distances measures
// its step from then.
TRxLists::TRxLists(const TStoreClock* clock)
    : FClock(clock ? *clock : SystemClock), FLastRMC_Time(FClock.Now()) {}

TRxLists::~TRxLists() = default;

// Folds one decoded message into the pending record of its MMSI, creating that record when the
// MMSI is first seen. Only the fields that this message type carries are copied, and p.MsgID marks
// the type so that Merge can test it with HasMsgID. A later message of the same type overwrites
// the earlier one until the next Update_Lists.
void TRxLists::Add_New(const TAIS_ShipMsg& s) {
    Locker lock(&CriticalSect_ShipList_New);
    // FNewIndex gives the row in FShipList_New; -1 means the MMSI has not been parked since the
    // last swap.
    qsizetype idx = FNewIndex.value(s.iMMSI, -1);
    if (idx < 0) {
        FShipList_New.emplaceBack();
        idx = FShipList_New.size() - 1;
        FNewIndex.insert(s.iMMSI, idx);
    }
    TAIS2_ShipInfo& p = FShipList_New[idx];
    p.MMSI = s.iMMSI;
    p.MsgID(s.iMsgID);
    const int id = s.iMsgID;
    // Types 1 and 18 both carry position, speed, course and heading.
    if (id == 1 || id == 18) {
        p.SOG = s.iSOG;
        p.Lon = s.iLon;
        p.Lat = s.iLat;
        p.COG = s.iCOG;
        p.TH = s.iTH;
    }
    if (id == 1) p.NavStatus = s.iNavStatus;
    // Types 240 and 241 each carry one of the two groups that type 5 carries together.
    if (id == 5 || id == 240) p.ShipName = s.sShipName;
    if (id == 5 || id == 241) {
        p.CallSign = s.sCallSign;
        p.ShipsType = s.iShipsType;
        p.Dimension = s.Dimension;
    }
    if (id == 5) {
        p.IMO = s.sIMO;
        p.ETA = s.sETA;
        p.Draught = s.iDraught;
        p.Destination = s.sDestination;
    } else if (id == 14) {
        p.SRM_Text = s.sSRM_Text;
    }
}

// Applies one pending record to the target table, taking each group of fields only if a message of
// that group arrived. Strings are moved out of p, so p must not be read afterwards.
void TRxLists::Merge(TAIS2_ShipInfo& p, TMarkerInbox* inbox) {
    const std::int32_t m = p.MMSI;
    const bool hasPosition = p.HasMsgID(1) || p.HasMsgID(18);
    const bool hasName = p.HasMsgID(5) || p.HasMsgID(240);
    const bool hasStatic = p.HasMsgID(5) || p.HasMsgID(241);
    auto it = FShipList.find(m);
    qsizetype i;
    if (it == FShipList.end()) {
        // Static data alone does not create a target unless allowed; a record that also brings a
        // position report does, so the position is not lost with it.
        if ((hasName || hasStatic) && !hasPosition && !Allow_Msg5_before_Msg1()) return;
        // A new target keeps ShipsTypeNoStatic until static data arrives.
        TAIS2_ShipInfo fresh;
        fresh.ShipsType = ShipsTypeNoStatic;
        it = FShipList.insert(m, std::move(fresh));
        i = FShipList_Sort.size();
        FShipList_Sort.emplaceBack(m);
        FSortIndex.insert(m, i);
    } else {
        // -1 means the sort list has lost this MMSI; it is appended again instead of being left
        // out.
        i = FSortIndex.value(m, -1);
        if (i < 0) { // keep the table and the sorted list in step whatever happened
            i = FShipList_Sort.size();
            FShipList_Sort.emplaceBack(m);
            FSortIndex.insert(m, i);
        }
    }
    TAIS2_ShipInfo& t = *it;
    TShipSortListItem& item = FShipList_Sort[i];
    t.MMSI = m;
    // -1 marks "reported in this pass", and Update_Distances turns it into an age of 0.
    item.TimeFromLastReport = -1;

    if (hasPosition) {
        item.PositionAge = -1;
        t.SOG = p.SOG;
        // SOG is in 1/10 knot, so 11 counts as moving and 10 does not.
        item.IsMoving = t.SOG > 10;
        t.Lon = p.Lon;
        t.Lat = p.Lat;
        t.COG = p.COG;
        t.TH = p.TH;
    }
    // For a SART MMSI, nav status 14 selects the active pseudo type and any other status selects
    // the test type.
    if (p.HasMsgID(1)) {
        t.NavStatus = p.NavStatus;
        if (IsSartMMSI(m))
            t.ShipsType = t.NavStatus == 14 ? ShipsTypeSartActive : ShipsTypeSartTest;
    }
    if (hasName) {
        t.ShipName = std::move(p.ShipName);
        item.Name = t.ShipName;
    }
    // Runs after the SART step, so static data arriving in the same pass sets the final ship type.
    if (hasStatic) {
        t.CallSign = std::move(p.CallSign);
        t.ShipsType = p.ShipsType;
        t.Dimension = std::move(p.Dimension);
    }
    if (p.HasMsgID(5)) {
        t.IMO = std::move(p.IMO);
        t.ETA = std::move(p.ETA);
        t.Draught = p.Draught;
        t.Destination = std::move(p.Destination);
    } else if (p.HasMsgID(14)) {
        t.SRM_Text = std::move(p.SRM_Text);
    }
    // Runs after every merge, so a target never keeps an empty or "n.a." name. A real name
    // arriving later replaces this one through hasName.
    if (t.ShipName.isEmpty() || t.ShipName == QLatin1String("n.a.")) {
        t.ShipName = UnnamedTargetName(m);
        item.Name = t.ShipName;
    }
    // Only a new position or name changes what the map shows.
    if ((hasPosition || hasName) && inbox) inbox->Add_New(MarkerOf(t));
}

// Posts the own position as marker 0 only when both coordinates are known. The title tells whether
// RMC data arrives, and only in that case is the speed shown.
void TRxLists::PostOwnMarker(TMarkerInbox& inbox) const {
    if (FOwnPosition.Lat == AIS_NA_LAT || FOwnPosition.Lon == AIS_NA_LON) return;
    TMarkerItem own;
    own.iMMSI = 0;
    own.NavStatus = 0;
    own.Lat = FOwnPosition.Lat;
    own.Lon = FOwnPosition.Lon;
    own.COG = FOwnPosition.COG;
    own.Moving = false;
    if (ReceivingRMC()) {
        own.Titel = QCoreApplication::translate("TRxLists", "Own Ship");
        own.Untertitel = AIS_SOGText(FOwnPosition.SOG);
    } else {
        own.Titel = QCoreApplication::translate("TRxLists", "Location Sensor");
    }
    inbox.Add_Own(own);
}

// Merging and marker posting happen under the ship and sort locks. Those locks are released before
// Update_Distances, which takes them again.
void TRxLists::Update_Lists() {
    {
        Locker shipLock(&CriticalSect_ShipList);
        Locker sortLock(&CriticalSect_ShipList_Sort);
        QList<TAIS2_ShipInfo> pending;
        {
            // Take the whole pending list at once; messages parked from now on wait for the next
            // pass, and the receiving tasks are not held up by the merge.
            Locker newLock(&CriticalSect_ShipList_New);
            // Swapping leaves FShipList_New empty, so Add_New calls made after this point start a
            // fresh list.
            pending.swap(FShipList_New);
            FNewIndex.clear();
            // Room for as many as last time, so parking stays free of regrowth copies.
            FShipList_New.reserve(pending.size());
            FNewIndex.reserve(pending.size());
        }
        TMarkerInbox* inbox = FMarkerInbox;
        std::optional<Locker> markerLock;
        // The inbox lock is taken inside the store's locks and held through merging, the full
        // refresh and the own marker.
        if (inbox) markerLock.emplace(&inbox->CriticalSect_MarkerList());

        // Each MMSI appears once in pending, so walking it backwards affects only the order in
        // which new targets join the sort list and markers are queued.
        for (qsizetype k = pending.size() - 1; k >= 0; --k)
            Merge(pending[k], inbox);

        if (inbox) {
            // Clearing the flag before reposting means one request gives exactly one full repost.
            if (inbox->RefreshAll()) {
                inbox->SetRefreshAll(false);
                for (const TAIS2_ShipInfo& t : std::as_const(FShipList))
                    inbox->Add_New(MarkerOf(t));
            }
            PostOwnMarker(*inbox);
        }
    }
    Update_Distances();
}

void TRxLists::Update_Distances() {
    Locker shipLock(&CriticalSect_ShipList);
    Locker sortLock(&CriticalSect_ShipList_Sort);
    const QDateTime now = FClock.Now();
    // std::abs turns a clock that went backwards into a positive gap. For example, a gap of 1 s
    // gives a step of 1 and a 40 s stall gives 40.
    const qint64 a = std::abs(FLastRMC_Time.secsTo(now));
    FLastRMC_Time = now;
    // With the one-second timer the age counts passes; after a stall it jumps by the real time.
    const qint64 step = a < 11 ? 1 : a;
    const auto age = [step](std::int32_t seconds) {
        // Negative ages, such as -1 for "just reported", restart at 0; all others grow by step.
        return seconds < 0 ? 0 : AddSaturated(seconds, step);
    };
    for (TShipSortListItem& item : FShipList_Sort) {
        // A target that reported since the last pass is 0 seconds old, however long that pass
        // was delayed; only the silent ones age by the stall.
        item.TimeFromLastReport = age(item.TimeFromLastReport);
        item.PositionAge = age(item.PositionAge);
        // A row whose MMSI is missing from the table keeps TGeoCoord's not-available values.
        TGeoCoord target;
        const auto it = FShipList.constFind(item.MMSI);
        if (it != FShipList.cend()) target = TGeoCoord{it->Lat, it->Lon, it->COG, it->SOG};
        // Distance, bearing and CPA from where the target is now, not where it last reported.
        SortListHandler.Calculate(FOwnPosition, DeadReckon(target, item.PositionAge));
        item.Distance = SortListHandler.Distance();
        item.Bearing = SortListHandler.Bearing();
        item.Valid = SortListHandler.Valid();
        // The CPA uses the last reported target and its position age, while the distance above
        // uses the dead-reckoned position.
        const TCpaResult cpa = CalcCpa(FOwnPosition, target, item.PositionAge);
        item.Cpa = cpa.Valid ? cpa.Cpa : -1;
        item.Tcpa = cpa.Valid ? cpa.Tcpa : 0;
        // The previous alarm state is passed in together with the new result.
        item.CpaAlarm = CpaAlarm(cpa, FCpaLimits, item.CpaAlarm);
    }
}

void TRxLists::CleanUp_and_Sort() {
    Locker shipLock(&CriticalSect_ShipList);
    Locker sortLock(&CriticalSect_ShipList_Sort);
    TMarkerInbox* inbox = FMarkerInbox;
    std::optional<Locker> markerLock;
    if (inbox) markerLock.emplace(&inbox->CriticalSect_MarkerList());

    bool removed = false;
    // The loop runs backwards and only reads the sort list, so every k stays valid. The list is
    // compacted once afterwards using the same age test.
    for (qsizetype k = FShipList_Sort.size() - 1; k >= 0; --k) {
        const TShipSortListItem& item = FShipList_Sort.at(k);
        if (item.TimeFromLastReport <= MaxAgeSeconds) continue;
        removed = true;
        FShipList.remove(item.MMSI);
        FSortIndex.remove(item.MMSI);
        if (inbox) inbox->Add_Del(item.MMSI);
    }
    if (removed) {
        FShipList_Sort.removeIf(
            [](const TShipSortListItem& item) { return item.TimeFromLastReport > MaxAgeSeconds; });
    }
    // The inbox lock and then the ship lock are released before sorting, and only the sort lock is
    // kept, because sorting and reindexing touch only FShipList_Sort and FSortIndex.
    markerLock.reset();
    shipLock.unlock();

    SortListComparer.SetSortParameter(FSortParam);
    std::sort(FShipList_Sort.begin(), FShipList_Sort.end(), SortListComparer);
    // Rows have moved, so every MMSI gets its new position; the entries of removed targets were
    // already deleted above.
    for (qsizetype k = 0; k < FShipList_Sort.size(); ++k)
        FSortIndex[FShipList_Sort.at(k).MMSI] = k;
}

// Row in the pending list, or -1 when the MMSI is not parked.
qsizetype TRxLists::IndexOfNew(std::int32_t mmsi) const {
    Locker lock(&CriticalSect_ShipList_New);
    return FNewIndex.value(mmsi, -1);
}

qsizetype TRxLists::IndexOfSort(std::int32_t mmsi) const {
    Locker lock(&CriticalSect_ShipList_Sort);
    return FSortIndex.value(mmsi, -1);
}

// The symbol direction is in 1/10 degree. The marker's Moving flag comes from MarkerMoving, not
// from the SOG test below.
TMarkerItem TRxLists::MarkerOf(const TAIS2_ShipInfo& t) {
    // A stationary ship's symbol follows its heading when it has one.
    const bool moving = t.SOG >= 11;
    // Heading is in whole degrees, so 45 becomes 450. A target at 11 or more, or one without a
    // heading, uses its course instead.
    const std::int32_t cog = moving || t.TH == AIS_NA_TH ? t.COG : t.TH * 10;
    return TMarkerItem{
        .iMMSI = t.MMSI,
        .Lat = t.Lat,
        .Lon = t.Lon,
        .COG = cog,
        .Moving = MarkerMoving(t),
        .NavStatus = t.NavStatus,
        .Titel = t.ShipName,
        .Untertitel = AIS_SOGText(t.SOG),
    };
}

// A copy built under the ship lock; nullopt for an MMSI not in the table.
std::optional<TMarkerItem> TRxLists::Get_MarkerItem(std::int32_t mmsi) const {
    Locker lock(&CriticalSect_ShipList);
    const auto it = FShipList.constFind(mmsi);
    if (it == FShipList.cend()) return std::nullopt;
    return MarkerOf(*it);
}

TGeoCoord TRxLists::OwnPosition() const {
    Locker lock(&CriticalSect_ShipList);
    return FOwnPosition;
}

void TRxLists::SetOwnPosition(const TGeoCoord& pos) {
    Locker lock(&CriticalSect_ShipList);
    FOwnPosition = pos;
}

TCpaLimits TRxLists::CpaLimits() const {
    Locker lock(&CriticalSect_ShipList);
    return FCpaLimits;
}

void TRxLists::SetCpaLimits(const TCpaLimits& limits) {
    Locker lock(&CriticalSect_ShipList);
    FCpaLimits = limits;
}

TSortParam TRxLists::SortParam() const {
    Locker lock(&CriticalSect_ShipList_Sort);
    return FSortParam;
}

void TRxLists::SetSortParam(TSortParam p) {
    Locker lock(&CriticalSect_ShipList_Sort);
    FSortParam = p;
}

QDateTime TRxLists::LastRMC_Time() const {
    Locker lock(&CriticalSect_ShipList);
    return FLastRMC_Time;
}

void TRxLists::SetLastRMC_Time(const QDateTime& t) {
    Locker lock(&CriticalSect_ShipList);
    FLastRMC_Time = t;
}

// Guarded by the ship lock, the lock that Update_Lists and CleanUp_and_Sort hold while they read
// FMarkerInbox.
void TRxLists::SetMarkerInbox(TMarkerInbox* inbox) {
    Locker lock(&CriticalSect_ShipList);
    FMarkerInbox = inbox;
}

qsizetype TRxLists::Count() const {
    Locker lock(&CriticalSect_ShipList_Sort);
    return FShipList_Sort.size();
}

// Returns a copy, so the caller can read it without holding any lock.
QList<TShipSortListItem> TRxLists::SortedItems() const {
    Locker lock(&CriticalSect_ShipList_Sort);
    return FShipList_Sort;
}

std::optional<TAIS2_ShipInfo> TRxLists::Target(std::int32_t mmsi) const {
    Locker lock(&CriticalSect_ShipList);
    const auto it = FShipList.constFind(mmsi);
    if (it == FShipList.cend()) return std::nullopt;
    return *it;
}

// An unknown MMSI gives -1, which TargetAt's range check turns into nullopt; the recursive locks
// let TargetAt take them again.
std::optional<TRxLists::TTargetAt> TRxLists::TargetOf(std::int32_t mmsi) const {
    Locker shipLock(&CriticalSect_ShipList);
    Locker sortLock(&CriticalSect_ShipList_Sort);
    return TargetAt(FSortIndex.value(mmsi, -1));
}

// Reads the row and its table entry under both locks so they match; gives nullopt if k is out of
// range or the table has no entry for that MMSI.
std::optional<TRxLists::TTargetAt> TRxLists::TargetAt(qsizetype k) const {
    Locker shipLock(&CriticalSect_ShipList);
    Locker sortLock(&CriticalSect_ShipList_Sort);
    if (k < 0 || k >= FShipList_Sort.size()) return std::nullopt;
    const TShipSortListItem& item = FShipList_Sort.at(k);
    const auto it = FShipList.constFind(item.MMSI);
    if (it == FShipList.cend()) return std::nullopt;
    return TTargetAt{item, *it};
}
