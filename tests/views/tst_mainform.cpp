// The window end to end, offscreen, against the simulated transponder on a pseudo-terminal:
// connect and see the Basic Setup page filled, program it, refuse what is wrong at the field,
// the first MMSI entry, the factory reset, the close with its goodbye, the minimum size.

#include "WindowRig.h"

#include "app/pages/StaticDataPage.h"
#include "ui_BaseInputPage.h"
#include "ui_MainForm.h"
#include "ui_RepeatMmsiPopup.h"
#include "ui_VerInfoPopup.h"
#include "views/BaseInputPage.h"
#include "views/Styles.h"
#include "views/VerInfoPopup.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString kSuccess = QStringLiteral("Information|Programming successful.");
const QString kFailure = QStringLiteral("Error!|FAIL: Programming failed!");

/// Replaces the text of an edit the way a user does: select all, type.
void retype(QLineEdit* edit, const QString& text) {
    // Focus first so the key events land in this edit. Select-all plus Backspace empties it, and
    // typing key by key runs each character through the same key filter a user meets. An empty
    // text leaves the edit empty.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

} // namespace

// QtTest runs these private slots in declaration order against one shared rig. Later slots rely on
// what earlier ones leave behind: a connection, the ship name "SEA BREEZE", a disconnection after
// the factory reset. Reordering them changes what each test starts from.
class TestMainForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void connectFillsBasicSetup();
    void saveProgramsTheUnit();
    void keyFilterRefusesAtTheKey();
    void antennaErrors_data();
    void antennaErrors();
    void windowKeepsItsMinimumSize();
    void factoryResetEndsDisconnected();
    void closeRefusedDuringFormatThenSaysGoodbye();
    void refusedSettingFails();
    void firstMmsiEntry();
    void navigationUnlockWithoutTransponder();
    void everyInputIsNamedAndReachable();
    void styleSheetsParse();

private:
    // Shortcut to the Basic Setup form of the shared rig's window; it is only usable after
    // initTestCase has built the rig.
    Ui::BaseInputPage& page() { return rig->window->baseInputPage().form(); }
    // Created once in initTestCase and shared by every slot that does not build its own rig or
    // window.
    std::unique_ptr<WindowRig> rig;
};

void TestMainForm::initTestCase() {
    rig = std::make_unique<WindowRig>();
    // A QSKIP inside initTestCase skips the whole test case, so no slot runs against a rig that
    // failed to start.
    if (!rig->start()) QSKIP("no pseudo-terminal on this system");
}

void TestMainForm::connectFillsBasicSetup() {
    TMainForm& w = *rig->window;
    // Before any connection the Basic Setup button stays disabled; connect() reports success as a
    // bool.
    QCOMPARE(w.windowTitle(), QStringLiteral("Kora / KoraS Programming Tool (v2.3)"));
    QVERIFY(!w.form().Button_BaseInput->isEnabled());
    QVERIFY(rig->connect());

    // After the read-out the window switches to the static data tab by itself.
    QCOMPARE(w.form().TabControl_Main->currentIndex(), int(TMainPage::StaticData));
    QVERIFY(w.form().CornerButton_BaseInput->isVisible());
    QVERIFY(w.form().Rectangle_LED->isVisible());
    QCOMPARE(w.form().Label_StatusBar_Connection->text(), QStringLiteral("Connected"));
    // The values come from the simulated unit. The MMSI edit is read-only because the unit already
    // holds a set MMSI; firstMmsiEntry shows the editable case.
    QCOMPARE(page().Edit_BaseInput_MMSI->text(), QStringLiteral("211234560"));
    QVERIFY(page().Edit_BaseInput_MMSI->isReadOnly());
    QCOMPARE(page().Edit_BaseInput_ShipName->text(), QStringLiteral("KORA DEMO"));
    QCOMPARE(page().Edit_BaseInput_CallSign->text(), QStringLiteral("DABC1"));
    QCOMPARE(page().Edit_BaseInput_A->text(), QStringLiteral("10"));
    QCOMPARE(page().Edit_BaseInput_D->text(), QStringLiteral("3"));
    // Only the leading code of the vessel type entry is checked; on failure the actual combo text
    // is printed.
    QVERIFY2(page().ComboBox_BaseInput_VesselType->currentText().startsWith(u"37"),
             qPrintable(page().ComboBox_BaseInput_VesselType->currentText()));
    // What the read-out wrote is no edit of the user's.
    QVERIFY(!page().Button_BaseInput_Save->isEnabled());
    // The version pop-up knows the unit.
    QCOMPARE(w.verInfoPopup().form().Label_Info_Model_Value->text(), QStringLiteral("M51345"));
    // The version pop-up is filled from the same connection, before it is ever opened.
    QCOMPARE(w.verInfoPopup().form().Label_Info_MFD_Value->text(), QStringLiteral("06-2023"));
}

