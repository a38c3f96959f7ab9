/*
 * Connects the diagnostics page objects to each other and to the main window, outside their own
 * tabs. The GNSS fix mode feeds the status page, and the status page's RX-only state feeds the
 * sent data page. USB-power-only disables three diagnostics tabs, and GNSS changes update the
 * status bar's fix label. The received tab's buttons open the ship list or map, and the report
 * button leads through a save dialog to the report writer. The function only makes connections;
 * parts.status is dereferenced at once and the other pointers act as senders or receivers.
 */
#include "views/DiagnosticsWiring.h"

#include "app/Controller.h"
#include "app/pages/CommissioningData.h"
#include "app/pages/DiagnosticsStatusPage.h"
#include "app/pages/GnssPage.h"
#include "app/pages/InformationPopup.h"
#include "app/pages/SentDataPage.h"
#include "report/CommissioningReport.h"
#include "ui_MainForm.h"
#include "views/DiagSentTab.h"
#include "views/DiagStatusTab.h"
#include "views/MainForm.h"
#include "views/PlaceholderPages.h"
#include "views/Styles.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QVBoxLayout>


void WireDiagnostics(TMainForm& window, const TDiagnosticsParts& parts) {
    Ui::MainForm& form = window.form();
    TKoraController& controller = window.controller();
    BindLampPanel(form, *parts.status);

    QObject::connect(parts.gnss, &TGnssPage::fixModeChanged, parts.status,
                     &TDiagnosticsStatusPage::SetGnssFix);
    QObject::connect(parts.status, &TDiagnosticsStatusPage::rxOnlyChanged, parts.sent,
                     &TSentDataPage::SetTransmitterOff);
    // With USB power only, the GNSS, Sent Data and Received Data tabs are disabled, and a current
    // tab among them gives way to Status. When the flag clears the tabs are enabled again, but the
    // current tab is not moved back. The cast assumes each TDiagTab value equals its tab index.
    QObject::connect(
        parts.status, &TDiagnosticsStatusPage::usbPowerOnlyChanged, &window, [&window](bool on) {
            QTabWidget* tabs = window.diagnosticsPage().tabs();
            for (TDiagTab tab : {TDiagTab::Gnss, TDiagTab::SentData, TDiagTab::ReceivedData}) {
                tabs->setTabEnabled(int(tab), !on);
                if (on && tabs->currentIndex() == int(tab))
                    tabs->setCurrentIndex(int(TDiagTab::Status));
            }
        });

    QLabel* fix = form.Label_StatusBar_GNSSStatus;
    QObject::connect(parts.gnss, &TGnssPage::changed, fix, [fix, gnss = parts.gnss] {
        const TGnssPage::TView& v = gnss->view();
        // Unchanged text skips the update, so a change of tone alone with the same text is not
        // applied.
        if (fix->text() == v.statusBarFix) return;
        fix->setText(v.statusBarFix);
        SetStyleProperty(fix, "tone", ToneName(v.statusBarTone));
    });

    QObject::connect(parts.receivedTab, &TDiagReceivedTab::shipListRequested, &window,
                     &TMainForm::ShowShipList);
    QObject::connect(parts.receivedTab, &TDiagReceivedTab::mapRequested, &window,
                     &TMainForm::ShowMap);

    // parts is copied into the handler. The report data is gathered at the click, before the
    // dialog opens, so the file holds the values of that moment.
    QObject::connect(
        parts.statusTab, &TDiagStatusTab::reportRequested, &window, [&window, &controller, parts] {
            const TCommissioningData data =
                GatherCommissioningData(controller, *parts.status, *parts.gnss, *parts.sent);
            // The suggested name is commissioning-yyyyMMdd-HHmm.pdf, using the data's creation
            // time, in the home directory.
            const QString suggested = QDir::home().filePath(
                QStringLiteral("commissioning-%1.pdf")
                    .arg(data.created.toString(QStringLiteral("yyyyMMdd-HHmm"))));
            // The dialog is parented to the window, deleted on close, and shown with open() rather
            // than exec(), so the handler returns without waiting. setDefaultSuffix appends .pdf
            // to a name typed without one.
            auto* dialog = new QFileDialog(
                &window, QCoreApplication::translate("DiagnosticsWiring", "Commissioning report"),
                suggested, QStringLiteral("PDF (*.pdf)"));
            dialog->setObjectName(QStringLiteral("Dialog_CommissioningReport"));
            dialog->setAcceptMode(QFileDialog::AcceptSave);
            dialog->setDefaultSuffix(QStringLiteral("pdf"));
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            // fileSelected fires only when a path is accepted. data is captured by copy, so it
            // outlives the outer handler.
            QObject::connect(
                dialog, &QFileDialog::fileSelected, &window, [&window, data](const QString& path) {
                    // On failure the writer fills error, and that text becomes the body of the
                    // error pop-up.
                    QString error;
                    if (WriteCommissioningReport(data, path, &error))
                        window.popup().Show(
                            QCoreApplication::translate("DiagnosticsWiring", "Information"),
                            QCoreApplication::translate("DiagnosticsWiring", "Report written to %1")
                                .arg(path));
                    else
                        window.popup().Show(
                            QCoreApplication::translate("DiagnosticsWiring", "Error!"), error);
                });
            dialog->open();
        });
}
