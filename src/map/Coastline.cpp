/*
 * Picks the GSHHG coastline resolution that suits a zoom level, opens each resolution's file only
 * when it is first needed, and keeps the shaped bins in a QCache whose cost is their point count.
 * The constructor records which files exist (only in builds with netCDF), and File() clears that
 * flag when a file fails to open, so later calls skip it. BinsIn turns a world box into bin
 * numbers, Bin loads or recalls one bin, and LevelAt tests a point against the shaped bin that
 * holds it.
 */
#include "map/Coastline.h"

#include "map/WebMercator.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <cmath>

Q_LOGGING_CATEGORY(lcCoastline, "kora.map.coastline")

namespace {

// One row per resolution. Rows are looked up by int(Res), so the table must stay in the enum's
// order. A resolution is wanted from its FromZoom on, until the next row's FromZoom.
struct TResolutionFile {
    TCoastRes Res;
    const char* Letter;
    const char* Package;
    const char* Name;
    double FromZoom; ///< the zoom level from which this resolution is the one wanted
};

// Crude for the world, low for an ocean, intermediate for a sea, high for a coast, full for a
// harbour approach.
constexpr TResolutionFile Resolutions[] = {
    {TCoastRes::Crude, "c", "gmt-gshhg-low", QT_TRANSLATE_NOOP("TCoastline", "crude"), 0.0},
    {TCoastRes::Low, "l", "gmt-gshhg-low", QT_TRANSLATE_NOOP("TCoastline", "low"), 3.0},
    {TCoastRes::Intermediate, "i", "gmt-gshhg-low", QT_TRANSLATE_NOOP("TCoastline", "intermediate"),
     5.0},
    {TCoastRes::High, "h", "gmt-gshhg-high", QT_TRANSLATE_NOOP("TCoastline", "high"), 7.5},
    {TCoastRes::Full, "f", "gmt-gshhg-full", QT_TRANSLATE_NOOP("TCoastline", "full"), 9.5},
};

/// Points kept in the cache: about 40 MB of painter paths.
constexpr int kCachePoints = 1'500'000;

// Example: High has the letter "h", which gives dir + "/binned_GSHHS_h.nc".
QString FilePath(const QString& dir, TCoastRes res) {
    return dir +
           QStringLiteral("/binned_GSHHS_%1.nc").arg(QLatin1String(Resolutions[int(res)].Letter));
}

} // namespace

// An empty dir falls back to DefaultDir(). Without KORA_HAVE_NETCDF every FInstalled flag stays
// false, so Available() is false and File() returns null.
TCoastline::TCoastline(QString dir) : FDir(dir.isEmpty() ? DefaultDir() : std::move(dir)) {
    // Each bin costs its point count, so this limit counts points, not bins; QCache evicts the
    // least recently used bins when the total goes over it.
    FCache.setMaxCost(kCachePoints);
#ifdef KORA_HAVE_NETCDF
    for (const TResolutionFile& r : Resolutions)
        FInstalled[std::size_t(r.Res)] = QFileInfo::exists(FilePath(FDir, r.Res));
#endif
}

TCoastline::~TCoastline() = default;

QString TCoastline::DefaultDir() {
    const QString env = qEnvironmentVariable("KORA_GSHHG_DIR");
    return env.isEmpty() ? QStringLiteral("/usr/share/gmt-gshhg") : env;
}

// True when at least one resolution is still marked installed; this can turn false once File() has
// failed on every file.
bool TCoastline::Available() const {
    for (bool b : FInstalled)
        if (b) return true;
    return false;
}

bool TCoastline::Has(TCoastRes res) const {
    return FInstalled[std::size_t(res)];
}

QString TCoastline::MissingText() const {
#ifndef KORA_HAVE_NETCDF
    return QCoreApplication::translate(
        "TCoastline", "No land shown: this build reads no coastline data (libnetcdf).");
#else
    if (Available()) return {};
    return QCoreApplication::translate(
        "TCoastline", "No land shown: install the package gmt-gshhg-low for the coastline.");
#endif
}

// wanted ends as the last row whose FromZoom is at most zoom, so zoom 8 wants High.
QString TCoastline::CoarseText(double zoom) const {
    if (!Available()) return {};
    const TResolutionFile* wanted = &Resolutions[0];
    for (const TResolutionFile& r : Resolutions)
        if (zoom >= r.FromZoom) wanted = &r;
    // Nothing is shown when the wanted file is there, or when ResolutionFor found an even finer
    // one. Example: at zoom 8 with only gmt-gshhg-low installed, ResolutionFor gives Intermediate,
    // which is below High, so the text names gmt-gshhg-high and "high".
    if (Has(wanted->Res) || ResolutionFor(zoom) > wanted->Res) return {};
    // QT_TRANSLATE_NOOP only marked Name for translation, so it is translated here at run time.
    return QCoreApplication::translate(
               "TCoastline", "Coarse coast at this scale: the package %1 gives the %2 coastline.")
        .arg(QLatin1String(wanted->Package),
             QCoreApplication::translate("TCoastline", wanted->Name));
}

QString TCoastline::ResolutionName(TCoastRes res) {
    return QLatin1String(Resolutions[int(res)].Name);
}

