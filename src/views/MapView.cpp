/*
 * Draws a chart in Web Mercator world units, where the world is the unit square and m_centre with
 * m_zoom forms the camera; worldToScreen and screenToWorld convert through worldPixels, the
 * world's width in pixels at the present zoom. A paint fills the sea, then lays land, the optional
 * grid, target symbols, own ship and names, then the scale bar and notes. The grid records its
 * label boxes in m_gridLabels, and the target names avoid them, so paintGrid must run before
 * paintMarkers. Drag, wheel and keys move the camera, clamp the centre into the world and emit
 * cameraChanged (a drag only on release); a click without a drag reports the marker under it.
 */
#include "views/MapView.h"

#include "map/Coastline.h"
#include "map/LabelPlacement.h"
#include "map/WebMercator.h"
#include "views/TargetSymbols.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <array>
#include <cmath>

namespace {

// Sea and land fills, the shore line, the half-transparent dashed grid, and the ink for text.
const QColor kSea(0xD5, 0xE7, 0xF3);
const QColor kLand(0xF1, 0xEC, 0xDF);
const QColor kShore(0x9A, 0x8E, 0x72);
const QColor kGrid(0x6F, 0x8A, 0xA3, 110);
const QColor kText(0x1B, 0x2A, 0x38);

/// Drag distance in pixels below which a press and release count as a click.
constexpr double kClickSlop = 4.0;
/// Names are written beside the symbols from this zoom level, as many as fit.
constexpr double kLabelZoom = 9.0;
// At most this many names are handed to PlaceLabels per paint.
constexpr int kMaxLabels = 150;
/// The opening view comes no closer than this (about two and a half miles across a window of
/// 700 pixels at 54 N): the harbour around the ship, not an empty square.
constexpr double kMaxOpeningZoom = 13.0;
/// Room around the points of the opening view, in pixels.
constexpr double kFitMargin = 60.0;
/// From this many targets in view the symbols are drawn compact.
constexpr std::size_t kCompactFrom = 1500;

} // namespace

// Mouse tracking is off, so move events arrive only while a button is held. Strong focus lets the
// zoom and arrow keys reach keyPressEvent. The opaque-paint attribute holds because paintEvent
// fills the whole rect with sea first.
TMapView::TMapView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(false);
    setMinimumSize(240, 200);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TMapView::SetPage(TMapPage* page) {
    m_page = page;
    // markersChanged repaints the whole widget. A null page is stored as is, and then no markers
    // are painted or hit.
    if (page) connect(page, &TMapPage::markersChanged, this, qOverload<>(&QWidget::update));
}

void TMapView::SetCoastline(TCoastline* coastline) {
    m_coast = coastline;
    update();
}

// Every conversion scales by this single value, so a change of m_zoom rescales the whole chart.
double TMapView::worldPixels() const {
    return WebMercator::WorldPixels(m_zoom);
}

// The offset from the centre is scaled to pixels and shifted so that m_centre lands in the middle
// of the widget.
QPointF TMapView::worldToScreen(const QPointF& w) const {
    const double s = worldPixels();
    return {(w.x() - m_centre.x()) * s + width() / 2.0,
            (w.y() - m_centre.y()) * s + height() / 2.0};
}

// Exact inverse of worldToScreen, using the same scale and half-sizes.
QPointF TMapView::screenToWorld(const QPointF& pos) const {
    const double s = worldPixels();
    return {m_centre.x() + (pos.x() - width() / 2.0) / s,
            m_centre.y() + (pos.y() - height() / 2.0) / s};
}

QPointF TMapView::ToScreen(double lat, double lon) const {
    return worldToScreen(WebMercator::FromLatLon(lat, lon));
}

// Converts the world-unit centre back to degrees; the zoom is passed through.
TMapPage::TCamera TMapView::Camera() const {
    return {WebMercator::LatitudeOf(m_centre.y()), WebMercator::LongitudeOf(m_centre.x()), m_zoom};
}