void TestMainForm::saveProgramsTheUnit() {
    // Typed in lower case; the unit and the edit both end up with "SEA BREEZE", so the
    // upper-casing happens on the way to the unit.
    retype(page().Edit_BaseInput_ShipName, QStringLiteral("sea breeze"));
    QVERIFY(page().Button_BaseInput_Save->isEnabled());
    QTest::mouseClick(page().Button_BaseInput_Save, Qt::LeftButton);
    QCOMPARE(rig->waitForPopup(), kSuccess);
    rig->popup().Ok();
    // value(1) on the list returns an empty byte array when the SSD entry has fewer than two
    // fields, so a missing value fails the comparison instead of crashing.
    QCOMPARE(rig->sim->device().values("SSD").value(1), QByteArray("SEA BREEZE"));
    QCOMPARE(page().Edit_BaseInput_ShipName->text(), QStringLiteral("SEA BREEZE"));
    QVERIFY(!page().Button_BaseInput_Save->isEnabled());
    QVERIFY(rig->window->form().Button_Setup->isEnabled()); // the busy lock is off again
}

void TestMainForm::keyFilterRefusesAtTheKey() {
    QLineEdit* name = page().Edit_BaseInput_ShipName;
    name->setFocus();
    // end(false) moves the cursor to the end without selecting, so the following keys append
    // rather than replace.
    name->end(false);
    const QString before = name->text();
    // Shift+Dollar is refused: the text stays as it was, the edit takes the error style, and Save
    // is disabled.
    QTest::keyClick(name, Qt::Key_Dollar, Qt::ShiftModifier);
    QCOMPARE(name->text(), before);
    QCOMPARE(StyleName(name), QStringLiteral("editstyle_Error"));
    QVERIFY(!page().Button_BaseInput_Save->isEnabled());

    // Allowed keys clear the error state again, and because the text now differs from the unit's,
    // Save becomes available.
    QTest::keyClicks(name, QStringLiteral(" X"));
    QCOMPARE(name->text(), before + QStringLiteral(" X"));
    QCOMPARE(StyleName(name), QStringLiteral("editstyle"));
    QVERIFY(page().Button_BaseInput_Save->isEnabled());
    // Puts back the name the unit holds, so the rows that follow start from the programmed text.
    retype(name, QStringLiteral("SEA BREEZE"));
}

void TestMainForm::antennaErrors_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // Each row gives a field's object name, the text typed into it and the pop-up expected on
    // Save. The C and B rows sit one above the limits their row names state.
    QTest::newRow("A not a figure") << "Edit_BaseInput_A" << "1.5" << "Error!|Dimensions must be figures!";
    QTest::newRow("C above 63") << "Edit_BaseInput_C" << "64"
                                << "Error!|Dimensions must be in the right range!";
    QTest::newRow("B above 511") << "Edit_BaseInput_B" << "512"
                                 << "Error!|Dimensions must be in the right range!";
}

void TestMainForm::antennaErrors() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    // Looked up by object name across the whole window; the QVERIFY catches a field that was
    // renamed.
    auto* edit = rig->window->findChild<QLineEdit*>(field);
    QVERIFY(edit);
    const QString before = edit->text();
    // The SSD programming count is taken before Save, so the test can show the refused input sent
    // nothing.
    const int programmed = rig->sim->counters().device.settings.value("SSD");
    retype(edit, text);
    QTest::mouseClick(page().Button_BaseInput_Save, Qt::LeftButton);
    QCOMPARE(rig->waitForPopup(2000), message);
    QCOMPARE(StyleName(edit), QStringLiteral("editstyle_Error"));
    rig->popup().Ok();
    // Gives any write that might still go out time to reach the simulator before the counts are
    // compared.
    QTest::qWait(300);
    QCOMPARE(rig->sim->counters().device.settings.value("SSD"), programmed); // nothing sent
    // Restores the valid value so the next row and later slots see a correct field.
    retype(edit, before);
}