// Example at zoom 6: Intermediate (2) is wanted. The search looks at 2, 1, 0, then at 3 and 4.
// When nothing is installed, it returns 2 anyway. A zoom below 0 matches no row and leaves Crude.
TCoastRes TCoastline::ResolutionFor(double zoom) const {
    int wanted = 0;
    for (const TResolutionFile& r : Resolutions)
        if (zoom >= r.FromZoom) wanted = int(r.Res);
    for (int k = wanted; k >= 0; --k)
        if (FInstalled[std::size_t(k)]) return TCoastRes(k);
    for (int k = wanted + 1; k < int(FInstalled.size()); ++k)
        if (FInstalled[std::size_t(k)]) return TCoastRes(k);
    return TCoastRes(wanted);
}

// Opens the file on first use. If opening fails, the warning is logged once and the flag is
// cleared, so the file is not retried and ResolutionFor and Available stop counting it.
TGshhgFile* TCoastline::File(TCoastRes res) {
    const std::size_t k = std::size_t(res);
    if (!FInstalled[k]) return nullptr;
#ifdef KORA_HAVE_NETCDF
    if (!FFiles[k]) {
        auto file = std::make_unique<TGshhgFile>();
        QString error;
        if (!file->Open(FilePath(FDir, res), &error)) {
            qCWarning(lcCoastline) << error;
            FInstalled[k] = false;
            return nullptr;
        }
        FFiles[k] = std::move(file);
    }
    return FFiles[k].get();
#else
    return nullptr;
#endif
}

QList<int> TCoastline::BinsIn(TCoastRes res, const QRectF& world) const {
    QList<int> bins;
    const TGshhgFile* file = FFiles[std::size_t(res)].get();
    // File() may open the file and clear a flag, so the const method goes through a non-const
    // this.
    if (!file) file = const_cast<TCoastline*>(this)->File(res);
    if (!file) return bins;
    // Only the part of the box inside the unit square counts; a box wholly outside it gives no
    // bins.
    const QRectF box = world.intersected(QRectF(0, 0, 1, 1));
    if (box.isEmpty()) return bins;
    const double north = WebMercator::LatitudeOf(box.top());
    const double south = WebMercator::LatitudeOf(box.bottom());
    const double west = WebMercator::LongitudeOf(box.left());
    const double east = WebMercator::LongitudeOf(box.right());
    const double size = file->BinSizeDegrees();
    // Row 0 starts at 90 N. Web Mercator stops near 85.05 N, so with 1-degree bins the first row
    // reached is 4. The clamps keep rows inside the file.
    const int rowFrom = std::max(0, int((90.0 - north) / size));
    const int rowTo = std::min(file->Rows() - 1, int((90.0 - south) / size));
    // Adding 360 makes the column of 180 W positive. Example with 1-degree bins: x 0 gives lon
    // -180 and column 180, the same column BinAt gives after wrapping longitude into 0..360.
    const int colFrom = int(std::floor((west + 360.0) / size));
    const int colTo = int(std::floor((east + 360.0) / size));
    const int nx = file->BinsPerRow();
    // col % nx wraps columns past 360 degrees. The col - colFrom < nx limit lists each column
    // once: x 0..1 spans columns 180..540 and keeps 360 of them.
    for (int row = rowFrom; row <= rowTo; ++row)
        for (int col = colFrom; col <= colTo && col - colFrom < nx; ++col)
            bins.append(row * nx + col % nx);
    return bins;
}

const TGshhgBin* TCoastline::Bin(TCoastRes res, int bin) {
    // res goes in the high 32 bits and bin in the low ones. The quint32 cast stops a negative bin
    // from sign-extending into the res bits.
    const qint64 key = qint64(res) << 32 | quint32(bin);
    if (const TGshhgBin* cached = FCache.object(key)) return cached;
    TGshhgFile* file = File(res);
    if (!file) return nullptr;
    std::unique_ptr<TGshhgBin> shaped = file->LoadBin(bin);
    if (!shaped) return nullptr;
    // A bin without points still costs 1, so empty bins also count toward the cache limit.
    const int cost = std::max(1, shaped->Points);
    TGshhgBin* raw = shaped.release();
    FCache.insert(key, raw, cost);
    // The lookup runs again after insert because QCache deletes an object whose cost exceeds the
    // maximum, and null is returned then. Any later insert may evict this bin, which is why the
    // pointer only lasts until the next Bin().
    return FCache.object(key);
}

// A point whose BinAt is -1 makes LoadBin return null, so it yields -1 like a missing file does.
int TCoastline::LevelAt(double latDeg, double lonDeg, TCoastRes res) {
    TGshhgFile* file = File(res);
    if (!file) return -1;
    const TGshhgBin* bin = Bin(res, file->BinAt(latDeg, lonDeg));
    if (!bin) return -1;
    // The AtLeast paths are in Web Mercator world units, so the point is converted the same way.
    // Latitudes beyond about 85 degrees are clamped.
    const QPointF p = WebMercator::FromLatLon(latDeg, lonDeg);
    int level = 0;
    // The level is the highest l whose at-least area holds the point. The nested areas make this
    // the innermost one: land 1, lake 2, and so on.
    for (int l = 1; l <= 4; ++l)
        if (bin->AtLeast[std::size_t(l - 1)].contains(p)) level = l;
    return level;
}
