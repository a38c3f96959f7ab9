#pragma once

#include "app/DeviceGroup.h"

#include <QDialog>
#include <memory>

namespace Ui {
class VerInfoPopup;
}
class TKoraController;
class TConfigPage;
class TRestoreDialog;
class TLanguage;

/// `Popup_Ver_Info`: who the transponder is, the firmware update and the factory reset.
class TVerInfoPopup : public QDialog {
    Q_OBJECT
public:
    TVerInfoPopup(TKoraController& controller, TConfigPage& config, QWidget* parent);
    ~TVerInfoPopup() override;

    Ui::VerInfoPopup& form() { return *ui; }
    /// `Button_InfoClick`: the version view, opened without a nested event loop.
    void Popup();
    /// The version lines as plain text, for the clipboard.
    QString VersionText() const;
    void ShowUpdateButton(bool on);
    /// "Save configuration…" once the file is chosen; the outcome goes to the pop-up.
    void SaveConfiguration(const QString& path);
    /// "Load configuration…" once the file is chosen: the comparison opens, or the pop-up says
    /// why the file cannot be used.
    void LoadConfiguration(const QString& path);
    TRestoreDialog& restoreDialog() { return *m_restore; }
    /// Offers the language choice (System, English, Deutsch); without one the row stays hidden.
    void SetLanguage(TLanguage* language);

signals:
    void factoryResetRequested();
    /// What to tell the user after saving or loading a configuration.
    void message(const QString& title, const QString& text);
    void firmwareUpdateRequested();

protected:
    void reject() override;
    void changeEvent(QEvent* event) override;

private:
    void okClicked();
    void showModuleCaptions(TDeviceGroup group);

    std::unique_ptr<Ui::VerInfoPopup> ui;
    void chooseFile(bool save);
    void keepWidth();
    void fillLanguages();

    TKoraController& m_controller;
    TConfigPage& m_config;
    TRestoreDialog* m_restore = nullptr;
    TLanguage* m_language = nullptr;
};
