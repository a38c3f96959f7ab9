/*
 * Reads one binned GSHHG netCDF file and shapes its bins into painter paths. Open reads the index
 * arrays for bins and segments and keeps the ids of the two point variables. LoadBin then reads a
 * bin's points with one ranged read per variable and decodes each segment's bit fields into level,
 * entry side, exit side and point count. For each level, it adds closed rings as they are and
 * joins open segments along the bin edge into areas, choosing the direction that matches the
 * corner levels. A bin with no open segments at a level is filled whole from its corner levels,
 * and last the shore lines are collected. All output is in Web Mercator world units.
 */
#include "map/GshhgFile.h"

#include "map/WebMercator.h"

#include <netcdf.h>

#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

// Sides of a bin as the segments name them; a closed ring has no side.
constexpr int kClosedRing = 4;

// Entry and Exit are bin sides 0 south, 1 east, 2 north, 3 west (as in EdgeParam), or kClosedRing
// for a ring that lies wholly inside the bin.
struct TSegment {
    int Level = 0;
    int Entry = kClosedRing;
    int Exit = kClosedRing;
    std::vector<QPointF> Points; ///< in the bin: x east, y north, both 0..1
};

/// Position along the bin's edge, counter-clockwise from the south-west corner: 0..1 south side,
/// 1..2 east, 2..3 north, 3..4 west.
double EdgeParam(int side, const QPointF& p) {
    // Clamping maps a point lying slightly off the edge onto that side. Example: side 2 (north) at
    // x 0.25 gives 3 - 0.25 = 2.75.
    const double x = std::clamp(p.x(), 0.0, 1.0), y = std::clamp(p.y(), 0.0, 1.0);
    switch (side) {
    case 0:
        return x;
    case 1:
        return 1.0 + y;
    case 2:
        return 3.0 - x;
    default:
        return 4.0 - y;
    }
}

// Corner(k) is the corner at edge parameter k: 0 south-west, 1 south-east, 2 north-east, 3
// north-west. The double modulo wraps any k, so Corner(4) is south-west and Corner(-1) is
// north-west.
QPointF Corner(int k) {
    static constexpr QPointF corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    return corners[((k % 4) + 4) % 4];
}

/// Joins the open segments of one level along the bin edge into closed areas: from a segment's
/// exit the edge is followed in one direction to the next entry, taking the corners passed.
/// Which direction keeps the higher level inside depends on how the segments run; the caller
/// checks the result against the corner levels.
QList<QPolygonF> JoinOpenSegments(const std::vector<const TSegment*>& open, bool counterClockwise) {
    // Each ring starts at an unused segment and chains segments until it comes back to that first
    // one.
    QList<QPolygonF> rings;
    const std::size_t n = open.size();
    std::vector<bool> used(n, false);
    const double sign = counterClockwise ? 1.0 : -1.0;
    for (std::size_t first = 0; first < n; ++first) {
        if (used[first]) continue;
        QPolygonF ring;
        std::size_t cur = first;
        // The guard caps a ring at n + 1 steps, so broken edge data cannot loop forever.
        for (std::size_t guard = 0; guard <= n; ++guard) {
            used[cur] = true;
            const TSegment& s = *open[cur];
            for (const QPointF& p : s.Points)
                ring.append(p);
            const double exitAt = EdgeParam(s.Exit, s.Points.back());
            std::size_t next = n;
            double best = 5.0;
            for (std::size_t j = 0; j < n; ++j) {
                // The first segment stays a candidate so that the ring can close on it.
                if (used[j] && j != first) continue;
                const double entryAt = EdgeParam(open[j]->Entry, open[j]->Points.front());
                // The distance is measured along the edge in the chosen direction, 0..4; adding 8
                // keeps the fmod argument positive. Example, clockwise: an exit at 1.3 and an
                // entry at 0.4 give -(0.4 - 1.3) + 8 = 8.9, which is 0.9.
                const double d = std::fmod(sign * (entryAt - exitAt) + 8.0, 4.0);
                if (d < best) {
                    best = d;
                    next = j;
                }
            }
            if (next == n) break;
            // These are the corners passed between the exit and the next entry. Example,
            // counter-clockwise: an exit at 1.3 with best 1.3 reaches 2.6, so Corner(2), the
            // north-east corner, is added. Clockwise from 1.3 with best 0.9 gives Corner(1).
            if (counterClockwise) {
                for (double c = std::floor(exitAt) + 1.0; c < exitAt + best; c += 1.0)
                    ring.append(Corner(int(c)));
            } else {
                for (double c = std::ceil(exitAt) - 1.0; c > exitAt - best; c -= 1.0)
                    ring.append(Corner(int(c)));
            }
            if (next == first) break;
            cur = next;
        }
        rings.append(ring);
    }
    return rings;
}

