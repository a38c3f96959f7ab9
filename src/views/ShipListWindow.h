#pragma once

#include "views/ActivityIcon.h"

#include <QWidget>
#include <memory>

namespace Ui {
class ShipListWindow;
}
class TShipListPage;
class TShipListModel;

/// "Kora - Ship-List": the list pane (count strip, list, sort button, "Map") and the target
/// information area, bound to the ship list page. Closing only hides it.
class TShipListWindow : public QWidget {
    Q_OBJECT
public:
    explicit TShipListWindow(TShipListPage& page, QWidget* parent = nullptr);
    ~TShipListWindow() override;

    Ui::ShipListWindow& form() { return *ui; }
    TShipListModel& model() { return *m_model; }
    /// Whether the list pane (not the information area) is in front.
    bool ListPaneShown() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void showList();
    void showCpaNote();
    void showTargetInfo();
    void showSort();
    void showActivity();

    std::unique_ptr<Ui::ShipListWindow> ui;
    TShipListPage& m_page;
    TActivityIcon m_activity;
    TShipListModel* m_model = nullptr;
};
