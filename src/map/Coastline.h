#pragma once

#include "map/GshhgFile.h"

#include <QCache>
#include <QList>
#include <QRectF>
#include <QString>
#include <array>
#include <memory>

/// Resolutions of the coastline data, coarsest first.
enum class TCoastRes { Crude, Low, Intermediate, High, Full };

/// The offline base map: the GSHHG coastline files installed on this machine, the resolution that
/// suits a zoom level, and the shaped bins, read when first needed and kept in a cache. Main
/// thread only (the netCDF library is not thread-safe).
class TCoastline {
public:
    /// dir: where the files lie; empty takes KORA_GSHHG_DIR from the environment or the
    /// directory the Debian packages install into.
    explicit TCoastline(QString dir = {});
    ~TCoastline();

    static QString DefaultDir();
    bool Available() const;
    bool Has(TCoastRes res) const;
    /// What the map says instead of land when a package is missing; empty when the map has land.
    QString MissingText() const;
    /// What the map says when the scale asks for a finer coast than is installed: which package
    /// gives it. Empty when the finest wanted is there (or there is no coastline at all).
    QString CoarseText(double zoom) const;
    static QString ResolutionName(TCoastRes res);

    /// The resolution for a map zoom level (Web Mercator, 256-pixel tiles): the one the scale
    /// asks for, or the finest installed one below it, or the coarsest installed above it.
    TCoastRes ResolutionFor(double zoom) const;

    /// Bins of a resolution that touch a box in world units (the unit square).
    QList<int> BinsIn(TCoastRes res, const QRectF& world) const;
    /// One shaped bin; null when the bin cannot be read. The pointer stays valid until the next
    /// call of Bin().
    const TGshhgBin* Bin(TCoastRes res, int bin);

    /// Level at a point: 0 sea, 1 land, 2 lake, 3 island in a lake, 4 pond; -1 without data.
    int LevelAt(double latDeg, double lonDeg, TCoastRes res);

    /// Cache use in coastline points (for benchmarks).
    int CachedPoints() const { return int(FCache.totalCost()); }

private:
    TGshhgFile* File(TCoastRes res);

    QString FDir;
    std::array<bool, 5> FInstalled{};
    std::array<std::unique_ptr<TGshhgFile>, 5> FFiles;
    QCache<qint64, TGshhgBin> FCache;
};
