#include "views/TargetWindows.h"

#include "app/Controller.h"
#include "app/pages/MapPage.h"
#include "app/pages/ShipListPage.h"
#include "map/Coastline.h"
#include "views/MapWindow.h"
#include "views/ShipListWindow.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

void ShowRaised(QWidget* w) {
    if (!w->isVisible()) {
        // First showing: centred on the screen of the main window.
        if (!w->property("placed").toBool()) {
            const QWidget* owner = w->parentWidget();
            const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
            if (screen) w->move(screen->availableGeometry().center() - w->rect().center());
            w->setProperty("placed", true);
        }
        w->show();
    }
    w->raise();
    w->activateWindow();
}

TCpaLimits LimitsOf(const TNMEA_CPA& r) {
    return TCpaLimits{r.dCPA, r.tCPA, r.SWenabled || r.HWenabled};
}

} // namespace

TTargetWindows::TTargetWindows(TKoraController& controller, QWidget* owner)
    : QObject(owner), m_controller(controller), m_coastline(std::make_unique<TCoastline>()) {
    m_mapPage = new TMapPage(controller, this);
    m_shipListPage = new TShipListPage(controller, *m_mapPage, this);
    m_shipList = new TShipListWindow(*m_shipListPage, owner);
    m_map = new TMapWindow(*m_mapPage, *m_coastline, owner);
    m_map->resize(720, 600);

    connect(m_shipListPage, &TShipListPage::mapRequested, this, &TTargetWindows::ShowMap);
    // A marker click keeps the map in front (its information box shows the target); the ship
    // list shows that target when the user next goes there.
    // The CPA alarm limits as the transponder reports them (after the read-out and after
    // programming, whose read-back is an answer too).
    connect(&controller, &TKoraController::answerShown, this, [this](TNMEA_Typ typ) {
        if (typ == nmCPA)
            m_controller.RxLists().SetCpaLimits(LimitsOf(m_controller.syInterf_KORA.CPA));
    });
}

TTargetWindows::~TTargetWindows() {
    // The windows go before the pages they show.
    delete m_shipList.data();
    delete m_map.data();
}

TShipListWindow& TTargetWindows::shipList() {
    return *m_shipList;
}

TMapWindow& TTargetWindows::map() {
    return *m_map;
}

void TTargetWindows::ShowShipList() {
    ShowRaised(m_shipList);
}

void TTargetWindows::ShowMap() {
    ShowRaised(m_map);
}
