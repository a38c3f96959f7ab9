#pragma once

#include "app/config/ConfigFields.h"

#include <QDialog>
#include <memory>

namespace Ui {
class RestoreDialog;
}
class TConfigPage;
class TRestoreModel;
class TConsentWindow;

/// Loading a configuration: what would change, the groups to program, their outcome.
class TRestoreDialog : public QDialog {
    Q_OBJECT
public:
    TRestoreDialog(TConfigPage& page, QWidget* parent);
    ~TRestoreDialog() override;

    Ui::RestoreDialog& form() { return *ui; }
    /// Shows the plan of the file just loaded, without a nested event loop.
    void Popup();
    /// The groups ticked in the list.
    QList<TConfigGroup> ChosenGroups() const;
    /// The consent to the cloud terms a restore that switches the cloud link on asks for.
    TConsentWindow& consentWindow() { return *m_consent; }

protected:
    void reject() override;
    void changeEvent(QEvent* event) override;

private:
    void showPlan();
    void replan();

    std::unique_ptr<Ui::RestoreDialog> ui;
    TConfigPage& m_page;
    TRestoreModel* m_model = nullptr;
    TConsentWindow* m_consent = nullptr;
    QStringList m_results;
};
