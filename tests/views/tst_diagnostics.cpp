// The Diagnostics tabs through the real window against the simulated transponder: alarms and
// texts arrive and age out, the lamps and the status bar follow the lamp report, the chart
// fills, the own transmissions show with their stopwatches, targets reach the store, and the
// commissioning report holds what the installer needs.

#include "SimOwnReports.h"
#include "WindowRig.h"
#include "app/pages/CommissioningData.h"
#include "app/pages/DiagnosticsStatusPage.h"
#include "app/pages/GnssPage.h"
#include "app/pages/SentDataPage.h"
#include "report/CommissioningReport.h"
#include "ui_DiagSentTab.h"
#include "ui_DiagStatusTab.h"
#include "ui_MainForm.h"
#include "views/DiagGnssTab.h"
#include "views/DiagSentTab.h"
#include "views/DiagStatusTab.h"
#include "views/Lamp.h"
#include "views/PlaceholderPages.h"

#include <QBarSet>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

// Each private slot runs in the order it is declared, and every slot shares this one rig and its
// connection. The later slots read what the earlier ones left on screen, and disconnectClears ends
// the connection, so it has to stay last.
class TstDiagnostics : public QObject {
    Q_OBJECT

    WindowRig rig;

    // Picks the page at the enum's index in the Diagnostics tab widget and returns the first
    // descendant of type T. The result is null if that page holds none.
    template <class T> T* tab(TDiagTab which) {
        return rig.window->diagnosticsPage().tabs()->widget(int(which))->findChild<T*>();
    }
    // Takes a sentence body without a checksum and lets NMEA_AddChecksum complete it. The line
    // then goes straight into the controller, as if the unit had sent it, so a slot can inject
    // sentences the simulator never produces.
    void feed(const QByteArray& body) {
        rig.controller->ReceiveLine(QString::fromLatin1(NMEA_AddChecksum(body.toStdString())));
    }
    // Returns the first descendant of the window with the given page type, or null if there is
    // none.
    template <class Page> Page* page() { return rig.window->findChild<Page*>(); }

private slots:
    // A QSKIP here skips every slot of the class, so a machine without a pseudo-terminal reports
    // skips instead of failures.
    void initTestCase() {
        if (!rig.start()) QSKIP("no pseudo-terminal");
        QVERIFY(rig.connect());
        rig.window->ShowDiagnosticsTab(TDiagTab::Status);
    }

    // Column 0 of the error grid holds the alarm number, column 1 carries the help tooltip, and
    // column 2 holds a countdown. An active alarm shows 60 there. Once it is reported inactive, it
    // drops to 1, then to 0 after one ClockTick, and the row goes after a second tick.
    void alarmsAndTextsAgeOut() {
        auto* status = tab<TDiagStatusTab>(TDiagTab::Status);
        QAbstractItemModel* errors = status->form().StringGrid_DiagnosticsStatus_Error->model();
        QAbstractItemModel* warnings = status->form().StringGrid_DiagnosticsStatus_Warning->model();
        feed("AIALR,120000.00,025,A,V,External EPFS lost");
        feed("AIALR,120000.00,002,A,V,Antenna VSWR exceeds limit"); // told by the supply verdict
        feed("AITXT,1,1,1,021,AIS: external DGNSS in use");
        // The two alarms and the text arrive in one burst, so the slot waits for the grids rather
        // than checking at once. The warning grid needs at least one row, not an exact count.
        QVERIFY(
            QTest::qWaitFor([&] { return errors->rowCount() == 1 && warnings->rowCount() >= 1; },
                            5000 * slowdown()));
        QCOMPARE(errors->index(0, 0).data().toString(), QStringLiteral("025"));
        QCOMPARE(errors->index(0, 2).data().toInt(), 60);
        QVERIFY(errors->index(0, 1).data(Qt::ToolTipRole).toString().contains("First check:"));
        // The same alarm number with status V is the clearance. The wait covers the round trip
        // through the controller.
        feed("AIALR,120001.00,025,V,V,External EPFS lost");
        QVERIFY(QTest::qWaitFor([&] { return errors->index(0, 2).data().toInt() == 1; },
                                5000 * slowdown()));
        // ClockTick is called by hand instead of waiting on a timer, so each step of the countdown
        // can be checked exactly.
        rig.controller->ClockTick();
        QCOMPARE(errors->index(0, 2).data().toInt(), 0);
        rig.controller->ClockTick();
        QCOMPARE(errors->rowCount(), 0);
    }

