/*
 * Paints the connect switch as a pill with a knob, and the focus ring of the transparent cover
 * that takes its clicks.
 */
#include "views/ToggleSwitch.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

TToggleSwitch::TToggleSwitch(QWidget* parent) : QWidget(parent) {
    // Clicks pass through this widget, so they reach the cover.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(64, 32);
}

void TToggleSwitch::setOn(bool on) {
    if (m_on == on) return;
    m_on = on;
    update();
}

void TToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = track.height() / 2;
    QColor fill = m_on ? QColor(0x1E, 0x8E, 0x3E) : QColor(0x9A, 0xA9, 0xB8);
    if (!isEnabled()) fill = fill.lighter(130);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(track, radius, radius);
    const qreal knob = track.height() - 6;
    // At the fixed 64×32 size the track is 62×30 from x 1 and the knob 24 across, at x 4 when off
    // and x 36 when on, 3 pixels inside the track.
    const qreal x = m_on ? track.right() - 3 - knob : track.left() + 3;
    p.setBrush(isEnabled() ? Qt::white : QColor(0xF2, 0xF4, 0xF6));
    p.drawEllipse(QRectF(x, track.top() + 3, knob, knob));
}

TSwitchCover::TSwitchCover(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void TSwitchCover::paintEvent(QPaintEvent*) {
    // Without focus it paints nothing, so the switch shows through.
    if (!hasFocus()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x0B, 0x5C, 0xAD), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 16, 16);
}
