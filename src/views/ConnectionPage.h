#pragma once

#include <QStringList>
#include <QWidget>
#include <memory>

namespace Ui {
class ConnectionPage;
}
class TKoraController;

/// The Connection page: USB or Wi-Fi, the port or the host, the connect switch, the connection
/// log and the terminal. It binds its controls to the controller; the states come from there.
class TConnectionPage : public QWidget {
    Q_OBJECT
public:
    TConnectionPage(TKoraController& controller, QWidget* parent = nullptr);
    ~TConnectionPage() override;

    Ui::ConnectionPage& form() { return *ui; }

    /// Ports that are not in the system's list but must stay offered (a typed device path, the
    /// simulated transponder's pseudo-terminal); the first becomes the selection.
    void SetExtraPorts(const QStringList& ports);
    /// `RefreshComPorts`: the ports of the system, after the extra ones.
    void RefreshComPorts();
    /// `ShowDiscoveryRunning`.
    void ShowDiscoveryRunning(bool on);
    /// What the page shows in each connection state (0, 1, 2).
    void ShowConnectionState(int state);
    /// Busy: the link choice is locked, the switch stays reachable to cancel an attempt.
    void ShowBusy(bool on);
    /// Enables the group of the link chosen (after `Button_ConnectionClick`).
    void EnableSelectedGroup();
    void ShowDevicePicture(bool koraS);
    /// The administrator sees the terminal always; others open it with "Advanced".
    void ShowAdminMode(bool on);

protected:
    void changeEvent(QEvent* event) override;

private:
    /// The switch's words and name for the connection state (and the scan running).
    void showConnectTexts();
    void selectUsb(bool usb);
    void fillHosts();
    void appendLog(const QString& line);
    void showTerminal();

    std::unique_ptr<Ui::ConnectionPage> ui;
    TKoraController& m_controller;
    QStringList m_extraPorts;
    QString m_portToolTip;  ///< the box's own tooltip, for a typed path
    int m_requestLine = -1; ///< the log line of the running read-out group
    bool m_adminMode = false;
    int m_state = 0;            ///< 0 disconnected, 1 connecting, 2 connected
    bool m_discovering = false; ///< the label counts the scan's dots
};
