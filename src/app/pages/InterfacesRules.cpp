/*
 * Holds the widget-free rules of the routing grid and the distance filters. Character tables give
 * each cell's kind per device group, and the layout keeps routes only on cells that stay free. The
 * answer functions copy transponder flags into free and routed cells only, and ApplyDefaultRoutes
 * and CollectRouting turn the grid into factory routes or into the settings record. Reported
 * distance limits map to list indexes through their square root, and indexes map back to fixed
 * limits.
 */
#include "app/pages/InterfacesRules.h"

#include "device/KoraSetting.h"

#include <QCoreApplication>
#include <cmath>
#include <span>

namespace {

using Shape = std::array<const char*, kRoutingRows>;

// One text per source row, one character per output: '.' free, '-' absent, '*' mandatory.
// Outputs: NMEA 1, NMEA 2, NMEA 3 (LAN), N2K, USB, Wi-Fi.
constexpr Shape kShapeKora = {
    "-..-..", // NMEA 1 Input
    ".-.-..", // NMEA 2 Input
    "..--..", // NMEA 3 Input
    "...--.", // USB
    "...-.-", // WiFi
    "......", // AIS
    "......", // GPS
};
// On the second generation the NMEA 2 and NMEA 3 input rows and the third output column have no
// routes; the LAN shape opens the third row and column.
constexpr Shape kShape2G = {
    "-.--.*", "------", "------", "..---*", "*.--*-", "..-..*", "..-..*",
};
constexpr Shape kShape2GLan = {
    "-..-.*", "------", "..--.*", "...--*", "*.*-*-", "..*..*", ".....*",
};

// Any group but the second generation uses the first shape, whatever lan says.
const Shape& shapeFor(TDeviceGroup group, bool lan) {
    if (group != dgKORAS_2G) return kShapeKora;
    return lan ? kShape2GLan : kShape2G;
}

// Every character other than '-' and '*' counts as free, so '.' and any other character read the
// same.
TRouteCell kindOf(char c) {
    switch (c) {
    case '-':
        return TRouteCell::Absent;
    case '*':
        return TRouteCell::Mandatory;
    default:
        return TRouteCell::Free;
    }
}

// One cell write of a default table; write() applies it only to clickable cells.
struct CellWrite {
    int row;
    int col;
    TRouteCell value;
};
constexpr auto F = TRouteCell::Free;
constexpr auto R = TRouteCell::Routed;

// Default routes of the second generation (the first generation and the base model route AIS
// and GNSS everywhere and nothing else).
constexpr CellWrite kDefaults2G[] = {
    {rowNMEA1, colNMEA2, F}, {rowNMEA1, colUSB, F}, {rowUSB, colNMEA1, F}, {rowUSB, colNMEA2, F},
    {rowWiFi, colNMEA2, F},  {rowAIS, colNMEA1, R}, {rowAIS, colNMEA2, R}, {rowAIS, colN2K, R},
    {rowAIS, colUSB, R},     {rowGPS, colNMEA1, R}, {rowGPS, colNMEA2, R}, {rowGPS, colN2K, R},
    {rowGPS, colUSB, R},
};
// Added after kDefaults2G on a LAN unit; it only touches third-port cells and the GNSS route to
// the third port.
constexpr CellWrite kDefaults2GLan[] = {
    {rowNMEA1, colNMEA3, F}, {rowNMEA3, colNMEA1, F}, {rowNMEA3, colNMEA2, F},
    {rowNMEA3, colUSB, R},   {rowUSB, colNMEA3, R},   {rowGPS, colNMEA3, R},
};

// The cells whose kind depends on the device group and that the disconnected window empties.
constexpr std::pair<int, int> kDeviceDependent[] = {
    {rowWiFi, colNMEA1}, {rowAIS, colNMEA3}, {rowGPS, colNMEA3}, {rowWiFi, colUSB},
    {rowNMEA1, colWiFi}, {rowUSB, colWiFi},  {rowAIS, colWiFi},
};

// Mandatory and absent cells are skipped, so a table entry that falls on one in the current shape
// changes nothing.
void write(TRoutingGrid& grid, std::span<const CellWrite> writes) {
    for (const CellWrite& w : writes)
        if (grid.clickable(w.row, w.col)) grid.at(w.row, w.col) = w.value;
}

void setFromFlag(TRoutingGrid& grid, int row, int col, bool on) {
    if (grid.clickable(row, col)) grid.at(row, col) = on ? TRouteCell::Routed : TRouteCell::Free;
}

TNMEA_GPS_SENTENCE gpsCode(bool routed) {
    return routed ? gpsOUT_ALL : gpsOUT_NONE;
}

TKORA_GPS_Sentences gpsSentences(bool routed) {
    return routed ? TKORA_GPS_Sentences::gpsAll : TKORA_GPS_Sentences::gpsNone;
}

// Mandatory cells count as routed, so their flags are set whatever the user clicked.
TKORA_OUTPUT rowOutput(const TRoutingGrid& grid, int row, TKORA_BAUDRATE baud) {
    TKORA_OUTPUT o;
    o.baudRate = baud;
    o.toNMEA_1 = grid.routed(row, colNMEA1);
    o.toNMEA_2 = grid.routed(row, colNMEA2);
    o.toNMEA_3 = grid.routed(row, colNMEA3);
    o.toN2K = grid.routed(row, colN2K);
    o.toUSB = grid.routed(row, colUSB);
    o.toWiFi = grid.routed(row, colWiFi);
    o.toLAN = false; // the LAN port's routes travel in the NMEA 3 flags
    return o;
}

// The list index is the baud code for 0..2; any other index, -1 or 3 for instance, falls back to
// 4800.
TKORA_BAUDRATE baudFromIndex(int index) {
    return index >= 0 && index <= 2 ? TKORA_BAUDRATE(index) : TKORA_BAUDRATE::baud4800;
}

// Upper bounds of the square root of a limit for the ranges 0, 3, 6, 9, 12 and 15 nm.
constexpr double kRootBounds[] = {2, 5, 8, 11, 14, 90};
// Limit each list index programs: index 2 gives 36, and DistanceFilterIndex(36) takes root 6,
// passes the bounds 2 and 5 and stops at 8, giving index 2 again.
constexpr std::int32_t kIndexLimits[] = {0, 9, 36, 81, 144, 225, 9801, -1};

} // namespace

