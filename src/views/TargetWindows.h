#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

class QWidget;
class TKoraController;
class TMapPage;
class TShipListPage;
class TShipListWindow;
class TMapWindow;
class TCoastline;

/// Creates the ship list and map windows with their pages and ties them to the controller (the
/// store posts into the map's inboxes; the CPA alarm limits follow the transponder's answer).
/// The windows are secondary windows of `owner` and close with it.
class TTargetWindows : public QObject {
    Q_OBJECT
public:
    TTargetWindows(TKoraController& controller, QWidget* owner);
    ~TTargetWindows() override;

    void ShowShipList();
    void ShowMap();

    TShipListWindow& shipList();
    TMapWindow& map();
    TShipListPage& shipListPage() { return *m_shipListPage; }
    TMapPage& mapPage() { return *m_mapPage; }
    TCoastline& coastline() { return *m_coastline; }

private:
    TKoraController& m_controller;
    std::unique_ptr<TCoastline> m_coastline;
    TMapPage* m_mapPage = nullptr;
    TShipListPage* m_shipListPage = nullptr;
    QPointer<TShipListWindow> m_shipList;
    QPointer<TMapWindow> m_map;
};