    // The lamp report decides the status bar word, its tooltip, and which lamps glow. The second
    // report must undo every one of them.
    void lampsAndStatusBarFollowTheLampReport() {
        Ui::MainForm& f = rig.window->form();
        // Error lamp and silent mode: error in red, the transmitter off on the Sent Data tab.
        feed("PQMR,RES,LED,16"); // power, error, silent
        QVERIFY(QTest::qWaitFor([&] { return f.Label_StatusBar_DeviceStatus->text() == "ERROR!"; },
                                5000 * slowdown()));
        QCOMPARE(f.Label_StatusBar_DeviceStatus->toolTip(), QStringLiteral("no AIS Transmissions"));
        QVERIFY(f.Circle_LED_Error->glow());
        // The exact red is pinned, so a change of the error colour shows up here.
        QCOMPARE(f.Circle_LED_Error->color(), QColor(0xE3, 0x05, 0x13));
        QVERIFY(f.Circle_LED_RXOnly->glow());
        auto* sent = tab<TDiagSentTab>(TDiagTab::SentData);
        // Either outcome passes: the Sent Data tab shows the transmitter off, or it already shows
        // an own MMSI.
        QVERIFY(sent->form().Label_DiagnosticsSent_Static_LastTransmit_Value->text() ==
                    "Transmitter OFF" ||
                !sent->form().Label_DiagnosticsSent_Static_MMSI_Value->text().isEmpty());
        feed("PQMR,RES,LED,02"); // power only
        QVERIFY(QTest::qWaitFor([&] { return f.Label_StatusBar_DeviceStatus->text() == "All OK"; },
                                5000 * slowdown()));
        QVERIFY(!f.Circle_LED_Error->glow());
        QVERIFY(!f.Circle_LED_RXOnly->glow());
    }

    // With equal forward and reverse readings, no ratio is shown: the VSWR label reads a dash and
    // the antenna verdict is Fail. The wait keys on the forward value, which proves the report was
    // applied before the other labels are read.
    void supplyVerdictWithEqualPowers() {
        auto* status = tab<TDiagStatusTab>(TDiagTab::Status);
        feed("PQMR,RES,ADC,14,14,4E,4B,0,0,0,0,0,0,0,31"); // forward = reverse = 20
        QVERIFY(QTest::qWaitFor(
            [&] { return status->form().Label_DiagnosticsStatus_TXForward_Value->text() == "20"; },
            5000 * slowdown()));
        QCOMPARE(status->form().Label_DiagnosticsStatus_VSWR_Value->text(), QStringLiteral("-"));
        QCOMPARE(status->form().Label_DiagnosticsStatus_Ant_Status->text(), QStringLiteral("Fail"));
    }

    void satelliteChartFills() {
        // The GNSS tab is brought to the front before its chart is read.
        rig.window->ShowDiagnosticsTab(TDiagTab::Gnss);
        auto* gnss = tab<TDiagGnssTab>(TDiagTab::Gnss);
        // The simulated sky: eight satellites in the fix (blue), one tracked but unused (grey),
        // one in view without a signal (no bar). A bar drawn before the first GSA was parsed is
        // grey until the next GSV.
        const auto blue = [gnss] {
            // Counts the bars drawn as selected, which is how the chart marks a satellite that is
            // in the fix.
            int n = 0;
            for (int i = 0; i < gnss->satelliteBars()->count(); ++i)
                n += gnss->satelliteBars()->isBarSelected(i) ? 1 : 0;
            return n;
        };
        // The wait allows ten seconds, because a bar drawn before the first GSA stays unselected
        // until the next GSV redraws it.
        QVERIFY(QTest::qWaitFor([&] { return blue() == 8; }, 10000 * slowdown()));
        // Nine bars for ten satellites: the one without a signal gets no bar at all.
        QCOMPARE(gnss->satelliteBars()->count(), 9);
        QCOMPARE(rig.window->form().Label_StatusBar_GNSSStatus->text(), QStringLiteral("OK"));
        QVERIFY(QTest::qWaitFor(
            [&] {
                return tab<TDiagStatusTab>(TDiagTab::Status)
                           ->form()
                           .Label_DiagnosticsStatus_GNSSFIX_Value->text() == "3D-Fix";
            },
            5000 * slowdown()));
    }

