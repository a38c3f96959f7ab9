#pragma once

#include "app/DeviceGroup.h"
#include "app/PageShown.h"

#include <QMainWindow>
#include <memory>

namespace Ui {
class MainForm;
}
class TKoraController;
class TInformationPopup;
class TInformationPopupDialog;
class TStaticDataPage;
class TStartPage;
class TConnectionPage;
class TBaseInputPage;
class TSetupPage;
class TDiagnosticsPage;
class TMessengerPage;
class TVerInfoPopup;
class TConfigPage;
class TCloudPage;
class TAdminMode;
class TRadarPage;
class TTargetWindows;
class TMessenger;
class TNotifier;
class TNotifyBanner;
class TSharingControl;
class QToolButton;
class QFrame;

/// The main window: navigation, the lamp panel, the six main pages, the status bar and the
/// pop-ups, bound to the controller. It holds no rules of its own: the controller and the page
/// objects decide, the window shows.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(TKoraController& controller, QWidget* parent = nullptr);
    ~TMainForm() override;

    Ui::MainForm& form() { return *ui; }
    TKoraController& controller() { return m_controller; }
    TInformationPopup& popup() { return *m_popup; }
    TInformationPopupDialog& popupDialog() { return *m_popupDialog; }
    TStaticDataPage& staticDataPage() { return *m_staticData; }
    TConnectionPage& connectionPage() { return *m_connection; }
    TBaseInputPage& baseInputPage() { return *m_baseInput; }
    TSetupPage& setupPage() { return *m_setup; }
    TDiagnosticsPage& diagnosticsPage() { return *m_diagnostics; }
    TVerInfoPopup& verInfoPopup() { return *m_verInfo; }
    TConfigPage& configPage() { return *m_config; }
    TAdminMode& adminMode() { return *m_admin; }
    TCloudPage& cloudPage() { return *m_cloud; }
    /// The radar tab's page (its buddy marks are set through SetBuddies).
    TRadarPage& radarPage() { return *m_radar; }

    /// Shows a main page (and a tab of it), as the navigation does.
    void ShowPage(TMainPage page);
    void ShowSetupTab(TSetupTab tab);
    void ShowDiagnosticsTab(TDiagTab tab);
    /// The ship list and map windows (Ctrl+L, Ctrl+M).
    void ShowShipList();
    void ShowMap();
    TTargetWindows& targetWindows() { return *m_targets; }
    TMessenger& messenger() { return *m_messengerState; }
    TMessengerPage& messengerPage() { return *m_messenger; }
    TNotifyBanner& notifyBanner() { return *m_banner; }
    TNotifier& notifier() { return *m_notifier; }
    /// Keeps the buddies, the safety history and the notification settings in `folder` (until
    /// then they live in memory only); what could not be read is reported in the pop-up.
    void OpenMessenger(const QString& folder);
    /// Sharing the received sentences with chart programs (its panel is on the Connection page).
    TSharingControl& sharing() { return *m_sharing; }
    /// Whether the close has run its goodbye and the window may go.
    bool CloseFinished() const { return m_closeFinished; }

signals:
    /// The close request was refused (an SD format or a module reset runs).
    void closeRefused();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void TabControl_MainChange();
    void TabControl_SetupChange();
    void TabControl_DiagnosticsChange();
    void SetConnectionState(int state);
    /// The connection state in the status bar, in words.
    void showConnectionText();
    /// The texts put in from code again after a change of language.
    void retranslate();
    void SetBusy(bool on);
    void ApplyDeviceType(TDeviceGroup group, bool lan);
    void UnlockNavigation();
    void syncPageFromController(const TPageShown& page);
    void setNavigationEnabled(bool on, bool withConnectionAndInfo);
    /// The contents of Basic Setup and the Setup tabs take input (false: looked at only).
    void setPagesEditable(bool on);
    void startFirmwareUpdate();
    /// Creates the forms of the Setup and Diagnostics tabs and their page objects
    /// (MainFormTabs.cpp: one line per tab).
    void CreateTabs();
    /// The administrator controls of the window and the status bar, on or off.
    void ShowAdminMode(bool on);
    /// The cloud marks of the status bar.
    void ShowCloudState();
    /// The cloud marks' names while no transponder says how its cloud is.
    void showCloudUnknown();
    /// The Messenger panel's unread count; the History tab in front marks the texts read.
    void ShowMessengerUnread(int count);
    void MessengerTabShown();

    std::unique_ptr<Ui::MainForm> ui;
    TKoraController& m_controller;
    TInformationPopup* m_popup = nullptr;
    TInformationPopupDialog* m_popupDialog = nullptr;
    TStaticDataPage* m_staticData = nullptr;
    TStartPage* m_start = nullptr;
    TConnectionPage* m_connection = nullptr;
    TBaseInputPage* m_baseInput = nullptr;
    TSetupPage* m_setup = nullptr;
    TDiagnosticsPage* m_diagnostics = nullptr;
    TMessengerPage* m_messenger = nullptr;
    TVerInfoPopup* m_verInfo = nullptr;
    TConfigPage* m_config = nullptr;
    TCloudPage* m_cloud = nullptr;
    TAdminMode* m_admin = nullptr;
    TRadarPage* m_radar = nullptr;
    TTargetWindows* m_targets = nullptr;
    TMessenger* m_messengerState = nullptr;
    TNotifyBanner* m_banner = nullptr;
    TNotifier* m_notifier = nullptr;
    TSharingControl* m_sharing = nullptr;
    int m_connectionState = 0; ///< 0 disconnected, 1 connecting, 2 connected
    bool m_shown = false;

    bool m_lastNotifyBuddy = false; ///< the banner speaks of a buddy (else of a message)
    bool m_syncing = false;
    bool m_closing = false;
    bool m_closeFinished = false;
};
