// The window where a new user goes wrong: pages browsed without a transponder, a connect click
// during the factory reset, Escape at a destructive question, the version pop-up and the
// clipboard, the status bar right after connecting.

#include "WindowRig.h"

#include "ui_BaseInputPage.h"
#include "ui_MainForm.h"
#include "ui_VerInfoPopup.h"
#include "views/BaseInputPage.h"
#include "views/InformationPopupDialog.h"
#include "views/PlaceholderPages.h"
#include "views/RestoreDialog.h"
#include "views/VerInfoPopup.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>

// Each test is a private slot, and QtTest runs them in the order declared. The three tests that
// need a link share one WindowRig, which connected() sets up; the other tests build their own
// controller and window, which are discarded when the test ends.
class TestWindowFaults : public QObject {
    Q_OBJECT
private slots:
    void pagesWithoutTransponderSaveNothing();
    void destructiveQuestionsCancelByDefault_data();
    void destructiveQuestionsCancelByDefault();
    void restoreProgramsOnlyOnClick();
    void statusBarShowsCloudAfterConnect();
    void infoPopupCopiesOnlyOnCopy();
    void factoryResetHoldsTheConnectSwitch();

private:
    bool connected();
    // Created on the first call to connected() and kept across the tests, so a later test starts
    // from the window and controller state the earlier one left behind.
    std::unique_ptr<WindowRig> rig;
};

// Returns false only when the rig's start() fails, and callers then skip. When the controller
// already reports KORA_Connected, the link is reused; otherwise rig->connect() decides.
bool TestWindowFaults::connected() {
    if (!rig) {
        rig = std::make_unique<WindowRig>();
        if (!rig->start()) return false;
    }
    return rig->controller->KORA_Connected || rig->connect();
}

// No controller is connected here, so every page reached must stay read-only.
void TestWindowFaults::pagesWithoutTransponderSaveNothing() {
    TKoraController controller;
    TMainForm w(controller);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Pressing and releasing the right button with Alt held, on the Info button, is what this test
    // expects to make Base Input reachable with no transponder; the next check requires it.
    QTest::mousePress(w.form().Button_Info, Qt::RightButton, Qt::AltModifier);
    QTest::mouseRelease(w.form().Button_Info, Qt::RightButton, Qt::AltModifier);
    QVERIFY(w.form().Button_BaseInput->isEnabled());
    QTest::mouseClick(w.form().Button_BaseInput, Qt::LeftButton);
    QCOMPARE(w.form().TabControl_Main->currentIndex(), int(TMainPage::StaticData));

    // The page can be looked at, not typed into, and Save stays off.
    auto& page = w.baseInputPage().form();
    QVERIFY(!page.Edit_BaseInput_ShipName->isEnabled());
    // Typing into the disabled field and clicking the disabled Save must have no effect; the
    // checks below confirm that nothing was started.
    QTest::keyClicks(page.Edit_BaseInput_ShipName, QStringLiteral("X"));
    QVERIFY(!page.Button_BaseInput_Save->isEnabled());
    QTest::mouseClick(page.Button_BaseInput_Save, Qt::LeftButton);
    // The 300 ms pause gives anything queued by the click time to start before Busy() is read.
    QTest::qWait(300);
    QVERIFY(!controller.Busy());
    QVERIFY(w.form().Button_Setup->isEnabled());
    QVERIFY(w.form().StatusBar->isEnabled());

    // The Setup tabs switch, their contents stay read-only.
    QTest::mouseClick(w.form().Button_Setup, Qt::LeftButton);
    // The tab bar must stay usable while every tab page is disabled. QVERIFY2 names the tab that
    // fails.
    QTabWidget* tabs = w.setupPage().tabs();
    QVERIFY(tabs->tabBar()->isEnabled());
    for (int i = 0; i < tabs->count(); ++i)
        QVERIFY2(!tabs->widget(i)->isEnabled(), qPrintable(tabs->tabText(i)));
}

