#pragma once

#include "app/pages/MapPage.h"

#include <QPixmap>

class QPainter;
class QPointF;

// The target symbols shared by the chart and the radar screen: a pointed hull rotated to the
// heading, the AIS-SART cross, the own ship, the alarm and selection rings, and a course/speed
// predictor. Plain painter paths, so any view that has a screen point and a scale can draw them.

/// What one symbol shows.
struct TTargetSymbol {
    TMarkerKind Kind = TMarkerKind::Still;
    int HeadingDeg = 0;    ///< where the hull points (degrees, true)
    int CogDeg = -1;       ///< course over ground for the predictor (degrees), -1 not available
    double SogKnots = -1;  ///< speed over ground for the predictor (knots), -1 not available
    bool Alarm = false;    ///< inside the CPA alarm limits: red
    bool Selected = false; ///< ringed in the accent colour
};

/// Minutes of travel the predictor line shows.
constexpr double kPredictorMinutes = 6.0;

/// Paints one symbol centred on `at`. With a scale (`pixelsPerNm` > 0) and a known course and
/// speed the predictor line runs to where the target will be in kPredictorMinutes; without one,
/// a moving target keeps its short fixed speed stub.
void PaintTargetSymbol(QPainter& p, const QPointF& at, const TTargetSymbol& symbol,
                       double pixelsPerNm = 0);
/// The predictor alone: a line from `at` along the course, as long as the target travels in
/// kPredictorMinutes at its speed. Paints nothing without a course, speed or scale.
void PaintPredictor(QPainter& p, const QPointF& at, const TTargetSymbol& symbol,
                    double pixelsPerNm);
/// The hull, rings and fixed stub rasterised once per heading step and look, for views with many
/// markers: drawing a cached picture costs a fraction of drawing the paths. `compact` draws it at
/// 60 % without the speed stub (crowded views); `stub` false leaves the stub off where a
/// predictor line is drawn instead. Centre the picture on the position.
const QPixmap& TargetSymbolSprite(TMarkerKind kind, int headingDeg, bool alarm, bool selected,
                                  bool compact, qreal devicePixelRatio, bool stub = true);
/// Whether PaintTargetSymbol draws a predictor line for this symbol at this scale.
bool HasPredictor(const TTargetSymbol& symbol, double pixelsPerNm);
/// Half the size of a symbol in pixels, for hit tests and label placement.
int TargetSymbolRadius(TMarkerKind kind);
