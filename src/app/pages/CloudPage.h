#pragma once

#include <QObject>

class TKoraController;

/// Switching the cloud link from `reportedOn` to `wanted` needs the user's consent to the cloud
/// terms: switching on does, switching off does not.
bool CloudSwitchNeedsConsent(bool reportedOn, bool wanted);

/// The cloud tab without widgets: the switch of the data link to the cloud service, which needs
/// the user's consent to switch on, and the cloud marks of the status bar.
class TCloudPage : public QObject {
    Q_OBJECT
public:
    explicit TCloudPage(TKoraController& controller, QObject* parent = nullptr);

    /// The cloud link as the transponder last reported it.
    bool CloudOn() const;
    /// The station answer said the module reaches the cloud.
    bool CloudConnected() const;
    /// The cloud switch takes clicks (not while connected over a router).
    bool SwitchAllowed() const;

    /// The switch was clicked: off at once, on only after the consent.
    void SwitchClicked();
    /// The consent window closed: accepted or not.
    void ConsentGiven(bool accepted);
    /// `ProgramCloudSwitch`: programs the opposite of the reported state.
    void ProgramCloudSwitch();

signals:
    /// Show the consent window.
    void consentRequested();
    /// The reported cloud state or the station's cloud connection changed.
    void stateChanged();

private:
    TKoraController& m_controller;
};
