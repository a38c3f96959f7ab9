#pragma once

#include "app/pages/InterfacesPage.h"

#include <QStyledItemDelegate>
#include <QWidget>
#include <memory>

namespace Ui {
class InterfacesTab;
}

/// Draws the routing grid's cells: absent routes on a dimmed fill, routes as check marks.
class TRoutingCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

/// The Interfaces tab (`TabItem_Interfaces`): binds its form to the page's rules.
class TInterfacesTab : public QWidget {
    Q_OBJECT
public:
    explicit TInterfacesTab(TInterfacesPage& page, QWidget* parent = nullptr);
    ~TInterfacesTab() override;

    Ui::InterfacesTab& form() { return *ui; }
    TInterfacesPage& page() { return m_page; }
    TInterfacesInput Input() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void show(const TInterfacesInput& shown);
    void applyLayout();

    std::unique_ptr<Ui::InterfacesTab> ui;
    TInterfacesPage& m_page;
};
