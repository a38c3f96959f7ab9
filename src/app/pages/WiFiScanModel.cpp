/*
 * Exposes the networks of a Wi-Fi scan as a flat three-column Qt table with an extra SSID role.
 * SetNetworks replaces the whole list with a model reset. Add appends one network with row-insert
 * signals, but returns the existing row when the SSID is already listed. RowOf never matches the
 * "no networks" placeholder entry.
 */
#include "app/pages/WiFiScanModel.h"

// Flat table: only the invisible root has rows, so any valid parent gets zero.
int TWiFiScanModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_networks.size());
}

int TWiFiScanModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// The checks run in order. The placeholder shows only its fixed text, and a not-visible router
// shows its SSID with the marker, whatever its strength. Otherwise "Home" with strength "-60"
// reads "Home (-60)", and with no strength it reads just "Home".
QString TWiFiScanModel::DisplayText(const TWiFiNetwork& n) {
    if (n.noneFound) return tr("No Wi-Fi found!");
    if (n.notVisible) return tr("%1 (not visible!)").arg(n.ssid);
    if (n.strength.isEmpty()) return n.ssid;
    return n.ssid + QStringLiteral(" (") + n.strength + u')';
}

QVariant TWiFiScanModel::data(const QModelIndex& index, int role) const {
    // Rows past the end get an empty variant instead of an out-of-range access.
    if (!index.isValid() || index.row() >= m_networks.size()) return {};
    const TWiFiNetwork& n = m_networks.at(index.row());
    // SsidRole returns the raw SSID in any column, whatever the network's flags.
    if (role == SsidRole) return n.ssid;
    // Tooltips show the same text as the cell.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    switch (index.column()) {
    case ColNetwork:
        return DisplayText(n);
    case ColSignal:
        return n.strength;
    case ColSecurity:
        return n.auth;
    default:
        return {};
    }
}

QVariant TWiFiScanModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const titles[] = {QT_TR_NOOP("Network"), QT_TR_NOOP("Signal"),
                                         QT_TR_NOOP("Security")};
    // Section indexes outside the three columns get no title.
    return section >= 0 && section < ColumnCount ? tr(titles[section]) : QVariant();
}

// A full reset, so views drop any selection or current index that pointed at the old rows.
void TWiFiScanModel::SetNetworks(QList<TWiFiNetwork> networks) {
    beginResetModel();
    m_networks = std::move(networks);
    endResetModel();
}

// The placeholder is skipped, so searching for its own text never finds it.
int TWiFiScanModel::RowOf(const QString& ssid) const {
    for (int i = 0; i < m_networks.size(); ++i)
        if (!m_networks[i].noneFound && m_networks[i].ssid == ssid) return i;
    return -1;
}

int TWiFiScanModel::Add(const TWiFiNetwork& network) {
    // For duplicates nothing is inserted and no signals are emitted; the caller just gets the
    // existing row.
    if (const int row = RowOf(network.ssid); row >= 0) return row;
    const int row = int(m_networks.size());
    beginInsertRows({}, row, row);
    m_networks.append(network);
    endInsertRows();
    return row;
}
