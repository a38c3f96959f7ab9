#include "views/ShipListModel.h"

#include "app/pages/ShipListRules.h"

#include <QApplication>
#include <QPainter>

int TShipListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant TShipListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_items.size()) return {};
    const TShipSortListItem& item = m_items.at(index.row());
    const bool buddy = IsBuddy && IsBuddy(item.MMSI);
    switch (role) {
    case Qt::DisplayRole:
        return buddy ? QStringLiteral("★ ") + item.Name : item.Name;
    case BuddyRole:
        return buddy;
    case Qt::AccessibleTextRole:
        return (buddy ? QStringLiteral("Buddy ") : QString()) + item.Name + QStringLiteral(", ") +
               ShipListDistanceText(item.Distance);
    case DistanceRole:
        return ShipListDistanceText(item.Distance);
    case MmsiRole:
        return item.MMSI;
    case CpaAlarmRole:
        return item.CpaAlarm;
    case Qt::ToolTipRole:
        return item.CpaAlarm ? QStringLiteral("CPA ") + ShipListCpaText(item) : QVariant();
    default:
        return {};
    }
}

void TShipListModel::SetItems(const QList<TShipSortListItem>& items) {
    const bool sameRows = items.size() == m_items.size() &&
                          std::equal(items.cbegin(), items.cend(), m_items.cbegin(),
                                     [](const TShipSortListItem& a, const TShipSortListItem& b) {
                                         return a.MMSI == b.MMSI;
                                     });
    if (!sameRows) {
        beginResetModel();
        m_items = items;
        endResetModel();
        return;
    }
    m_items = items;
    if (!m_items.isEmpty()) emit dataChanged(index(0), index(int(m_items.size()) - 1));
}

void TShipListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString name = opt.text;
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    painter->save();
    const bool selected = opt.state & QStyle::State_Selected;
    const QRect r = opt.rect.adjusted(10, 0, -10, 0);
    if (index.data(TShipListModel::CpaAlarmRole).toBool())
        painter->fillRect(QRect(opt.rect.left(), opt.rect.top() + 3, 4, opt.rect.height() - 6),
                          QColor(0xD3, 0x2F, 0x2F));
    const QString distance = index.data(TShipListModel::DistanceRole).toString();
    const QColor ink = opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    QFont detail = opt.font;
    painter->setFont(detail);
    const int distanceWidth = painter->fontMetrics().horizontalAdvance(distance) + 12;
    painter->setPen(selected ? ink : QColor(0x4A, 0x5A, 0x6A));
    painter->drawText(r, Qt::AlignRight | Qt::AlignVCenter, distance);
    QFont strong = opt.font;
    strong.setWeight(QFont::DemiBold);
    painter->setFont(strong);
    // Buddies in the violet the map marks them with.
    painter->setPen(!selected && index.data(TShipListModel::BuddyRole).toBool()
                        ? QColor(0x7B, 0x3F, 0xB5)
                        : ink);
    const QRect nameRect = r.adjusted(0, 0, -distanceWidth, 0);
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(name, Qt::ElideRight, nameRect.width()));
    painter->restore();
}

QSize TShipListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return QSize(200, option.fontMetrics.height() + 16);
}
