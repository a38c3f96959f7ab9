#pragma once

#include <QPixmap>

/// The "activity" symbol of the ship list and the map windows, which the pages turn to and fro
/// while data comes in. It is drawn from its SVG once per screen scale and angle and kept, so a
/// turn costs no drawing.
class TActivityIcon {
public:
    /// The symbol turned by `angle` degrees for a screen of pixel ratio `dpr`.
    const QPixmap& pixmap(int angle, qreal dpr);

private:
    qreal m_dpr = 0.0;
    QPixmap m_upright;
    QPixmap m_turned;
    int m_turnedAngle = 0;
};