QString RouteCellText(TRouteCell cell) {
    // Free cells show an empty text.
    switch (cell) {
    case TRouteCell::Routed:
        return QStringLiteral("✔");
    case TRouteCell::Mandatory:
        return QStringLiteral("✔*");
    case TRouteCell::Absent:
        return QStringLiteral("-");
    case TRouteCell::Free:
        break;
    }
    return {};
}

QString RoutingRowName(const TRoutingGrid& grid, int row) {
    static const char* const names[] = {QT_TRANSLATE_NOOP("InterfacesRules", "NMEA 1 Input"),
                                        QT_TRANSLATE_NOOP("InterfacesRules", "NMEA 2 Input"),
                                        QT_TRANSLATE_NOOP("InterfacesRules", "NMEA 3 Input"),
                                        "USB",
                                        QT_TRANSLATE_NOOP("InterfacesRules", "WiFi"),
                                        "AIS",
                                        "GPS"};
    // The LAN check comes before the table, so the third row reads LAN on the second generation;
    // rows outside 0..6 get the header text.
    if (row == rowNMEA3 && grid.thirdIsLan()) return QStringLiteral("LAN");
    if (row < 0 || row >= kRoutingRows)
        return QCoreApplication::translate("InterfacesRules", "AIS Distance Filter");
    return QCoreApplication::translate("InterfacesRules", names[row]);
}

QString RoutingColumnName(const TRoutingGrid& grid, int col) {
    static const char* const names[] = {
        "NMEA 1", "NMEA 2", "NMEA 3", "N2K", "USB", QT_TRANSLATE_NOOP("InterfacesRules", "Wi-Fi")};
    // Same order as the rows: LAN first, then the corner header for columns outside 0..5.
    if (col == colNMEA3 && grid.thirdIsLan()) return QStringLiteral("LAN");
    if (col < 0 || col >= kRoutingCols)
        return QCoreApplication::translate("InterfacesRules", "Input / Data");
    return QCoreApplication::translate("InterfacesRules", names[col]);
}

// Uses the first shape and dgKORA, although a default TRoutingGrid says dgKORAS_2G; lan stays
// false and no cell is routed.
TRoutingGrid StartupRoutingGrid() {
    TRoutingGrid grid;
    grid.group = dgKORA;
    for (int r = 0; r < kRoutingRows; ++r)
        for (int c = 0; c < kRoutingCols; ++c)
            grid.at(r, c) = kindOf(kShapeKora[std::size_t(r)][c]);
    return grid;
}

