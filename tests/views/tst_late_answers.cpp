// The user's edits against the unit's answers, end to end over a link whose answers come late:
// every page that reads the unit on entry keeps what the user changed while its read was still
// answering, and keeps Save on; a refused field loses its error look once it changes; a number
// outside a tab's range is named, never swapped for the old value.

#include "WindowRig.h"

#include "ui_BaseInputPage.h"
#include "views/BaseInputPage.h"
#include "views/Styles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

// waitForPopup returns the popup as "title|message". This is the text a successful save shows.
const QString kSuccess = QStringLiteral("Information|Programming successful.");

// Types as a user would, through key events, so the widget's edit handling runs. A line edit or
// spin box is selected first so that Backspace empties it. Any other widget loses at most one
// character.
void retype(QWidget* field, const QString& text) {
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (auto* box = qobject_cast<QSpinBox*>(field))
        box->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// A spin box gives cleanText(), without prefix or suffix. A widget of any other type gives an
// empty string.
QString shownText(const QWidget* field) {
    if (auto* edit = qobject_cast<const QLineEdit*>(field)) return edit->text();
    if (auto* box = qobject_cast<const QSpinBox*>(field)) return box->cleanText();
    if (auto* combo = qobject_cast<const QComboBox*>(field)) return combo->currentText();
    return {};
}

// The setup tab matters only when main is Setup. Otherwise it is ignored.
struct PageCase {
    TMainPage main;
    TSetupTab setup;
};

} // namespace

// Without these declarations, addColumn and QFETCH cannot carry the custom types.
Q_DECLARE_METATYPE(PageCase)
Q_DECLARE_METATYPE(TSetupTab)

class TestLateAnswers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void editOutlivesLateAnswers_data();
    void editOutlivesLateAnswers();
    void refusedFieldClearsWhenChanged();
    void numberBelowRangeIsNamed_data();
    void numberBelowRangeIsNamed();

private:
    TMainForm& w() { return *rig->window; }
    // Looks up by object name. The result is null if no widget has that name or it is of another
    // type.
    template <class T> T* widget(const QString& name) { return w().findChild<T*>(name); }
    void show(const PageCase& page) {
        if (page.main == TMainPage::Setup)
            w().ShowSetupTab(page.setup);
        else
            w().ShowPage(page.main);
    }
    std::unique_ptr<WindowRig> rig;
};

// With 600 ms of delay, every answer reaches the window after the field has already been typed
// into.
void TestLateAnswers::initTestCase() {
    SimOptions options;
    // Each answer leaves well after the field was typed into.
    options.faults.delayMs = 600;
    rig = std::make_unique<WindowRig>(options);
    if (!rig->start()) QSKIP("no pseudo-terminal on this system");
    QVERIFY(rig->connect());
}

void TestLateAnswers::editOutlivesLateAnswers_data() {
    QTest::addColumn<PageCase>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed"); ///< empty: a key press in a list
    QTest::addColumn<QString>("save");
    QTest::addColumn<QList<int>>("answers"); ///< what the page's read brings

    // StaticData ignores the setup tab given here.
    const PageCase basic{TMainPage::StaticData, TSetupTab::Interfaces};
    const QList<int> basicAnswers{nmSSD, nmVSD, nmMMSI};
    QTest::newRow("ship name") << basic << "Edit_BaseInput_ShipName"
                               << "NEW NAME"
                               << "Button_BaseInput_Save" << basicAnswers;
    QTest::newRow("antenna A") << basic << "Edit_BaseInput_A"
                               << "77"
                               << "Button_BaseInput_Save" << basicAnswers;
    QTest::newRow("vessel type") << basic << "ComboBox_BaseInput_VesselType"
                                 << ""
                                 << "Button_BaseInput_Save" << basicAnswers;
    QTest::newRow("CPA") << PageCase{TMainPage::Setup, TSetupTab::Cpa} << "NumberBox_SetupCPA_CPA"
                         << "777"
                         << "Button_SetupCPA_Save" << QList<int>{nmCPA};
    QTest::newRow("tCPA") << PageCase{TMainPage::Setup, TSetupTab::Cpa} << "NumberBox_SetupCPA_tCPA"
                          << "42"
                          << "Button_SetupCPA_Save" << QList<int>{nmCPA};
    QTest::newRow("anchor radius")
        << PageCase{TMainPage::Setup, TSetupTab::Anchor} << "NumberBox_SetupAnchor_Meter"
        << "321"
        << "Button_SetupAnchor_Save" << QList<int>{nmANCHOR};
    QTest::newRow("interfaces baud")
        << PageCase{TMainPage::Setup, TSetupTab::Interfaces} << "ComboBox_SetupInterfaces_IO1"
        << ""
        << "Button_SetupInterfaces_Save" << QList<int>{nmNMEA1, nmNDFILT};
    QTest::newRow("Wi-Fi password")
        << PageCase{TMainPage::Setup, TSetupTab::WiFiG2} << "Edit_SetupWiFiG2_ST_PW"
        << "harbour-2024"
        << "Button_SetupWiFiG2_StationSave" << QList<int>{nmWIFIST, nmWIFIAP};
}

