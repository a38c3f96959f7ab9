/*
 * Shows the cloud communication switch and asks for consent through a dialog. The switch overlay's
 * click goes to the cloud page. When the page asks for consent, the window-modal dialog opens, and
 * Accept or Decline goes back to the page as decided(true) or decided(false). The page's
 * stateChanged and each connection change redraw the switch and its accessible name. The group
 * shows only for the dgKORAS_2G device group and is enabled by the page's SwitchAllowed. Each
 * clock tick updates the USB power notice.
 */
#include "views/CloudTab.h"

#include "app/Controller.h"
#include "app/pages/CloudPage.h"
#include "ui_CloudTab.h"
#include "ui_ConsentWindow.h"
#include "views/Styles.h"

#include <QEvent>

namespace {

// What the user consents to, in the language of the service's contract.
const char* const kConsentText =
    "Mit der Aktivierung dieser Funktion sendet Ihr Kora Sensordaten und die aktuelle "
    "GPS-Position Ihres Schiffes über das verbundene Gateway an die SABLO Cloud des "
    "Dienstanbieters.\n\n"
    "Zweck der Übertragung ist die Fernüberwachung Ihres Schiffes sowie die Nutzung der SABLO "
    "Dienste in der App.\n\n"
    "Die fortlaufende Übertragung verbraucht zusätzliches Datenvolumen. Je nach Mobilfunktarif "
    "können dadurch Kosten entstehen.\n\n"
    "Die Positionsdaten werden nach den Datenschutzbestimmungen des Anbieters verarbeitet. Sie "
    "können die Funktion in diesen Einstellungen jederzeit wieder ausschalten.\n\n"
    "Mit \u201EAkzeptieren\u201C willigen Sie in die Übertragung ein und nehmen den zusätzlichen "
    "Datenverbrauch zur Kenntnis.";

} // namespace

TConsentWindow::TConsentWindow(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::ConsentWindow>()) {
    ui->setupUi(this);
    setWindowModality(Qt::WindowModal);
    // The consent text is a fixed constant set by code, so it stays in that language whatever
    // translator is installed.
    ui->Memo_WiFi_DatenschutzSablo->setPlainText(QString::fromUtf8(kConsentText));
    connect(ui->Button_WiFi_DatenschutzSablo_Accept, &QPushButton::clicked, this, [this] {
        // done() closes the dialog before decided is emitted, so the page's handler runs with the
        // dialog already closed.
        done(QDialog::Accepted);
        emit decided(true);
    });
    connect(ui->Button_WiFi_DatenschutzSablo_Decline, &QPushButton::clicked, this,
            &TConsentWindow::reject);
}

TConsentWindow::~TConsentWindow() = default;

void TConsentWindow::Popup() {
    open();
    // The focus starts on Decline, so Space or Enter presses Decline, not Accept.
    ui->Button_WiFi_DatenschutzSablo_Decline->setFocus();
}

void TConsentWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    RetranslateForm(this, [this] { ui->retranslateUi(this); });
    // The text is set again after retranslateUi, in case the form puts its own memo text back.
    ui->Memo_WiFi_DatenschutzSablo->setPlainText(QString::fromUtf8(kConsentText));
}

void TConsentWindow::reject() {
    // Every path through reject, the Decline button and Escape alike, emits decided(false) after
    // the dialog closes.
    QDialog::reject();
    emit decided(false);
}

TCloudTab::TCloudTab(TKoraController& controller, TCloudPage& page, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::CloudTab>()), m_controller(controller),
      m_page(page) {
    ui->setupUi(this);
    // The dialog is parented to the tab, so Qt deletes it with the tab.
    m_consent = new TConsentWindow(this);
    connect(ui->Rectangle_SetupSablo_CommStatus_SwitchOverlay, &QAbstractButton::clicked, &m_page,
            &TCloudPage::SwitchClicked);
    connect(&m_page, &TCloudPage::consentRequested, m_consent, &TConsentWindow::Popup);
    connect(m_consent, &TConsentWindow::decided, &m_page, &TCloudPage::ConsentGiven);
    connect(&m_page, &TCloudPage::stateChanged, this, &TCloudTab::showState);
    connect(&controller, &TKoraController::deviceTypeChanged, this,
            [this](TDeviceGroup group, bool) {
                ui->GroupBox_SetupSablo_CommStatus->setVisible(group == dgKORAS_2G);
            });
    connect(&controller, &TKoraController::connectionStateChanged, this, [this](int state) {
        // The panel shows only when the state value equals 2 and the controller reports both the
        // UDP connection and the connection over the router.
        ui->Panel_SetupSablo_ConnectedOverStation->setVisible(
            state == 2 && m_controller.bUDP_Connected && m_controller.bConnectedOverRouter);
        // Whether the switch can be used is read again from the page at each connection change.
        ui->GroupBox_SetupSablo_CommStatus->setEnabled(m_page.SwitchAllowed());
        showState();
    });
    connect(&controller, &TKoraController::clockTicked, this, [this] {
        // Read at each clock tick: the notice shows only while connected and on USB power alone.
        ui->Panel_SetupMIOT_USBPower->setVisible(m_controller.KORA_Connected &&
                                                 m_controller.bUSBPowerOnly);
    });
}

TCloudTab::~TCloudTab() = default;

void TCloudTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    RetranslateForm(this, [this] { ui->retranslateUi(this); });
    showState();
}

void TCloudTab::showState() {
    // The accessible name goes on the overlay, which is the button that takes the clicks and the
    // focus, and it names the current state.
    ui->Switch_SetupSablo_CommStatus->setOn(m_page.CloudOn());
    ui->Rectangle_SetupSablo_CommStatus_SwitchOverlay->setAccessibleName(
        m_page.CloudOn() ? tr("SABLO Cloud Communication: on")
                         : tr("SABLO Cloud Communication: off"));
}
