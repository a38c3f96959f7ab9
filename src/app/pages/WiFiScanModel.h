#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

/// One network of the router list.
struct TWiFiNetwork {
    QString ssid;
    QString strength; ///< as the module reports it; empty for entries not from the scan
    QString auth;
    bool notVisible = false; ///< the configured router, missing from the scan
    bool noneFound = false;  ///< the module's "No Wi-Fi found!" entry

    bool operator==(const TWiFiNetwork&) const = default;
};

/// The networks of the last Wi-Fi scan, plus the configured router when the scan did not see
/// it. Column 0 is what the router choice shows ("SSID (strength)"), then signal and security.
class TWiFiScanModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColNetwork, ColSignal, ColSecurity, ColumnCount };
    static constexpr int SsidRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void SetNetworks(QList<TWiFiNetwork> networks);
    /// Adds a network unless one with its SSID is there; returns its row.
    int Add(const TWiFiNetwork& network);
    /// The row of the network with this SSID, or -1.
    int RowOf(const QString& ssid) const;
    const TWiFiNetwork& Network(int row) const { return m_networks.at(row); }
    const QList<TWiFiNetwork>& Networks() const { return m_networks; }
    /// The text the router choice shows for a row.
    static QString DisplayText(const TWiFiNetwork& network);

private:
    QList<TWiFiNetwork> m_networks;
};
