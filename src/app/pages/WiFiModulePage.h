#pragma once

#include "app/pages/WiFiModuleRules.h"

#include <QObject>
#include <QString>
#include <functional>

class TKoraController;
class TInformationPopup;

/// What the first-generation Wi-Fi (or LAN) tab shows.
struct TWiFiModuleView {
    bool lan = false;
    QString ip, port, ssid, password;
    TModuleConnection connection = TModuleConnection::NotConnected;
    bool resetEnabled = true; ///< the reset group (USB only)
    bool resetting = false;
    int progress = 0; ///< 0..ModuleResetTicks while resetting
    TModuleField refusedField = TModuleField::None;
    QString refusedReason;

    bool operator==(const TWiFiModuleView&) const = default;
};

/// The first-generation module tab without its widgets: address and factory access point, the
/// router setup in the browser, the web interface and the module reset through the transponder.
class TWiFiModulePage : public QObject {
    Q_OBJECT
public:
    /// Runs `step` after `ms` milliseconds; the page's timer unless a test steps it by hand.
    using TScheduler = std::function<void(int ms, std::function<void()> step)>;

    TWiFiModulePage(TKoraController& controller, TInformationPopup& popup,
                    QObject* parent = nullptr);

    const TWiFiModuleView& View() const { return m_view; }
    void SetScheduler(TScheduler scheduler) { m_schedule = std::move(scheduler); }

    /// The tab was opened (`TabItem_WiFi_KORAS_G1Click`).
    void Entered();
    void RescanClicked();
    void RouterClicked();
    void WebInterfaceClicked();
    void ResetClicked();
    /// One tick of the one-second clock.
    void ClockTick();

signals:
    void viewChanged();
    /// Open this address in the user's browser.
    void openUrlRequested(const QString& address);
    /// Show the router setup help window.
    void helpRequested();
    /// The status bar's connection label during and after the reset.
    void connectionStatus(const QString& text, const QString& tone);
    /// A module command went out (for the connection log and tests).
    void moduleCommandSent(const QString& body);

private:
    void onDeviceType(bool lan);
    void onAnswer(int typ);
    void onHosts();
    void startReset();
    void runSteps(QList<TModuleStep> steps, quint64 run);
    void finishReset(bool ok);
    void changed() { emit viewChanged(); }

    TKoraController& m_controller;
    TInformationPopup& m_popup;
    TScheduler m_schedule;
    TWiFiModuleView m_view;
    quint64 m_run = 0; ///< bumps per reset; steps of an older run do nothing
    bool m_writeFailed = false;
};