void TestMainForm::windowKeepsItsMinimumSize() {
    TMainForm& w = *rig->window;
    // Asks for a size below the minimum; the 50 ms wait lets the resize be processed before the
    // central widget is measured against 640 x 480.
    w.resize(300, 200);
    QTest::qWait(50);
    QVERIFY2(w.centralWidget()->width() >= 640 && w.centralWidget()->height() >= 480,
             qPrintable(QStringLiteral("%1 x %2")
                            .arg(w.centralWidget()->width())
                            .arg(w.centralWidget()->height())));
    // Back to a roomy size for the slots that follow.
    w.resize(1000, 700);
}

void TestMainForm::factoryResetEndsDisconnected() {
    TMainForm& w = *rig->window;
    QTest::mouseClick(w.form().Button_Info, Qt::LeftButton);
    auto& info = w.verInfoPopup().form();
    // The pop-up is shown asynchronously, so the test waits up to 2 s before touching its parts.
    QVERIFY(QTest::qWaitFor([&w] { return w.verInfoPopup().isVisible(); }, 2000));
    QVERIFY(info.Layout_Info_OnReset->isVisible());
    // This button reveals the factory reset button, and OK turns into Cancel.
    QTest::mouseClick(info.Button_InfoOnReset, Qt::LeftButton);
    QVERIFY(info.Button_Info_FactoryReset->isVisible());
    QCOMPARE(info.Button_Info_OK->text(), QStringLiteral("Cancel"));
    QTest::mouseClick(info.Button_Info_FactoryReset, Qt::LeftButton);

    TKoraController& c = *rig->controller;
    // Waits until the controller is disconnected, its reset flag is cleared and no steps run,
    // scaled by slowdown() for slow machines. The unit must have received FACTORY exactly once.
    QVERIFY(QTest::qWaitFor(
        [&c] { return !c.KORA_Connected && !c.bFactoryResetRunning && !c.StepsRunning(); },
        15000 * slowdown()));
    QCOMPARE(rig->sim->counters().device.commands.value("FACTORY"), 1);
    QCOMPARE(w.form().Label_StatusBar_Connection->text(), QStringLiteral("Disconnected"));
    QVERIFY(!w.form().Button_BaseInput->isEnabled());
    // After the reset the connection page shows no chosen address, so the next slot has to connect
    // again.
    QVERIFY(w.connectionPage().form().ComboEdit_Connection_IPs->currentText().isEmpty());
}

void TestMainForm::closeRefusedDuringFormatThenSaysGoodbye() {
    // Reconnects, because the factory reset left the rig disconnected.
    QVERIFY(rig->connect());
    TKoraController& c = *rig->controller;
    TMainForm& w = *rig->window;
    QSignalSpy refused(&w, &TMainForm::closeRefused);

    // The flag is set directly on the controller; a close while it is true emits closeRefused once
    // and the window stays visible.
    c.IsFormattingSDCard = true;
    w.close();
    QCOMPARE(refused.count(), 1);
    QVERIFY(w.isVisible());
    c.IsFormattingSDCard = false;
    c.FormActivate();

    // The SAVE count is recorded first so the close can be shown to send exactly one more.
    const int saves = rig->sim->counters().device.commands.value("SAVE");
    w.close();
    // The close is not immediate: the window stays up while it hands the unit back, so the test
    // waits on CloseFinished.
    QVERIFY(QTest::qWaitFor([&w] { return w.CloseFinished(); }, 20000 * slowdown()));
    QVERIFY(!w.isVisible());
    // The unit is handed back: routing saved, every diagnostic stream off.
    QCOMPARE(rig->sim->counters().device.commands.value("SAVE"), saves + 1);
    // Every named diagnostic stream must be off afterwards; a failure message names the stream.
    for (const char* stream : {"ADC", "LED", "SD", "SWITCH"})
        QVERIFY2(!rig->sim->device().debugStream(stream), stream);
}