    void satellitesInViewFollowGsv() {
        // The simulated receiver keeps reporting its ten satellites; a GSV with another count
        // shows, and the label says what the page holds.
        auto* gnss = page<TGnssPage>();
        QLabel* label = rig.window->findChild<QLabel*>("Label_DiagnosticsGNSS_SatView_Value");
        QVERIFY(label);
        QStringList seen;
        // Every change signal records the count the page holds. At that same moment the label must
        // already equal it, so the label is set before the page announces the change.
        const QMetaObject::Connection spy = connect(gnss, &TGnssPage::changed, this, [&] {
            seen << gnss->view().satsInView;
            QCOMPARE(label->text(), gnss->view().satsInView);
        });
        // The lambda captures local references (seen, label). The guard breaks the connection when
        // the slot returns, so a later signal cannot reach a dead frame.
        const auto unhook = qScopeGuard([spy] { disconnect(spy); });
        QVERIFY(QTest::qWaitFor([&] { return seen.contains("10"); }, 10000 * slowdown()));
        // An injected GSV with another count must show. The simulator's next GSV must then bring
        // the count back to 10, so the page follows the latest sentence and keeps no maximum.
        feed("GPGSV,1,1,13,02,61,094,44");
        QVERIFY(QTest::qWaitFor([&] { return seen.contains("13"); }, 5000 * slowdown()));
        QVERIFY(QTest::qWaitFor([&] { return seen.last() == "10"; }, 10000 * slowdown()));
    }

    void ownTransmissionsWithStopwatches() {
        SimOwnStatic own;
        own.mmsi = 211234560;
        own.name = "KORA DEMO";
        own.callSign = "DABC1";
        own.dimA = 10, own.dimB = 5, own.dimC = 2, own.dimD = 3;
        own.shipType = 37;
        SimOwnShip ship;
        // The generated lines end in line breaks, and trimmed() strips them before they reach the
        // controller.
        for (const QByteArray& line :
             SimOwnReports::msg18(own, ship, 'B') + SimOwnReports::msg24B(own, 'A'))
            rig.controller->ReceiveLine(QString::fromLatin1(line.trimmed()));
        auto* sent = tab<TDiagSentTab>(TDiagTab::SentData);
        auto& s = sent->form();
        (void)QTest::qWaitFor(
            [&] { return s.Label_DiagnosticsSent_Static_A_Value->text() == "10 m"; },
            5000 * slowdown());
        QCOMPARE(s.Label_DiagnosticsSent_Static_A_Value->text(), QStringLiteral("10 m"));
        // The dynamic report went out on channel B, so the channel label must read B. The static
        // part of the report was sent on channel A.
        QVERIFY(QTest::qWaitFor(
            [&] { return s.Label_DiagnosticsSent_Dynamic_Channel_Value->text() == "B"; },
            5000 * slowdown()));
        QCOMPARE(s.Label_DiagnosticsSent_Dynamic_MMSI_Value->text(), QStringLiteral("211234560"));
        QCOMPARE(s.Label_DiagnosticsSent_Static_D_Value->text(), QStringLiteral("3 m"));
        // Here one ClockTick counts as one second of the stopwatch, so a single tick after the
        // report reads "1 s".
        rig.controller->ClockTick();
        QCOMPARE(s.Label_DiagnosticsSent_Dynamic_LastTransmit_Value->text(), QStringLiteral("1 s"));
    }

    // Passes once the controller's received list holds any target. The fifteen-second wait covers
    // the simulator's first broadcasts.
    void targetsReachTheStore() {
        QVERIFY(QTest::qWaitFor([&] { return rig.controller->RxLists().Count() > 0; },
                                15000 * slowdown()));
    }

