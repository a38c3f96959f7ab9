#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

/// One symbol on the chart that would like a name beside it.
struct TLabelCandidate {
    QPointF At;          ///< centre of the symbol (pixels)
    double Radius = 0;   ///< half the symbol's size
    QSizeF Size;         ///< the label box; empty: the symbol wants no label, it only takes room
    bool Alarm = false;  ///< inside the CPA alarm limits: labelled first
    double Distance = 0; ///< from the own ship (any unit): the closer, the earlier
};

/// Places the name labels of a chart: alarmed symbols first, then the closest, each label beside
/// its symbol (right, left, above or below, the first that fits) where it covers no symbol, no
/// label placed before, nothing of `keepClear` and stays inside `bounds`. A symbol whose label
/// fits nowhere goes without one, so a crowd gets fewer labels rather than a heap of them. At
/// most `maxLabels` are placed. Returns one box per candidate, empty for those without a label.
QList<QRectF> PlaceLabels(const QList<TLabelCandidate>& candidates, const QRectF& bounds,
                          const QList<QRectF>& keepClear = {}, int maxLabels = 150);
