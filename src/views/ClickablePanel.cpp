/*
 * A focusable frame that acts like a button. A left release inside it, or Space, Return or Enter
 * while it has the focus, emits clicked. Every mouse press first reports its button and modifiers.
 */
#include "views/ClickablePanel.h"

#include <QKeyEvent>
#include <QMouseEvent>

TClickablePanel::TClickablePanel(QWidget* parent) : QFrame(parent) {
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setProperty("panel", true);
}

void TClickablePanel::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->button(), event->modifiers());
    QFrame::mousePressEvent(event);
}

void TClickablePanel::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the panel, for example after dragging off it, emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QFrame::mouseReleaseEvent(event);
}

void TClickablePanel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit clicked();
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}
