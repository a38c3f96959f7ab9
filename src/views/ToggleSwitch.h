#pragma once

#include <QAbstractButton>

/// The connect switch: a pill with a knob, on or off. It never toggles by itself: the window
/// sets it from the connection state, and clicks go to the cover over it.
class TToggleSwitch : public QWidget {
    Q_OBJECT
public:
    explicit TToggleSwitch(QWidget* parent = nullptr);

    bool isOn() const { return m_on; }
    void setOn(bool on);

    QSize sizeHint() const override { return {64, 32}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_on = false;
};

/// The transparent cover over the connect switch that takes its clicks and its keyboard focus,
/// so that a click always reaches the connection procedure, also while the switch is greyed
/// out during an attempt (a second click cancels it).
class TSwitchCover : public QAbstractButton {
    Q_OBJECT
public:
    explicit TSwitchCover(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
