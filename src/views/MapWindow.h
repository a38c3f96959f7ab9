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

/// "Kora - Map": the chart with the targets and the own ship, and the bar of map buttons, bound
/// to the map page. Closing only hides it; its marker timer runs on.
class TMapWindow : public QWidget {
    Q_OBJECT
public:
    TMapWindow(TMapPage& page, TCoastline& coastline, QWidget* parent = nullptr);
    ~TMapWindow() override;

    Ui::MapWindow& form() { return *ui; }
    TMapView& view();

signals:
    /// A target marker was clicked: the ship list is to show it.
    void targetClicked(std::int32_t mmsi);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showActivity();

    std::unique_ptr<Ui::MapWindow> ui;
    TMapPage& m_page;
    TActivityIcon m_activity;
};
