#pragma once

#include "ais/AisShipInfo.h"
#include "ais/AisShipMsg.h"
#include "ais/Cpa.h"
#include "ais/GeoCoord.h"
#include "ais/MarkerItem.h"
#include "ais/SortList.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>

class TMarkerInbox;
class TStoreClock;

/// The target store. Decoded AIS messages are parked per MMSI by Add_New (any thread); once a
/// second Update_Lists merges them into the target table, Update_Distances ages the targets and
/// computes distance and bearing from the own position, and CleanUp_and_Sort drops targets silent
/// for more than ten minutes and sorts the display list. Marker changes go to the map's inbox.
///
/// Locks, all re-entrant, always taken in this order by code that takes more than one:
/// CriticalSect_ShipList, CriticalSect_ShipList_Sort, CriticalSect_ShipList_New, then the map's
/// CriticalSect_MarkerList.
class TRxLists {
public:
    /// Pseudo ship type of a target created before any static data arrived.
    static constexpr std::int32_t ShipsTypeNoStatic = -1;
    /// Pseudo ship types of an AIS-SART, MOB or EPIRB-AIS device: active (status 14) and test.
    static constexpr std::int32_t ShipsTypeSartActive = 100;
    static constexpr std::int32_t ShipsTypeSartTest = 101;
    /// Age in seconds above which a target is dropped by the clean-up pass.
    static constexpr std::int32_t MaxAgeSeconds = 600;

    static bool IsSartMMSI(std::int32_t mmsi) { return mmsi >= 970000000 && mmsi <= 974999999; }

    /// clock: the time source of the ageing pass; null means the system clock. Not owned.
    explicit TRxLists(const TStoreClock* clock = nullptr);
    ~TRxLists();
    TRxLists(const TRxLists&) = delete;
    TRxLists& operator=(const TRxLists&) = delete;

    /// Park one decoded message (identifiers 1, 5, 18, 240, 241). Takes only the pending lock.
    void Add_New(const TAIS_ShipMsg& s);
    /// The merge pass; runs Update_Distances as its last step.
    void Update_Lists();
    /// Ageing, distances and bearings of every target.
    void Update_Distances();
    /// Drops targets older than MaxAgeSeconds, then sorts the display list by SortParam.
    void CleanUp_and_Sort();

    /// Index in the pending list, or -1.
    qsizetype IndexOfNew(std::int32_t mmsi) const;
    /// Index in the sorted list, or -1.
    qsizetype IndexOfSort(std::int32_t mmsi) const;

    /// The map marker of one target; nothing for an MMSI not in the store.
    std::optional<TMarkerItem> Get_MarkerItem(std::int32_t mmsi) const;
    /// The marker of a target record.
    static TMarkerItem MarkerOf(const TAIS2_ShipInfo& t);
    /// Whether a target's marker counts as moving: above 1 knot, or an AIS-SART, MOB or EPIRB
    /// device (those stay visible under the map's moving-only filter).
    static bool MarkerMoving(const TAIS2_ShipInfo& t) {
        return t.SOG >= 11 || t.NavStatus == 14 || IsSartMMSI(t.MMSI);
    }

    // Properties. Each takes the lock that guards it, so callers may hold it or not.
    TGeoCoord OwnPosition() const;
    void SetOwnPosition(const TGeoCoord& pos);
    TSortParam SortParam() const;
    void SetSortParam(TSortParam p);
    QDateTime LastRMC_Time() const;
    void SetLastRMC_Time(const QDateTime& t);
    bool Allow_Msg5_before_Msg1() const { return FAllow_Msg5_before_Msg1.load(); }
    void SetAllow_Msg5_before_Msg1(bool v) { FAllow_Msg5_before_Msg1.store(v); }
    /// The own position comes from RMC sentences rather than from the location sensor.
    bool ReceivingRMC() const { return FReceivingRMC.load(); }
    void SetReceivingRMC(bool v) { FReceivingRMC.store(v); }
    /// The transponder's CPA alarm limits; targets inside them get CpaAlarm at the next pass.
    TCpaLimits CpaLimits() const;
    void SetCpaLimits(const TCpaLimits& limits);
    /// Where marker changes are posted; null posts nothing. Not owned.
    void SetMarkerInbox(TMarkerInbox* inbox);

    // Read access. The reference accessors require the named lock to be held for as long as the
    // reference is used; the snapshot functions take the locks themselves.
    mutable std::recursive_mutex CriticalSect_ShipList; ///< ShipList, own position, clock state
    mutable std::recursive_mutex CriticalSect_ShipList_Sort; ///< ShipList_Sort and the sort order
    mutable std::recursive_mutex CriticalSect_ShipList_New;  ///< ShipList_New

    const QHash<std::int32_t, TAIS2_ShipInfo>& ShipList() const { return FShipList; }
    const QList<TShipSortListItem>& ShipList_Sort() const { return FShipList_Sort; }
    const QList<TAIS2_ShipInfo>& ShipList_New() const { return FShipList_New; }

    qsizetype Count() const;
    QList<TShipSortListItem> SortedItems() const;
    std::optional<TAIS2_ShipInfo> Target(std::int32_t mmsi) const;

    /// Sort item k with its target record, read consistently; nothing when k is out of range.
    struct TTargetAt {
        TShipSortListItem Item;
        TAIS2_ShipInfo Target;
    };
    std::optional<TTargetAt> TargetAt(qsizetype k) const;
    /// The same for the target with this MMSI, wherever it is in the sorted list.
    std::optional<TTargetAt> TargetOf(std::int32_t mmsi) const;

private:
    /// Merges one pending record into the table and the sorted list; takes its texts.
    void Merge(TAIS2_ShipInfo& p, TMarkerInbox* inbox);
    void PostOwnMarker(TMarkerInbox& inbox) const;

    const TStoreClock& FClock;
    TGeoCoord FOwnPosition;
    TSortParam FSortParam = spDistanceUp;
    TCpaLimits FCpaLimits;
    QDateTime FLastRMC_Time;
    std::atomic<bool> FAllow_Msg5_before_Msg1{false};
    std::atomic<bool> FReceivingRMC{false};
    TMarkerInbox* FMarkerInbox = nullptr;

    QHash<std::int32_t, TAIS2_ShipInfo> FShipList;
    QList<TShipSortListItem> FShipList_Sort;
    QHash<std::int32_t, qsizetype> FSortIndex; ///< MMSI -> index in FShipList_Sort
    QList<TAIS2_ShipInfo> FShipList_New;
    QHash<std::int32_t, qsizetype> FNewIndex; ///< MMSI -> index in FShipList_New

    TSortListComparer SortListComparer;
    TSortListHandler SortListHandler;
};
