#pragma once

#include "views/ActivityIcon.h"

#include <QWidget>
#include <memory>

namespace Ui {
class MapWindow;
}
class TMapPage;
class TMapView;
class TCoastline;
class QLabel;

/// "Kora - Map": the chart with the targets and the own ship, and the bar of map buttons, bound
/// to the map page. Closing only hides it; its marker timer runs on.
class TMapWindow : public QWidget {
    Q_OBJECT
public:
    TMapWindow(TMapPage& page, TCoastline& coastline, QWidget* parent = nullptr);
    ~TMapWindow() override;

    Ui::MapWindow& form() { return *ui; }
    TMapView& view();

    /// The box over the chart with the clicked target's name, MMSI, distance, SOG/COG and
    /// CPA/TCPA; hidden while no target is chosen.
    QLabel& targetInfo() { return *m_info; }

signals:
    /// A target marker was clicked (the map stays in front and shows it in its box).
    void targetClicked(std::int32_t mmsi);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showActivity();
    void showTargetInfo();
    /// The opening view: around `lat`, `lon` with the own ship and the nearest targets.
    void fitAround(double lat, double lon);

    std::unique_ptr<Ui::MapWindow> ui;
    TMapPage& m_page;
    TActivityIcon m_activity;
    QLabel* m_info = nullptr;
};
