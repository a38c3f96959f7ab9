/*
 * Builds the radar scope's target list from the store. Refresh takes the ship table and the sorted
 * list under both store locks, turns each target into polar form around the own position, and
 * sorts the results nearest first. countInRange counts the prefix that lies within the chosen
 * range. TRadarTargetModel shows that prefix as list rows and is reset on every changed signal.
 * Orientation, selection, buddies and the own heading from Msg18 reports are kept here and read by
 * the scope.
 */
#include "app/pages/RadarPage.h"

#include "ais/RxLists.h"
#include "app/Controller.h"
#include "app/OwnReport.h"
#include "app/pages/ShipListRules.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMutexLocker>
#include <algorithm>
#include <cmath>

using namespace Radar;

QStringList TRadarTargetInfo::Lines() const {
    // The "TRadarPage" context shares the page's translations.
    return {Name, QCoreApplication::translate("TRadarPage", "MMSI: %1").arg(Mmsi),
            QCoreApplication::translate("TRadarPage", "Distance: %1").arg(Distance),
            QCoreApplication::translate("TRadarPage", "Bearing: %1").arg(Bearing),
            QCoreApplication::translate("TRadarPage", "CPA: %1").arg(Cpa)};
}

TRadarPage::TRadarPage(TKoraController& controller, QObject* parent)
    : QObject(parent), m_controller(controller) {
    // The list is rebuilt from the store only while the page is active.
    connect(&controller, &TKoraController::shipListUpdated, this, [this] {
        if (m_active) Refresh();
    });
    connect(&controller, &TKoraController::ownReportShown, this, &TRadarPage::onOwnReport);
}

void TRadarPage::countInRange() {
    // The targets are kept nearest first: those in range are a prefix.
    const double range = Range().RangeNm;
    // partition_point depends on m_targets being sorted by distance, which Refresh guarantees. The
    // result counts the targets with DistanceNm <= range.
    m_inRange = std::size_t(
        std::partition_point(m_targets.begin(), m_targets.end(),
                             [range](const TRadarTarget& t) { return t.DistanceNm <= range; }) -
        m_targets.begin());
}

void TRadarPage::SetRangeIndex(int index) {
    // Out-of-range indexes are clamped; for example, 99 becomes the last range.
    index = std::clamp(index, 0, int(Ranges.size()) - 1);
    if (index == m_rangeIndex) return;
    m_rangeIndex = index;
    countInRange();
    emit changed();
}

void TRadarPage::SetOrientation(TOrientation orientation) {
    if (orientation == m_orientation) return;
    m_orientation = orientation;
    emit changed();
}

TUp TRadarPage::Up() const {
    // Without an own position, the course and heading are passed as not available, so UpDirection
    // can fall back to another orientation.
    return UpDirection(m_orientation, m_ownKnown ? m_own.COG : AIS_NA_COG,
                       m_ownKnown ? m_ownHeading : AIS_NA_TH);
}

QString TRadarPage::OrientationNote() const {
    const TOrientation effective = Up().Effective;
    // Empty when the requested orientation is the one shown; otherwise the note names the data
    // that is missing.
    if (effective == m_orientation) return {};
    if (m_orientation == TOrientation::HeadUp && effective == TOrientation::CourseUp)
        return tr("No own heading: shown course-up");
    if (m_orientation == TOrientation::HeadUp)
        return tr("No own heading or course: shown north-up");
    return tr("No own course: shown north-up");
}

QString TRadarPage::OwnLostText() {
    return tr("Own position lost: no targets shown until a position fix returns");
}

void TRadarPage::Select(std::int32_t mmsi) {
    // selectionChanged is emitted only when the selection changes.
    if (mmsi == m_selected) return;
    m_selected = mmsi;
    emit selectionChanged(mmsi);
}

const TRadarTarget* TRadarPage::Find(std::int32_t mmsi) const {
    const int i = IndexOf(mmsi);
    return i < 0 ? nullptr : &m_targets[std::size_t(i)];
}