void TMapView::SetCamera(const TMapPage::TCamera& camera) {
    // The zoom is clamped to 1..18 before the centre is set.
    m_zoom = std::clamp(camera.Zoom, MinZoom, MaxZoom);
    m_centre = WebMercator::FromLatLon(camera.Lat, camera.Lon);
    clampCentre();
    update();
    // cameraChanged is emitted even when the new camera equals the old one.
    emit cameraChanged();
}

void TMapView::CenterOn(double lat, double lon) {
    m_centre = WebMercator::FromLatLon(lat, lon);
    clampCentre();
    update();
    emit cameraChanged();
}

// Each world coordinate is clamped to [0, 1]: the centre never leaves the world, though the view's
// edges can.
void TMapView::clampCentre() {
    m_centre.setX(std::clamp(m_centre.x(), 0.0, 1.0));
    m_centre.setY(std::clamp(m_centre.y(), 0.0, 1.0));
}

void TMapView::ZoomBy(double steps, std::optional<QPointF> about) {
    // Without a point, zooming happens about the middle of the widget. There the correction below
    // is zero, so m_centre stays put.
    const QPointF at = about.value_or(QPointF(width() / 2.0, height() / 2.0));
    const QPointF before = screenToWorld(at);
    // At MinZoom or MaxZoom the zoom stops changing, yet the view still repaints and emits.
    m_zoom = std::clamp(m_zoom + steps, MinZoom, MaxZoom);
    // Keep the world point under the pointer where it was.
    const double s = worldPixels();
    // Solves worldToScreen(before) == at for the new centre: centre = before − (at − half size) /
    // s. Example: a pointer 100 px right of the middle keeps before exactly 100 px right of the
    // middle at the new scale.
    m_centre = before - QPointF((at.x() - width() / 2.0) / s, (at.y() - height() / 2.0) / s);
    clampCentre();
    update();
    emit cameraChanged();
}

// Keeps the largest world distance from the centre along x and along y. The scale that fits both
// into the half-sizes less the margin is min(halfW/dx, halfH/dy), and log2 of that scale over
// WorldPixels(0) gives the zoom, capped at kMaxOpeningZoom. Example: a needed scale of 8 ×
// WorldPixels(0) gives zoom 3.
void TMapView::FitAround(double lat, double lon, const QList<QPointF>& lonLat) {
    const QPointF centre = WebMercator::FromLatLon(lat, lon);
    double dx = 0, dy = 0;
    for (const QPointF& p : lonLat) {
        const QPointF w = WebMercator::FromLatLon(p.y(), p.x());
        dx = std::max(dx, std::abs(w.x() - centre.x()));
        dy = std::max(dy, std::abs(w.y() - centre.y()));
    }
    // A half-size never drops below 20 px, so a tiny or not yet laid out widget still yields a
    // positive scale.
    const double halfW = std::max(20.0, width() / 2.0 - kFitMargin);
    const double halfH = std::max(20.0, height() / 2.0 - kFitMargin);
    double zoom = kMaxOpeningZoom;
    // With no points, or all of them on the centre, the zoom stays at kMaxOpeningZoom. An axis
    // with zero extent takes 1e18, so only the other axis decides.
    if (dx > 0 || dy > 0) {
        const double s = std::min(dx > 0 ? halfW / dx : 1e18, dy > 0 ? halfH / dy : 1e18);
        zoom = std::min(kMaxOpeningZoom, std::log2(s / WebMercator::WorldPixels(0)));
    }
    // Clamped, then floored to a half step so the points stay inside. Example: 10.7 becomes 10.5.
    SetCamera({lat, lon, std::floor(std::clamp(zoom, MinZoom, MaxZoom) * 2) / 2});
}

// World pixels divided by the nautical miles around the parallel: 360 × 60 nm at the equator,
// shrunk by cos(latitude), so the scale grows toward the poles.
double TMapView::PixelsPerNm(double lat) const {
    return worldPixels() / (360.0 * 60.0 * std::cos(lat * M_PI / 180.0));
}

void TMapView::SetMapType(TMapType type) {
    m_type = type;
    update();
}

void TMapView::SetCoveredBox(const QRectF& box) {
    // An unchanged box skips the repaint; the map window sets the box again on every markers
    // update.
    if (box == m_covered) return;
    m_covered = box;
    update();
}