void LayoutRoutingGrid(TRoutingGrid& grid, TDeviceGroup group, bool lan) {
    const Shape& shape = shapeFor(group, lan);
    grid.group = group;
    grid.lan = lan;
    for (int r = 0; r < kRoutingRows; ++r)
        for (int c = 0; c < kRoutingCols; ++c) {
            const TRouteCell kind = kindOf(shape[std::size_t(r)][c]);
            TRouteCell& cell = grid.at(r, c);
            // Routed survives only where the new kind is free, so a route on a cell that becomes
            // absent or mandatory is gone, and a mandatory cell that becomes free comes back
            // unrouted.
            cell =
                kind == TRouteCell::Free && cell == TRouteCell::Routed ? TRouteCell::Routed : kind;
        }
}

TRoutingGrid RoutingGridFor(TDeviceGroup group, bool lan) {
    // The startup grid has no routed cells, so the layout leaves the bare shape of the group.
    TRoutingGrid grid = StartupRoutingGrid();
    LayoutRoutingGrid(grid, group, lan);
    return grid;
}

std::array<bool, kRoutingCols> FitRoutingRow(const TRoutingGrid& grid, int row,
                                             const std::array<bool, kRoutingCols>& wanted,
                                             const std::array<bool, kRoutingCols>& current,
                                             QList<int>* ignored, QList<int>* kept) {
    std::array<bool, kRoutingCols> fitted{};
    for (int c = 0; c < kRoutingCols; ++c) {
        const bool want = wanted[std::size_t(c)];
        // Decides by the cell's kind in the grid, not by its route. With wanted true and current
        // false on an absent column the result stays false and the column goes to ignored; on a
        // mandatory column with wanted false the result is true and the column goes to kept.
        // Either list may be null.
        switch (grid.at(row, c)) {
        case TRouteCell::Absent:
            fitted[std::size_t(c)] = current[std::size_t(c)];
            if (want != current[std::size_t(c)] && ignored) ignored->append(c);
            break;
        case TRouteCell::Mandatory:
            if (!want && kept) kept->append(c);
            fitted[std::size_t(c)] = true;
            break;
        case TRouteCell::Free:
        case TRouteCell::Routed:
            fitted[std::size_t(c)] = want;
            break;
        }
    }
    return fitted;
}

bool ToggleRoute(TRoutingGrid& grid, int row, int col) {
    // Bounds are checked before at(), which indexes the arrays without any check.
    if (row < 0 || row >= kRoutingRows || col < 0 || col >= kRoutingCols) return false;
    if (!grid.clickable(row, col)) return false;
    TRouteCell& cell = grid.at(row, col);
    cell = cell == TRouteCell::Routed ? TRouteCell::Free : TRouteCell::Routed;
    return true;
}

void EmptyDeviceDependentCells(TRoutingGrid& grid) {
    // Sets each listed cell to free whatever its kind in the current shape, so a mandatory or
    // absent one becomes clickable until the next layout.
    for (const auto& [row, col] : kDeviceDependent)
        grid.at(row, col) = TRouteCell::Free;
}

void ShowRoutingRow(TRoutingGrid& grid, int row, const TNMEA_OUTPUT& a) {
    // The row's own port and the outputs a source cannot reach are absent cells, so every
    // destination flag may be applied: only free and routed cells take it.
    setFromFlag(grid, row, colNMEA1, a.toNMEA_1);
    setFromFlag(grid, row, colNMEA2, a.toNMEA_2);
    setFromFlag(grid, row, colNMEA3, a.toNMEA_3);
    setFromFlag(grid, row, colN2K, a.toN2K);
    setFromFlag(grid, row, colUSB, a.toUSB);
    setFromFlag(grid, row, colWiFi, a.toWIFI);
}

void ShowGpsRow(TRoutingGrid& grid, const TNMEA_GPS_OUTPUT& a) {
    // Codes 1 to 3 count as routed; 0 and any other code leave the cell free.
    const auto any = [](TNMEA_GPS_SENTENCE code) { return int(code) >= 1 && int(code) <= 3; };
    setFromFlag(grid, rowGPS, colNMEA1, any(a.toNMEA_1));
    setFromFlag(grid, rowGPS, colNMEA2, any(a.toNMEA_2));
    setFromFlag(grid, rowGPS, colNMEA3, any(a.toNMEA_3));
    setFromFlag(grid, rowGPS, colN2K, any(a.toN2K));
    setFromFlag(grid, rowGPS, colUSB, any(a.toUSB));
    setFromFlag(grid, rowGPS, colWiFi, any(a.toWIFI));
}