/// Whether the rings hold exactly the corners whose level is at least `level`.
bool CornersAgree(const QList<QPolygonF>& rings, const std::array<int, 4>& cornerLevels,
                  int level) {
    // Each probe sits just inside a corner, off the edges the rings run along. Odd-even counting
    // over all rings decides whether the probe is inside.
    static constexpr double inset = 1e-6;
    static constexpr QPointF probes[4] = {
        {inset, inset}, {1 - inset, inset}, {1 - inset, 1 - inset}, {inset, 1 - inset}};
    for (int k = 0; k < 4; ++k) {
        bool inside = false;
        for (const QPolygonF& r : rings)
            if (r.containsPoint(probes[k], Qt::OddEvenFill)) inside = !inside;
        if (inside != (cornerLevels[std::size_t(k)] >= level)) return false;
    }
    return true;
}

// Only 1-D variables are read. T must be 4 bytes (read as int) or 2 bytes (read as short). An
// empty variable succeeds with an empty vector.
template <class T> bool ReadAll(int nc, const char* name, std::vector<T>& out) {
    int var = -1;
    int ndims = 0;
    int dim = 0;
    std::size_t len = 0;
    if (nc_inq_varid(nc, name, &var) != NC_NOERR || nc_inq_varndims(nc, var, &ndims) != NC_NOERR ||
        ndims != 1 || nc_inq_vardimid(nc, var, &dim) != NC_NOERR ||
        nc_inq_dimlen(nc, dim, &len) != NC_NOERR)
        return false;
    out.resize(len);
    if (len == 0) return true;
    if constexpr (sizeof(T) == 4)
        return nc_get_var_int(nc, var, reinterpret_cast<int*>(out.data())) == NC_NOERR;
    else
        return nc_get_var_short(nc, var, reinterpret_cast<short*>(out.data())) == NC_NOERR;
}

bool ReadScalar(int nc, const char* name, int& out) {
    int var = -1;
    return nc_inq_varid(nc, name, &var) == NC_NOERR && nc_get_var_int(nc, var, &out) == NC_NOERR;
}

/// Antarctica comes twice (ice front 5, grounding line 6): the ice front is its land, the other
/// is left out. 0 means "leave out".
int PaintLevel(int level) {
    if (level == 5) return 1;
    if (level >= 1 && level <= 4) return level;
    return 0;
}

} // namespace

TGshhgFile::TGshhgFile() = default;

TGshhgFile::~TGshhgFile() {
    if (FNcId >= 0) nc_close(FNcId);
}

