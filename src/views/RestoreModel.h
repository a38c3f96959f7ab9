#pragma once

#include "app/config/RestorePlan.h"

#include <QAbstractTableModel>

/// The comparison of a file with the transponder as a table: setting, the file's value, the
/// transponder's value. Rows that would change come first and read bold;
/// a row left as it is says why in its tool tip.
class TRestoreModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Setting, InFile, OnUnit, ColumnCount };

    explicit TRestoreModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void setPlan(const TRestorePlan& plan);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<TRestoreRow> m_rows;
};