// Each row shows its page fresh, edits one field while the page's read is still being answered,
// then checks that the edit outlived every answer.
void TestLateAnswers::editOutlivesLateAnswers() {
    QFETCH(PageCase, page);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, save);
    QFETCH(QList<int>, answers);
    TKoraController& c = *rig->controller;

    // From a page without a read of its own, so that showing the page starts its read.
    w().ShowPage(TMainPage::Diagnostics);
    // Any read left over from the previous row must finish first. Otherwise its answers could be
    // counted for this row.
    QVERIFY(QTest::qWaitFor([&] { return c.Sequencer().ScanProc.Job.empty() && !c.Busy(); },
                            20000 * slowdown()));
    // Showing the page starts its read; the answers then arrive 600 ms late.
    show(page);
    auto* input = widget<QWidget>(field);
    QVERIFY(input);
    QString expected = typed;
    // Moves down one item, or up from the last, so the selection always changes. The expected text
    // is read from the new item.
    if (auto* combo = qobject_cast<QComboBox*>(input)) {
        combo->setFocus();
        QTest::keyClick(combo,
                        combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
        expected = combo->currentText();
    } else {
        retype(input, typed);
    }
    // The edit must be visible before any answer arrives, or the check afterwards proves nothing.
    QCOMPARE(shownText(input), expected);

    // The answers are still on their way. The read ends once they are in.
    QSet<int> seen;
    // Counts every answer type the controller reports as shown while this row runs. The connection
    // is removed at the end of the row.
    QObject::connect(&c, &TKoraController::answerShown, this,
                     [&](TNMEA_Typ typ) { seen.insert(typ); });
    QSignalSpy busy(&c, &TKoraController::busyChanged);
    QVERIFY(QTest::qWaitFor(
        [&] {
            for (int typ : answers)
                if (!seen.contains(typ)) return false;
            // Done only when every expected answer has been seen and the last busy change since
            // the spy began was to idle. A read that never reported busy keeps waiting.
            return !busy.isEmpty() && !busy.last().first().toBool();
        },
        30000 * slowdown()));
    // Waits one more second in case a repeated answer arrives late.
    QTest::qWait(1000); // room for a repeated answer that left late
    QCOMPARE(shownText(input), expected);
    // Save stays enabled and the controller still marks the settings as edited by the user.
    QVERIFY(widget<QWidget>(save)->isEnabled());
    QVERIFY(c.FSettingsEditByUser);
    QObject::disconnect(&c, &TKoraController::answerShown, this, nullptr);
}

void TestLateAnswers::refusedFieldClearsWhenChanged() {
    w().ShowPage(TMainPage::StaticData);
    Ui::BaseInputPage& f = w().baseInputPage().form();
    // The page's read has to finish before typing, or a late answer could overwrite the field.
    QVERIFY(QTest::qWaitFor([&] { return !rig->controller->Busy(); }, 20000 * slowdown()));

    // 600 is out of range, so the save is refused with a popup and the field takes the error
    // style.
    retype(f.Edit_BaseInput_B, QStringLiteral("600"));
    QTest::mouseClick(f.Button_BaseInput_Save, Qt::LeftButton);
    QCOMPARE(rig->waitForPopup(), QStringLiteral("Error!|Dimensions must be in the right range!"));
    rig->popup().Ok();
    QCOMPARE(StyleName(f.Edit_BaseInput_B), QStringLiteral("editstyle_Error"));

    // Retyping a valid value clears the error style at once, before any save.
    retype(f.Edit_BaseInput_B, QStringLiteral("20"));
    QCOMPARE(StyleName(f.Edit_BaseInput_B), QStringLiteral("editstyle"));

    QTest::mouseClick(f.Button_BaseInput_Save, Qt::LeftButton);
    QCOMPARE(rig->waitForPopup(30000), kSuccess);
    rig->popup().Ok();
    // Index 3 of the simulator's stored SSD values must hold the 20 that was saved.
    QCOMPARE(rig->sim->device().values("SSD").value(3), QByteArray("20"));
    for (QWidget* field :
         {static_cast<QWidget*>(f.Edit_BaseInput_MMSI), static_cast<QWidget*>(f.Edit_BaseInput_A),
          static_cast<QWidget*>(f.Edit_BaseInput_B),
          static_cast<QWidget*>(f.ComboBox_BaseInput_VesselType)})
        QVERIFY(StyleName(field) != QStringLiteral("editstyle_Error"));
}

