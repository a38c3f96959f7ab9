#include "views/MessengerWiring.h"

#include "app/messenger/Messenger.h"
#include "app/pages/MapPage.h"
#include "ui_ShipListWindow.h"
#include "views/MapView.h"
#include "views/MapWindow.h"
#include "views/MessengerTabs.h"
#include "views/PlaceholderPages.h"
#include "views/ShipListModel.h"
#include "views/ShipListWindow.h"
#include "views/TargetWindows.h"

#include <QListView>
#include <QMenu>

void BuddyMenu(TMessenger& messenger, std::int32_t mmsi, const QPoint& globalPos, QWidget* parent) {
    // Not exec(): a nested loop would hold up the window's timers while the menu is open.
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("Menu_Messenger_Buddy"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (messenger.IsBuddy(mmsi))
        menu->addAction(QCoreApplication::translate("MessengerWiring", "Remove from buddies"),
                        [&messenger, mmsi] { messenger.RemoveBuddy(mmsi); });
    else
        menu->addAction(QCoreApplication::translate("MessengerWiring", "Add to buddies"),
                        [&messenger, mmsi] { messenger.AddBuddy(mmsi); });
    menu->popup(globalPos);
}

void WireMessenger(TMessenger& messenger, TMessengerPage& page, TTargetWindows& targets) {
    auto* buddies = new TBuddiesTab(messenger);
    auto* history = new THistoryTab(messenger);
    page.SetTabContent(TMessengerPage::Buddies, buddies);
    page.SetTabContent(TMessengerPage::History, history);
    page.SetTabContent(TMessengerPage::Settings,
                       new TMessengerSettingsTab(messenger, TNotifier::TrayAvailable()));

    const auto showAt = [&targets](std::int32_t lat, std::int32_t lon) {
        targets.mapPage().ShowTarget(lat, lon);
        // An open map moves at once; a closed one centres when it is shown.
        if (targets.map().isVisible()) targets.map().hide();
        targets.ShowMap();
    };
    QObject::connect(history, &THistoryTab::showPosition, history, showAt);
    QObject::connect(buddies, &TBuddiesTab::showOnMap, buddies,
                     [&targets, showAt](std::int32_t mmsi) {
                         const auto& markers = targets.mapPage().Markers();
                         const auto it = markers.constFind(mmsi);
                         if (it != markers.cend()) showAt(it->Item.Lat, it->Item.Lon);
                     });

    // The ship list: a star and violet names, and the context menu (also the menu key).
    TShipListWindow& list = targets.shipList();
    list.model().IsBuddy = [&messenger](std::int32_t mmsi) { return messenger.IsBuddy(mmsi); };
    QListView* rows = list.form().ListView_Rx;
    rows->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        rows, &QWidget::customContextMenuRequested, rows, [&messenger, rows](const QPoint& pos) {
            QModelIndex index = rows->indexAt(pos);
            if (!index.isValid()) index = rows->currentIndex();
            if (!index.isValid()) return;
            const auto mmsi = index.data(TShipListModel::MmsiRole).value<std::int32_t>();
            BuddyMenu(messenger, mmsi, rows->viewport()->mapToGlobal(pos), rows);
        });

    // The map: a violet ring and a star, and the context menu over a marker.
    TMapView& view = targets.map().view();
    view.IsBuddy = [&messenger](std::int32_t mmsi) { return messenger.IsBuddy(mmsi); };
    QObject::connect(&view, &TMapView::markerContextMenu, &view,
                     [&messenger, &view](std::int32_t mmsi, const QPoint& at) {
                         BuddyMenu(messenger, mmsi, at, &view);
                     });

    // A buddy added or removed shows at once, not at the next tick.
    QObject::connect(&messenger, &TMessenger::buddiesChanged, &view, [&view, rows] {
        view.update();
        rows->viewport()->update();
    });
}