// Any file already open is closed first, and fail closes again, so after a false return IsOpen()
// is false and LoadBin refuses to work.
bool TGshhgFile::Open(const QString& path, QString* error) {
    const auto fail = [&](const QString& why) {
        if (error) *error = why;
        if (FNcId >= 0) nc_close(FNcId);
        FNcId = -1;
        return false;
    };
    if (FNcId >= 0) nc_close(FNcId);
    FNcId = -1;
    int nc = -1;
    const int rc = nc_open(path.toLocal8Bit().constData(), NC_NOWRITE, &nc);
    if (rc != NC_NOERR)
        return fail(QStringLiteral("%1: %2").arg(path, QString::fromUtf8(nc_strerror(rc))));
    FNcId = nc;
    // The bin size must divide 21600 minutes so that a row holds a whole number of bins. Example:
    // 60 minutes gives 360 by 180 bins.
    if (!ReadScalar(nc, "Bin_size_in_minutes", FBinMinutes) || FBinMinutes <= 0 ||
        360 * 60 % FBinMinutes != 0)
        return fail(QStringLiteral("%1: not a binned coastline file").arg(path));
    FNx = 360 * 60 / FBinMinutes;
    FNy = 180 * 60 / FBinMinutes;
    if (!ReadAll(nc, "Id_of_first_segment_in_a_bin", FBinFirstSegment) ||
        !ReadAll(nc, "Embedded_node_levels_in_a_bin", FBinCornerLevels) ||
        !ReadAll(nc, "N_segments_in_a_bin", FBinSegments) ||
        !ReadAll(nc, "Embedded_npts_levels_exit_entry_for_a_segment", FSegmentInfo) ||
        !ReadAll(nc, "Id_of_first_point_in_a_segment", FSegmentFirstPoint) ||
        nc_inq_varid(nc, "Relative_longitude_from_SW_corner_of_bin", &FPointsVar) != NC_NOERR ||
        nc_inq_varid(nc, "Relative_latitude_from_SW_corner_of_bin", &FPointsLatVar) != NC_NOERR)
        return fail(QStringLiteral("%1: the coastline index could not be read").arg(path));
    const std::size_t bins = std::size_t(FNx) * std::size_t(FNy);
    // The per-bin arrays must hold one entry per bin, and the two per-segment arrays must have the
    // same length; LoadBin indexes them without further checks.
    if (FBinFirstSegment.size() != bins || FBinCornerLevels.size() != bins ||
        FBinSegments.size() != bins || FSegmentInfo.size() != FSegmentFirstPoint.size())
        return fail(QStringLiteral("%1: the coastline index is inconsistent").arg(path));
    return true;
}

int TGshhgFile::BinAt(double latDeg, double lonDeg) const {
    // The negated test also rejects a NaN latitude. Example with 1-degree bins: lat 54.3, lon -3.2
    // wraps to 356.8, giving column 356 and row 35, which is bin 35 * 360 + 356 = 12956.
    if (FNcId < 0 || !(latDeg >= -90.0 && latDeg <= 90.0) || !std::isfinite(lonDeg)) return -1;
    double lon = std::fmod(lonDeg, 360.0);
    if (lon < 0) lon += 360.0;
    const double size = BinSizeDegrees();
    // The min calls keep lat -90 (row FNy) and longitudes that round to 360 inside the grid.
    const int col = std::min(FNx - 1, int(lon / size));
    const int row = std::min(FNy - 1, int((90.0 - latDeg) / size));
    return row * FNx + col;
}

double TGshhgFile::BinWest(int bin) const {
    return (bin % FNx) * BinSizeDegrees();
}

// Rows count southwards from 90 N. Bin 12956 (row 35) has its south edge at 90 - 36 = 54 degrees.
double TGshhgFile::BinSouth(int bin) const {
    return 90.0 - (bin / FNx + 1) * BinSizeDegrees();
}

