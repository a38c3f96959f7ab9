/*
 * Keeps the map's marker state between the store and the map window. The store's worker posts
 * target changes, removals and the own position into inboxes under FLock. Once a second, on the
 * main thread, Update_Markers swaps the inboxes out and applies them to FMarkerList. It then emits
 * markersChanged once, so the window redraws from Markers() and OwnMarker(). The camera the window
 * opens with is chosen by FormShow from a pending target zoom, the camera kept from the last
 * visit, or the first own fix, and shared flags tie these together.
 */
#include "app/pages/MapPage.h"

#include "ais/AisFormat.h"
#include "ais/RxLists.h"
#include "app/Controller.h"
#include "app/pages/ShipListRules.h"

#include <QMutexLocker>
#include <QPointF>
#include <algorithm>
#include <cmath>

namespace {
using Locker = QMutexLocker<std::recursive_mutex>;
constexpr int kMarkerTickMs = 1000;
constexpr double kTargetZoom = 16.0;
/// The opening view takes in the nearest targets up to this far from its centre.
constexpr double kOpeningReachNm = 3.0;
} // namespace

TMarkerKind MarkerKindOf(const TMarkerItem& item, bool own) {
    if (own) return TMarkerKind::Own;
    // A SART MMSI, or any target with navigational status 14, is checked for the SART statuses. A
    // SART MMSI with any other status falls through to the moving and still symbols.
    if (TRxLists::IsSartMMSI(item.iMMSI) || item.NavStatus == 14) {
        if (item.NavStatus == 14) return TMarkerKind::SartActive;
        if (item.NavStatus == 15) return TMarkerKind::SartTest;
    }
    return item.Moving ? TMarkerKind::Moving : TMarkerKind::Still;
}

int MarkerHeading(std::int32_t cog) {
    if (cog < 0 || cog >= AIS_NA_COG) return 0;
    // The course is in tenths of a degree, so dividing by 100 gives tens of degrees. For example,
    // 1234 becomes 12.34, which rounds to 12 and gives 120; 3560 rounds to 36, which wraps to 0.
    const int index = int(std::nearbyint(cog / 100.0));
    return index >= 36 ? 0 : index * 10;
}

TMapPage::TMapPage(TKoraController& controller, QObject* parent)
    : QObject(parent), m_controller(controller) {
    // The batch timer ticks once a second but does nothing while the window has stopped updates.
    Timer_MarkerUpdate.setInterval(kMarkerTickMs);
    connect(&Timer_MarkerUpdate, &QTimer::timeout, this, [this] {
        if (!FStopUpdate) Update_Markers();
    });
    connect(&controller, &TKoraController::shipListUpdated, this, &TMapPage::onShipListUpdated);
    connect(&controller, &TKoraController::clockTicked, this,
            [this] { FDataLinkActive = m_controller.FDataLinkTimeOut >= 0; });
    // Registers this page as the store's marker inbox. From here on, the store's worker calls
    // Add_New, Add_Del and Add_Own on its own thread.
    controller.RxLists().SetMarkerInbox(this);
}

TMapPage::~TMapPage() {
    // The store's worker may be in a pass: detaching waits for it (it holds the table lock).
    m_controller.RxLists().SetMarkerInbox(nullptr);
}

void TMapPage::Add_New(TMarkerItem item) {
    Locker lock(&FLock);
    // While the moving filter is on, still targets never enter the inbox, so they get no marker.
    if (FShowMovingOnly && !item.Moving) return;
    // A removal queued before stays: the old marker goes first, then this one is drawn.
    FMarkerNew.insert(item.iMMSI, std::move(item));
}

void TMapPage::Add_Del(std::int32_t mmsi) {
    Locker lock(&FLock);
    // A removal overrides a change still waiting in the inbox. Removals are queued only for MMSIs
    // the list holds or is about to hold, per FMarkerShown.
    FMarkerNew.remove(mmsi);
    if (FMarkerShown.contains(mmsi)) FMarkerDel.insert(mmsi);
}

void TMapPage::Add_Own(const TMarkerItem& item) {
    Locker lock(&FLock);
    // Only the latest own position is kept; the flag tells Update_Markers that one is waiting.
    FMarkerOwn = item;
    FMarkerOwnUpdate = true;
}

void TMapPage::ShowTarget(std::int32_t lat, std::int32_t lon) {
    if (lat == AIS_NA_LAT || lon == AIS_NA_LON) return;
    // Positions are in 1/10000 minute, and 60 × 10000 = 600000 per degree. For example, 32400000
    // becomes 54.0°.
    FTargetLat = lat / 600000.0;
    FTargetLon = lon / 600000.0;
    FZoomToTarget = true;
}