void TMapView::SetSelected(std::int32_t mmsi) {
    m_selected = mmsi;
    update();
}

// Positions are stored in 1/600000 degree and are divided before projection. Markers that are
// hidden or have no position are skipped. The nearest marker within its symbol radius plus 4 px
// wins; the result is -1 without a page or when no marker is that close.
std::int32_t TMapView::MarkerAt(const QPointF& pos) const {
    if (!m_page) return -1;
    std::int32_t best = -1;
    double bestDistance = 1e9;
    for (auto it = m_page->Markers().cbegin(); it != m_page->Markers().cend(); ++it) {
        const TMapMarker& m = it.value();
        if (!m.Visible || m.Item.Lat == AIS_NA_LAT || m.Item.Lon == AIS_NA_LON) continue;
        const QPointF at = ToScreen(m.Item.Lat / 600000.0, m.Item.Lon / 600000.0);
        const double d = std::hypot(at.x() - pos.x(), at.y() - pos.y());
        // Only a strictly smaller distance replaces the best, so a tie keeps the marker met first.
        if (d <= TargetSymbolRadius(m.Kind) + 4 && d < bestDistance) {
            bestDistance = d;
            best = it.key();
        }
    }
    return best;
}

// --- painting ----------------------------------------------------------------------------------

void TMapView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // m_gridLabels is reset on each paint and filled only by paintGrid, so in Normal mode the
    // names have no grid boxes to avoid.
    m_gridLabels.clear();
    p.fillRect(rect(), kSea);
    paintLand(p);
    if (m_type == TMapType::Grid) paintGrid(p);
    paintMarkers(p);
    paintScale(p);
    paintNotes(p);
    // The focus frame is drawn last, over everything else.
    if (hasFocus()) {
        p.setPen(QPen(QColor(0x23, 0x4A, 0x70), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void TMapView::paintLand(QPainter& p) {
    // Without a coastline, or while it is unavailable, nothing is drawn and the view stays plain
    // sea.
    if (!m_coast || !m_coast->Available()) return;
    const TCoastRes res = m_coast->ResolutionFor(m_zoom);
    // The visible world rectangle chooses which bins to draw at the resolution picked for this
    // zoom.
    const QRectF world(screenToWorld(QPointF(0, 0)), screenToWorld(QPointF(width(), height())));
    const double s = worldPixels();
    // The same mapping as worldToScreen expressed as a transform, so paths in world units are
    // drawn directly.
    const QTransform toScreen(s, 0, 0, s, width() / 2.0 - m_centre.x() * s,
                              height() / 2.0 - m_centre.y() * s);
    p.save();
    p.setTransform(toScreen);
    // Fills without anti-aliasing meet edge to edge; only the shore line is smoothed.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    const QList<int> bins = m_coast->BinsIn(res, world);
    // Four levels alternate land, sea, land, sea. Each level is painted across all bins before the
    // next, so an inner level covers the outer one.
    for (int level = 0; level < 4; ++level) {
        p.setBrush(level % 2 == 0 ? kLand : kSea);
        for (int b : bins)
            if (const TGshhgBin* bin = m_coast->Bin(res, b))
                if (!bin->AtLeast[std::size_t(level)].isEmpty())
                    p.drawPath(bin->AtLeast[std::size_t(level)]);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen shore(kShore, 1.0);
    // A cosmetic pen keeps the shore line one pixel wide despite the scaling transform.
    shore.setCosmetic(true);
    p.setPen(shore);
    p.setBrush(Qt::NoBrush);
    for (int b : bins)
        if (const TGshhgBin* bin = m_coast->Bin(res, b)) p.drawPath(bin->Shore);
    p.restore();
}

void TMapView::paintGrid(QPainter& p) {
    // A step that leaves three to eight lines across the view.
    static constexpr std::array<double, 13> steps = {
        1.0 / 60, 2.0 / 60, 5.0 / 60, 10.0 / 60, 0.25, 0.5, 1, 2, 5, 10, 15, 30, 45};
    const QPointF nw = screenToWorld(QPointF(0, 0));
    const QPointF se = screenToWorld(QPointF(width(), height()));
    const double west = WebMercator::LongitudeOf(nw.x()), east = WebMercator::LongitudeOf(se.x());
    const double north = WebMercator::LatitudeOf(nw.y()), south = WebMercator::LatitudeOf(se.y());
    // If no step in the table leaves at most eight lines, the widest step, 45°, is used.
    double step = steps.back();
    for (double st : steps)
        if ((east - west) / st <= 8) {
            step = st;
            break;
        }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kGrid, 1, Qt::DashLine));
    QFont f = font();
    f.setPointSizeF(8.5);
    p.setFont(f);
    // Below a one-degree step the labels carry rounded minutes. A round-up to 60 carries into the
    // degree, so 12.9999° reads 13°00' rather than 12°60'.
    const auto degText = [step](double v, bool lat) {
        const QChar hemi = lat ? (v >= 0 ? QLatin1Char('N') : QLatin1Char('S'))
                               : (v >= 0 ? QLatin1Char('E') : QLatin1Char('W'));
        const double a = std::abs(v);
        int d = int(a);
        int m = int(std::lround((a - d) * 60));
        if (m == 60) {
            ++d;
            m = 0;
        }
        return step < 1 ? QStringLiteral("%1\u00B0%2' %3")
                              .arg(d)
                              .arg(m, 2, 10, QLatin1Char('0'))
                              .arg(hemi)
                        : QStringLiteral("%1\u00B0 %2").arg(d).arg(hemi);
    };
    // A label that would lie under a note is left out: the note is the one to read.
    const QList<QRectF> overlays = OverlayBoxes();
    const QFontMetricsF metrics(f);
    // The box is measured up from the baseline by the ascent. A label that meets any overlay is
    // dropped, and a kept label is recorded for the target names.
    const auto label = [&](const QPointF& baseline, const QString& text) {
        const QRectF box(baseline.x(), baseline.y() - metrics.ascent(),
                         metrics.horizontalAdvance(text), metrics.height());
        for (const QRectF& o : overlays)
            if (o.intersects(box)) return;
        m_gridLabels.append(box);
        p.save();
        p.setPen(kText);
        p.drawText(baseline, text);
        p.restore();
    };
    // Lines start at the first multiple of the step at or past the west (or south) edge; meridian
    // labels run along the top, parallel labels down the left.
    for (double lon = std::ceil(west / step) * step; lon <= east; lon += step) {
        // x depends only on longitude, so latitude 0 here is arbitrary; the same holds for
        // longitude 0 in the parallel loop.
        const double x = ToScreen(0, lon).x();
        p.drawLine(QPointF(x, 0), QPointF(x, height()));
        label(QPointF(x + 3, 12), degText(lon, false));
    }
    for (double lat = std::ceil(south / step) * step; lat <= north; lat += step) {
        const double y = ToScreen(lat, 0).y();
        p.drawLine(QPointF(0, y), QPointF(width(), y));
        label(QPointF(4, y - 3), degText(lat, true));
    }
    p.restore();
}

TMapView::TScaleBar TMapView::scaleBar() const {
    // Nautical miles per pixel at the centre latitude.
    const double nmPerPixel = 1.0 / PixelsPerNm(WebMercator::LatitudeOf(m_centre.y()));
    static constexpr std::array<double, 14> lengths = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1,
                                                       2,    5,    10,   20,  50,  100, 200};
    double nm = lengths.front();
    // The lengths ascend, so the loop ends on the longest bar of at most 140 px; if none fits,
    // 0.01 nm stays whatever its width. Example: at 50 px/nm, 2 nm is 100 px and 5 nm is 250 px,
    // so 2 nm is chosen.
    for (double l : lengths)
        if (l / nmPerPixel <= 140) nm = l;
    const double px = nm / nmPerPixel;
    const QPointF origin(width() - px - 16, height() - 18);
    // The bar ends 16 px from the right edge with its baseline 18 px up. The box adds 6 px at each
    // side and room above for the text, and OverlayBoxes reuses this same box.
    return {nm, px, QRectF(origin.x() - 6, origin.y() - 18, px + 12, 26)};
}

void TMapView::paintScale(QPainter& p) {
    const TScaleBar bar = scaleBar();
    // Undoes the box offsets of scaleBar to get back the bar's origin.
    const QPointF origin(bar.Box.left() + 6, bar.Box.top() + 18);
    const double px = bar.Px;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(bar.Box, QColor(255, 255, 255, 200));
    p.setPen(QPen(kText, 2));
    p.drawLine(origin, origin + QPointF(px, 0));
    p.drawLine(origin, origin + QPointF(0, -5));
    p.drawLine(origin + QPointF(px, 0), origin + QPointF(px, -5));
    QFont f = font();
    f.setPointSizeF(8.5);
    p.setFont(f);
    p.drawText(QRectF(origin.x(), origin.y() - 18, px, 14), Qt::AlignCenter,
               tr("%1 nm").arg(QLocale().toString(bar.Nm)));
    p.restore();
}

void TMapView::paintMarkers(QPainter& p) {
    if (!m_page) return;
    // Markers up to 30 px beyond the edges are kept, so symbols cut by an edge are still drawn.
    const QRectF view = QRectF(rect()).adjusted(-30, -30, 30, 30);
    const QSet<std::int32_t>& alarms = m_page->AlarmTargets();
    struct TShown {
        QPointF at;
        const TMapMarker* marker;
        std::int32_t mmsi;
    };
    std::vector<TShown> shown;
    shown.reserve(std::size_t(m_page->Markers().size()));
    for (auto it = m_page->Markers().cbegin(); it != m_page->Markers().cend(); ++it) {
        const TMapMarker& m = it.value();
        if (!m.Visible || m.Item.Lat == AIS_NA_LAT || m.Item.Lon == AIS_NA_LON) continue;
        const QPointF at = ToScreen(m.Item.Lat / 600000.0, m.Item.Lon / 600000.0);
        if (view.contains(at)) shown.push_back({at, &m, it.key()});
    }
    // The symbols are one vector shape each, rasterised once per heading step: a picture per
    // marker keeps a repaint of thousands of targets within a frame. Crowds get compact ones;
    // a moving target shows where it will be in a few minutes (its predictor) instead of a stub.
    const bool compact = shown.size() > kCompactFrom;
    const qreal dpr = p.device()->devicePixelRatioF();
    const auto symbolOf = [&](const TMapMarker& m, bool alarm, bool selected) {
        TTargetSymbol s{m.Kind, m.Heading};
        // COG and SOG are read in tenths. Negative values, or values at or above the not-available
        // marks, become -1.
        s.CogDeg = m.Item.COG >= 0 && m.Item.COG < AIS_NA_COG ? m.Item.COG / 10 : -1;
        s.SogKnots = m.SOG >= 0 && m.SOG < AIS_NA_SOG ? m.SOG / 10.0 : -1;
        s.Alarm = alarm;
        s.Selected = selected;
        return s;
    };
    for (const TShown& s : shown) {
        const bool alarm = alarms.contains(s.mmsi);
        const TTargetSymbol symbol = symbolOf(*s.marker, alarm, s.mmsi == m_selected);
        // In compact mode the per-nm scale is not computed and 0 is passed instead.
        const double pxPerNm = compact ? 0 : PixelsPerNm(s.marker->Item.Lat / 600000.0);
        const bool predictor =
            s.marker->Kind == TMarkerKind::Moving && HasPredictor(symbol, pxPerNm);
        // The predictor is painted before the sprite, so the symbol lies on top of it; the
        // sprite's last argument depends on whether a predictor was drawn.
        if (predictor) PaintPredictor(p, s.at, symbol, pxPerNm);
        const QPixmap& sprite = TargetSymbolSprite(s.marker->Kind, s.marker->Heading, alarm,
                                                   s.mmsi == m_selected, compact, dpr, !predictor);
        const QSizeF size = sprite.deviceIndependentSize();
        p.drawPixmap(QPointF(s.at.x() - size.width() / 2, s.at.y() - size.height() / 2), sprite);
    }
    // IsBuddy is a std::function and may be empty; calling an empty one would throw, so it is
    // tested first.
    if (IsBuddy) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(0x7B, 0x3F, 0xB5), 2.5));
        p.setBrush(Qt::NoBrush);
        for (const TShown& s : shown)
            if (IsBuddy(s.mmsi)) p.drawEllipse(s.at, 15.0, 15.0);
        p.restore();
    }
    const auto& own = m_page->OwnMarker();
    const QPointF ownAt =
        own ? ToScreen(own->Item.Lat / 600000.0, own->Item.Lon / 600000.0) : QPointF();
    // The own ship is painted after all targets, through PaintTargetSymbol with its own scale, so
    // it lies above them.
    if (own)
        PaintTargetSymbol(p, ownAt, symbolOf(*own, false, false),
                          PixelsPerNm(own->Item.Lat / 600000.0));

    // Names appear only from zoom 9 and never in compact mode.
    if (m_zoom < kLabelZoom || compact) return;
    QFont f = font();
    f.setPointSizeF(8.5);
    p.setFont(f);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QFontMetricsF metrics(f);
    // Every symbol takes room; names go where they cover none, alarmed and closest first.
    const QPointF from = own ? ownAt : QPointF(width() / 2.0, height() / 2.0);
    QList<TLabelCandidate> candidates;
    QStringList texts;
    candidates.reserve(qsizetype(shown.size()) + 1);
    // Candidates and texts are appended in step, so the k-th placed box belongs to texts[k]. A
    // blank name gets an empty size.
    const auto add = [&](const QPointF& at, TMarkerKind kind, const QString& name, bool alarm,
                         double distance) {
        const QString text = name.trimmed();
        candidates.append({at, double(TargetSymbolRadius(kind)),
                           text.isEmpty()
                               ? QSizeF()
                               : QSizeF(metrics.horizontalAdvance(text) + 6, metrics.height() + 2),
                           alarm, distance});
        texts.append(text);
    };
    // The own ship counts as alarmed with distance -1, so it ranks ahead of every target.
    if (own) add(ownAt, TMarkerKind::Own, own->Item.Titel, true, -1);
    for (const TShown& s : shown)
        add(s.at, s.marker->Kind,
            IsBuddy && IsBuddy(s.mmsi) ? QStringLiteral("★ ") + s.marker->Item.Titel.trimmed()
                                       : s.marker->Item.Titel,
            alarms.contains(s.mmsi),
            std::hypot(s.at.x() - from.x(), s.at.y() - from.y()));
    const QList<QRectF> boxes =
        PlaceLabels(candidates, QRectF(rect()), OverlayBoxes() + m_gridLabels, kMaxLabels);
    p.setPen(kText);
    for (qsizetype k = 0; k < boxes.size(); ++k) {
        if (boxes[k].isEmpty()) continue;
        p.fillRect(boxes[k], QColor(255, 255, 255, 190));
        p.drawText(boxes[k], Qt::AlignCenter, texts[k]);
    }
}

