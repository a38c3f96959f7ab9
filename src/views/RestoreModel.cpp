/*
 * Holds a restore plan's rows for the comparison table in three columns: the setting, its value in
 * the file and its value on the transponder. setPlan copies the rows worth showing and resets the
 * model, and data then styles each row by whether it will be programmed.
 */
#include "views/RestoreModel.h"

#include <QColor>
#include <algorithm>
#include <QFont>

void TRestoreModel::setPlan(const TRestorePlan& plan) {
    beginResetModel();
    // The rows are copies, so the table keeps its lines until the next setPlan.
    m_rows.clear();
    // What the file does not hold is not worth a line.
    for (const TRestoreRow& row : plan.rows)
        if (row.changes || !row.notInFile) m_rows.append(row);
    // What changes comes first.
    std::stable_partition(m_rows.begin(), m_rows.end(), [](const TRestoreRow& r) { return r.changes; });
    endResetModel();
}

int TRestoreModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TRestoreModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TRestoreModel::data(const QModelIndex& index, int role) const {
    // Guards against a row index past the end, such as a stale index after a reset.
    if (!index.isValid() || index.row() >= m_rows.size()) return {};
    const TRestoreRow& row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Setting:
            return ConfigGroupTitle(row.field->group) + QStringLiteral(": ") +
                   ConfigFieldLabel(*row.field);
        case InFile:
            return row.fileText;
        case OnUnit:
            return row.unitText;
        default:
            return {};
        }
    case Qt::ToolTipRole:
        // The tooltip says whether the row will be programmed, and adds the plan's note when there
        // is one.
        if (row.changes)
            return row.note.isEmpty() ? tr("Will be programmed")
                                      : tr("Will be programmed (%1)").arg(row.note);
        return row.note.isEmpty() ? tr("The same in the file and on the transponder")
                                  : tr("Left as it is: %1").arg(row.note);
    case Qt::FontRole: {
        QFont font;
        font.setBold(row.changes);
        return font;
    }
    case Qt::ForegroundRole:
        // Unchanged rows that carry a note, the settings left as they are, get this fixed colour;
        // all other rows use the view's default.
        if (!row.changes && !row.note.isEmpty()) return QColor(0x6B, 0x77, 0x85);
        return {};
    default:
        return {};
    }
}

QVariant TRestoreModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case Setting:
        return tr("Setting");
    case InFile:
        return tr("In the file");
    case OnUnit:
        return tr("On the transponder");
    default:
        return {};
    }
}
