#pragma once

// The rules of the Interfaces tab without any widget: the shape of the routing grid per device
// group, what the transponder's routing answers put into it, what Save and Default make of it,
// and the two target distance filters.

#include "app/DeviceGroup.h"
#include "codec/NmeaAnswers.h"

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

struct TKORA_Setting;

/// One cell of the routing grid.
enum class TRouteCell : std::uint8_t {
    Free,      ///< not routed; a click routes it
    Routed,    ///< "✔"; a click takes the route away
    Mandatory, ///< "✔*": always routed, not clickable
    Absent,    ///< "-": the route does not exist
};

/// The sources (rows) and outputs (columns) of the grid.
enum TRoutingRow { rowNMEA1, rowNMEA2, rowNMEA3, rowUSB, rowWiFi, rowAIS, rowGPS };
enum TRoutingCol { colNMEA1, colNMEA2, colNMEA3, colN2K, colUSB, colWiFi };
inline constexpr int kRoutingRows = 7;
inline constexpr int kRoutingCols = 6;

/// The text a cell shows.
QString RouteCellText(TRouteCell cell);

struct TRoutingGrid {
    std::array<std::array<TRouteCell, kRoutingCols>, kRoutingRows> cells{};
    TDeviceGroup group = dgKORAS_2G;
    bool lan = false;

    TRouteCell& at(int row, int col) { return cells[std::size_t(row)][std::size_t(col)]; }
    TRouteCell at(int row, int col) const { return cells[std::size_t(row)][std::size_t(col)]; }
    bool routed(int row, int col) const {
        const TRouteCell c = at(row, col);
        return c == TRouteCell::Routed || c == TRouteCell::Mandatory;
    }
    bool clickable(int row, int col) const {
        const TRouteCell c = at(row, col);
        return c == TRouteCell::Free || c == TRouteCell::Routed;
    }
    /// The third port is the LAN port on the second generation.
    bool thirdIsLan() const { return group == dgKORAS_2G; }
    bool operator==(const TRoutingGrid&) const = default;
};

/// Row and column names ("NMEA 3 Input" / "LAN", "NMEA 3" / "LAN").
QString RoutingRowName(const TRoutingGrid& grid, int row);
QString RoutingColumnName(const TRoutingGrid& grid, int col);

/// The grid before any transponder said what it is.
TRoutingGrid StartupRoutingGrid();
/// Shapes the grid for a device group: every cell takes the kind the group has; a cell that is
/// free in the new shape keeps its route if it had one.
void LayoutRoutingGrid(TRoutingGrid& grid, TDeviceGroup group, bool lan);
/// The grid of a device group with no routes yet.
TRoutingGrid RoutingGridFor(TDeviceGroup group, bool lan);
/// Routes from elsewhere (a file of another unit) laid on one row of the grid's shape: free cells
/// take them, mandatory cells stay routed, cells the row does not have keep what the unit
/// reported (`current`). `ignored` receives the columns the row does not have where `wanted`
/// differs from `current`, `kept` the mandatory columns `wanted` leaves out.
std::array<bool, kRoutingCols> FitRoutingRow(const TRoutingGrid& grid, int row,
                                             const std::array<bool, kRoutingCols>& wanted,
                                             const std::array<bool, kRoutingCols>& current,
                                             QList<int>* ignored, QList<int>* kept);
/// A click on a cell: toggles a free or routed cell; false (nothing changed) for the others.
bool ToggleRoute(TRoutingGrid& grid, int row, int col);
/// The disconnected window shows no device-dependent routes.
void EmptyDeviceDependentCells(TRoutingGrid& grid);

/// A routing answer for one source row: free and routed cells follow the flags, mandatory and
/// absent cells stay.
void ShowRoutingRow(TRoutingGrid& grid, int row, const TNMEA_OUTPUT& answer);
/// The GNSS row: routed where any GNSS sentences go.
void ShowGpsRow(TRoutingGrid& grid, const TNMEA_GPS_OUTPUT& answer);
/// The factory routes of the Default button.
void ApplyDefaultRoutes(TRoutingGrid& grid);

/// Baud list indexes of the three NMEA ports (the index is the baud code).
struct TPortBauds {
    int io1 = 1, io2 = 1, io3 = 0;
    bool operator==(const TPortBauds&) const = default;
};

/// Writes the grid into the settings record, and the GNSS routing the user chose (in the
/// answer's sentence codes) into `gpsUser`.
void CollectRouting(const TRoutingGrid& grid, const TPortBauds& bauds, TKORA_Setting& setting,
                    TNMEA_GPS_OUTPUT& gpsUser);

/// Distance filters: the list index a reported limit selects, and what an index programs.
/// The lists have seven ranges; index 7 is the transponder's "no limit" (-1).
inline constexpr int kNoLimitIndex = 7;
int DistanceFilterIndex(std::int32_t limit);
struct TFilterChoice {
    std::int32_t limit = 0;
    bool enabled = false;
    bool operator==(const TFilterChoice&) const = default;
};
TFilterChoice DistanceFilterFromIndex(int index);
/// Both lists into the filter record.
TNMEA_DFILT CollectDistanceFilters(int indexNmea, int indexUsbWiFiN2K);
