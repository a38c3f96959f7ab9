/*
 * Draws a round lamp widget. setColor and setGlow store the state and repaint only when the value
 * really changes. paintEvent draws an optional fading halo with a shaded core on top.
 */
#include "views/Lamp.h"

#include <QPainter>
#include <QRadialGradient>

TLamp::TLamp(QWidget* parent) : QWidget(parent) {
    setMinimumSize(18, 18);
    // Not opaque: the parent's background shows around the circle, because the widget paints only
    // the ellipses.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TLamp::setColor(const QColor& color) {
    // Setting the same colour again returns here without a repaint.
    if (m_color == color) return;
    m_color = color;
    update();
}

void TLamp::setGlow(bool on) {
    if (m_glow == on) return;
    m_glow = on;
    update();
}

void TLamp::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Example: a 22×22 lamp gives side 22 and r = 10. The 1 pixel kept back keeps the edge inside
    // the widget.
    const qreal side = qMin(width(), height());
    const QPointF centre(width() / 2.0, height() / 2.0);
    const qreal r = side / 2.0 - 1.0;

    if (m_glow) {
        QRadialGradient halo(centre, r);
        QColor inner = m_color;
        inner.setAlpha(150);
        QColor outer = m_color;
        outer.setAlpha(0);
        halo.setColorAt(0.55, inner);
        halo.setColorAt(1.0, outer);
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(centre, r, r);
    }
    // For r = 10 the core is 6.2. The highlight centre is shifted up-left by core/3 (about 2.07),
    // with a radius of about 8.68.
    const qreal core = r * 0.62;
    QRadialGradient body(centre - QPointF(core / 3, core / 3), core * 1.4);
    body.setColorAt(0.0, m_glow ? m_color.lighter(160) : QColor(70, 78, 88));
    body.setColorAt(1.0, m_glow ? m_color : QColor(8, 10, 12));
    p.setBrush(body);
    p.setPen(QPen(QColor(90, 108, 126), 1.2));
    p.drawEllipse(centre, core, core);
}
