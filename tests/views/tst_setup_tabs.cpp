// The Setup tabs Interfaces, AIS-Transmitter, CPA and Anchor end to end, offscreen, against the
// simulated transponder: each tab shows what the unit reports on entry, an edit is programmed
// and read back, and a setting the unit refuses ends in the failure message.

#include "WindowRig.h"

#include "app/pages/RoutingGridModel.h"
#include "ui_AnchorTab.h"
#include "ui_CpaTab.h"
#include "ui_InterfacesTab.h"
#include "ui_MainForm.h"
#include "ui_TransmitterTab.h"
#include "views/AlarmTabs.h"
#include "views/InterfacesTab.h"
#include "views/PlaceholderPages.h"
#include "views/Styles.h"
#include "views/TransmitterTab.h"

#include <QSpinBox>
#include <QTableView>
#include <QTest>

namespace {

// Popups come back from waitForPopup as caption and message joined by a bar, so a whole popup is
// checked with one comparison.
const QString kSuccess = QStringLiteral("Information|Programming successful.");
const QString kFailure = QStringLiteral("Error!|FAIL: Programming failed!");

// Uses the TSetupTab value as the index into the Setup page's tab widget and returns the first
// child of type T on that page, or null when there is none; callers QVERIFY the result before use.
template <class T> T* tabOf(TMainForm& w, TSetupTab tab) {
    return w.setupPage().tabs()->widget(int(tab))->findChild<T*>();
}

// Edits by keystrokes rather than setValue, so the box's own input checks and the tab's edit
// tracking react as they would to a user: select all, one Backspace to clear, then the new digits.
void retype(QSpinBox* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

} // namespace

// Every test shares one window and one connection built in initTestCase, so the slots run in
// declaration order and each starts from the state the one before left. The disconnect test must
// stay last.
class TestSetupTabs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void interfacesShowSaveAndDefault();
    void transmitterSwitchPrograms();
    void cpaShowsConvertsAndPrograms();
    void numberBoxRefusesLetters();
    void refusedAnchorSettingFails();
    void disconnectEmptiesDeviceCells();

private:
    TMainForm& w() { return *rig->window; }
    // Clicking a save control opens a result popup. Ok closes it so the next step is not blocked
    // behind it, and the text it showed is returned.
    QString saveAndWait(QAbstractButton* save) {
        QTest::mouseClick(save, Qt::LeftButton);
        const QString said = rig->waitForPopup(30000);
        rig->popup().Ok();
        return said;
    }
    std::unique_ptr<WindowRig> rig;
};

// The simulator refuses any ANCHOR setting, which refusedAnchorSettingFails relies on. A QSKIP
// here skips the whole run.
void TestSetupTabs::initTestCase() {
    SimOptions options;
    options.faults.refuseSetting = {"ANCHOR"};
    rig = std::make_unique<WindowRig>(options);
    if (!rig->start()) QSKIP("no pseudo-terminal on this system");
    QVERIFY(rig->connect());
}