    void commissioningReport() {
        // The directory and the PDF in it are deleted when the slot returns.
        QTemporaryDir dir;
        const QString path = dir.filePath("report.pdf");
        // Takes a snapshot of the controller and the three pages as the earlier slots left them.
        const TCommissioningData data =
            GatherCommissioningData(*rig.controller, *page<TDiagnosticsStatusPage>(),
                                    *page<TGnssPage>(), *page<TSentDataPage>());
        QString error;
        QVERIFY2(WriteCommissioningReport(data, path, &error), qPrintable(error));
        // A PDF of more than 1000 bytes at least shows that content was written, not just an empty
        // shell.
        QVERIFY(QFileInfo(path).size() > 1000);
        // The temporary directory has no "missing" subdirectory, so this write must fail and must
        // fill in the error text.
        QVERIFY(!WriteCommissioningReport(data, dir.filePath("missing/x.pdf"), &error));
        QVERIFY(!error.isEmpty());
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        // The checks on writing and file size have already run by this point. Only the text checks
        // are skipped when the tool is absent.
        if (pdftotext.isEmpty()) QSKIP("pdftotext is not installed");
        QProcess p;
        p.start(pdftotext, {path, "-"});
        QVERIFY(p.waitForFinished(20000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const char* expected :
             {"M51345", "123456789", "2.3.1", "211234560", "KORA DEMO", "Transmitter",
              "VHF antenna", "3D-Fix", "15 June 2023", " \u00B0C", "detector readings, not watts"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }

    // Thirty padded alarms must all be printed whole and push the report onto a second page.
    void commissioningReportWrapsAndFlowsOn() {
        // Many long alarms: every one is printed whole, wrapped, and the report goes on to
        // a second page; a static report not seen yet reads as not due rather than missing.
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
        if (pdftotext.isEmpty() || pdfinfo.isEmpty()) QSKIP("poppler-utils is not installed");
        TCommissioningData data =
            GatherCommissioningData(*rig.controller, *page<TDiagnosticsStatusPage>(),
                                    *page<TGnssPage>(), *page<TSentDataPage>());
        // Each alarm number is padded to three digits, so k = 7 gives "Alarm 007 … mark007". The
        // mark at the end proves that the wrapped tail of each alarm was printed.
        for (int k = 0; k < 30; ++k)
            data.alarms << QStringLiteral("Alarm %1: a long text about what went wrong with the "
                                          "antenna, the supply and the receiver, ending in mark%1")
                               .arg(k, 3, 10, QLatin1Char('0'));
        // Only the text of the second transmission entry is replaced. Its label stays as gathered.
        data.transmissions[1].second =
            QStringLiteral("not yet sent (a Class B unit sends it every 6 minutes)");
        QTemporaryDir dir;
        const QString path = dir.filePath("long.pdf");
        QString error;
        QVERIFY2(WriteCommissioningReport(data, path, &error), qPrintable(error));
        // The helper ignores the exit status. A tool that fails returns empty output, and the
        // checks that follow then fail.
        const auto run = [](const QString& tool, const QStringList& args) {
            QProcess p;
            p.start(tool, args);
            p.waitForFinished(20000);
            return QString::fromUtf8(p.readAllStandardOutput());
        };
        const QString info = run(pdfinfo, {path});
        const QRegularExpressionMatch pages =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        // The pdfinfo output is printed if the page count is missing or below 2.
        QVERIFY2(pages.hasMatch() && pages.captured(1).toInt() >= 2, qPrintable(info));
        // simplified() turns the line breaks left by wrapping into single spaces, so a wrapped
        // alarm matches its one-line text again.
        const QString text = run(pdftotext, {path, "-"}).simplified();
        for (const QString& alarm : std::as_const(data.alarms))
            QVERIFY2(text.contains(alarm), qPrintable(alarm));
        QVERIFY(text.contains("not yet sent (a Class B unit sends it every 6 minutes)"));
        // When the variable is set, the PDF is copied out before the temporary directory removes
        // it.
        if (qEnvironmentVariableIsSet("KORA_REPORT_COPY"))
            QFile::copy(path, qEnvironmentVariable("KORA_REPORT_COPY"));
    }

    void disconnectClears() {
        rig.window->ShowPage(TMainPage::Connection);
        // The rig is connected at this point, so a click on the switch disconnects.
        rig.clickConnect();
        QVERIFY(
            QTest::qWaitFor([&] { return !rig.controller->KORA_Connected; }, 20000 * slowdown()));
        auto* sent = tab<TDiagSentTab>(TDiagTab::SentData);
        // After the disconnect the Sent Data tab falls back to Standby, and the MMSI label, the
        // satellite bars and the OK lamp are all cleared.
        QCOMPARE(sent->form().Label_DiagnosticsSent_Dynamic_LastTransmit_Value->text(),
                 QStringLiteral("Standby"));
        QCOMPARE(sent->form().Label_DiagnosticsSent_Dynamic_MMSI_Value->text(), QString());
        QCOMPARE(tab<TDiagGnssTab>(TDiagTab::Gnss)->satelliteBars()->count(), 0);
        QVERIFY(!rig.window->form().Circle_LED_OK->glow());
    }
};

// QTEST_MAIN builds main(). The moc include is needed because the QObject class is declared in
// this source file.
QTEST_MAIN(TstDiagnostics)
#include "tst_diagnostics.moc"