void ApplyDefaultRoutes(TRoutingGrid& grid) {
    // Any group but the second generation clears every clickable cell of the first five rows and
    // routes every clickable AIS and GNSS cell.
    if (grid.group != dgKORAS_2G) {
        for (int r = rowNMEA1; r <= rowWiFi; ++r)
            for (int c = 0; c < kRoutingCols; ++c)
                if (grid.clickable(r, c)) grid.at(r, c) = TRouteCell::Free;
        for (int r : {rowAIS, rowGPS})
            for (int c = 0; c < kRoutingCols; ++c)
                if (grid.clickable(r, c)) grid.at(r, c) = TRouteCell::Routed;
        return;
    }
    // The second generation rewrites only the listed cells; all others keep their routes.
    write(grid, kDefaults2G);
    if (grid.lan) write(grid, kDefaults2GLan);
}

void CollectRouting(const TRoutingGrid& grid, const TPortBauds& bauds, TKORA_Setting& s,
                    TNMEA_GPS_OUTPUT& gpsUser) {
    // The three NMEA ports take the chosen baud; the USB, Wi-Fi and AIS rows get fixed rates.
    s.NMEA1_Output = rowOutput(grid, rowNMEA1, baudFromIndex(bauds.io1));
    s.NMEA2_Output = rowOutput(grid, rowNMEA2, baudFromIndex(bauds.io2));
    s.NMEA3_Output = rowOutput(grid, rowNMEA3, baudFromIndex(bauds.io3));
    s.USB_Output = rowOutput(grid, rowUSB, TKORA_BAUDRATE::baud115200);
    s.WIFI_Output = rowOutput(grid, rowWiFi, TKORA_BAUDRATE::baud38400);
    s.AIS_Output = rowOutput(grid, rowAIS, TKORA_BAUDRATE::baud38400);

    // GNSS routes go out twice, as sentence sets in the settings record and as answer codes in
    // gpsUser; the LAN output is none in both.
    TKORA_GPS_OUTPUT& g = s.GPS_Output;
    g.toNMEA_1 = gpsSentences(grid.routed(rowGPS, colNMEA1));
    g.toNMEA_2 = gpsSentences(grid.routed(rowGPS, colNMEA2));
    g.toNMEA_3 = gpsSentences(grid.routed(rowGPS, colNMEA3));
    g.toN2K = gpsSentences(grid.routed(rowGPS, colN2K));
    g.toUSB = gpsSentences(grid.routed(rowGPS, colUSB));
    g.toWiFi = gpsSentences(grid.routed(rowGPS, colWiFi));
    g.toLAN = TKORA_GPS_Sentences::gpsNone;
    gpsUser.toNMEA_1 = gpsCode(grid.routed(rowGPS, colNMEA1));
    gpsUser.toNMEA_2 = gpsCode(grid.routed(rowGPS, colNMEA2));
    gpsUser.toNMEA_3 = gpsCode(grid.routed(rowGPS, colNMEA3));
    gpsUser.toN2K = gpsCode(grid.routed(rowGPS, colN2K));
    gpsUser.toUSB = gpsCode(grid.routed(rowGPS, colUSB));
    gpsUser.toWIFI = gpsCode(grid.routed(rowGPS, colWiFi));
    gpsUser.toLAN = gpsOUT_NONE;
}

int DistanceFilterIndex(std::int32_t limit) {
    // Negative limits select the no limit item. Otherwise the root is compared with each bound in
    // turn: 100 gives root 10, above 8 but within 11, so index 3; a root above 90 gives index 6.
    if (limit < 0) return kNoLimitIndex;
    const double root = std::sqrt(double(limit));
    for (int i = 0; i < int(std::size(kRootBounds)); ++i)
        if (root <= kRootBounds[i]) return i;
    return 6;
}

TFilterChoice DistanceFilterFromIndex(int index) {
    // Index 0 and out-of-range indexes give a disabled filter with limit 0; index 7 gives limit
    // -1, enabled.
    if (index <= 0 || index >= int(std::size(kIndexLimits))) return {0, false};
    return {kIndexLimits[index], true};
}

TNMEA_DFILT CollectDistanceFilters(int indexNmea, int indexUsbWiFiN2K) {
    const TFilterChoice one = DistanceFilterFromIndex(indexNmea);
    const TFilterChoice two = DistanceFilterFromIndex(indexUsbWiFiN2K);
    TNMEA_DFILT f;
    f.DistFlt1_Limit = one.limit;
    f.DistFltOut1_en = one.enabled;
    f.DistFlt2_Limit = two.limit;
    f.DistFltOut2_en = two.enabled;
    return f;
}
