#pragma once

#include "ais/MarkerInbox.h"
#include "ais/MarkerItem.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <optional>

class TKoraController;

/// How a marker is drawn.
enum class TMarkerKind { Own, SartActive, SartTest, Moving, Still };

/// A marker as the map shows it.
struct TMapMarker {
    TMarkerItem Item;
    TMarkerKind Kind = TMarkerKind::Still;
    int Heading = 0;               ///< degrees the symbol points to, in steps of 10
    bool Visible = true;           ///< hidden by the moving filter
    std::int32_t SOG = AIS_NA_SOG; ///< speed over ground, 1/10 knot: the predictor's length
};

/// The kind of symbol of a target marker (own = false) or of the own marker.
TMarkerKind MarkerKindOf(const TMarkerItem& item, bool own);
/// The heading the symbol points to: the course rounded to 10 degrees, 0 without a course.
int MarkerHeading(std::int32_t cog);

/// The map window without its widgets: the marker inboxes the store posts into, the markers as
/// drawn, the moving filter, the own position and the camera the window is to show. The store's
/// pass fills the inboxes on its worker; once a second (and while not stopped) Update_Markers
/// applies them in one batch on the main thread and the window repaints once.
class TMapPage : public QObject, public TMarkerInbox {
    Q_OBJECT
public:
    explicit TMapPage(TKoraController& controller, QObject* parent = nullptr);
    ~TMapPage() override;

    // --- the inboxes (the store's side) --------------------------------------------------------
    std::recursive_mutex& CriticalSect_MarkerList() override { return FLock; }
    void Add_New(TMarkerItem item) override;
    void Add_Del(std::int32_t mmsi) override;
    void Add_Own(const TMarkerItem& item) override;
    bool RefreshAll() const override { return FRefreshAll; }
    void SetRefreshAll(bool value) override { FRefreshAll = value; }

    // --- the ship list's side ------------------------------------------------------------------
    /// Remember a target to centre on at the next showing (1/10000 minute); ignored when either
    /// coordinate is not available.
    void ShowTarget(std::int32_t lat, std::int32_t lon);
    std::int32_t ClickTarget() const { return FClickTarget; }
    void SetClickTarget(std::int32_t mmsi) { FClickTarget = mmsi; }
    bool ZoomToTarget() const { return FZoomToTarget; }
    void SetZoomToTarget(bool on) { FZoomToTarget = on; }
    bool StopUpdate() const { return FStopUpdate; }
    void SetStopUpdate(bool on) { FStopUpdate = on; }
    bool DataLinkActive() const { return FDataLinkActive; }

    // --- what the window shows -----------------------------------------------------------------
    const QHash<std::int32_t, TMapMarker>& Markers() const { return FMarkerList; }
    const std::optional<TMapMarker>& OwnMarker() const { return FOwnShipMarker; }
    /// Targets inside the CPA alarm limits (after the last store pass).
    const QSet<std::int32_t>& AlarmTargets() const { return FAlarmTargets; }
    bool ShowMovingOnly() const { return FShowMovingOnly; }
    /// "No own position: CPA not available" while the store has no own position (so the alarm
    /// rings are not simply gone); empty otherwise.
    QString CpaNote() const;
    /// The lines of the map's information box for a target: name, MMSI, distance and bearing,
    /// SOG/COG, CPA/TCPA. Empty when the store does not hold it.
    QStringList TargetInfo(std::int32_t mmsi) const;
    /// The points the opening view is to show, as (longitude, latitude) in degrees: the focus,
    /// the own ship (when known), the target closest to the focus and up to `nearest` targets
    /// within three miles of it.
    QList<QPointF> OpeningPoints(double focusLat, double focusLon, int nearest = 4) const;
    /// The user left the map once: its camera is shown again rather than an opening view.
    bool CameraRemembered() const { return FCameraRemembered; }
    /// "All" or "Moving": the filter in force.
    QString MovingButtonText() const;
    /// Angle of the activity icon: it rocks between 0 and 25 degrees while data flows.
    int ActivityAngle() const { return FActivityAngle; }

    /// The camera: centre in degrees and zoom level.
    struct TCamera {
        double Lat = 0, Lon = 0, Zoom = 0;
        bool operator==(const TCamera&) const = default;
    };
    /// The camera to show when the window opens (the selected target at zoom 16, the last
    /// camera, or the world); clears ZoomToTarget and StopUpdate.
    TCamera FormShow();
    /// The window is left: remember its camera.
    void RememberCamera(const TCamera& camera);

    // --- the controls ---------------------------------------------------------------------------
    /// The window was activated: the marker timer runs from now on, shown or hidden.
    void FormActivate();
    /// Centre on the own position at its next update.
    void CenterClick() { FCenterToGPS = true; }
    /// Toggle the moving filter: target markers leave the view and the store posts every target
    /// again at its next pass, so only the ones the filter lets in come back.
    void MovingClick();
    /// A marker was clicked: the ship list shows that target when it is next activated.
    void MarkerClick(std::int32_t mmsi);

    /// Applies the inboxes in one batch; emits markersChanged once when anything changed.
    void Update_Markers();
    /// Marker changes and removals queued for the next Update_Markers.
    qsizetype PendingMarkers() const;

signals:
    void markersChanged();
    /// Move the camera centre here (degrees): the first own position, or after Center.
    void centerOn(double lat, double lon);
    void movingFilterChanged();

private:
    void Show_OwnPosition(const TMarkerItem& item);
    void onShipListUpdated();

    TKoraController& m_controller;
    mutable std::recursive_mutex FLock;
    // The inboxes hold the last word per MMSI: a removal drops a queued change, and a removal
    // is queued only for a marker the map holds (FMarkerShown), so while the map is not updated
    // they hold at most one entry per target in the store or on the map.
    QHash<std::int32_t, TMarkerItem> FMarkerNew;
    QSet<std::int32_t> FMarkerDel;
    QSet<std::int32_t> FMarkerShown; ///< the MMSIs of FMarkerList, kept under FLock
    TMarkerItem FMarkerOwn;
    bool FMarkerOwnUpdate = false;
    bool FRefreshAll = false;
    bool FShowMovingOnly = false; ///< read by the store's worker under FLock

    QHash<std::int32_t, TMapMarker> FMarkerList;
    std::optional<TMapMarker> FOwnShipMarker;
    QSet<std::int32_t> FAlarmTargets;
    bool FOwnPositionKnown = false;
    bool FCenterToGPS = false;
    bool FCenterFirstTime = false;
    bool FCameraRemembered = false; ///< the user left the map once: its camera is kept
    TCamera FLastCamera;
    double FTargetLat = 0, FTargetLon = 0;
    bool FZoomToTarget = false;
    std::int32_t FClickTarget = -1;
    bool FStopUpdate = false;
    bool FDataLinkActive = false;
    int FActivityAngle = 0;
    QTimer Timer_MarkerUpdate;
};
