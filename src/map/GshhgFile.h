#pragma once

#include <QPainterPath>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

/// The land of one bin of a GSHHG coastline file, in Web Mercator world units.
struct TGshhgBin {
    /// Area at level L or above for L = 1..4 (land, lake, island in a lake, pond on it): paint
    /// them in this order, odd levels as land and even ones as water.
    std::array<QPainterPath, 4> AtLeast;
    /// The shore lines themselves, never the bin edges.
    QPainterPath Shore;
    int Points = 0; ///< coastline points in the bin (the cache's cost)
};

/// One binned GSHHG coastline file (netCDF-4) of one resolution. The index of bins and segments is
/// read at Open; the points of a bin are read when the bin is asked for.
class TGshhgFile {
public:
    TGshhgFile();
    ~TGshhgFile();
    TGshhgFile(const TGshhgFile&) = delete;
    TGshhgFile& operator=(const TGshhgFile&) = delete;

    /// False with an error text when the file is missing or not a binned coastline file.
    bool Open(const QString& path, QString* error = nullptr);
    bool IsOpen() const { return FNcId >= 0; }

    /// Edge of a bin in degrees.
    double BinSizeDegrees() const { return FBinMinutes / 60.0; }
    int BinsPerRow() const { return FNx; }
    int Rows() const { return FNy; }
    /// Bin of a point, or -1 outside the file.
    int BinAt(double latDeg, double lonDeg) const;
    /// South-west corner of a bin in degrees.
    double BinWest(int bin) const;
    double BinSouth(int bin) const;

    /// Reads and shapes one bin; null for a bin number out of range or a read error.
    std::unique_ptr<TGshhgBin> LoadBin(int bin) const;

private:
    int FNcId = -1;
    int FBinMinutes = 0;
    int FNx = 0, FNy = 0;
    int FPointsVar = -1, FPointsLatVar = -1;
    std::vector<std::int32_t> FBinFirstSegment;
    std::vector<std::int16_t> FBinCornerLevels;
    std::vector<std::int16_t> FBinSegments;
    std::vector<std::int32_t> FSegmentInfo;
    std::vector<std::int32_t> FSegmentFirstPoint;
};
