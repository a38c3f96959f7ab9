/*
 * Draws the target markers with QPainter paths: a hull rotated to the heading, a crossed circle
 * for AIS-SART, rings for alarm and selection, and a course-and-speed predictor line.
 * PaintTargetSymbol draws the predictor first and the hull over it, leaving off the fixed speed
 * stub when a line is drawn. TargetSymbolSprite rasterises the same hull drawing into a cached
 * pixmap per look for views with many markers.
 */
#include "views/TargetSymbols.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

const QColor kInk(0x1B, 0x2A, 0x38);
const QColor kMoving(0x1E, 0x6F, 0xB8);
const QColor kStill(0x6B, 0x7A, 0x88);
const QColor kAlarm(0xD3, 0x2F, 0x2F);
const QColor kSelected(0xF2, 0xA9, 0x00);

/// A hull pointing north, centred on the origin, `length` pixels from stern to bow.
QPainterPath Hull(double length, double beam, double bowShare) {
    // For the own ship (26, 11, 0.4): h 13, b 5.5, shoulder 2.6. The bow tip is at y −13, the
    // sides curve to full beam at y 0, and the stern is 0.8 of the beam wide at y 13 (y grows
    // downward).
    const double h = length / 2, b = beam / 2, shoulder = h - length * bowShare;
    QPainterPath p;
    p.moveTo(0, -h);
    p.quadTo(b, -shoulder - length * 0.1, b, -shoulder + length * 0.1);
    p.lineTo(b * 0.8, h);
    p.lineTo(-b * 0.8, h);
    p.lineTo(-b, -shoulder + length * 0.1);
    p.quadTo(-b, -shoulder - length * 0.1, 0, -h);
    p.closeSubpath();
    return p;
}

/// The symbol without the predictor; `stub` draws the fixed speed stub of a moving target.
void PaintHull(QPainter& p, const QPointF& at, TMarkerKind kind, int headingDeg, bool alarm,
               bool selected, bool stub) {
    // save and restore keep the translate and rotate from reaching the caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(at);
    const int r = TargetSymbolRadius(kind);
    if (alarm || selected) {
        p.setPen(QPen(alarm ? kAlarm : kSelected, 2.5));
        p.setBrush(Qt::NoBrush);
        // The ring is drawn before any rotation, 4 pixels outside the symbol radius; alarm colour
        // wins over selection.
        p.drawEllipse(QPointF(0, 0), r + 4, r + 4);
    }
    switch (kind) {
    case TMarkerKind::SartActive:
    case TMarkerKind::SartTest: {
        const QColor c = kind == TMarkerKind::SartActive ? kAlarm : QColor(0x2E, 0x7D, 0x32);
        p.setPen(QPen(c, 2.6));
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(QPointF(0, 0), r, r);
        // r/√2 puts the cross's ends on the circle: r 11 gives about 7.78.
        const double d = r * 0.7071;
        p.drawLine(QPointF(-d, -d), QPointF(d, d));
        p.drawLine(QPointF(d, -d), QPointF(-d, d));
        break;
    }
    case TMarkerKind::Own: {
        // The heading line below starts at the bow tip (half of the 26-pixel length) and reaches
        // 30 pixels out, which a full-size sprite's half size of 14 + 16 just covers.
        p.rotate(headingDeg);
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(kInk);
        p.drawPath(Hull(26, 11, 0.4));
        p.setPen(QPen(kInk, 1.5));
        p.drawLine(QPointF(0, -13), QPointF(0, -30)); // heading line
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(0, 1), 2.2, 2.2);
        break;
    }
    case TMarkerKind::Moving:
        p.rotate(headingDeg);
        p.setPen(QPen(Qt::white, 1.2));
        p.setBrush(alarm ? kAlarm : kMoving);
        p.drawPath(Hull(24, 10, 0.45));
        if (stub) {
            p.setPen(QPen(alarm ? kAlarm : kMoving, 1.4));
            p.drawLine(QPointF(0, -12), QPointF(0, -24)); // speed stub: it is under way
        }
        break;
    case TMarkerKind::Still:
        p.rotate(headingDeg);
        p.setPen(QPen(Qt::white, 1.2));
        p.setBrush(alarm ? kAlarm : kStill);
        p.drawPath(Hull(16, 9, 0.4));
        break;
    }
    p.restore();
}

} // namespace

