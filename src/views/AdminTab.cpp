/*
 * Connects the administrator tab's form to the controller and the administrator mode. Terminal
 * lines arrive through the controller's signal and go to append(). The cluster button passes
 * clicks to the mode and takes its caption from the mode. Each shown LED answer disables the
 * transmit modes while the device is silent. A double-click on the terminal's viewport toggles the
 * scroll lock, which append() reads for each new line.
 */
#include "views/AdminTab.h"

#include "app/Controller.h"
#include "app/pages/AdminMode.h"
#include "ui_AdminTab.h"
#include "views/Styles.h"

#include <QEvent>
#include <QScrollBar>

TAdminTab::TAdminTab(TKoraController& controller, TAdminMode& admin, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::AdminTab>()), m_controller(controller) {
    ui->setupUi(this);
    // The filter sits on the viewport because the plain text edit's mouse events arrive there, not
    // at the edit itself.
    ui->Memo_SetupAdmin_Terminal->viewport()->installEventFilter(this);
    connect(&controller, &TKoraController::adminTerminalLine, this, &TAdminTab::append);
    connect(ui->Button_SetupAdmin_Cluster, &QPushButton::clicked, &admin, &TAdminMode::ClusterClicked);
    connect(&admin, &TAdminMode::clusterCaptionChanged, ui->Button_SetupAdmin_Cluster,
            &QPushButton::setText);
    // Only LED answers carry the silent flag; while it is set, the TX modes group is disabled and
    // the receive-only label is shown.
    connect(&controller, &TKoraController::answerShown, this, [this](TNMEA_Typ typ) {
        if (typ != nmLED) return;
        const bool silent = m_controller.Answers.LED.LED_Silent;
        ui->GroupBox_SetupAdmin_TXModes->setEnabled(!silent);
        ui->Label_SetupAdmin_Cluster_RXOnly->setVisible(silent);
    });
}

TAdminTab::~TAdminTab() = default;

void TAdminTab::append(const QString& line) {
    // The terminal takes lines only while someone can read them.
    if (!m_controller.bAdminMode) return;
    QPlainTextEdit* memo = ui->Memo_SetupAdmin_Terminal;
    QScrollBar* bar = memo->verticalScrollBar();
    // The bar position is read before appending, since appending moves it; with the lock on it is
    // put back, so the text being read stays in place.
    const int kept = bar->value();
    memo->appendPlainText(line);
    if (m_scrollLock)
        bar->setValue(kept);
    else
        bar->setValue(bar->maximum());
}

bool TAdminTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->Memo_SetupAdmin_Terminal->viewport() &&
        event->type() == QEvent::MouseButtonDblClick) {
        m_scrollLock = !m_scrollLock;
        showScrollLock();
        // Returning true keeps the double-click from the edit, so it toggles the lock without also
        // selecting a word.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TAdminTab::showScrollLock() {
    ui->Label_SetupAdmin_ScrollLock->setText(
        m_scrollLock ? tr("Scrolling stopped: double-click the terminal to resume.")
                     : tr("Double-click the terminal to stop or resume scrolling."));
}

void TAdminTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    // The cluster button names what the administrator mode says; it keeps that caption.
    const QString cluster = ui->Button_SetupAdmin_Cluster->text();
    // retranslateUi puts the designer caption back on the cluster button, so the caption is saved
    // before and set again after; the scroll lock label is rebuilt from the current lock state.
    RetranslateForm(this, [this] { ui->retranslateUi(this); });
    ui->Button_SetupAdmin_Cluster->setText(cluster);
    showScrollLock();
}