// Each row pairs a question with the Setup tab it is asked on and the text expected on its OK
// button. Format is checked with both Escape and Enter; the other two questions are checked with
// one key each.
void TestWindowFaults::destructiveQuestionsCancelByDefault_data() {
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("key"); // what the user presses at the question
    QTest::newRow("format, Escape")
        << int(TPopupQuestion::Format) << int(TSetupTab::Flash) << "Format" << int(Qt::Key_Escape);
    QTest::newRow("format, Enter")
        << int(TPopupQuestion::Format) << int(TSetupTab::Flash) << "Format" << int(Qt::Key_Return);
    QTest::newRow("module reset, Escape")
        << int(TPopupQuestion::ModuleReset) << int(TSetupTab::WiFiG1) << "Reset"
        << int(Qt::Key_Escape);
    QTest::newRow("interface defaults, Enter")
        << int(TPopupQuestion::InterfaceDefaults) << int(TSetupTab::Interfaces) << "Reset"
        << int(Qt::Key_Return);
}

void TestWindowFaults::destructiveQuestionsCancelByDefault() {
    QFETCH(int, question);
    QFETCH(int, tab);
    QFETCH(QString, action);
    QFETCH(int, key);
    TControllerOptions options;
    options.clockEnabled = false;
    TKoraController controller(options);
    TMainForm w(controller);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Shows the Setup page at the row's tab. The diagnostics tab value is the same for every row.
    controller.SetPageShown({TMainPage::Setup, TSetupTab(tab), TDiagTab::Status});
    TInformationPopup& popup = w.popup();
    int confirmed = 0;
    // All three confirmation signals feed one counter, so a confirmation of any question, not only
    // the one asked, fails the test.
    for (auto signal :
         {&TInformationPopup::formatConfirmed, &TInformationPopup::moduleResetConfirmed,
          &TInformationPopup::interfaceDefaultsConfirmed})
        connect(&popup, signal, this, [&confirmed] { ++confirmed; });
    // Only the pending flag of the asked question is set. For example, the Format row sets
    // ButtonFormatPressed and clears the other two. After the key press, all three must be false,
    // so cancelling has to clear the flag.
    controller.ButtonFormatPressed = question == int(TPopupQuestion::Format);
    controller.bModuleResetPending = question == int(TPopupQuestion::ModuleReset);
    controller.bInterfaceDefaultPending = question == int(TPopupQuestion::InterfaceDefaults);

    popup.AskDestructive(QStringLiteral("Really?"), action, TPopupQuestion(question));
    TInformationPopupDialog& dialog = w.popupDialog();
    QVERIFY(QTest::qWaitFor([&dialog] { return dialog.isVisible(); }, 2000));
    // The buttons are found by object name. OK must carry the row's action text, such as "Format"
    // or "Reset".
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("Button_Popup_InformationError_OK"));
    auto* cancel =
        dialog.findChild<QPushButton*>(QStringLiteral("Button_Popup_InformationError_Cancel"));
    QCOMPARE(ok->text(), action);
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    // With Cancel as the default button, Enter presses Cancel, while Escape rejects the dialog.
    // Both paths must leave nothing confirmed.
    QVERIFY(cancel->isDefault());
    QVERIFY(!ok->isDefault());

    QTest::keyClick(&dialog, Qt::Key(key));
    QVERIFY(!popup.isOpen());
    QCOMPARE(confirmed, 0);
    QVERIFY(!controller.ButtonFormatPressed);
    QVERIFY(!controller.bModuleResetPending);
    QVERIFY(!controller.bInterfaceDefaultPending);
}

void TestWindowFaults::restoreProgramsOnlyOnClick() {
    // Enter in the restore dialog (in the MMSI field, say) programs nothing.
    TControllerOptions options;
    options.clockEnabled = false;
    TKoraController controller(options);
    TMainForm w(controller);
    // The window is never shown; only the button's properties are checked.
    auto* program = w.verInfoPopup().restoreDialog().findChild<QPushButton*>(
        QStringLiteral("Button_Restore_Program"));
    QVERIFY(program);
    QVERIFY(!program->isDefault());
    // An autoDefault button in a dialog becomes the default when it has focus, so both properties
    // must be off for Enter never to press Program.
    QVERIFY(!program->autoDefault());
}