std::optional<TRadarTargetInfo> TRadarPage::InfoOf(std::int32_t mmsi) const {
    const TRadarTarget* t = Find(mmsi);
    if (!t) return std::nullopt;
    TRadarTargetInfo info;
    info.Name = t->Name.trimmed();
    info.Mmsi = QStringLiteral("%1").arg(t->MMSI, 9, 10, QLatin1Char('0'));
    // Hundredths at the short ranges, where a tenth of a mile is a good part of the scope.
    info.Distance =
        tr("%1 nm").arg(QLocale().toString(t->DistanceNm, 'f', t->DistanceNm < 10 ? 2 : 1));
    info.Bearing = QStringLiteral("%1\u00B0")
                       .arg(int(std::lround(t->BearingDeg)) % 360, 3, 10, QLatin1Char('0'));
    // A temporary sort-list item lets ShipListCpaText format CPA and TCPA the same way as the ship
    // list.
    TShipSortListItem item(t->MMSI);
    item.Cpa = t->Cpa;
    item.Tcpa = t->Tcpa;
    info.Cpa = ShipListCpaText(item);
    info.CpaAlarm = t->CpaAlarm;
    return info;
}

void TRadarPage::SetBuddies(const QSet<std::int32_t>& mmsis) {
    m_buddies = mmsis;
    // The flags of the current targets are updated at once; the next Refresh copies them from
    // m_buddies.
    for (TRadarTarget& t : m_targets)
        t.Buddy = m_buddies.contains(t.MMSI);
    emit changed();
}

void TRadarPage::SetActive(bool active) {
    m_active = active;
    if (active) Refresh();
}

void TRadarPage::onOwnReport(const TOwnReport& report) {
    // Only Msg18 reports update the heading; other reports keep the last one.
    if (const auto* m = std::get_if<TAIS_Msg18>(&report.msg)) m_ownHeading = m->iTH;
}

void TRadarPage::Refresh() {
    TRxLists& store = m_controller.RxLists();
    std::vector<TRadarTarget> targets;
    TGeoCoord own;
    {
        // Both locks are held, the table first, so the sorted list and the table it refers to are
        // read together.
        const QMutexLocker table(&store.CriticalSect_ShipList);
        const QMutexLocker sorted(&store.CriticalSect_ShipList_Sort);
        own = store.OwnPosition();
        // Without an own position no targets are built, so the scope shows none until a fix
        // returns.
        if (own.Lat != AIS_NA_LAT && own.Lon != AIS_NA_LON) {
            const auto& list = store.ShipList();
            targets.reserve(std::size_t(store.ShipList_Sort().size()));
            for (const TShipSortListItem& item : store.ShipList_Sort()) {
                const auto it = list.constFind(item.MMSI);
                // Sorted entries missing from the table, and positions PolarOf rejects, are
                // skipped.
                if (it == list.cend()) continue;
                const TAIS2_ShipInfo& s = *it;
                const TPolar p = PolarOf(own, s.Lat, s.Lon);
                if (!p.Valid) continue;
                TRadarTarget& t = targets.emplace_back();
                t.MMSI = item.MMSI;
                t.Name = item.Name;
                // The map's symbol rules, without the texts a map marker carries.
                TMarkerItem marker;
                marker.iMMSI = s.MMSI;
                marker.NavStatus = s.NavStatus;
                marker.Moving = TRxLists::MarkerMoving(s);
                t.Kind = MarkerKindOf(marker, false);
                t.DistanceNm = p.DistanceNm;
                t.BearingDeg = p.BearingDeg;
                const bool hasCog = s.COG >= 0 && s.COG < AIS_NA_COG;
                // The true heading is used when it is 0–359; otherwise the course rounded to whole
                // degrees (3597 gives 360, which wraps to 0); otherwise 0.
                t.HeadingDeg = s.TH >= 0 && s.TH < 360 ? s.TH
                               : hasCog                ? int(std::lround(s.COG / 10.0)) % 360
                                                       : 0;
                // A speed vector needs both a valid course and a valid speed.
                t.HasVector = hasCog && s.SOG >= 0 && s.SOG < AIS_NA_SOG;
                t.CogDeg = hasCog ? s.COG / 10.0 : 0;
                t.SogKnots = t.HasVector ? s.SOG / 10.0 : 0;
                t.Cpa = item.Cpa;
                t.Tcpa = item.Tcpa;
                t.CpaAlarm = item.CpaAlarm;
                t.Buddy = m_buddies.contains(item.MMSI);
            }
        }
    }
    std::sort(targets.begin(), targets.end(), [](const TRadarTarget& a, const TRadarTarget& b) {
        // Ties in distance are broken by MMSI, so rows keep a stable order between passes.
        return a.DistanceNm < b.DistanceNm || (a.DistanceNm == b.DistanceNm && a.MMSI < b.MMSI);
    });
    m_own = own;
    m_ownKnown = own.Lat != AIS_NA_LAT && own.Lon != AIS_NA_LON;
    m_targets = std::move(targets);
    // Rebuilds the MMSI-to-index map for the new order before countInRange and changed run.
    m_index.clear();
    m_index.reserve(qsizetype(m_targets.size()));
    for (std::size_t i = 0; i < m_targets.size(); ++i)
        m_index.insert(m_targets[i].MMSI, int(i));
    countInRange();
    emit changed();
}

