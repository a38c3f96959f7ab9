#pragma once

#include <QTimer>
#include <QWidget>

/// A running indicator (the saving indicator, the discovery spinner): a turning arc while it
/// runs; it takes no room in the layout's look when hidden.
class TSpinner : public QWidget {
    Q_OBJECT
public:
    explicit TSpinner(QWidget* parent = nullptr);

    bool isRunning() const { return m_timer.isActive(); }
    /// Shows and runs, or stops and hides.
    void setRunning(bool on);
    void setColor(const QColor& color) { m_color = color; }

    QSize sizeHint() const override { return {20, 20}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer m_timer;
    int m_angle = 0;
    QColor m_color{0x3D, 0xA5, 0xFF};
};