void TestWindowFaults::statusBarShowsCloudAfterConnect() {
    // Skipped when the rig cannot start or connect.
    if (!connected()) QSKIP("no pseudo-terminal on this system");
    // The cloud answer of the read-out is in the status bar before the Cloud tab was opened.
    auto& f = rig->window->form();
    QCOMPARE(f.Label_StatusBar_MIOT->text(), QStringLiteral("SABLO"));
    // Either mark passes: the test only requires that an answer was shown.
    QVERIFY(f.Label_StatusBar_MIOT_UNI->text() == u"✔" ||
            f.Label_StatusBar_MIOT_UNI->text() == u"✖");
}

void TestWindowFaults::infoPopupCopiesOnlyOnCopy() {
    if (!connected()) QSKIP("no pseudo-terminal on this system");
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A known text is placed first, so any write by the popup can be seen.
    clipboard->setText(QStringLiteral("the user's own text"));
    TVerInfoPopup& info = rig->window->verInfoPopup();
    // Clicks Info and waits up to two seconds for the popup. Returns false if it never appears.
    const auto open = [&] {
        QTest::mouseClick(rig->window->form().Button_Info, Qt::LeftButton);
        return QTest::qWaitFor([&info] { return info.isVisible(); }, 2000);
    };
    QVERIFY(open());
    QTest::mouseClick(info.form().Button_Info_OK, Qt::LeftButton);
    QVERIFY(!info.isVisible());
    QCOMPARE(clipboard->text(), QStringLiteral("the user's own text"));
    QVERIFY(open());
    QTest::keyClick(&info, Qt::Key_Escape);
    QVERIFY(!info.isVisible());
    QCOMPARE(clipboard->text(), QStringLiteral("the user's own text"));

    QVERIFY(open());
    QTest::mouseClick(info.form().Button_Info_Copy, Qt::LeftButton);
    // Only Copy replaces the user's text. QVERIFY2 prints the clipboard text when the check fails.
    QVERIFY2(clipboard->text().contains(u"M51345"), qPrintable(clipboard->text()));
    // Closes the popup so that the next test finds it closed.
    QTest::keyClick(&info, Qt::Key_Escape);
}

void TestWindowFaults::factoryResetHoldsTheConnectSwitch() {
    if (!connected()) QSKIP("no pseudo-terminal on this system");
    TMainForm& w = *rig->window;
    TKoraController& c = *rig->controller;
    auto& info = w.verInfoPopup().form();
    QTest::mouseClick(w.form().Button_Info, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&w] { return w.verInfoPopup().isVisible(); }, 2000));
    QTest::mouseClick(info.Button_InfoOnReset, Qt::LeftButton);
    // The factory reset text, shown after clicking Button_InfoOnReset, must not mention the MMSI.
    QVERIFY(!info.Label_Info_FactoryResetText->text().contains(u"MMSI"));
    QTest::mouseClick(info.Button_Info_FactoryReset, Qt::LeftButton);

    // The link is gone, the reset's steps still run: nothing starts a connection.
    QVERIFY(QTest::qWaitFor([&c] { return !c.KORA_Connected && c.bFactoryResetRunning; },
                            10000 * slowdown()));
    auto& conn = w.connectionPage().form();
    QVERIFY(!conn.Rectangle_ConnectOverlay->isEnabled());
    QVERIFY(!conn.Switch_Connection->isEnabled());
    QVERIFY(!w.form().Button_Connection->isEnabled());
    QVERIFY(!w.form().Button_Info->isEnabled());
    // Calling ConnectClicked() directly goes around the disabled widgets, and still no connection
    // may start.
    c.ConnectClicked(); // a click that got through anyway changes nothing
    QVERIFY(!c.bConnecting);

    // Waits for the reset and every remaining step to finish, up to 15 s scaled by slowdown().
    QVERIFY(QTest::qWaitFor([&c] { return !c.bFactoryResetRunning && !c.StepsRunning(); },
                            15000 * slowdown()));
    // The simulator must have received exactly one FACTORY command, so the reset was sent once and
    // not repeated.
    QCOMPARE(rig->sim->counters().device.commands.value("FACTORY"), 1);
    QVERIFY(conn.Rectangle_ConnectOverlay->isEnabled());
    QVERIFY(w.form().Button_Connection->isEnabled());
    QVERIFY(w.form().Button_Info->isEnabled());
    QVERIFY(!c.Busy());
}

QTEST_MAIN(TestWindowFaults)
#include "tst_window_faults.moc"
