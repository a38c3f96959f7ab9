#pragma once

#include "app/pages/PageEdits.h"
#include "app/pages/WiFiScanModel.h"

#include <QObject>
#include <QString>

class TKoraController;
class TInformationPopup;

/// Restarts the Wi-Fi module now so that it applies what was programmed: over the module's own
/// link the disconnect sends the reset, otherwise the transponder gets the reboot setting.
void RestartWiFiModule(TKoraController& controller);

/// Which station field a refusal points at.
enum class TStationField { None, SSID, Password };

/// What the second-generation Wi-Fi tab shows besides the router list.
struct TWiFiStationView {
    int selectedRow = -1; ///< the chosen router in the list, -1 for none
    QString password;
    bool passwordShown = false;
    QString stationIp, stationPort;
    QString apIp, apPort, apSsid, apPassword;
    bool saveEnabled = false;
    bool connectedOverRouter = false; ///< router setup and reset are off, the note is shown
    TStationField refusedField = TStationField::None;
    QString refusedReason;

    bool operator==(const TWiFiStationView&) const = default;
};

/// The second-generation Wi-Fi tab without its widgets: the scan, the router (station) setting
/// with its read-back, the module's access point, the reset and the restart after a change.
class TWiFiStationPage : public QObject {
    Q_OBJECT
public:
    TWiFiStationPage(TKoraController& controller, TInformationPopup& popup,
                     QObject* parent = nullptr);

    const TWiFiStationView& View() const { return m_view; }
    TWiFiScanModel& Networks() { return m_networks; }
    /// The SSID of the chosen router, empty when none is chosen.
    QString SelectedSsid() const;

    /// The router list got the focus (`ComboBox_SetupWiFiG2_StationSSIDsEnter`).
    void SsidListEntered();
    /// The user chose a router.
    void SsidChosen(int row);
    void PasswordEdited(const QString& text);
    void TogglePasswordShown();
    void ScanClicked();
    void SaveClicked();
    void ResetClicked();
    void UpdateClicked();

signals:
    void viewChanged();

private:
    void onAnswer(int typ);
    void showScan();
    void showStation();
    void showAccessPoint();
    void onConnection();
    /// Checks and stores the router setting, then programs it; false when a text is refused.
    bool programStation(const QString& ssid, const QString& password);
    void restartModule();
    void setSaveEnabled(bool on);
    void changed() { emit viewChanged(); }

    TKoraController& m_controller;
    TInformationPopup& m_popup;
    TWiFiScanModel m_networks;
    /// The network chosen and the password typed since the tab was shown: answers keep them.
    TPageEdits m_edits;
    TWiFiStationView m_view;
    bool m_ssidListEntered = false;
    bool m_scanBusy = false;
};
