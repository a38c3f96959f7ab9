#pragma once

#include <QColor>
#include <QWidget>

/// One front-panel lamp: a round light in a colour, with a glow while it is lit. Black is off.
class TLamp : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(bool glow READ glow WRITE setGlow)
public:
    explicit TLamp(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    bool glow() const { return m_glow; }
    void setGlow(bool on);
    /// Off: black, no glow.
    void setOff() {
        setColor(Qt::black);
        setGlow(false);
    }

    QSize sizeHint() const override { return {22, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color = Qt::black;
    bool m_glow = false;
};
