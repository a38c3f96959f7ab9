#pragma once

#include <QFrame>

/// A panel of the status bar that leads to a page: a click or Space/Enter emits `clicked`; the
/// mouse press also reports its button and modifiers (the Alt + right-click gestures).
class TClickablePanel : public QFrame {
    Q_OBJECT
public:
    explicit TClickablePanel(QWidget* parent = nullptr);

signals:
    void clicked();
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
