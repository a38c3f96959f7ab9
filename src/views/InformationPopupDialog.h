#pragma once

#include "app/pages/InformationPopup.h"

#include <QDialog>
#include <memory>

namespace Ui {
class InformationPopup;
}

/// The information pop-up as a dialog. It opens window-modal without a nested event loop, so
/// nothing waits on it; its buttons answer the pop-up's logic.
class TInformationPopupDialog : public QDialog, public IPopupPresenter {
    Q_OBJECT
public:
    TInformationPopupDialog(TInformationPopup& popup, QWidget* parent);
    ~TInformationPopupDialog() override;

    void present(const TPopupView& view) override;
    void dismiss() override;

    /// The text as the dialog shows it: line breaks of every kind become one, no leading ones.
    static QString DisplayText(const QString& text);

protected:
    void reject() override;
    void changeEvent(QEvent* event) override;

private:
    /// Puts the view's words and buttons in place.
    void fill(const TPopupView& view);

    std::unique_ptr<Ui::InformationPopup> ui;
    TInformationPopup& m_popup;
};