QString TMapPage::MovingButtonText() const {
    return FShowMovingOnly ? tr("Moving") : tr("All");
}

TMapPage::TCamera TMapPage::FormShow() {
    TCamera camera;
    // A pending target zoom wins and is used once. Otherwise the last camera is used once the own
    // ship has centred it or the user left the map. Failing both, the default camera at 0, 0 and
    // zoom 0 is returned.
    if (FZoomToTarget) {
        camera = {FTargetLat, FTargetLon, kTargetZoom};
        FZoomToTarget = false;
    } else if (FCenterFirstTime || FCameraRemembered) {
        camera = FLastCamera;
    }
    FStopUpdate = false;
    return camera;
}

void TMapPage::RememberCamera(const TCamera& camera) {
    FLastCamera = camera;
    FCameraRemembered = true;
}

void TMapPage::FormActivate() {
    if (!Timer_MarkerUpdate.isActive()) Timer_MarkerUpdate.start();
}

void TMapPage::MovingClick() {
    // Restarting the timer after the toggle gives the store a full second to repost every target
    // before the next batch.
    Timer_MarkerUpdate.stop();
    {
        Locker lock(&FLock);
        FShowMovingOnly = !FShowMovingOnly;
        // The store reads FRefreshAll and posts every target again, so the filter is applied to
        // all of them afresh.
        FRefreshAll = true;
    }
    // Turning the filter on hides every marker; the moving targets the store reposts are made
    // visible again by Update_Markers.
    if (FShowMovingOnly)
        for (TMapMarker& m : FMarkerList)
            m.Visible = false;
    Timer_MarkerUpdate.start();
    emit movingFilterChanged();
    emit markersChanged();
}

void TMapPage::MarkerClick(std::int32_t mmsi) {
    // -1 when the MMSI has no marker.
    FClickTarget = FMarkerList.contains(mmsi) ? mmsi : -1;
}

void TMapPage::Update_Markers() {
    QHash<std::int32_t, TMarkerItem> added;
    QSet<std::int32_t> removed;
    TMarkerItem own;
    bool ownUpdate = false;
    {
        Locker lock(&FLock);
        // Swapping empties the inboxes under the lock, so the worker can refill them while this
        // batch is applied without the lock.
        added.swap(FMarkerNew);
        removed.swap(FMarkerDel);
        // FMarkerShown is brought to what FMarkerList will hold, under the same lock, so that
        // Add_Del afterwards queues removals for exactly these MMSIs.
        for (const std::int32_t m : std::as_const(removed))
            FMarkerShown.remove(m);
        for (auto it = added.cbegin(); it != added.cend(); ++it)
            FMarkerShown.insert(it.key());
        own = FMarkerOwn;
        ownUpdate = FMarkerOwnUpdate;
        FMarkerOwnUpdate = false;
    }
    bool changed = false;
    if (FDataLinkActive) FActivityAngle = FActivityAngle == 0 ? 25 : 0;
    // One batch, one repaint: the window draws what the list holds after this. Removals first,
    // so a target that aged out and came back before this batch keeps its new marker.
    for (const std::int32_t m : std::as_const(removed))
        changed = FMarkerList.remove(m) || changed;
    TRxLists& store = m_controller.RxLists();
    for (const TMarkerItem& item : std::as_const(added)) {
        // operator[] reuses an existing marker or creates one, so a repeated post updates it in
        // place.
        TMapMarker& m = FMarkerList[item.iMMSI];
        m.Item = item;
        const auto target = store.Target(item.iMMSI);
        // The speed comes from the store's target record; when the store no longer holds the
        // target, it is marked as not available.
        m.SOG = target ? target->SOG : AIS_NA_SOG;
        m.Kind = MarkerKindOf(item, false);
        m.Heading = MarkerHeading(item.COG);
        m.Visible = !(FShowMovingOnly && !item.Moving);
        changed = true;
    }
    // The own ship last: its first position opens the view around it and the targets just
    // drawn.
    if (ownUpdate) {
        // The own position is applied after the targets.
        Show_OwnPosition(own);
        changed = true;
    }
    if (changed) emit markersChanged();
}

qsizetype TMapPage::PendingMarkers() const {
    Locker lock(&FLock);
    // The count of target changes and removals waiting; an own update is not counted.
    return FMarkerNew.size() + FMarkerDel.size();
}