// --- the list beside the scope
// --------------------------------------------------------------------

TRadarTargetModel::TRadarTargetModel(TRadarPage& page, QObject* parent)
    : QAbstractListModel(parent), m_page(page) {
    // Resets the model on every page change; the row count is the number of in-range targets.
    connect(&page, &TRadarPage::changed, this, [this] {
        const int rows = int(m_page.InRangeCount());
        // The rows are the nearest targets in order; a pass moves many of them, so the list is
        // read again as a whole. Only the rows on screen cost anything.
        beginResetModel();
        m_rows = rows;
        endResetModel();
    });
}

int TRadarTargetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int TRadarTargetModel::RowOf(std::int32_t mmsi) const {
    const int i = m_page.IndexOf(mmsi);
    // Targets beyond the range, and unknown MMSIs (index -1), give -1.
    return i < m_rows ? i : -1;
}

QVariant TRadarTargetModel::data(const QModelIndex& index, int role) const {
    // The row is also checked against Targets(), which a Refresh may have replaced since the last
    // reset.
    if (!index.isValid() || index.row() >= m_rows ||
        std::size_t(index.row()) >= m_page.Targets().size())
        return {};
    const TRadarTarget& t = m_page.Targets()[std::size_t(index.row())];
    const std::optional<TRadarTargetInfo> info = m_page.InfoOf(t.MMSI);
    if (!info) return {};
    switch (role) {
    case Qt::DisplayRole: {
        // Distance and bearing first, so that a long name is what gets cut.
        QString text = info->Distance + QStringLiteral("  ") + info->Bearing + QStringLiteral("  ");
        if (t.Buddy) text += QStringLiteral("\u2605 ");
        return text + info->Name;
    }
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole: {
        QStringList parts = {info->Name, tr("MMSI %1").arg(info->Mmsi), info->Distance,
                             tr("bearing %1").arg(info->Bearing)};
        if (t.Kind == TMarkerKind::SartActive) parts << tr("SART active");
        if (t.Kind == TMarkerKind::SartTest) parts << tr("SART test");
        if (t.Buddy) parts << tr("buddy");
        // The alarm part carries the CPA text from InfoOf.
        if (t.CpaAlarm) parts << tr("CPA alarm: %1").arg(info->Cpa);
        return parts.join(QStringLiteral(", "));
    }
    case MmsiRole:
        return t.MMSI;
    default:
        return {};
    }
}
