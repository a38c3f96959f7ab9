/*
 * Two Qt table models over the messenger's data, both reading it live on every call rather than
 * copying it. The buddy model stores only the row count its views were last told and, on
 * buddiesChanged, either resets (count changed) or marks every cell changed (same count). The
 * history model resets on each historyChanged and maps rows to entries in reverse, so the newest
 * text is row 0. Extra roles carry the MMSI, the away state, the flag, active alerts and bold
 * state for the delegates that draw the rows.
 */
#include "app/messenger/MessengerModels.h"

#include "ais/AisFormat.h"
#include "app/messenger/Messenger.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// Age of the last report in words. A report time later than now clamps to 0 and reads "just now";
// 7200 s gives 7200/3600 = "2 h ago"; from 48 h on, the local date and time are shown instead. An
// invalid time reads "never".
QString AgeText(const QDateTime& seen, const QDateTime& now) {
    if (!seen.isValid()) return QCoreApplication::translate("TBuddyTableModel", "never");
    const qint64 s = std::max<qint64>(0, seen.secsTo(now));
    if (s < 60) return QCoreApplication::translate("TBuddyTableModel", "just now");
    if (s < 3600) return QCoreApplication::translate("TBuddyTableModel", "%1 min ago").arg(s / 60);
    if (s < 48 * 3600)
        return QCoreApplication::translate("TBuddyTableModel", "%1 h ago").arg(s / 3600);
    return QLocale().toString(seen.toLocalTime(), QLocale::ShortFormat);
}

/// A receive time (UTC) in local time: the day as the user's locale writes it, to the second.
QString ReceivedText(const QDateTime& utc) {
    const QDateTime local = utc.toLocalTime();
    const QLocale locale;
    // The date follows the locale's short form, but the time is forced to HH:mm:ss so the seconds
    // always appear.
    return locale.toString(local.date(), QLocale::ShortFormat) + u' ' +
           locale.toString(local.time(), QStringLiteral("HH:mm:ss"));
}

// Negative means unknown and shows "-". Otherwise the bearing wraps by 360 and is zero-padded to
// three digits: 45 gives "045°" and 360 gives "000°".
QString BearingText(std::int32_t b) {
    return b < 0 ? QStringLiteral("-")
                 : QStringLiteral("%1°").arg(b % 360, 3, 10, QLatin1Char('0'));
}

} // namespace

// --- buddies ------------------------------------------------------------------------------------

TBuddyTableModel::TBuddyTableModel(TMessenger& messenger, QObject* parent)
    : QAbstractTableModel(parent), m_messenger(messenger) {
    // Only the count is cached. It is what the views were last told, which is why refresh compares
    // against it.
    m_rows = int(messenger.BuddyRows().size());
    connect(&messenger, &TMessenger::buddiesChanged, this, &TBuddyTableModel::refresh);
}

void TBuddyTableModel::refresh() {
    const int rows = int(m_messenger.BuddyRows().size());
    // A different count gets a full reset, since rows may have come or gone anywhere. With the
    // same count the rows are taken as updated in place, and one dataChanged covers every cell.
    if (rows != m_rows) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    } else if (rows > 0) {
        emit dataChanged(index(0, 0), index(rows - 1, ColumnCount - 1));
    }
}

int TBuddyTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int TBuddyTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// Returns 0 for a row outside the list.
std::int32_t TBuddyTableModel::MmsiAt(int row) const {
    const auto& rows = m_messenger.BuddyRows();
    return row >= 0 && row < rows.size() ? rows[row].MMSI : 0;
}

QVariant TBuddyTableModel::data(const QModelIndex& index, int role) const {
    const auto& rows = m_messenger.BuddyRows();
    // Checks against the messenger's current list, not m_rows, so a row past that list yields
    // nothing until refresh runs.
    if (!index.isValid() || index.row() >= rows.size()) return {};
    const TBuddyRow& r = rows[index.row()];
    if (role == MmsiRole) return r.MMSI;
    if (role == DimRole) return !r.InRange;
    // Every column but the name is right-aligned.
    if (role == Qt::TextAlignmentRole && index.column() != ColName)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole)
        return {};
    switch (index.column()) {
    case ColName:
        // The edit role gives the bare name so the editor does not start with the star prefix that
        // the display adds.
        return role == Qt::EditRole ? r.Name : QStringLiteral("★ ") + r.Name;
    case ColMMSI:
        return QString::number(r.MMSI);
    case ColInRange:
        return r.InRange ? tr("in range") : tr("away");
    case ColDistance:
        // Distance, bearing, SOG and COG show only while the buddy is in range; away rows show
        // "-". Distance also needs a known (non-negative) value.
        return r.InRange && r.Distance >= 0 ? NmText(r.Distance) : QStringLiteral("-");
    case ColBearing:
        return r.InRange ? BearingText(r.Bearing) : QStringLiteral("-");
    case ColSOG:
        return r.InRange ? AIS_SOGShown(r.SOG) : QStringLiteral("-");
    case ColCOG:
        return r.InRange ? AIS_COGShown(r.COG) : QStringLiteral("-");
    case ColLastSeen:
        // Ages are measured against the messenger's now(), so a clock set by tests applies here
        // too.
        return AgeText(r.LastSeen, m_messenger.now());
    default:
        return {};
    }
}

