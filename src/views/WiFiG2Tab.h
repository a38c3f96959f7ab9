#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class WiFiG2Tab;
}
class TWiFiStationPage;

/// The second-generation Wi-Fi tab: binds its controls to the page's rules. The router choice
/// is a combo box over the scan model with a flat tree view (a table with a header) as its list.
class TWiFiG2Tab : public QWidget {
    Q_OBJECT
public:
    explicit TWiFiG2Tab(TWiFiStationPage& page, QWidget* parent = nullptr);
    ~TWiFiG2Tab() override;

    Ui::WiFiG2Tab& form() { return *ui; }
    TWiFiStationPage& page() { return m_page; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void show();

    std::unique_ptr<Ui::WiFiG2Tab> ui;
    TWiFiStationPage& m_page;
    int m_marked = 0; ///< the field marked as refused last (TStationField)
};
