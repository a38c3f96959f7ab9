/*
 * Produces the commissioning report: once connected, page objects listen to the controller, the
 * Diagnostics page is marked as shown, and after gatherSeconds the gathered data is written to the
 * file. On success the path is printed and the session ends with 0. Without KORA_CTL_REPORT it
 * prints a build error and ends with 1.
 */
#include "Report.h"

#include "app/Controller.h"
#include "app/pages/CommissioningData.h"
#include "app/pages/DiagnosticsStatusPage.h"
#include "app/pages/GnssPage.h"
#include "app/pages/SentDataPage.h"
#ifdef KORA_CTL_REPORT
#include "report/CommissioningReport.h"
#endif

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

/// The live part of the report: the page objects of the window's Diagnostics tabs.
struct TLivePages {
    // Members are built in declaration order (status, gnss, sent) before the links are made: the
    // GNSS fix mode feeds the status page, and its receive-only state feeds the sent-data page.
    explicit TLivePages(TKoraController& ctl) : status(ctl), gnss(ctl), sent(ctl) {
        QObject::connect(&gnss, &TGnssPage::fixModeChanged, &status,
                         &TDiagnosticsStatusPage::SetGnssFix);
        QObject::connect(&status, &TDiagnosticsStatusPage::rxOnlyChanged, &sent,
                         &TSentDataPage::SetTransmitterOff);
    }
    TDiagnosticsStatusPage status;
    TGnssPage gnss;
    TSentDataPage sent;
};

} // namespace

int RunReport(const TReadoutTarget& target, const QString& file, int gatherSeconds) {
    // A shared slot, so the pages outlive the work callback until the timer fires.
    auto pages = std::make_shared<std::unique_ptr<TLivePages>>();
    return RunSession(target, [=](TKoraController& ctl, std::function<void(int)> done) {
        *pages = std::make_unique<TLivePages>(ctl);
        // The GNSS sentences reach the displays while a Diagnostics tab is open.
        ctl.SetPageShown({TMainPage::Diagnostics, TSetupTab::Interfaces, TDiagTab::Gnss});
        // The delay is gatherSeconds times 1000, for example 6 gives 6000 ms; ctl is captured by
        // reference into the timer.
        QTimer::singleShot(gatherSeconds * 1000, qApp, [&ctl, pages, file, done] {
#ifdef KORA_CTL_REPORT
            TLivePages& p = **pages;
            QString error;
            const TCommissioningData data = GatherCommissioningData(ctl, p.status, p.gnss, p.sent);
            // On a failed write the error goes to stderr and control falls through to done(1).
            if (WriteCommissioningReport(data, file, &error)) {
                std::printf("%s\n", file.toLocal8Bit().constData());
                std::fflush(stdout);
                done(0);
                return;
            }
            std::fprintf(stderr, "kora-ctl: %s\n", error.toLocal8Bit().constData());
#else
            Q_UNUSED(ctl)
            std::fputs("kora-ctl was built without the report (no QtGui).\n", stderr);
#endif
            done(1);
        });
    });
}