std::unique_ptr<TGshhgBin> TGshhgFile::LoadBin(int bin) const {
    if (FNcId < 0 || bin < 0 || bin >= FNx * FNy) return nullptr;
    auto out = std::make_unique<TGshhgBin>();
    const double size = BinSizeDegrees();
    // Bins east of 180 E are drawn at their western longitudes, where the map has them.
    const double binWest = BinWest(bin);
    // Example: a bin at 356 E is drawn from -4, so its Web Mercator x stays inside 0..1.
    const double west = binWest >= 180.0 ? binWest - 360.0 : binWest;
    const double south = BinSouth(bin);
    const auto toWorld = [&](const QPointF& p) {
        return WebMercator::FromLatLon(south + p.y() * size, west + p.x() * size);
    };
    const auto toWorldPolygon = [&](const QPolygonF& ring) {
        QPolygonF w;
        w.reserve(ring.size());
        for (const QPointF& p : ring)
            w.append(toWorld(p));
        return w;
    };

    // The segments of the bin, with their points.
    const std::int64_t firstSeg = FBinFirstSegment[std::size_t(bin)];
    // Counts are read as unsigned 16-bit, so a stored short above 32767 is not taken as negative.
    const int segCount = std::uint16_t(FBinSegments[std::size_t(bin)]);
    std::vector<TSegment> segments;
    if (segCount > 0) {
        if (firstSeg < 0 || firstSeg + segCount > std::int64_t(FSegmentInfo.size())) return nullptr;
        // This finds the span of point ids over all of the bin's segments, so each coordinate
        // variable is read with one call.
        std::int64_t lo = INT64_MAX, hi = 0;
        for (int k = 0; k < segCount; ++k) {
            const std::size_t s = std::size_t(firstSeg + k);
            const std::int64_t start = FSegmentFirstPoint[s];
            const std::int64_t npts = std::uint32_t(FSegmentInfo[s]) >> 9;
            lo = std::min(lo, start);
            hi = std::max(hi, start + npts);
        }
        if (lo < 0 || hi <= lo) return nullptr;
        const std::size_t count = std::size_t(hi - lo);
        std::vector<short> lons(count), lats(count);
        const std::size_t start = std::size_t(lo);
        if (nc_get_vara_short(FNcId, FPointsVar, &start, &count, lons.data()) != NC_NOERR ||
            nc_get_vara_short(FNcId, FPointsLatVar, &start, &count, lats.data()) != NC_NOERR)
            return nullptr;
        segments.reserve(std::size_t(segCount));
        for (int k = 0; k < segCount; ++k) {
            const std::size_t s = std::size_t(firstSeg + k);
            // Bit fields of info: bits 0..2 exit side, 3..5 entry side, 6..8 level, 9 and up point
            // count.
            const std::uint32_t info = std::uint32_t(FSegmentInfo[s]);
            TSegment seg;
            seg.Level = PaintLevel(int((info >> 6) & 7));
            seg.Entry = int((info >> 3) & 7);
            seg.Exit = int(info & 7);
            const std::size_t npts = info >> 9;
            const std::size_t from = std::size_t(FSegmentFirstPoint[s] - lo);
            // Segments with no paint level or fewer than two points are skipped; they add nothing
            // to Points, the areas or Shore.
            if (seg.Level == 0 || npts < 2) continue;
            seg.Points.reserve(npts);
            for (std::size_t i = from; i < from + npts; ++i)
                seg.Points.emplace_back(std::uint16_t(lons[i]) / 65535.0,
                                        std::uint16_t(lats[i]) / 65535.0);
            out->Points += int(npts);
            segments.push_back(std::move(seg));
        }
    }

    // Corner levels in the order of Corner(): south-west, south-east, north-east, north-west.
    const std::uint32_t corners = std::uint16_t(FBinCornerLevels[std::size_t(bin)]);
    std::array<int, 4> cornerLevels{};
    int k = 0;
    for (int shift : {9, 6, 3, 0})
        cornerLevels[std::size_t(k++)] = PaintLevel(int((corners >> shift) & 7));
    const int cornerMax = *std::max_element(cornerLevels.begin(), cornerLevels.end());

    for (int level = 1; level <= 4; ++level) {
        QPainterPath& area = out->AtLeast[std::size_t(level - 1)];
        // Odd-even filling lets a closed ring inside a filled square cut a hole in it.
        area.setFillRule(Qt::OddEvenFill);
        std::vector<const TSegment*> open;
        for (const TSegment& s : segments) {
            if (s.Level != level) continue;
            if (s.Entry >= kClosedRing || s.Exit >= kClosedRing)
                area.addPolygon(
                    toWorldPolygon(QPolygonF(QList<QPointF>(s.Points.begin(), s.Points.end()))));
            else
                open.push_back(&s);
        }
        if (!open.empty()) {
            QList<QPolygonF> rings = JoinOpenSegments(open, true);
            // The counter-clockwise joining is tried first. The clockwise one replaces it only if
            // it matches the corners; if neither matches, the counter-clockwise rings are kept.
            if (!CornersAgree(rings, cornerLevels, level)) {
                QList<QPolygonF> other = JoinOpenSegments(open, false);
                if (CornersAgree(other, cornerLevels, level)) rings = std::move(other);
            }
            for (const QPolygonF& r : rings)
                area.addPolygon(toWorldPolygon(r));
        } else if (cornerMax >= level)
            area.addPolygon(
                toWorldPolygon(QPolygonF({Corner(0), Corner(1), Corner(2), Corner(3)})));
    }
    // Shore takes every kept segment. Closed rings get their first point repeated so they close,
    // while open segments stay open and no bin edge is stroked.
    for (const TSegment& s : segments) {
        QPolygonF w;
        w.reserve(qsizetype(s.Points.size()) + 1);
        for (const QPointF& p : s.Points)
            w.append(toWorld(p));
        if (s.Entry >= kClosedRing || s.Exit >= kClosedRing) w.append(w.front());
        out->Shore.addPolygon(w);
    }
    return out;
}
