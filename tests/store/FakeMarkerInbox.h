#pragma once

#include "ais/MarkerInbox.h"

#include <QHash>
#include <QList>
#include <QMutexLocker>
#include <optional>

/// A map window stand-in: keeps what the store posts, the way the map's inboxes do (one new item
/// per MMSI, each removal once), and counts every call. Thread-safe under its own lock.
class FakeMarkerInbox final : public TMarkerInbox {
public:
    std::recursive_mutex& CriticalSect_MarkerList() override { return FLock; }

    void Add_New(TMarkerItem item) override {
        QMutexLocker lock(&FLock);
        ++NewCalls;
        New.emplace(item.iMMSI, std::move(item));
    }
    void Add_Del(std::int32_t mmsi) override {
        QMutexLocker lock(&FLock);
        if (!Del.contains(mmsi)) Del.append(mmsi);
    }
    void Add_Own(const TMarkerItem& item) override {
        QMutexLocker lock(&FLock);
        Own = item;
    }
    bool RefreshAll() const override { return FRefreshAll; }
    void SetRefreshAll(bool value) override {
        QMutexLocker lock(&FLock);
        FRefreshAll = value;
    }

    /// Empties the inboxes, as the map's marker timer does.
    void Drain() {
        QMutexLocker lock(&FLock);
        New.clear();
        Del.clear();
        Own.reset();
        NewCalls = 0;
    }

    QHash<std::int32_t, TMarkerItem> New;
    QList<std::int32_t> Del;
    std::optional<TMarkerItem> Own;
    int NewCalls = 0;

private:
    mutable std::recursive_mutex FLock;
    bool FRefreshAll = false;
};
