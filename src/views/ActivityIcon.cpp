/*
 * Keeps the activity symbol's pixmaps between calls. The upright picture is drawn once for each
 * pixel ratio. One turned copy is kept for the last angle asked, so repeated calls with the same
 * angle and ratio draw nothing.
 */
#include "views/ActivityIcon.h"

#include "views/SvgIcon.h"

#include <QTransform>

const QPixmap& TActivityIcon::pixmap(int angle, qreal dpr) {
    // A new ratio draws the upright picture again and drops the turned copy, which was cut from
    // the old picture.
    if (m_upright.isNull() || dpr != m_dpr) {
        m_dpr = dpr;
        m_upright = SvgIcon(QStringLiteral("activity"), QColor(0xE8, 0xEE, 0xF4))
                        .pixmap(QSize(20, 20), dpr);
        m_turned = QPixmap();
    }
    if (angle == 0) return m_upright;
    if (m_turned.isNull() || angle != m_turnedAngle) {
        m_turnedAngle = angle;
        const QPixmap turned =
            m_upright.transformed(QTransform().rotate(angle), Qt::SmoothTransformation);
        // Turning grows the box, so the centre square of the upright size is cut out: 40 device
        // pixels turned 45° give about 57, cut from (8,8).
        m_turned = turned.copy(QRect((turned.width() - m_upright.width()) / 2,
                                     (turned.height() - m_upright.height()) / 2, m_upright.width(),
                                     m_upright.height()));
        m_turned.setDevicePixelRatio(dpr);
    }
    return m_turned;
}
