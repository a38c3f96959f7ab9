#pragma once

#include "app/DeviceGroup.h"

#include <QDialog>
#include <memory>

namespace Ui {
class VerInfoPopup;
}
class TKoraController;

/// `Popup_Ver_Info`: who the transponder is, the firmware update and the factory reset.
class TVerInfoPopup : public QDialog {
    Q_OBJECT
public:
    TVerInfoPopup(TKoraController& controller, QWidget* parent);
    ~TVerInfoPopup() override;

    Ui::VerInfoPopup& form() { return *ui; }
    /// `Button_InfoClick`: the version view, opened without a nested event loop.
    void Popup();
    /// The version lines as plain text, for the clipboard.
    QString VersionText() const;
    void ShowUpdateButton(bool on);

signals:
    void factoryResetRequested();
    void firmwareUpdateRequested();

protected:
    void reject() override;

private:
    void okClicked();
    void showModuleCaptions(TDeviceGroup group);

    std::unique_ptr<Ui::VerInfoPopup> ui;
    TKoraController& m_controller;
};
