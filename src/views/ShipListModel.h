#pragma once

#include "ais/SortList.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <functional>

/// The rows of the ship list: one per target in the store's order, the name and, on the right,
/// the distance (the CPA in the CPA order).
class TShipListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { DistanceRole = Qt::UserRole + 1, MmsiRole, CpaAlarmRole, DetailRole, BuddyRole };

    using QAbstractListModel::QAbstractListModel;

    /// Whether a target is one of the user's buddies (a star before its name); unset: none is.
    std::function<bool(std::int32_t mmsi)> IsBuddy;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    /// Shows a new list. Rows of the same targets in the same order only change their values
    /// (selection and scroll position stay); anything else rebuilds the rows.
    void SetItems(const QList<TShipSortListItem>& items, TSortParam order = spDistanceUp);
    /// The rows' texts again, in the language now installed.
    void Retranslate();

private:
    QList<TShipSortListItem> m_items;
    TSortParam m_order = spDistanceUp;
};

/// Draws a row: the name on the left, the distance or CPA on the right. A row in CPA alarm is
/// tinted red with a red bar and a warning triangle before the name, its CPA in red.
class TShipListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
