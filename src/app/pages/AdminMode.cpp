/*
 * Switches the controller's administrator flag on through a password pop-up and off through the
 * same mouse gesture, and drives the transmitter test button. The controller's bAdminMode is the
 * only record of the mode: IsOn reads it, and adminModeChanged tells the pages. A connection state
 * of 0 is also reported as the mode ending.
 */
#include "app/pages/AdminMode.h"

#include "app/Controller.h"
#include "app/pages/InformationPopup.h"

namespace {

const QString kPassword = QStringLiteral("harbor7Q");

} // namespace

TAdminMode::TAdminMode(TKoraController& controller, TInformationPopup& popup, QObject* parent)
    : QObject(parent), m_controller(controller), m_popup(popup) {
    connect(&popup, &TInformationPopup::adminPasswordEntered, this, &TAdminMode::passwordEntered);
    connect(&controller, &TKoraController::connectionStateChanged, this, [this](int state) {
        // The controller has ended the mode with the connection.
        if (state == 0) emit adminModeChanged(false);
    });
}

bool TAdminMode::IsOn() const {
    return m_controller.bAdminMode;
}

void TAdminMode::Gesture(Qt::MouseButton button, Qt::MouseButtons buttons,
                         Qt::KeyboardModifiers modifiers) {
    if (button != Qt::RightButton || buttons != Qt::RightButton || modifiers != Qt::AltModifier)
        return;
    // Leaving the mode needs no password.
    if (m_controller.bAdminMode) {
        m_controller.bAdminMode = false;
        emit adminModeChanged(false);
        return;
    }
    m_popup.AskPassword(tr("Admin Activation"), QString());
}

void TAdminMode::passwordEntered(const QString& password) {
    // A wrong password closes the pop-up and says nothing.
    if (password != kPassword) return;
    m_controller.bAdminMode = true;
    emit adminModeChanged(true);
}

QString TAdminMode::ClusterCaption() const {
    return m_clusterOn ? tr("Cluster ON") : tr("Cluster OFF");
}

void TAdminMode::ClusterClicked() {
    // m_clusterOn starts true, so the first click sends the stop body and turns the caption to
    // "Cluster OFF"; the next click sends the start body.
    const bool start = !m_clusterOn;
    const QString body =
        start ? QStringLiteral("PQMR,TEST,SIG,5,0060") : QStringLiteral("PQMR,TEST,SIG,0,");
    // The flag and the caption change before the send; a failed send only shows the error pop-up.
    m_clusterOn = start;
    emit clusterCaptionChanged(ClusterCaption());
    if (!m_controller.SendDirect(body))
        m_popup.Show(QStringLiteral("Error!"), tr("Process failed! Please check your connection"));
}
