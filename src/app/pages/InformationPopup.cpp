/*
 * A single popup without widgets, with a first-in, first-out queue: while one view is open, other
 * views wait, and each close opens the next. Opening maps the Information and Error titles to
 * their translations and can rewrite a programming result into a follow-up question. Which
 * question depends on the Setup tab shown and on controller flags. Ok and Cancel read and clear
 * those same flags and emit the confirmation signals. Each opened view is announced through opened
 * and handed to the presenter when one is set.
 */
#include "app/pages/InformationPopup.h"

#include "app/Controller.h"
#include "app/ControllerTexts.h"

namespace {

const char* const kInformation = QT_TRANSLATE_NOOP("TInformationPopup", "Information");
const char* const kError = QT_TRANSLATE_NOOP("TInformationPopup", "Error!");

/// Whether a title is `english`, as given or already translated.
bool isTitle(const QString& title, const char* english) {
    // Callers may pass either the English title or its translation.
    return title == QLatin1String(english) ||
           title == QCoreApplication::translate("TInformationPopup", english);
}

bool onSetupTab(const TPageShown& page, TSetupTab tab) {
    return page.main == TMainPage::Setup && page.setup == tab;
}

bool wifiOrCloudTab(const TPageShown& page) {
    return page.setup == TSetupTab::WiFiG2 || page.setup == TSetupTab::Cloud;
}

} // namespace

TInformationPopup::TInformationPopup(TKoraController& controller, QObject* parent)
    : QObject(parent), m_controller(controller) {
    connect(&controller, &TKoraController::popup, this, &TInformationPopup::Show);
}

void TInformationPopup::Show(const QString& title, const QString& text) {
    TPopupView view;
    view.title = title;
    view.text = text;
    open(view);
}

void TInformationPopup::AskDestructive(const QString& text, const QString& action,
                                       TPopupQuestion question) {
    TPopupView view;
    view.text = text;
    view.okCaption = action;
    view.secondButton = true;
    view.secondCaption = tr("Cancel");
    view.question = question;
    open(view);
}

void TInformationPopup::AskPassword(const QString& title, const QString& text) {
    TPopupView view;
    view.title = title;
    view.text = text;
    view.password = true;
    view.secondButton = true;
    view.secondCaption = tr("Cancel");
    open(view);
}

void TInformationPopup::open(TPopupView view) {
    if (m_open) {
        // A view equal to the one on screen is dropped; any other view is queued, even one equal
        // to a view that is already waiting.
        if (!(view == m_view)) m_waiting.push_back(view);
        return;
    }
    const TPageShown page = m_controller.PageShown();
    TKoraController& c = m_controller;
    m_restartQuestion = false;
    if (isTitle(view.title, kError)) {
        view.title = tr(kError);
        view.error = true;
    } else if (isTitle(view.title, kInformation)) {
        view.title = tr(kInformation);
    }
    // A few results turn into the question that follows from them.
    const bool programmed = view.text == ControllerTexts::ProgrammingSucceeded();
    // A successful switch after a format press on the Flash tab becomes the format question; its
    // Format button leads to formatConfirmed in Ok.
    if (onSetupTab(page, TSetupTab::Flash) && c.ButtonFormatPressed && programmed) {
        view.title = tr(kInformation);
        view.error = false;
        view.text = tr(
            "Successfully switched to logging mode! WARNING: Formatting will result in loss of all "
            "data, including manual, logfiles and drivers! Proceed to format the SD card?");
        view.secondButton = true;
        view.secondCaption = tr("Cancel");
        view.okCaption = tr("Format");
        view.question = TPopupQuestion::Format;
    } else if (page.main == TMainPage::Setup && wifiOrCloudTab(page) && programmed) {
        view.title = tr(kInformation);
        view.error = false;
        view.text =
            tr("WiFi settings saved.\rA restart is required to apply the changes!\r\rRestart WiFi "
               "now?\r(Otherwise, it will restart automatically when the tool disconnects.)");
        view.secondButton = true;
        view.okCaption = tr("Yes");
        m_restartQuestion = true;
    } else if (onSetupTab(page, TSetupTab::Flash) && c.ButtonFormatPressed &&
               view.text == ControllerTexts::ProgrammingFailed()) {
        // Nothing to decide: the card was not switched, so there is no format to ask about.
        view.title = tr(kError);
        view.error = true;
        view.text = tr("Failed to switch to logging mode! Please check connection and try again.");
        view.secondButton = false;
        view.okCaption = tr("OK");
    }
    // Password popups always get OK as their caption, whatever the caller passed.
    if (view.password) view.okCaption = tr("OK");

    m_view = view;
    m_open = true;
    // Every opened view is appended to m_shown.
    m_shown.append(view);
    emit opened(view);
    if (m_presenter) m_presenter->present(view);
}

void TInformationPopup::Ok(const QString& password) {
    if (!m_open) return;
    const TPageShown page = m_controller.PageShown();
    TKoraController& c = m_controller;
    const TPopupView view = m_view;

    // Only the question itself confirms; a message shown meanwhile acknowledges nothing.
    // The question is its own proof: a job that ended while it was open cleared the pending
    // flag, and the user's "Reset" still counts.
    if (view.question == TPopupQuestion::ModuleReset) emit moduleResetConfirmed();
    // Any OK on the Flash tab clears the format flag, but only the Format question itself emits
    // formatConfirmed.
    if (onSetupTab(page, TSetupTab::Flash) && c.ButtonFormatPressed) {
        c.ButtonFormatPressed = false;
        if (view.question == TPopupQuestion::Format) emit formatConfirmed();
    }
    // The pending restart flag is cleared on any OK on those tabs; a failure message clears it
    // without confirming a restart.
    if (wifiOrCloudTab(page) && c.bWiFiRestartPending) {
        if (view.text != ControllerTexts::ProgrammingFailed()) emit wifiRestartConfirmed();
        c.bWiFiRestartPending = false;
    }
    if (view.question == TPopupQuestion::InterfaceDefaults && c.bInterfaceDefaultPending) {
        c.bInterfaceDefaultPending = false;
        emit interfaceDefaultsConfirmed();
    }
    // The entered text is passed on only for a password popup.
    if (view.password) emit adminPasswordEntered(password);
    close();
}

void TInformationPopup::Cancel() {
    if (!m_open) return;
    TKoraController& c = m_controller;
    // Cancel clears the format, module-reset and interface-default flags but leaves
    // bWiFiRestartPending as it is.
    c.ButtonFormatPressed = false;
    c.bModuleResetPending = false;
    c.bInterfaceDefaultPending = false;
    close();
}

void TInformationPopup::close() {
    // The state is reset before the next view is opened, so that open does not queue the next view
    // again behind a popup that counts as open.
    m_open = false;
    m_restartQuestion = false;
    m_view = TPopupView{};
    if (m_presenter) m_presenter->dismiss();
    emit closed();
    if (!m_waiting.empty()) {
        TPopupView next = m_waiting.front();
        m_waiting.pop_front();
        open(next);
    }
}
