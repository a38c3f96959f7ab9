/*
 * Presents a TRoutingGrid as a Qt table one column and one row larger than the grid. Column 0
 * holds the row names, the extra last row holds no grid cells, and every other cell maps to grid
 * position (row, column - 1). routingRow and routingCol do that mapping and give -1 outside it, so
 * data and flags fall back to empty, merely enabled cells there. setGrid swaps the whole grid and
 * tells the view what to redraw.
 */
#include "app/pages/RoutingGridModel.h"

TRoutingGridModel::TRoutingGridModel(QObject* parent)
    : QAbstractTableModel(parent), m_grid(StartupRoutingGrid()) {}

// An equal grid emits nothing. The column names depend on thirdIsLan, so that flag is compared
// before m_grid is overwritten, and the headers are refreshed only when it differs; every cell is
// announced as changed either way.
void TRoutingGridModel::setGrid(const TRoutingGrid& grid) {
    if (grid == m_grid) return;
    const bool headers = grid.thirdIsLan() != m_grid.thirdIsLan();
    m_grid = grid;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    if (headers) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// Column 0 and rows at or past kRoutingRows (the filter row) give -1; for example, row 2, column 3
// gives 2.
int TRoutingGridModel::routingRow(const QModelIndex& index) {
    return index.isValid() && index.row() < kRoutingRows && index.column() > 0 ? index.row() : -1;
}

int TRoutingGridModel::routingCol(const QModelIndex& index) {
    // For example, column 3 maps to grid column 2.
    return routingRow(index) < 0 ? -1 : index.column() - 1;
}

int TRoutingGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kRoutingRows + 1;
}

int TRoutingGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kRoutingCols + 1;
}

QVariant TRoutingGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    // Column 0 names its row, the filter row included, for display and for screen readers alike.
    if (index.column() == 0) {
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return RoutingRowName(m_grid, index.row());
        return {};
    }
    const int row = routingRow(index);
    const int col = routingCol(index);
    if (row < 0) return {};
    const TRouteCell cell = m_grid.at(row, col);
    switch (role) {
    case Qt::DisplayRole:
        return RouteCellText(cell);
    case KindRole:
        return int(cell);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::AccessibleTextRole: {
        // The texts are indexed by the cell's integer value, so they must stay in the order of
        // TRouteCell's values; QT_TR_NOOP only marks them, and tr() translates them at use.
        static const char* const states[] = {QT_TR_NOOP("not routed"), QT_TR_NOOP("routed"),
                                             QT_TR_NOOP("mandatory"), QT_TR_NOOP("not available")};
        return tr("%1 to %2: %3")
            .arg(RoutingRowName(m_grid, row), RoutingColumnName(m_grid, col),
                 tr(states[int(cell)]));
    }
    default:
        return {};
    }
}

QVariant TRoutingGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    // Header section n names grid column n - 1, so section 0, the name column, passes -1.
    return RoutingColumnName(m_grid, section - 1);
}

Qt::ItemFlags TRoutingGridModel::flags(const QModelIndex& index) const {
    const int row = routingRow(index);
    // The name column and the filter row are enabled but never selectable; a grid cell is
    // selectable only where the grid reports it clickable.
    if (row < 0) return Qt::ItemIsEnabled;
    return m_grid.clickable(row, routingCol(index)) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                                    : Qt::ItemIsEnabled;
}