void TMapPage::Show_OwnPosition(const TMarkerItem& item) {
    if (item.Lat == AIS_NA_LAT || item.Lon == AIS_NA_LON) return;
    // The view centres on the first valid own fix, or on the next fix after CenterClick. Zoom 13
    // is used only when no camera zoom was set before.
    if (FCenterToGPS || !FCenterFirstTime) {
        FCenterToGPS = false;
        FCenterFirstTime = true;
        FLastCamera.Lat = item.Lat / 600000.0;
        FLastCamera.Lon = item.Lon / 600000.0;
        if (FLastCamera.Zoom == 0) FLastCamera.Zoom = 13;
        emit centerOn(FLastCamera.Lat, FLastCamera.Lon);
    }
    // The own marker's speed comes from the store's own position, not from the posted item.
    FOwnShipMarker = TMapMarker{item, TMarkerKind::Own, MarkerHeading(item.COG), true,
                                m_controller.RxLists().OwnPosition().SOG};
}

void TMapPage::onShipListUpdated() {
    QSet<std::int32_t> alarms;
    TRxLists& store = m_controller.RxLists();
    const TGeoCoord own = store.OwnPosition();
    const bool ownKnown = own.Lat != AIS_NA_LAT && own.Lon != AIS_NA_LON;
    {
        // Collects the MMSIs with a CPA alarm while holding the store's sorted-list mutex.
        const QMutexLocker lock(&store.CriticalSect_ShipList_Sort);
        for (const TShipSortListItem& item : store.ShipList_Sort())
            if (item.CpaAlarm) alarms.insert(item.MMSI);
    }
    // The window redraws only when the alarm set or the own-position state changed.
    if (alarms != FAlarmTargets || ownKnown != FOwnPositionKnown) {
        FAlarmTargets = std::move(alarms);
        FOwnPositionKnown = ownKnown;
        emit markersChanged();
    }
}

QString TMapPage::CpaNote() const {
    // The same words as the ship list's, from the same rule.
    return CpaUnavailableText(m_controller.RxLists().OwnPosition());
}

QStringList TMapPage::TargetInfo(std::int32_t mmsi) const {
    const auto t = m_controller.RxLists().TargetOf(mmsi);
    if (!t) return {};
    const TAIS2_ShipInfo& s = t->Target;
    return {
        s.ShipName.trimmed(),
        tr("MMSI %1").arg(mmsi, 9, 10, QLatin1Char('0')),
        tr("Distance %1, bearing %2")
            .arg(ShipListDistanceText(t->Item.Distance), ShipListBearingText(t->Item.Bearing)),
        tr("SOG %1, COG %2").arg(AIS_SOGShown(s.SOG), AIS_COGShown(s.COG)),
        tr("CPA %1").arg(FOwnPositionKnown ? ShipListCpaText(t->Item) : tr("not available")),
    };
}

QList<QPointF> TMapPage::OpeningPoints(double focusLat, double focusLon, int nearest) const {
    // The points are (longitude, latitude), as QPointF x and y.
    QList<QPointF> points{{focusLon, focusLat}};
    if (FOwnShipMarker && FOwnPositionKnown)
        points.append({FOwnShipMarker->Item.Lon / 600000.0, FOwnShipMarker->Item.Lat / 600000.0});
    // The nearest targets by a flat-earth distance from the focus.
    const double k = std::cos(focusLat * M_PI / 180.0);
    QList<std::pair<double, QPointF>> byDistance;
    for (const TMapMarker& m : FMarkerList) {
        if (!m.Visible || m.Item.Lat == AIS_NA_LAT || m.Item.Lon == AIS_NA_LON) continue;
        const QPointF p(m.Item.Lon / 600000.0, m.Item.Lat / 600000.0);
        // d is in degrees; × 60 gives nautical miles. For example, 0.04° east at 60° gives 0.02°,
        // which is 1.2 nm.
        const double d = std::hypot(p.y() - focusLat, (p.x() - focusLon) * k);
        byDistance.append({d, p});
    }
    // Sorted nearest first, so once one target lies beyond the reach, every later one does too.
    std::sort(byDistance.begin(), byDistance.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // The nearest one always; more of them as long as they lie within a harbour's reach.
    for (qsizetype i = 0; i < byDistance.size() && i < nearest; ++i)
        if (i == 0 || byDistance[i].first * 60.0 <= kOpeningReachNm)
            points.append(byDistance[i].second);
    return points;
}
