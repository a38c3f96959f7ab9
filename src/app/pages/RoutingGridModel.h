#pragma once

#include "app/pages/InterfacesRules.h"

#include <QAbstractTableModel>

/// The routing grid as a table: column 0 names the source, columns 1 to 6 are the outputs; the
/// last row carries the two distance filter lists, which the view puts over it.
class TRoutingGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    /// The cell kind (TRouteCell) of an output cell.
    static constexpr int KindRole = Qt::UserRole + 1;
    static constexpr int FilterRow = kRoutingRows;

    explicit TRoutingGridModel(QObject* parent = nullptr);

    const TRoutingGrid& grid() const { return m_grid; }
    void setGrid(const TRoutingGrid& grid);

    /// The grid position of a cell index, or -1 for the name column and the filter row.
    static int routingRow(const QModelIndex& index);
    static int routingCol(const QModelIndex& index);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    TRoutingGrid m_grid;
};
