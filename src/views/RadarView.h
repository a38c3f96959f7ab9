#pragma once

#include "ais/RadarGeometry.h"

#include <QImage>
#include <QThreadPool>
#include <QWidget>
#include <cstdint>
#include <memory>

class TRadarPage;

/// The round scope of the radar view: range rings with their distances, a bearing scale, the own
/// ship in the centre and the targets of the page around it, drawn with the map's symbols and a
/// predictor line each. Keys + and - and the wheel change the range; a click selects a target.
class TRadarView : public QWidget {
    Q_OBJECT
public:
    explicit TRadarView(TRadarPage& page, QWidget* parent = nullptr);

    /// The scope as it is laid out in a widget of this size.
    Radar::TScope Scope(QSizeF size) const;
    Radar::TScope Scope() const { return Scope(QSizeF(size())); }
    /// The target drawn under a widget position, -1 when none.
    std::int32_t TargetAt(const QPointF& pos) const;
    /// Draws the whole view into a painter of a device of this size; `layer`, when given, is a
    /// finished picture of the targets to use instead of drawing them.
    void Paint(QPainter& p, QSizeF size, const QImage* layer = nullptr) const;

    QSize sizeHint() const override { return {520, 520}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct TTargetsFrame;
    struct TLayer;
    void updateDescription();
    void pageChanged();
    bool crowded() const;
    /// Draws the targets picture of the page as it is now on the pool.
    void startLayer();
    std::shared_ptr<TTargetsFrame> PrepareFrame(const Radar::TScope& s, qreal dpr) const;
    static void RasterFrame(QPainter& p, const TTargetsFrame& frame);
    /// Rings, bearing scale and corner texts: the scope without targets.
    void paintBackground(QPainter& p, QSizeF size, const Radar::TScope& s) const;

    struct TBackgroundKey {
        QSize Size;
        qreal Dpr = 0;
        int Range = -1;
        int UpTenths = 0;
        bool Own = false;
        bool operator==(const TBackgroundKey&) const = default;
    };
    TBackgroundKey geometryKey(QSizeF size, qreal dpr) const;
    TRadarPage& m_page;
    int m_wheelRest = 0; ///< wheel angle not yet turned into a range step
    mutable QImage m_background;
    mutable TBackgroundKey m_backgroundKey;
    /// The symbol pictures as images, which the pool may read (pixmaps belong to this thread).
    mutable QHash<qint64, QImage> m_spriteImages;
    quint64 m_generation = 0; ///< counts page changes
    std::shared_ptr<TLayer> m_layer;
    bool m_layerRunning = false;
    bool m_layerAgain = false;
    /// Last, so that it is destroyed first: its destructor waits for a picture being drawn.
    QThreadPool m_pool;
};