void TestSetupTabs::interfacesShowSaveAndDefault() {
    TInterfacesTab* tab = tabOf<TInterfacesTab>(w(), TSetupTab::Interfaces);
    QVERIFY(tab);
    Ui::InterfacesTab& f = tab->form();
    w().ShowSetupTab(TSetupTab::Interfaces);
    const TRoutingGridModel& model = tab->page().model();
    // Model columns are grid columns shifted by one, as the header lookup with 1 + colNMEA3 also
    // shows.
    const auto cell = [&](int row, int col) {
        return model.index(row, col + 1).data(Qt::DisplayRole).toString();
    };
    // M51345: second generation without LAN; the unit routes AIS to N2K.
    QVERIFY(QTest::qWaitFor([&] { return cell(rowAIS, colN2K) == u"✔"; }, 10000 * slowdown()));
    // Checked only after the wait above, which shows that the read on entering the tab has
    // arrived.
    QCOMPARE(cell(rowNMEA1, colWiFi), QStringLiteral("✔*"));
    QCOMPARE(cell(rowNMEA2, colNMEA1), QStringLiteral("-"));
    QCOMPARE(model.headerData(1 + colNMEA3, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("LAN"));
    QVERIFY(f.Label_SetupInterfaces_ObligatoryRoutings->isVisible());
    QVERIFY(!f.ComboBox_SetupInterfaces_IO3->isVisible());
    QCOMPARE(f.ComboBox_SetupInterfaces_IO1->currentText(), QStringLiteral("38400"));
    // Save stays disabled until something differs from what the unit reported.
    QVERIFY(!f.Button_SetupInterfaces_Save->isEnabled());

    // A mandatory cell does not give in; a free one does.
    QTableView* grid = f.StringGrid_SetupInterfaces_IO;
    const auto click = [&](int row, int col) {
        const QRect r = grid->visualRect(model.index(row, col + 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    };
    // Clicking the mandatory cell leaves "✔*" and keeps Save disabled. Clicking the AIS to N2K
    // cell clears it and enables Save.
    click(rowNMEA1, colWiFi);
    QCOMPARE(cell(rowNMEA1, colWiFi), QStringLiteral("✔*"));
    QVERIFY(!f.Button_SetupInterfaces_Save->isEnabled());
    click(rowAIS, colN2K);
    QCOMPARE(cell(rowAIS, colN2K), QString());
    QVERIFY(f.Button_SetupInterfaces_Save->isEnabled());
    f.ComboBox_DFilt_NMEA->setCurrentIndex(2);
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so the
    // signal is raised by hand for the tab to take the filter as an edit.
    emit f.ComboBox_DFilt_NMEA->activated(2);
    QCOMPARE(saveAndWait(f.Button_SetupInterfaces_Save), kSuccess);
    // Read back from the simulated unit's stored values, so these prove what was programmed, not
    // just what the grid shows.
    QCOMPARE(rig->sim->device().values("AIS_CONF").value(5), QByteArray("0"));
    QCOMPARE(rig->sim->device().values("NDFILT").value(0), QByteArray("36"));
    QCOMPARE(cell(rowAIS, colN2K), QString());

    // Default asks first; "Reset" programs the factory routes.
    QTest::mouseClick(f.Button_SetupInterfaces_Default, Qt::LeftButton);
    QVERIFY(rig->popup().isOpen());
    QCOMPARE(rig->popup().view().okCaption, QStringLiteral("Reset"));
    QVERIFY(rig->popup().view().secondButton);
    rig->popup().Ok();
    QCOMPARE(rig->waitForPopup(30000), kSuccess);
    rig->popup().Ok();
    QCOMPARE(cell(rowAIS, colN2K), QStringLiteral("✔"));
    QCOMPARE(cell(rowNMEA1, colNMEA2), QString());
    QCOMPARE(f.ComboBox_DFilt_NMEA->currentIndex(), 0);
    QCOMPARE(rig->sim->device().values("AIS_CONF").value(5), QByteArray("1"));
    QCOMPARE(rig->sim->device().values("NMEA1").value(2), QByteArray("0")); // NMEA 2 off
    QCOMPARE(rig->sim->device().values("NDFILT").value(0), QByteArray("0"));
}

void TestSetupTabs::transmitterSwitchPrograms() {
    TTransmitterTab* tab = tabOf<TTransmitterTab>(w(), TSetupTab::AisTransmitter);
    QVERIFY(tab);
    Ui::TransmitterTab& f = tab->form();
    w().ShowSetupTab(TSetupTab::AisTransmitter);
    QVERIFY(QTest::qWaitFor([&] { return f.Switch_SetupTransmitter_SAIS->isOn(); },
                            10000 * slowdown()));
    QCOMPARE(f.Label_SetupTransmitter_SAIS->text(), QStringLiteral("active"));
    QVERIFY(f.Switch_SetupTransmitter_Silent->isOn()); // transmitter on
    QVERIFY(!f.Label_Transmitter_HWSwitch->isVisible());
    // Clicking the switch's overlay both toggles and programs at once, so it goes through
    // saveAndWait like a Save button.
    QCOMPARE(saveAndWait(f.Rectangle_SetupTransmitter_SAIS_SwitchOverlay), kSuccess);
    QCOMPARE(rig->sim->device().values("SAIS").value(0), QByteArray("0"));
    QVERIFY(!f.Switch_SetupTransmitter_SAIS->isOn());
    QCOMPARE(f.Label_SetupTransmitter_SAIS->text(), QStringLiteral("not active"));
}

void TestSetupTabs::cpaShowsConvertsAndPrograms() {
    TCpaTab* tab = tabOf<TCpaTab>(w(), TSetupTab::Cpa);
    QVERIFY(tab);
    Ui::CpaTab& f = tab->form();
    w().ShowSetupTab(TSetupTab::Cpa);
    // The unit holds 50 hundredths of a nautical mile, 10 minutes, alarm on.
    QVERIFY(QTest::qWaitFor([&] { return f.NumberBox_SetupCPA_CPA->value() == 926; },
                            10000 * slowdown()));
    QCOMPARE(f.NumberBox_SetupCPA_tCPA->value(), 10);
    QCOMPARE(f.Label_SetupCPA_Activate->text(), QStringLiteral("active"));
    QCOMPARE(w().form().Label_StatusBar_CPA_UNI->text(), QStringLiteral("✔"));
    QCOMPARE(w().form().Label_StatusBar_Anchor_UNI->text(), QStringLiteral("✖"));

    // 278 m / 1852 = 0.150 nm, so the unit is sent "15"; tCPA stays at 10.
    retype(f.NumberBox_SetupCPA_CPA, QStringLiteral("278"));
    QVERIFY(f.Button_SetupCPA_Save->isEnabled());
    QCOMPARE(saveAndWait(f.Button_SetupCPA_Save), kSuccess);
    // 278 m is 15 hundredths; the alarm stays on, as the unit had it.
    QCOMPARE(rig->sim->device().values("CPA"), (QByteArrayList{"15", "10", "1"}));
    QCOMPARE(f.NumberBox_SetupCPA_CPA->value(), 278);

    // The switch turns the alarm off and keeps the distance.
    QCOMPARE(saveAndWait(f.Rectangle_SetupCPA_Activate_SwitchOverlay), kSuccess);
    QCOMPARE(rig->sim->device().values("CPA"), (QByteArrayList{"15", "10", "0"}));
    QCOMPARE(f.Label_SetupCPA_Activate->text(), QStringLiteral("not active"));
    QCOMPARE(w().form().Label_StatusBar_CPA_UNI->text(), QStringLiteral("✖"));
}

void TestSetupTabs::numberBoxRefusesLetters() {
    Ui::CpaTab& f = tabOf<TCpaTab>(w(), TSetupTab::Cpa)->form();
    w().ShowSetupTab(TSetupTab::Cpa);
    QSpinBox* tcpa = f.NumberBox_SetupCPA_tCPA;
    tcpa->setFocus();
    // A letter leaves the value at 10 and turns on the error style and hint; Save stays disabled
    // while the hint shows.
    QTest::keyClick(tcpa, Qt::Key_X);
    QCOMPARE(tcpa->value(), 10);
    QCOMPARE(StyleName(tcpa), QStringLiteral("numberboxstyle_Error"));
    QVERIFY(f.Layout_SetupCPA_InputHint->isVisible());
    QCOMPARE(f.Label_SetupCPA_InputHint->text(), QStringLiteral("tCPA has to consist of numbers only"));
    QVERIFY(!f.Button_SetupCPA_Save->isEnabled());
    // End then 5 appends to the existing digits, 10 becoming 105, which clears the error. The
    // value is never saved.
    QTest::keyClick(tcpa, Qt::Key_End);
    QTest::keyClick(tcpa, Qt::Key_5);
    QCOMPARE(tcpa->value(), 105);
    QCOMPARE(StyleName(tcpa), QStringLiteral("numberboxstyle"));
    QVERIFY(!f.Layout_SetupCPA_InputHint->isVisible());
    QVERIFY(f.Button_SetupCPA_Save->isEnabled());
    // Leave the page as the unit has it.
    w().ShowSetupTab(TSetupTab::Anchor);
}

void TestSetupTabs::refusedAnchorSettingFails() {
    TAnchorTab* tab = tabOf<TAnchorTab>(w(), TSetupTab::Anchor);
    QVERIFY(tab);
    Ui::AnchorTab& f = tab->form();
    w().ShowSetupTab(TSetupTab::Anchor);
    QVERIFY(QTest::qWaitFor([&] { return f.NumberBox_SetupAnchor_Meter->value() == 50; },
                            10000 * slowdown()));
    // 50 m / 0.3048 = 164.04 feet, shown as 164; 500 m gives 1640.
    QCOMPARE(f.Label_SetupAnchor_Feet->text(), QStringLiteral("( 164 feet )"));
    QCOMPARE(f.Label_SetupAnchor_Activate->text(), QStringLiteral("not active"));
    retype(f.NumberBox_SetupAnchor_Meter, QStringLiteral("500"));
    QCOMPARE(f.Label_SetupAnchor_Feet->text(), QStringLiteral("( 1640 feet )"));
    // The simulator refuses ANCHOR, so the failure popup appears and the unit's stored value stays
    // 50.
    QCOMPARE(saveAndWait(f.Button_SetupAnchor_Save), kFailure);
    QCOMPARE(rig->sim->device().values("ANCHOR").value(0), QByteArray("50"));
    // The display shows what the unit reports again.
    QVERIFY(QTest::qWaitFor([&] { return f.NumberBox_SetupAnchor_Meter->value() == 50; },
                            5000 * slowdown()));
    // The Setup button still being enabled shows the failure did not leave the window stuck
    // mid-programming.
    QVERIFY(w().form().Button_Setup->isEnabled());
}

void TestSetupTabs::disconnectEmptiesDeviceCells() {
    TInterfacesTab* tab = tabOf<TInterfacesTab>(w(), TSetupTab::Interfaces);
    const TRoutingGrid& grid = tab->page().grid();
    QCOMPARE(grid.at(rowNMEA1, colWiFi), TRouteCell::Mandatory);
    // The connect button toggles, so on a connected rig this click disconnects.
    rig->clickConnect();
    QVERIFY(QTest::qWaitFor([this] { return !rig->controller->KORA_Connected; },
                            10000 * slowdown()));
    // Cells that depend on the unit fall back to Free once the connection is gone, while a route
    // that is mandatory regardless of the unit stays Mandatory.
    QCOMPARE(grid.at(rowNMEA1, colWiFi), TRouteCell::Free);
    QCOMPARE(grid.at(rowWiFi, colNMEA1), TRouteCell::Free);
    QCOMPARE(grid.at(rowGPS, colWiFi), TRouteCell::Mandatory); // not device-dependent
}

QTEST_MAIN(TestSetupTabs)
#include "tst_setup_tabs.moc"
