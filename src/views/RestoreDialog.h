#pragma once

#include "app/config/ConfigFields.h"

#include <QDialog>
#include <memory>

namespace Ui {
class RestoreDialog;
}
class TConfigPage;
class TRestoreModel;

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

protected:
    void reject() override;

private:
    void showPlan();

    std::unique_ptr<Ui::RestoreDialog> ui;
    TConfigPage& m_page;
    TRestoreModel* m_model = nullptr;
    QStringList m_results;
};
