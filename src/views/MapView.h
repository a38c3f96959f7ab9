#pragma once

#include "app/pages/MapPage.h"

#include <QPointF>
#include <QWidget>
#include <functional>
#include <optional>

class TCoastline;

/// Our own chart widget: Web Mercator, a camera (centre and zoom), pan by dragging, zoom by the
/// wheel about the pointer, and layers painted in order: sea, land, grid and scale, targets, own
/// ship, labels. Land comes from the offline coastline; the markers from the map page.
class TMapView : public QWidget {
    Q_OBJECT
public:
    enum class TMapType { Normal, Grid };
    static constexpr double MinZoom = 1.0;
    static constexpr double MaxZoom = 18.0;

    explicit TMapView(QWidget* parent = nullptr);

    void SetPage(TMapPage* page);
    void SetCoastline(TCoastline* coastline);

    TMapPage::TCamera Camera() const;
    void SetCamera(const TMapPage::TCamera& camera);
    void CenterOn(double lat, double lon);
    double Zoom() const { return m_zoom; }
    /// Zoom in (steps > 0) or out about a point of the widget (the centre by default).
    void ZoomBy(double steps, std::optional<QPointF> about = std::nullopt);

    TMapType MapType() const { return m_type; }
    void SetMapType(TMapType type);

    /// Widget position of a latitude and longitude in degrees.
    QPointF ToScreen(double lat, double lon) const;
    /// The target marker under a widget position, or -1.
    std::int32_t MarkerAt(const QPointF& pos) const;
    /// The MMSI ringed as selected (-1 none).
    void SetSelected(std::int32_t mmsi);
    std::int32_t Selected() const { return m_selected; }
    /// Centres on a point (degrees) at the zoom that shows every one of `lonLat` (longitude,
    /// latitude in degrees) with a margin, no closer than a view about two and a half miles across.
    void FitAround(double lat, double lon, const QList<QPointF>& lonLat);
    /// Pixels per nautical mile at a latitude at the present zoom.
    double PixelsPerNm(double lat) const;
    /// The notes painted over the chart (not-for-navigation, missing or coarse coast, no own
    /// position, the scale bar): labels keep clear of them.
    QList<QRectF> OverlayBoxes() const;
    /// A box a window lays over the chart (its target information): labels keep clear of it.
    void SetCoveredBox(const QRectF& box);

    /// Whether a target is one of the user's buddies (a violet ring, a star in its label).
    std::function<bool(std::int32_t mmsi)> IsBuddy;

signals:
    /// A click on the chart: the target marker under it, -1 on open water.
    void markerClicked(std::int32_t mmsi);
    /// The context menu was asked for over a target's marker.
    void markerContextMenu(std::int32_t mmsi, const QPoint& globalPos);
    void cameraChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QPointF worldToScreen(const QPointF& world) const;
    QPointF screenToWorld(const QPointF& pos) const;
    double worldPixels() const;
    void paintLand(QPainter& p);
    void paintGrid(QPainter& p);
    void paintScale(QPainter& p);
    void paintMarkers(QPainter& p);
    void paintNotes(QPainter& p);
    struct TNote {
        QRectF Box;
        QString Text;
        QColor Back, Ink;
    };
    /// The notes and where they go: not-for-navigation at the bottom left, the coastline and
    /// CPA notes stacked at the top left.
    QList<TNote> notes() const;
    /// The scale bar: its length in nm, in pixels, and its box at the bottom right.
    struct TScaleBar {
        double Nm = 0, Px = 0;
        QRectF Box;
    };
    TScaleBar scaleBar() const;
    void clampCentre();

    TMapPage* m_page = nullptr;
    TCoastline* m_coast = nullptr;
    QPointF m_centre{0.5, 0.5}; ///< world units
    double m_zoom = 2.0;
    TMapType m_type = TMapType::Normal;
    std::int32_t m_selected = -1;
    QRectF m_covered;
    QList<QRectF> m_gridLabels; ///< where this paint wrote the grid's degree labels
    QPointF m_pressPos;
    QPointF m_pressCentre;
    bool m_dragging = false;
    bool m_pressed = false;
};
