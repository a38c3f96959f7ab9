/*
 * Loads line icons and pictures from the resource SVGs and draws them with Qt's SVG renderer.
 * svgData reads the file and, given a valid colour, swaps the ink colour text for it. SvgIcon
 * wraps the bytes in an icon engine that re-renders them at every size asked for. SvgPixmap
 * rasterises once into a transparent pixmap, centred, with the picture's proportions kept.
 */
#include "views/SvgIcon.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

namespace {

const QByteArray kInk = "#1B2A38";

QByteArray svgData(const QString& name, const QColor& color) {
    QFile file(QStringLiteral(":/icons/%1.svg").arg(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray data = file.readAll();
    // A plain text replacement in the SVG source: each occurrence of kInk becomes the colour's
    // "#rrggbb" name, so only pictures written with exactly that ink text change colour.
    if (color.isValid()) data.replace(kInk, color.name().toLatin1());
    return data;
}

/// Renders the SVG at whatever size and scale the icon is asked for.
class SvgEngine : public QIconEngine {
public:
    explicit SvgEngine(QByteArray data) : m_data(std::move(data)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        QSvgRenderer renderer(m_data);
        // Disabled icons are the same drawing at 45 % opacity; the state argument plays no part.
        if (mode == QIcon::Disabled) painter->setOpacity(0.45);
        renderer.render(painter, rect);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter painter(&pm);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pm;
    }
    QIconEngine* clone() const override { return new SvgEngine(m_data); }

private:
    QByteArray m_data;
};

} // namespace

QIcon SvgIcon(const QString& name, const QColor& color) {
    const QByteArray data = svgData(name, color);
    // A missing or unreadable resource gives a null icon rather than an engine with no picture.
    if (data.isEmpty()) return {};
    return QIcon(new SvgEngine(data));
}

QPixmap SvgPixmap(const QString& name, const QSize& size, qreal devicePixelRatio) {
    QSvgRenderer renderer(svgData(name, {}));
    QPixmap pm(size * devicePixelRatio);
    pm.fill(Qt::transparent);
    if (!renderer.isValid()) return pm;
    QPainter painter(&pm);
    painter.setRenderHint(QPainter::Antialiasing);
    // Keep the picture's proportions inside the box.
    QSizeF drawn = renderer.defaultSize();
    drawn.scale(QSizeF(pm.size()), Qt::KeepAspectRatio);
    // A 24×16 picture in a 64×64 pixmap scales to 64×42.7 and is moved 10.7 pixels down, so it
    // sits centred.
    const QPointF offset((pm.width() - drawn.width()) / 2, (pm.height() - drawn.height()) / 2);
    renderer.render(&painter, QRectF(offset, drawn));
    painter.end();
    // The drawing above used device pixels, and the ratio is only set now: a 32×32 box at ratio 2
    // is painted 64×64, then reports 32×32 logical.
    pm.setDevicePixelRatio(devicePixelRatio);
    return pm;
}
