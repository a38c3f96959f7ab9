#pragma once

#include "ais/GeoCoord.h"
#include "ais/RadarGeometry.h"
#include "app/pages/MapPage.h"

#include <QAbstractListModel>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class TKoraController;
struct TOwnReport;

/// One target as the radar view draws it.
struct TRadarTarget {
    std::int32_t MMSI = 0;
    QString Name;
    TMarkerKind Kind = TMarkerKind::Still; ///< the map's symbol kind
    double DistanceNm = 0;
    double BearingDeg = 0;
    /// True direction the symbol points to: the heading, else the course, else north.
    int HeadingDeg = 0;
    /// Course and speed of the predictor line; no line without both.
    double CogDeg = 0;
    double SogKnots = 0;
    bool HasVector = false;
    std::int32_t Cpa = -1; ///< 1/100 nm, -1 not known
    std::int32_t Tcpa = 0; ///< seconds
    bool CpaAlarm = false;
    /// The user keeps this MMSI as a buddy (SetBuddies); drawn with a buddy mark.
    bool Buddy = false;
};

/// What the information box shows of the selected target.
struct TRadarTargetInfo {
    QString Name, Mmsi, Distance, Bearing, Cpa;
    bool CpaAlarm = false;
    QStringList Lines() const;
};

/// The radar view without its widgets: the range and orientation the user chose, the own ship,
/// and the targets around it as they stood after the last store pass, nearest first. Without an
/// own position there is nothing to measure from: the targets are dropped and OwnPositionKnown
/// turns false, rather than showing them where they were.
class TRadarPage : public QObject {
    Q_OBJECT
public:
    explicit TRadarPage(TKoraController& controller, QObject* parent = nullptr);

    int RangeIndex() const { return m_rangeIndex; }
    const Radar::TRange& Range() const { return Radar::Ranges[std::size_t(m_rangeIndex)]; }
    void SetRangeIndex(int index);
    /// A shorter (negative) or longer (positive) range.
    void StepRange(int steps) { SetRangeIndex(Radar::StepRange(m_rangeIndex, steps)); }

    Radar::TOrientation Orientation() const { return m_orientation; }
    void SetOrientation(Radar::TOrientation orientation);
    /// The direction at the top now, and which orientation that is.
    Radar::TUp Up() const;
    /// A line when the chosen orientation cannot be had ("Head-up needs ..."), else empty.
    QString OrientationNote() const;

    bool OwnPositionKnown() const { return m_ownKnown; }
    const TGeoCoord& Own() const { return m_own; }
    /// The own heading from the transponder's own reports, 511 when not known.
    std::int32_t OwnHeading() const { return m_ownHeading; }
    /// What the view shows instead of targets while there is no own position.
    static QString OwnLostText();

    /// Every target with a position, nearest first.
    const std::vector<TRadarTarget>& Targets() const { return m_targets; }
    /// How many of them lie within the range (the first ones).
    std::size_t InRangeCount() const { return m_inRange; }

    std::int32_t Selected() const { return m_selected; }
    /// Select a target by MMSI (-1 none); emits selectionChanged.
    void Select(std::int32_t mmsi);
    const TRadarTarget* Find(std::int32_t mmsi) const;
    /// Position of a target in Targets(), -1 when it is not there.
    int IndexOf(std::int32_t mmsi) const { return m_index.value(mmsi, -1); }
    /// The information box of a target, nothing when it is not on the view.
    std::optional<TRadarTargetInfo> InfoOf(std::int32_t mmsi) const;

    /// The MMSIs kept as buddies; their targets get the Buddy flag from the next refresh on.
    void SetBuddies(const QSet<std::int32_t>& mmsis);

    /// Reads the store after its pass. Runs by itself after every pass while active.
    void Refresh();
    /// The view is on screen: refresh after each pass (and once now).
    void SetActive(bool active);
    bool Active() const { return m_active; }

signals:
    /// Targets, own ship, range, orientation or buddies changed: redraw.
    void changed();
    /// Another target was selected (-1 none): redraw its ring and show its details.
    void selectionChanged(std::int32_t mmsi);

private:
    /// How many of the targets (nearest first) lie within the chosen range.
    void countInRange();
    void onOwnReport(const TOwnReport& report);

    TKoraController& m_controller;
    int m_rangeIndex = Radar::DefaultRangeIndex;
    Radar::TOrientation m_orientation = Radar::TOrientation::NorthUp;
    TGeoCoord m_own;
    bool m_ownKnown = false;
    std::int32_t m_ownHeading = 511;
    std::vector<TRadarTarget> m_targets;
    QHash<std::int32_t, int> m_index; ///< MMSI -> position in m_targets
    std::size_t m_inRange = 0;
    QSet<std::int32_t> m_buddies;
    std::int32_t m_selected = -1;
    bool m_active = false;
};

/// The targets within the range as a list beside the scope, nearest first: the keyboard's and
/// the screen reader's way to them. A row's text names the target, its distance and bearing.
class TRadarTargetModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int MmsiRole = Qt::UserRole + 1;

    explicit TRadarTargetModel(TRadarPage& page, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    /// Row of an MMSI, -1 when it is not listed.
    int RowOf(std::int32_t mmsi) const;

private:
    TRadarPage& m_page;
    int m_rows = 0;
};