// CogDeg and SogKnots default to −1, so a symbol without course or speed gets no line; SART kinds
// get none either.
bool HasPredictor(const TTargetSymbol& s, double pixelsPerNm) {
    return pixelsPerNm > 0 && s.CogDeg >= 0 && s.CogDeg < 360 && s.SogKnots > 0 &&
           s.Kind != TMarkerKind::SartActive && s.Kind != TMarkerKind::SartTest;
}

int TargetSymbolRadius(TMarkerKind kind) {
    switch (kind) {
    case TMarkerKind::Own:
        return 14;
    case TMarkerKind::Moving:
        return 13;
    case TMarkerKind::SartActive:
    case TMarkerKind::SartTest:
        return 11;
    case TMarkerKind::Still:
        break;
    }
    // Still, and any kind not listed, ends here with 9.
    return 9;
}

void PaintPredictor(QPainter& p, const QPointF& at, const TTargetSymbol& s, double pixelsPerNm) {
    if (!HasPredictor(s, pixelsPerNm)) return;
    // Distance covered in kPredictorMinutes, in pixels: 12 knots at 100 pixels per nautical mile
    // gives 12 × 6/60 × 100 = 120 pixels.
    const double length = s.SogKnots * kPredictorMinutes / 60.0 * pixelsPerNm;
    const double a = s.CogDeg * M_PI / 180.0;
    // Screen y grows downward, so course 0 points up and 90 points right.
    const QPointF end = at + QPointF(std::sin(a), -std::cos(a)) * length;
    const QColor c = s.Alarm ? kAlarm : s.Kind == TMarkerKind::Own ? kInk : kMoving;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(c, 1.6, s.Kind == TMarkerKind::Own ? Qt::DashLine : Qt::SolidLine));
    p.drawLine(at, end);
    p.setPen(QPen(c, 1.6));
    p.setBrush(Qt::white);
    p.drawEllipse(end, 2.2, 2.2);
    p.restore();
}

void PaintTargetSymbol(QPainter& p, const QPointF& at, const TTargetSymbol& s, double pixelsPerNm) {
    const bool predictor = HasPredictor(s, pixelsPerNm);
    // The predictor goes first so the hull covers its start; the stub is left off exactly when a
    // line is drawn.
    if (predictor) PaintPredictor(p, at, s, pixelsPerNm);
    PaintHull(p, at, s.Kind, s.HeadingDeg, s.Alarm, s.Selected, !predictor);
}

const QPixmap& TargetSymbolSprite(TMarkerKind kind, int headingDeg, bool alarm, bool selected,
                                  bool compact, qreal devicePixelRatio, bool stub) {
    static QHash<quint64, QPixmap> cache;
    // Wraps any whole-degree heading into 0..359: −30 gives 330, 370 gives 10.
    const int heading = ((headingDeg % 360) + 360) % 360;
    // Kind in bits 0–3, heading in 4–12 (359 needs 9 bits), alarm 13, selected 14, compact 15, the
    // ratio times 100 from 16, stub at 40; a ratio of 1.5 puts 150 at bit 16.
    const quint64 key = quint64(kind) | quint64(heading) << 4 | quint64(alarm) << 13 |
                        quint64(selected) << 14 | quint64(compact) << 15 |
                        quint64(std::lround(devicePixelRatio * 100)) << 16 | quint64(stub) << 40;
    if (const auto it = cache.constFind(key); it != cache.cend()) return *it;
    const double scale = compact ? 0.6 : 1.0;
    // Room for the symbol, its ring and (not compact) the heading line.
    const int half = int(std::ceil((TargetSymbolRadius(kind) + (compact ? 5 : 16)) * scale));
    QPixmap pm(QSize(2 * half, 2 * half) * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.translate(half, half);
        p.scale(scale, scale);
        // The clip is given in unscaled symbol units and set before PaintHull rotates, so it is a
        // fixed horizontal band, radius + 5 above and below the centre, across the whole width.
        if (compact) {
            // The hull alone: in a crowd the vectors only add noise.
            p.setClipRect(QRectF(-half / scale, -(TargetSymbolRadius(kind) + 5), 2 * half / scale,
                                 2 * (TargetSymbolRadius(kind) + 5)));
        }
        PaintHull(p, QPointF(0, 0), kind, heading, alarm, selected, stub);
    }
    return *cache.insert(key, pm);
}
