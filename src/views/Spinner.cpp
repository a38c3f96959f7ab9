/*
 * Draws a turning arc over a faint ring. Every 40 ms the angle moves 24 degrees, so one turn takes
 * 15 ticks, or 600 ms.
 */
#include "views/Spinner.h"

#include <QPainter>

TSpinner::TSpinner(QWidget* parent) : QWidget(parent) {
    setMinimumSize(16, 16);
    m_timer.setInterval(40);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 24) % 360;
        update();
    });
    QSizePolicy policy = sizePolicy();
    // Keeps the widget's place in the layout while hidden, so showing it does not shift its
    // neighbours.
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    hide();
}

void TSpinner::setRunning(bool on) {
    if (on) {
        // Starting only when idle keeps a repeated call from restarting the interval.
        if (!m_timer.isActive()) m_timer.start();
        show();
    } else {
        m_timer.stop();
        hide();
    }
}

void TSpinner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // For a 20x20 widget the arc is drawn in a 16-pixel square, which leaves room for the pen.
    const int side = qMin(width(), height()) - 4;
    const QRectF box((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    QColor track = m_color;
    track.setAlpha(60);
    p.setPen(QPen(track, 2.5));
    p.drawEllipse(box);
    p.setPen(QPen(m_color, 2.5, Qt::SolidLine, Qt::RoundCap));
    // Angles are in sixteenths of a degree, and the negative start turns the 100-degree arc
    // clockwise.
    p.drawArc(box, -m_angle * 16, 100 * 16);
}
