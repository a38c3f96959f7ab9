#pragma once

#include "ais/MarkerItem.h"

#include <cstdint>
#include <mutex>

/// What the target store posts marker changes into: the map window's inboxes. The store calls
/// Add_New, Add_Own and reads RefreshAll while it holds CriticalSect_MarkerList(); Add_Del takes
/// the lock itself. The lock is re-entrant, so taking it again while holding it is fine.
class TMarkerInbox {
public:
    virtual ~TMarkerInbox() = default;

    /// The lock guarding the inboxes and the RefreshAll flag. Taken last, after the store's locks.
    virtual std::recursive_mutex& CriticalSect_MarkerList() = 0;

    /// Queue a new or changed target marker, replacing a queued one of the same MMSI.
    virtual void Add_New(TMarkerItem item) = 0;
    /// Queue the removal of a target's marker.
    virtual void Add_Del(std::int32_t mmsi) = 0;
    /// Replace the queued own-position marker.
    virtual void Add_Own(const TMarkerItem& item) = 0;

    /// Whether every target is to be posted again.
    virtual bool RefreshAll() const = 0;
    virtual void SetRefreshAll(bool value) = 0;
};
