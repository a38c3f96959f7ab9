/*
 * Feeds the ship list view from a list of sort items and paints each row. The model keeps its own
 * copy of the items and the sort order, and data derives every shown text from that copy on demand
 * through the list rules. A retranslation therefore needs only a dataChanged over all rows. The
 * delegate takes the name from the display role and the alarm, buddy and detail values from the
 * custom roles, and paints them itself instead of the style's text.
 */
#include "views/ShipListModel.h"

#include "app/pages/ShipListRules.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

int TShipListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant TShipListModel::data(const QModelIndex& index, int role) const {
    // An index past the held items returns an empty value instead of reading beyond the list.
    if (!index.isValid() || index.row() >= m_items.size()) return {};
    const TShipSortListItem& item = m_items.at(index.row());
    // IsBuddy may be unset, and then no row counts as a buddy.
    const bool buddy = IsBuddy && IsBuddy(item.MMSI);
    switch (role) {
    case Qt::DisplayRole:
        // The star is part of the display text, so the delegate draws it together with the name.
        return buddy ? QStringLiteral("★ ") + item.Name : item.Name;
    case BuddyRole:
        return buddy;
    case Qt::AccessibleTextRole: {
        const QString detail = ShipListRowDetail(item, m_order);
        const QString text =
            buddy ? tr("Buddy %1, %2").arg(item.Name, detail) : tr("%1, %2").arg(item.Name, detail);
        // Screen readers get the buddy mark, the detail and the alarm as words, because the star,
        // tint and triangle are only visual.
        return item.CpaAlarm ? tr("%1, CPA alarm").arg(text) : text;
    }
    case DistanceRole:
        return ShipListDistanceText(item.Distance);
    case DetailRole:
        return ShipListRowDetail(item, m_order);
    case MmsiRole:
        return item.MMSI;
    case CpaAlarmRole:
        return item.CpaAlarm;
    case Qt::ToolTipRole:
        // A negative Cpa means the target has no CPA, so the row gets no tool tip.
        if (item.Cpa < 0) return {};
        return (item.CpaAlarm ? tr("CPA alarm: %1") : tr("CPA %1")).arg(ShipListCpaText(item));
    default:
        return {};
    }
}

void TShipListModel::Retranslate() {
    // With an empty list the last index would be -1, hence the guard.
    if (!m_items.isEmpty()) emit dataChanged(index(0), index(int(m_items.size()) - 1));
}

void TShipListModel::SetItems(const QList<TShipSortListItem>& items, TSortParam order) {
    m_order = order;
    // Rows count as the same only when both lists have equal length and the same MMSI at every
    // position. For example, [A,B] after [B,A] is not the same and resets the model.
    const bool sameRows = items.size() == m_items.size() &&
                          std::equal(items.cbegin(), items.cend(), m_items.cbegin(),
                                     [](const TShipSortListItem& a, const TShipSortListItem& b) {
                                         return a.MMSI == b.MMSI;
                                     });
    if (!sameRows) {
        // A reset drops the view's selection and scroll position, so it is used only when the
        // targets or their order changed.
        beginResetModel();
        m_items = items;
        endResetModel();
        return;
    }
    m_items = items;
    // For the same targets in the same order, the values are replaced in place and only repainted,
    // so the selection stays.
    if (!m_items.isEmpty()) emit dataChanged(index(0), index(int(m_items.size()) - 1));
}

namespace {

const QColor kAlarmRed(0xC6, 0x28, 0x28);
const QColor kAlarmTint(0xFD, 0xE3, 0xE3);

/// A red warning triangle with an exclamation mark, drawn in `box`.
void PaintAlarmSign(QPainter& p, const QRectF& box) {
    const QPointF top(box.center().x(), box.top());
    const QPolygonF triangle{top, box.bottomRight(), box.bottomLeft()};
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kAlarmRed);
    p.drawPolygon(triangle);
    const double w = box.width();
    p.setBrush(Qt::white);
    // The bar and the dot are sized from the box width, so the sign scales with the side it is
    // given.
    p.drawRect(QRectF(box.center().x() - w * 0.06, box.top() + w * 0.32, w * 0.12, w * 0.34));
    p.drawEllipse(QPointF(box.center().x(), box.bottom() - w * 0.16), w * 0.07, w * 0.07);
}

} // namespace

void TShipListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    // initStyleOption fills opt.text from the display role. That text is kept as the name and then
    // cleared, so the style draws only background and selection.
    initStyleOption(&opt, index);
    const QString name = opt.text;
    opt.text.clear();
    const bool alarm = index.data(TShipListModel::CpaAlarmRole).toBool();
    const bool selected = opt.state & QStyle::State_Selected;
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    painter->save();
    // The tint is skipped on a selected row so the selection colour stays visible.
    if (alarm && !selected) painter->fillRect(opt.rect, kAlarmTint);
    QRect r = opt.rect.adjusted(10, 0, -10, 0);
    if (alarm) {
        painter->fillRect(QRect(opt.rect.left(), opt.rect.top(), 5, opt.rect.height()), kAlarmRed);
        // The sign is at most 16 pixels and leaves at least 5 above and below. For a 30-pixel row,
        // side is min(20, 16) = 16.
        const int side = std::min(opt.rect.height() - 10, 16);
        PaintAlarmSign(*painter, QRectF(r.left(), r.center().y() - side / 2.0 + 0.5, side, side));
        r.setLeft(r.left() + side + 6);
    }
    const QString detail = index.data(TShipListModel::DetailRole).toString();
    const QColor ink = opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    QFont detailFont = opt.font;
    detailFont.setWeight(alarm ? QFont::Bold : QFont::Normal);
    painter->setFont(detailFont);
    // The detail is drawn first, right-aligned, and its width plus a 12-pixel gap is cut from the
    // name's rectangle. A long name is therefore elided before it reaches the detail.
    const int detailWidth = painter->fontMetrics().horizontalAdvance(detail) + 12;
    painter->setPen(selected ? ink : alarm ? kAlarmRed : QColor(0x4A, 0x5A, 0x6A));
    painter->drawText(r, Qt::AlignRight | Qt::AlignVCenter, detail);
    QFont strong = opt.font;
    strong.setWeight(QFont::DemiBold);
    painter->setFont(strong);
    // Buddies in the violet the map marks them with.
    painter->setPen(!selected && index.data(TShipListModel::BuddyRole).toBool()
                        ? QColor(0x7B, 0x3F, 0xB5)
                        : ink);
    const QRect nameRect = r.adjusted(0, 0, -detailWidth, 0);
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(name, Qt::ElideRight, nameRect.width()));
    painter->restore();
}

QSize TShipListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    // Row height is the font's line height plus 16 pixels of padding.
    return QSize(200, option.fontMetrics.height() + 16);
}