void TestMainForm::refusedSettingFails() {
    SimOptions options;
    options.faults.refuseSetting = {"SSD"};
    // A private rig whose simulator refuses the SSD setting. It is independent of the shared one,
    // and a missing pseudo-terminal skips only this slot.
    WindowRig refusing(options);
    if (!refusing.start()) QSKIP("no pseudo-terminal on this system");
    QVERIFY(refusing.connect());
    auto& form = refusing.window->baseInputPage().form();
    retype(form.Edit_BaseInput_ShipName, QStringLiteral("NEW NAME"));
    QTest::mouseClick(form.Button_BaseInput_Save, Qt::LeftButton);
    // The long timeout leaves room for the failed write to run its course before the failure
    // pop-up appears.
    QCOMPARE(refusing.waitForPopup(30000), kFailure);
    refusing.popup().Ok();
    // The unit still holds the preset name, so nothing of the refused save stuck.
    QCOMPARE(refusing.sim->device().values("SSD").value(1), QByteArray("KORA DEMO"));
}

void TestMainForm::firstMmsiEntry() {
    WindowRig unset;
    if (!unset.start()) QSKIP("no pseudo-terminal on this system");
    TKORA_Setting zero;
    zero.MMSI = QStringLiteral("000000000");
    // The MMSI answer is preset to all zeros before connecting; with it the MMSI edit has to stay
    // editable.
    unset.presetUnit(TScanReq::REQ_MMSI, zero);
    QVERIFY(unset.connect());

    auto& form = unset.window->baseInputPage().form();
    auto& repeat = unset.window->baseInputPage().repeatPopup();
    QLineEdit* mmsi = form.Edit_BaseInput_MMSI;
    QVERIFY(!mmsi->isReadOnly());

    // Eight digits, one short of the nine accepted, raise the error pop-up without opening the
    // repeat pop-up.
    retype(mmsi, QStringLiteral("21123456"));
    QTest::mouseClick(form.Button_BaseInput_Save, Qt::LeftButton);
    QCOMPARE(unset.waitForPopup(2000),
             QStringLiteral("Error!|\r\nInvalid MMSI, please enter valid MMSI!"));
    unset.popup().Ok();
    QVERIFY(!repeat.isVisible());

    // A well-formed MMSI opens the repeat pop-up. A repeat differing in the last digit keeps it
    // open, with the error label shown and the error style on the edit.
    retype(mmsi, QStringLiteral("211234567"));
    QTest::mouseClick(form.Button_BaseInput_Save, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&repeat] { return repeat.isVisible(); }, 2000));
    auto& r = repeat.form();
    QTest::keyClicks(r.Edit_BaseInput_RepeatMMSI, QStringLiteral("211234568"));
    QTest::mouseClick(r.Button_BaseInput_RepeatMMSI_OK, Qt::LeftButton);
    QVERIFY(repeat.isVisible());
    QVERIFY(r.Label_BaseInput_RepeatMMSI_Error->isVisible());
    QCOMPARE(StyleName(r.Edit_BaseInput_RepeatMMSI), QStringLiteral("editstyle_Error"));
    // Cancel hides the pop-up, empties its edit and leaves the unit's MMSI untouched.
    QTest::mouseClick(r.Button_BaseInput_RepeatMMSI_Cancel, Qt::LeftButton);
    QVERIFY(!repeat.isVisible());
    QVERIFY(r.Edit_BaseInput_RepeatMMSI->text().isEmpty());
    QCOMPARE(unset.sim->device().values("MMSI").value(0), QByteArray("000000000"));

    // Only a matching repeat programs the unit; afterwards the edit turns read-only.
    retype(mmsi, QStringLiteral("211234567"));
    QTest::mouseClick(form.Button_BaseInput_Save, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&repeat] { return repeat.isVisible(); }, 2000));
    QTest::keyClicks(r.Edit_BaseInput_RepeatMMSI, QStringLiteral("211234567"));
    QTest::mouseClick(r.Button_BaseInput_RepeatMMSI_OK, Qt::LeftButton);
    QCOMPARE(unset.waitForPopup(30000), kSuccess);
    unset.popup().Ok();
    QVERIFY(!repeat.isVisible());
    QCOMPARE(unset.sim->device().values("MMSI").value(0), QByteArray("211234567"));
    QVERIFY(mmsi->isReadOnly()); // the read-back shows a set MMSI: once only
}