void TestLateAnswers::numberBelowRangeIsNamed_data() {
    QTest::addColumn<TSetupTab>("tab");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("hint");  ///< the line above the boxes, if the tab says it there
    QTest::addColumn<QString>("popup"); ///< else the pop-up
    QTest::newRow("CPA below 19 m") << TSetupTab::Cpa << "NumberBox_SetupCPA_CPA"
                                    << "5"
                                    << "Button_SetupCPA_Save"
                                    << "CPA has to be 19 to 9999 meters"
                                    << "";
    QTest::newRow("tCPA 0") << TSetupTab::Cpa << "NumberBox_SetupCPA_tCPA"
                            << "0"
                            << "Button_SetupCPA_Save"
                            << "tCPA has to be 1 to 999 minutes"
                            << "";
    QTest::newRow("radius below 10 m") << TSetupTab::Anchor << "NumberBox_SetupAnchor_Meter"
                                       << "5"
                                       << "Button_SetupAnchor_Save"
                                       << ""
                                       << "Error!|Radius must be 10 to 9999 meters!";
}

// A number below the tab's range must be refused without anything being programmed. The box must
// keep the typed number and show the error style, and the reason must appear either in the tab's
// hint or in a popup.
void TestLateAnswers::numberBelowRangeIsNamed() {
    QFETCH(TSetupTab, tab);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, save);
    QFETCH(QString, hint);
    QFETCH(QString, popup);
    TKoraController& c = *rig->controller;
    // Shown afresh, the tab shows the unit's values again.
    w().ShowPage(TMainPage::Diagnostics);
    w().ShowSetupTab(tab);
    QVERIFY(QTest::qWaitFor([&] { return c.Sequencer().ScanProc.Job.empty() && !c.Busy(); },
                            20000 * slowdown()));

    auto* box = widget<QSpinBox>(field);
    auto* button = widget<QAbstractButton>(save);
    QVERIFY(box && button);
    w().activateWindow(); // focus moves, and leaves the box, only in the active window
    QVERIFY(QTest::qWaitForWindowActive(&w()));
    retype(box, typed);
    QVERIFY(button->isEnabled());
    // A click on Save takes the focus from the box first.
    button->setFocus(Qt::MouseFocusReason);
    // Losing focus must not replace the out-of-range number. The box still shows what was typed.
    QCOMPARE(box->cleanText(), typed);
    QTest::mouseClick(button, Qt::LeftButton);
    // Checked right after the click: the controller is not busy, because nothing was sent.
    QVERIFY(!c.Busy()); // nothing is programmed
    if (!popup.isEmpty()) {
        QCOMPARE(rig->waitForPopup(), popup);
        rig->popup().Ok();
    } else {
        // When the tab explains the range in its hint, no popup may open as well.
        QVERIFY(!rig->popup().isOpen());
        const auto* label = widget<QLabel>(tab == TSetupTab::Cpa ? "Label_SetupCPA_InputHint"
                                                                 : "Label_SetupAnchor_InputHint");
        QVERIFY(label && label->isVisible());
        QCOMPARE(label->text(), hint);
    }
    QCOMPARE(StyleName(box), QStringLiteral("numberboxstyle_Error"));
}

// QTEST_MAIN builds main(). The moc include is needed because the QObject class is declared in
// this source file.
QTEST_MAIN(TestLateAnswers)
#include "tst_late_answers.moc"