// The not-for-navigation note always sits at the bottom left. Non-empty coastline texts stack from
// y = 6 in 24 px steps, and the CPA note follows them. Example: with one coastline text the CPA
// note is at y = 30. Widths are capped at the widget width less 12.
QList<TMapView::TNote> TMapView::notes() const {
    QFont f = font();
    f.setPointSizeF(8.5);
    const QFontMetricsF metrics(f);
    QList<TNote> out;
    const QString nav = tr("Not for navigation");

    out.append({QRectF(6, height() - 22, metrics.horizontalAdvance(nav) + 12, 18), nav,
                QColor(255, 255, 255, 200), kText});
    QStringList top;
    if (m_coast) {
        top << m_coast->MissingText();
        top << m_coast->CoarseText(m_zoom);
    }
    const QString cpa = m_page ? m_page->CpaNote() : QString();
    double y = 6;
    for (const QString& text : std::as_const(top)) {
        if (text.isEmpty()) continue;
        out.append(
            {QRectF(6, y, std::min<double>(width() - 12, metrics.horizontalAdvance(text) + 16), 20),
             text, QColor(255, 248, 225, 235), QColor(0x7A, 0x55, 0x00)});
        y += 24;
    }
    if (!cpa.isEmpty())
        out.append(
            {QRectF(6, y, std::min<double>(width() - 12, metrics.horizontalAdvance(cpa) + 16), 20),
             cpa, QColor(0xFD, 0xEC, 0xEA, 240), QColor(0xB7, 0x1C, 0x1C)});
    return out;
}