void TestMainForm::navigationUnlockWithoutTransponder() {
    TControllerOptions options;
    TKoraController controller(options);
    // A window on a bare controller with no rig or transponder.
    TMainForm w(controller);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QToolButton* info = w.form().Button_Info;
    QVERIFY(!w.form().Button_Setup->isEnabled());
    // Shift+Alt with a right click on Info leaves Setup locked; Alt alone unlocks it.
    QTest::mousePress(info, Qt::RightButton, Qt::ShiftModifier | Qt::AltModifier);
    QTest::mouseRelease(info, Qt::RightButton, Qt::ShiftModifier | Qt::AltModifier);
    QVERIFY(!w.form().Button_Setup->isEnabled());
    QTest::mousePress(info, Qt::RightButton, Qt::AltModifier);
    QTest::mouseRelease(info, Qt::RightButton, Qt::AltModifier);
    QVERIFY(w.form().Button_Setup->isEnabled());
    QTest::mouseClick(w.form().Button_Setup, Qt::LeftButton);
    QCOMPARE(w.form().TabControl_Main->currentIndex(), int(TMainPage::Setup));
    // The controller's notion of the shown page follows the tab switch.
    QCOMPARE(controller.PageShown().main, TMainPage::Setup);
}

void TestMainForm::everyInputIsNamedAndReachable() {
    // Screen readers and UI automation find every input by its name, and the keyboard reaches
    // every button: in the main window and in every pop-up.
    TControllerOptions options;
    TKoraController controller(options);
    TMainForm w(controller);
    // The window and every dialog owned by it are walked, so pop-ups that are never shown are
    // checked too.
    QList<QWidget*> roots{&w};
    for (QDialog* dialog : w.findChildren<QDialog*>())
        roots << dialog;
    int checked = 0;
    for (QWidget* root : roots) {
        const auto widgets = root->findChildren<QWidget*>();
        for (QWidget* widget : widgets) {
            const bool input = qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
                               qobject_cast<QAbstractSpinBox*>(widget) ||
                               qobject_cast<QPlainTextEdit*>(widget);
            // Buttons parented by a line edit, such as its clear button, are left out.
            const bool button = qobject_cast<QAbstractButton*>(widget) &&
                                !qobject_cast<QLineEdit*>(widget->parentWidget());
            if (!input && !button) continue;
            if (qobject_cast<QAbstractItemView*>(widget->parentWidget()))
                continue; // a table's corner button belongs to the table, which is named
            if (qobject_cast<QLineEdit*>(widget) && (qobject_cast<QComboBox*>(widget->parentWidget()) ||
                                                   qobject_cast<QAbstractSpinBox*>(widget->parentWidget())))
                continue; // the edit inside a combo or spin box speaks for the box
            ++checked;
            // The name is taken in this order: the accessible name, then the text of a label whose
            // buddy is the widget, then a button's own text.
            QString name = widget->accessibleName();
            if (name.isEmpty()) {
                for (QLabel* label : root->findChildren<QLabel*>())
                    if (label->buddy() == widget) name = label->text();
            }
            if (name.isEmpty()) {
                if (auto* b = qobject_cast<QAbstractButton*>(widget)) name = b->text();
            }
            QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName() + " has no accessible name"));
            // TabFocus is a bit of StrongFocus and WheelFocus too, so any of these passes.
            QVERIFY2(widget->focusPolicy() & Qt::TabFocus,
                     qPrintable(widget->objectName() + " cannot be reached by the keyboard"));
        }
    }
    // Guards against the walk passing with nothing checked.
    QVERIFY(checked > 30);
}

namespace {
// Kept at namespace scope because a QtMessageHandler is a plain function pointer and cannot
// capture.
QStringList g_messages;
void collectMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    g_messages << text;
}
} // namespace

void TestMainForm::styleSheetsParse() {
    // A style sheet Qt cannot parse is dropped whole, silently but for one warning: the window
    // would lose its look.
    for (const char* name : {":/kora.qss", ":/targets.qss"}) {
        QFile file(QString::fromLatin1(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), name);
        g_messages.clear();
        // The previous handler is kept so it can be put back.
        const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
        QWidget probe;
        probe.setStyleSheet(QString::fromUtf8(file.readAll()));
        // Polishing the probe, and an edit inside it, applies the sheet while the collector is
        // installed, so any parse warning is caught here.
        probe.ensurePolished();
        QLineEdit edit(&probe);
        edit.ensurePolished();
        // Restored before the check, so test output goes through the normal handler again.
        qInstallMessageHandler(previous);
        QVERIFY2(!g_messages.join('\n').contains("Could not parse"), name);
    }
}

// QTEST_MAIN creates the application object and runs the slots in order.
QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
