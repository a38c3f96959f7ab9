/*
 * Places labels greedily: candidates are sorted with alarmed ones first, then by distance. For
 * each candidate, four spots around its symbol are tried in turn, and the first is kept that lies
 * inside the bounds and meets no symbol, no earlier label and no keep-clear box.
 */
#include "map/LabelPlacement.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

/// A box meets a symbol when it comes within the symbol's radius of its centre.
bool Covers(const QRectF& box, const QPointF& at, double radius) {
    // dx and dy are the distances from the point to the box, 0 on an axis where the point lies
    // within the box. Example: a box spanning x 10..20 and a point at x 25 give dx 5.
    const double dx = std::max({box.left() - at.x(), 0.0, at.x() - box.right()});
    const double dy = std::max({box.top() - at.y(), 0.0, at.y() - box.bottom()});
    return dx * dx + dy * dy < radius * radius;
}

} // namespace

QList<QRectF> PlaceLabels(const QList<TLabelCandidate>& candidates, const QRectF& bounds,
                          const QList<QRectF>& keepClear, int maxLabels) {
    QList<QRectF> boxes(candidates.size());
    std::vector<qsizetype> order(std::size_t(candidates.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    // The stable sort keeps the input order among candidates that are equal in alarm and distance.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const TLabelCandidate &l = candidates[a], &r = candidates[b];
        if (l.Alarm != r.Alarm) return l.Alarm;
        return l.Distance < r.Distance;
    });
    QList<QRectF> placed;
    constexpr double gap = 3.0;
    for (const qsizetype k : order) {
        if (placed.size() >= maxLabels) break;
        const TLabelCandidate& c = candidates[k];
        // A candidate with an empty size gets no box, but its symbol still blocks other labels
        // through the Covers check below.
        if (c.Size.isEmpty()) continue;
        // gap keeps 3 pixels between the symbol's edge and its label.
        const double w = c.Size.width(), h = c.Size.height(), r = c.Radius + gap;
        const QRectF tries[] = {
            {c.At.x() + r, c.At.y() - h / 2, w, h},     // right
            {c.At.x() - r - w, c.At.y() - h / 2, w, h}, // left
            {c.At.x() - w / 2, c.At.y() - r - h, w, h}, // above
            {c.At.x() - w / 2, c.At.y() + r, w, h},     // below
        };
        for (const QRectF& box : tries) {
            if (!bounds.contains(box)) continue;
            bool free = true;
            // A label may cover no other symbol, even one that gets no label of its own. The
            // candidate's own symbol is skipped, since every spot is already offset past its
            // radius.
            for (qsizetype j = 0; free && j < candidates.size(); ++j)
                if (j != k && Covers(box, candidates[j].At, candidates[j].Radius)) free = false;
            for (const QRectF& other : placed)
                if (free && other.intersects(box)) free = false;
            for (const QRectF& clear : keepClear)
                if (free && clear.intersects(box)) free = false;
            if (!free) continue;
            boxes[k] = box;
            placed.append(box);
            break;
        }
    }
    return boxes;
}
