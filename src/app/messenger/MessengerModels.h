#pragma once

#include <QAbstractTableModel>
#include <cstdint>

class TMessenger;

/// The Buddies tab's rows: one per buddy, its name editable (a rename).
class TBuddyTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        ColName,
        ColMMSI,
        ColInRange,
        ColDistance,
        ColBearing,
        ColSOG,
        ColCOG,
        ColLastSeen,
        ColumnCount
    };
    enum Role { MmsiRole = Qt::UserRole + 1, DimRole /* away: drawn grey */ };

    explicit TBuddyTableModel(TMessenger& messenger, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    std::int32_t MmsiAt(int row) const;

private:
    void refresh();
    TMessenger& m_messenger;
    int m_rows = 0;
};

/// The History tab's rows, newest first; flagged texts (SART, MOB, EPIRB) stand out.
class THistoryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColReceived, ColMMSI, ColName, ColDistance, ColTo, ColText, ColumnCount };
    /// AlertRole: an active SART, MOB or EPIRB (drawn red); StrongRole: unread or flagged (bold).
    enum Role { FlagRole = Qt::UserRole + 1, AlertRole, StrongRole };

    explicit THistoryTableModel(TMessenger& messenger, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    /// Index into the history of a row (rows are newest first).
    int EntryAt(int row) const;

private:
    TMessenger& m_messenger;
};
