#pragma once

#include <QObject>
#include <QString>

class TKoraController;
class TInformationPopup;

/// The administrator mode: the gesture that asks for the password or ends the mode, and the
/// transmitter test of the administrator tab.
class TAdminMode : public QObject {
    Q_OBJECT
public:
    TAdminMode(TKoraController& controller, TInformationPopup& popup, QObject* parent = nullptr);

    bool IsOn() const;
    /// Alt with the right button, nothing else, on the anchor or the cloud panel.
    void Gesture(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

    /// The transmitter (cluster) test button: its caption tells what the last click did.
    QString ClusterCaption() const;
    void ClusterClicked();

signals:
    void adminModeChanged(bool on);
    void clusterCaptionChanged(const QString& caption);

private:
    void passwordEntered(const QString& password);

    TKoraController& m_controller;
    TInformationPopup& m_popup;
    /// What the caption says: "Cluster ON" after a start (and at first), "Cluster OFF" after a
    /// stop.
    bool m_clusterOn = true;
};
