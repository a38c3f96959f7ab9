#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

/// The error or warning list of the Status tab: one row per alarm or text the transponder
/// raised, with a countdown in seconds after which the row leaves by itself. Each report sets
/// its countdown back to 60; the clock counts down once a second.
class TMessageListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColCode, ColMessage, ColCountdown, ColumnCount };
    static constexpr int Lifetime = 60;

    /// `texts`: the list holds TXT texts (their help comes from the text table).
    explicit TMessageListModel(bool texts, QObject* parent = nullptr);

    struct Row {
        QString code;
        QString message;
        int countdown = 0;
    };

    /// An active report: a row with this code gets its countdown back; otherwise a new row.
    void Report(const QString& code, const QString& message);
    /// The condition ended: the row with this code leaves within two ticks.
    void Release(const QString& code);
    /// The lamp went dark: every row leaves within two ticks.
    void ReleaseAll();
    /// One second passed: every row counts down; a row whose countdown was 0 or less leaves.
    /// The row that moves into the place of a removed row is counted on the next tick.
    void Tick();
    void Clear();

    const std::vector<Row>& rows() const { return m_rows; }
    /// The help text of a row (the details shown on hover).
    QString Details(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int find(const QString& code) const;
    void setCountdown(int row, int value);

    std::vector<Row> m_rows;
    bool m_texts;
};