// The notes and the scale bar are recomputed on every call, so the boxes match what the present
// size paints.
QList<QRectF> TMapView::OverlayBoxes() const {
    QList<QRectF> boxes;
    for (const TNote& n : notes())
        boxes.append(n.Box);
    boxes.append(scaleBar().Box);
    if (!m_covered.isEmpty()) boxes.append(m_covered);
    return boxes;
}

void TMapView::paintNotes(QPainter& p) {
    // The same 8.5 pt font that notes() measured with, so the text fits its box.
    QFont f = font();
    f.setPointSizeF(8.5);
    p.setFont(f);
    for (const TNote& n : notes()) {
        p.fillRect(n.Box, n.Back);
        p.setPen(n.Ink);
        p.drawText(n.Box, Qt::AlignCenter, n.Text);
    }
}

// --- input -------------------------------------------------------------------------------------

void TMapView::mousePressEvent(QMouseEvent* event) {
    // Other buttons go to the base class, so the right button still reaches the context menu.
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    m_pressed = true;
    m_dragging = false;
    m_pressPos = event->position();
    // The drag is measured from the press position and centre, not from the previous move.
    m_pressCentre = m_centre;
}

void TMapView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressed) return;
    const QPointF d = event->position() - m_pressPos;
    // Moves within 4 px of the press are ignored until a drag starts; after that every move pans,
    // even back inside that distance.
    if (!m_dragging && std::hypot(d.x(), d.y()) < kClickSlop) return;
    m_dragging = true;
    setCursor(Qt::ClosedHandCursor);
    // The pointer offset divided by world pixels is the offset in world units. Subtracting it
    // makes the chart follow the pointer.
    m_centre = m_pressCentre - d / worldPixels();
    clampCentre();
    update();
}

