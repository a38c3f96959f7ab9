/*
 * Holds the Status tab's alarm or text rows as a Qt table model, each with a countdown in seconds.
 * Report adds a row or resets its countdown to Lifetime. Release and ReleaseAll set a countdown to
 * 1. Each Tick counts rows down and removes those already at 0. Changes go out through the model's
 * row-insert, row-remove and dataChanged signals, so views track the vector.
 */
#include "app/pages/MessageListModel.h"

#include "app/pages/DiagnosticsRules.h"

TMessageListModel::TMessageListModel(bool texts, QObject* parent)
    : QAbstractTableModel(parent), m_texts(texts) {}

int TMessageListModel::find(const QString& code) const {
    // Linear scan; the first row with the code wins.
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].code == code) return int(i);
    return -1;
}

void TMessageListModel::setCountdown(int row, int value) {
    // Emits dataChanged for the countdown cell only when the value really changes.
    if (m_rows[std::size_t(row)].countdown == value) return;
    m_rows[std::size_t(row)].countdown = value;
    const QModelIndex cell = index(row, ColCountdown);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void TMessageListModel::Report(const QString& code, const QString& message) {
    // Reports without a code are ignored.
    if (code.isEmpty()) return;
    const int row = find(code);
    if (row >= 0) {
        // An existing row keeps its first message; only its countdown is reset.
        setCountdown(row, Lifetime);
        return;
    }
    const int at = int(m_rows.size());
    beginInsertRows({}, at, at);
    m_rows.push_back({code, message, Lifetime});
    endInsertRows();
}

void TMessageListModel::Release(const QString& code) {
    const int row = find(code);
    // A countdown of 1 becomes 0 on the next tick, and the row leaves on the tick after that.
    if (row >= 0) setCountdown(row, 1);
}

void TMessageListModel::ReleaseAll() {
    for (int row = 0; row < int(m_rows.size()); ++row)
        setCountdown(row, 1);
}

void TMessageListModel::Tick() {
    // Only rows present at the start are visited. Both bounds are needed because each erase
    // shrinks the vector while the index still moves on.
    const int present = int(m_rows.size());
    for (int row = 0; row < present && row < int(m_rows.size()); ++row) {
        const int v = m_rows[std::size_t(row)].countdown;
        if (v > 0) {
            // A row reported with 60 reaches 0 after 60 ticks and leaves on the 61st.
            setCountdown(row, v - 1);
            continue;
        }
        // After an erase the index still advances, so the row that slides into this place is
        // counted on the next tick.
        beginRemoveRows({}, row, row);
        m_rows.erase(m_rows.begin() + row);
        endRemoveRows();
    }
}

void TMessageListModel::Clear() {
    // No reset signal when there is nothing to clear.
    if (m_rows.empty()) return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

QString TMessageListModel::Details(int row) const {
    if (row < 0 || row >= int(m_rows.size())) return {};
    const Row& r = m_rows[std::size_t(row)];
    // Out-of-range rows give an empty string; m_texts chooses between the text table and the alarm
    // help.
    return AlarmDetails(r.code, r.message, m_texts);
}

int TMessageListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TMessageListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TMessageListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_rows.size())) return {};
    const Row& r = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case ColCode:
            return r.code;
        case ColMessage:
            return r.message;
        case ColCountdown:
            return r.countdown;
        default:
            return {};
        }
    case Qt::ToolTipRole:
        return Details(index.row());
    case Qt::TextAlignmentRole:
        // Messages are left-aligned; code and countdown are centred.
        return index.column() == ColMessage ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                            : int(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant TMessageListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // QT_TR_NOOP only marks the titles for translation; tr translates them when the header is
    // asked for.
    static constexpr const char* titles[] = {QT_TR_NOOP("Code"), QT_TR_NOOP("Message"),
                                             QT_TR_NOOP("Time")};
    // Sections outside 0–2 give a null variant.
    return section >= 0 && section < ColumnCount ? tr(titles[section]) : QVariant();
}
