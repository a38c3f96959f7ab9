#pragma once

#include <QDialog>
#include <QWidget>
#include <memory>

namespace Ui {
class WiFiG1Tab;
class WiFiHelp;
} // namespace Ui
class TWiFiModulePage;

/// `Form_WiFi_Help`: the guide through the router setup in the module's web pages.
class TWiFiHelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit TWiFiHelpWindow(QWidget* parent = nullptr);
    ~TWiFiHelpWindow() override;
    Ui::WiFiHelp& form() { return *ui; }
    /// Shows the window with the closing box of this system (Windows or Mac).
    void ShowGuide(bool mac);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::WiFiHelp> ui;
};

/// The first-generation Wi-Fi (or LAN) tab: binds its controls to the page's rules.
class TWiFiG1Tab : public QWidget {
    Q_OBJECT
public:
    explicit TWiFiG1Tab(TWiFiModulePage& page, QWidget* parent = nullptr);
    ~TWiFiG1Tab() override;

    /// The note that the transponder runs on USB power only and the module is off.
    void ShowUsbPowerNote(bool on);

    Ui::WiFiG1Tab& form() { return *ui; }
    TWiFiModulePage& page() { return m_page; }
    TWiFiHelpWindow& helpWindow() { return *m_help; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void show();

    std::unique_ptr<Ui::WiFiG1Tab> ui;
    TWiFiModulePage& m_page;
    TWiFiHelpWindow* m_help = nullptr;
    int m_marked = 0; ///< the field marked as refused last (TModuleField)
};