void TMapView::mouseReleaseEvent(QMouseEvent* event) {
    // A drag emits cameraChanged once, here on release, rather than on every move.
    if (!m_pressed || event->button() != Qt::LeftButton) return;
    m_pressed = false;
    unsetCursor();
    if (m_dragging) {
        m_dragging = false;
        emit cameraChanged();
        return;
    }
    // A press and release without a drag emit the marker under the pointer, or -1 over open water.
    emit markerClicked(MarkerAt(event->position()));
}

void TMapView::contextMenuEvent(QContextMenuEvent* event) {
    const std::int32_t mmsi = MarkerAt(event->pos());
    // Over open water nothing is emitted.
    if (mmsi >= 0) emit markerContextMenu(mmsi, event->globalPos());
}

void TMapView::wheelEvent(QWheelEvent* event) {
    // The wheel reports 120 units per notch, and each notch zooms half a level about the pointer;
    // smaller deltas give fractions. The event is accepted even when the delta is zero.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0) ZoomBy(steps * 0.5, event->position());
    event->accept();
}

void TMapView::keyPressEvent(QKeyEvent* event) {
    // 80 screen pixels converted to world units, so a key press pans the same screen distance at
    // any zoom.
    const double pan = 80.0 / worldPixels();
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        // Zoom keys return at once, because ZoomBy already clamps, repaints and emits.
        ZoomBy(1);
        return;
    case Qt::Key_Minus:
        ZoomBy(-1);
        return;
    case Qt::Key_Left:
        m_centre.rx() -= pan;
        break;
    case Qt::Key_Right:
        m_centre.rx() += pan;
        break;
    case Qt::Key_Up:
        m_centre.ry() -= pan;
        break;
    case Qt::Key_Down:
        m_centre.ry() += pan;
        break;
    default:
        // Any other key goes to the base class and leaves the camera untouched.
        return QWidget::keyPressEvent(event);
    }
    clampCentre();
    update();
    emit cameraChanged();
}