QVariant TBuddyTableModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The order must match the Column enum. QT_TR_NOOP only marks the texts for translation; tr
    // translates them when called.
    static const char* const names[] = {
        QT_TR_NOOP("Name"),    QT_TR_NOOP("MMSI"), QT_TR_NOOP("Now"), QT_TR_NOOP("Distance"),
        QT_TR_NOOP("Bearing"), QT_TR_NOOP("SOG"),  QT_TR_NOOP("COG"), QT_TR_NOOP("Last seen")};
    return section >= 0 && section < ColumnCount ? tr(names[section]) : QVariant();
}

Qt::ItemFlags TBuddyTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Only the name is editable, matching setData's check.
    if (index.column() == ColName) f |= Qt::ItemIsEditable;
    return f;
}

bool TBuddyTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || index.column() != ColName) return false;
    // The edit counts as taken only when RenameBuddy returns true.
    return m_messenger.RenameBuddy(MmsiAt(index.row()), value.toString());
}

// --- history ------------------------------------------------------------------------------------

THistoryTableModel::THistoryTableModel(TMessenger& messenger, QObject* parent)
    : QAbstractTableModel(parent), m_messenger(messenger) {
    // Any history change resets the whole model. Nothing is needed between begin and end because
    // the rows are read live.
    connect(&messenger, &TMessenger::historyChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int THistoryTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_messenger.History().Entries().size());
}

int THistoryTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

int THistoryTableModel::EntryAt(int row) const {
    const int n = int(m_messenger.History().Entries().size());
    // Rows run newest first: with n = 5, row 0 is entry 4 and row 4 is entry 0. Rows out of range
    // give -1.
    return row >= 0 && row < n ? n - 1 - row : -1;
}

QVariant THistoryTableModel::data(const QModelIndex& index, int role) const {
    const int k = EntryAt(index.row());
    if (!index.isValid() || k < 0) return {};
    const TSafetyEntry& e = m_messenger.History().Entries()[k];
    if (role == FlagRole) return int(e.Flag);
    if (role == AlertRole) return SafetyFlagActive(e.Flag);
    // Bold for unread texts and for any flag, test flags included; AlertRole covers only the
    // active ones.
    if (role == StrongRole) return !e.Read || e.Flag != TSafetyFlag::None;
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    switch (index.column()) {
    case ColReceived:
        // The day in the user's form, the time to the second: a SART repeats every minute.
        return ReceivedText(e.Received);
    case ColMMSI:
        return QString::number(e.MMSI);
    case ColName:
        if (!e.Name.isEmpty()) return e.Name;
        // Search-and-rescue devices have no name: say what they are.
        switch (e.MMSI / 1000000) {
        case 970:
            return QStringLiteral("AIS-SART");
        case 972:
            return tr("MOB device");
        case 974:
            return QStringLiteral("EPIRB-AIS");
        default:
            return QStringLiteral("-");
        }
    case ColDistance:
        // Distance and bearing share one cell, shown only when the distance is known; an unknown
        // bearing still prints "-" inside it.
        return e.Distance >= 0
                   ? QStringLiteral("%1, %2").arg(NmText(e.Distance), BearingText(e.Bearing))
                   : QStringLiteral("-");
    case ColTo:
        return e.Addressed ? tr("own ship") : tr("all");
    case ColText:
        // Any flag, a test flag included, gets the warning sign.
        return e.Flag == TSafetyFlag::None ? e.Text : QStringLiteral("⚠ ") + e.Text;
    default:
        return {};
    }
}

QVariant THistoryTableModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const names[] = {QT_TR_NOOP("Received"), QT_TR_NOOP("MMSI"),
                                        QT_TR_NOOP("Sender"),   QT_TR_NOOP("Distance"),
                                        QT_TR_NOOP("To"),       QT_TR_NOOP("Text")};
    return section >= 0 && section < ColumnCount ? tr(names[section]) : QVariant();
}
