/*
 * Presents TInformationPopup as a window-modal dialog through the IPopupPresenter interface. The
 * pop-up logic calls present() with a view and dismiss() to close. OK reports the password field's
 * text through Ok(), and Cancel reports Cancel(). Escape and the close box also go to the logic.
 * The dialog therefore closes only when the logic calls dismiss(), or when no pop-up is open.
 */
#include "views/InformationPopupDialog.h"

#include "ui_InformationPopup.h"
#include "views/Styles.h"

#include <QEvent>

TInformationPopupDialog::TInformationPopupDialog(TInformationPopup& popup, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::InformationPopup>()), m_popup(popup) {
    ui->setupUi(this);
    setWindowModality(Qt::WindowModal);
    connect(ui->Button_Popup_InformationError_OK, &QPushButton::clicked, this,
            [this] { m_popup.Ok(ui->Edit_Popup_InformationError_AdminPW->text()); });
    connect(ui->Button_Popup_InformationError_Cancel, &QPushButton::clicked, this,
            [this] { m_popup.Cancel(); });
    // Registers last, once the form exists, so a present() call finds every widget in place.
    popup.setPresenter(this);
}

TInformationPopupDialog::~TInformationPopupDialog() = default;

// CRLF pairs are replaced before lone CRs; the other order would turn "a\r\nb" into "a\n\nb"
// instead of "a\nb". trimmed() then drops surrounding whitespace, so "\r\nDone\r\n" becomes
// "Done".
QString TInformationPopupDialog::DisplayText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown.trimmed();
}

void TInformationPopupDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    RetranslateForm(this, [this] { ui->retranslateUi(this); });
    // The open pop-up keeps what it says (its words were chosen when it opened).
    if (m_popup.isOpen()) fill(m_popup.view());
}

void TInformationPopupDialog::present(const TPopupView& view) {
    // Clears the field so a password typed into an earlier pop-up is never offered again.
    ui->Edit_Popup_InformationError_AdminPW->clear();
    fill(view);

    open();
    // Focus goes to the password field if one is shown, to Cancel for a question, and to OK
    // otherwise.
    if (view.password)
        ui->Edit_Popup_InformationError_AdminPW->setFocus();
    else if (view.question != TPopupQuestion::None)
        ui->Button_Popup_InformationError_Cancel->setFocus();
    else
        ui->Button_Popup_InformationError_OK->setFocus();
}

void TInformationPopupDialog::fill(const TPopupView& view) {
    ui->Label_Popup_InformationError_Title->setText(view.title);
    SetStyleProperty(ui->Label_Popup_InformationError_Title, "tone",
                     view.error ? QStringLiteral("error") : QString());
    ui->Label_Popup_InformationError_Desc->setText(DisplayText(view.text));
    ui->Label_Popup_InformationError_Desc->setVisible(!view.text.isEmpty());
    ui->Edit_Popup_InformationError_AdminPW->setVisible(view.password);
    ui->Button_Popup_InformationError_Cancel->setVisible(view.secondButton);
    ui->Button_Popup_InformationError_Cancel->setText(view.secondCaption);
    ui->Button_Popup_InformationError_OK->setText(view.okCaption);
    // Before something that cannot be undone, Enter and a stray click land on "Cancel".
    const bool destructive = view.question != TPopupQuestion::None;
    ui->Button_Popup_InformationError_OK->setDefault(!destructive);
    ui->Button_Popup_InformationError_Cancel->setDefault(destructive);
    // The danger style on OK marks the same destructive case that moves the default to Cancel.
    SetStyleProperty(ui->Button_Popup_InformationError_OK, "danger", destructive);
    setWindowTitle(view.title);
    // Resizes to the new text and to whichever field and buttons are now visible.
    adjustSize();
}

void TInformationPopupDialog::dismiss() {
    ui->Edit_Popup_InformationError_AdminPW->clear();
    // done() closes without passing through reject(), so dismissing does not report back to the
    // logic.
    QDialog::done(QDialog::Accepted);
}

void TInformationPopupDialog::reject() {
    // Escape or the window's close box: "No" or "Cancel" for a question, else the message is
    // acknowledged.
    if (!m_popup.isOpen()) {
        // With no pop-up open there is nothing to answer, so the dialog just closes.
        QDialog::reject();
        return;
    }
    // The dialog stays open here; the logic's answer decides whether dismiss() follows.
    if (m_popup.view().secondButton)
        m_popup.Cancel();
    else
        m_popup.Ok();
}
