// The cloud tab and the administrator mode through the real window against the simulated
// second-generation KoraS: switching the cloud on needs the consent (declining or closing the
// window programs nothing), switching it off needs none; the gesture asks for the password,
// a wrong one does nothing, the right one shows the administrator tab, the gesture ends it;
// the transmitter test sends its two sentences in turn; the terminal's scroll lock.

#include "WindowRig.h"

#include "app/pages/AdminMode.h"
#include "app/pages/CloudPage.h"
#include "ui_AdminTab.h"
#include "ui_CloudTab.h"
#include "ui_ConsentWindow.h"
#include "ui_MainForm.h"
#include "views/AdminTab.h"
#include "views/CloudTab.h"
#include "views/PlaceholderPages.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

// QtTest runs these slots in declaration order against the one rig that initTestCase connects, so
// each test starts from the state the previous one left: the cloud off, then switched on and off
// again, then administrator mode on until terminalScrollLock ends it. Running a slot alone or
// reordering them breaks those preconditions.
class TestCloudAdmin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void consentDeclinedOrClosedProgramsNothing();
    void consentAcceptedSwitchesOnThenOffWithout();
    void adminPasswordAndGesture();
    void clusterTestAlternates();
    void terminalScrollLock();

private:
    // Both look the tab up by type among the window's descendants on every call instead of keeping
    // a pointer.
    TCloudTab* cloudTab() { return rig->window->findChild<TCloudTab*>(); }
    TAdminTab* adminTab() { return rig->window->findChild<TAdminTab*>(); }
    // The administrator gesture is a right-button press and release with Alt on the status bar's
    // anchor panel. When the mode is off it opens the password prompt; when the mode is on it ends
    // it at once.
    void gesture() {
        QWidget* panel = rig->window->form().Panel_StatusBar_Anchor;
        QTest::mousePress(panel, Qt::RightButton, Qt::AltModifier);
        QTest::mouseRelease(panel, Qt::RightButton, Qt::AltModifier);
    }
    std::unique_ptr<WindowRig> rig;
    // Every line the simulated unit receives, appended by the connection made in initTestCase;
    // clusterTestAlternates clears it first so that it counts only its own sentences.
    QList<QByteArray> received;
};

void TestCloudAdmin::initTestCase() {
    rig = std::make_unique<WindowRig>();
    // Skipping here skips every test of the case, because they all share this rig.
    if (!rig->start()) QSKIP("no pseudo-terminal on this system");
    connect(rig->sim.get(), &KoraSim::lineReceived, this,
            [this](const QByteArray& line) { received << line; });
    QVERIFY(rig->connect());
    rig->window->ShowSetupTab(TSetupTab::Cloud);
    // Waits for the controller to go idle after the tab opens, so the first click is not made
    // while it is still busy.
    QVERIFY(QTest::qWaitFor([this] { return !rig->controller->Busy(); }, 10000));
}

// Tries both ways out of the consent window, first Decline and then the close box. The final check
// is that the unit's count of MIOT settings is still zero, so neither way may program anything.
void TestCloudAdmin::consentDeclinedOrClosedProgramsNothing() {
    QVERIFY(!rig->window->cloudPage().CloudOn());
    TConsentWindow& consent = cloudTab()->consentWindow();
    for (int way = 0; way < 2; ++way) {
        cloudTab()->form().Rectangle_SetupSablo_CommStatus_SwitchOverlay->click();
        QVERIFY(QTest::qWaitFor([&consent] { return consent.isVisible(); }, 2000));
        if (way == 0)
            consent.form().Button_WiFi_DatenschutzSablo_Decline->click();
        else
            consent.close(); // the window's close box
        QVERIFY(!consent.isVisible());
        // Leaves time for any late programming step to start, so that Busy would catch it.
        QTest::qWait(300);
        QVERIFY(!rig->controller->Busy());
    }
    // counters().device.settings counts how often the unit was set under each name; value() gives
    // 0 for a name never set.
    QCOMPARE(rig->sim->counters().device.settings.value("MIOT"), 0);
}

// Starts from the cloud being off, as the previous test leaves it, so the first click must ask for
// consent.
void TestCloudAdmin::consentAcceptedSwitchesOnThenOffWithout() {
    TConsentWindow& consent = cloudTab()->consentWindow();
    cloudTab()->form().Rectangle_SetupSablo_CommStatus_SwitchOverlay->click();
    QVERIFY(QTest::qWaitFor([&consent] { return consent.isVisible(); }, 2000));
    consent.form().Button_WiFi_DatenschutzSablo_Accept->click();
    // Saved: the restart question follows, "No" leaves the restart for the disconnect.
    QVERIFY(rig->waitForPopup(30000).startsWith("Information|WiFi settings saved."));
    // The OK button reads "Yes" because it answers the restart question. Cancel answers "No",
    // which only marks the WiFi restart as pending instead of restarting.
    QCOMPARE(rig->popup().view().okCaption, QStringLiteral("Yes"));
    rig->popup().Cancel();
    QVERIFY(rig->controller->bWiFiRestartPending);
    QCOMPARE(rig->sim->device().values("MIOT").value(0), QByteArray("1"));
    QVERIFY(cloudTab()->form().Switch_SetupSablo_CommStatus->isOn());
    QCOMPARE(rig->window->form().Label_StatusBar_MIOT_UNI->text(), QStringLiteral("✔"));

    // Now that the cloud is on, the same click switches it off with no consent window and programs
    // 0 directly.
    cloudTab()->form().Rectangle_SetupSablo_CommStatus_SwitchOverlay->click();
    QVERIFY(!consent.isVisible());
    QVERIFY(rig->waitForPopup(30000).startsWith("Information|WiFi settings saved."));
    rig->popup().Cancel();
    QCOMPARE(rig->sim->device().values("MIOT").value(0), QByteArray("0"));
    QCOMPARE(rig->window->form().Label_StatusBar_MIOT_UNI->text(), QStringLiteral("✖"));
}

void TestCloudAdmin::adminPasswordAndGesture() {
    QTabWidget* tabs = rig->window->setupPage().tabs();
    QVERIFY(!tabs->isTabVisible(int(TSetupTab::Admin)));
    gesture();
    QCOMPARE(rig->popup().view().title, QStringLiteral("Admin Activation"));
    QVERIFY(rig->popup().view().password);
    QCOMPARE(rig->popup().view().secondCaption, QStringLiteral("Cancel"));
    // A wrong password closes the prompt without a message and leaves the mode off.
    rig->popup().Ok("harbor7q"); // wrong: nothing happens, nothing is said
    QVERIFY(!rig->popup().isOpen());
    QVERIFY(!rig->controller->bAdminMode);

    gesture();
    rig->popup().Ok("harbor7Q");
    QVERIFY(rig->controller->bAdminMode);
    QVERIFY(tabs->isTabVisible(int(TSetupTab::Admin)));
    QVERIFY(rig->window->form().Panel_StatusBar_Admin->isVisible());

    // Any other combination does nothing.
    QWidget* panel = rig->window->form().Panel_StatusBar_Anchor;
    // Only a press with Shift added: it must neither end the mode nor open the prompt.
    QTest::mousePress(panel, Qt::RightButton, Qt::AltModifier | Qt::ShiftModifier);
    QVERIFY(rig->controller->bAdminMode);
    QVERIFY(!rig->popup().isOpen());
}

// Needs the administrator mode left on by adminPasswordAndGesture. Each click flips the caption
// and sends one transmitter test, so two clicks should make the unit count exactly two TEST,SIG
// commands.
void TestCloudAdmin::clusterTestAlternates() {
    QVERIFY(rig->controller->bAdminMode);
    QPushButton* cluster = adminTab()->form().Button_SetupAdmin_Cluster;
    QCOMPARE(cluster->text(), QStringLiteral("Cluster ON"));
    received.clear();
    cluster->click();
    QCOMPARE(cluster->text(), QStringLiteral("Cluster OFF"));
    cluster->click();
    QCOMPARE(cluster->text(), QStringLiteral("Cluster ON"));
    QVERIFY(QTest::qWaitFor([this] { return rig->sim->counters().device.commands.value("TEST,SIG") == 2; },
                            5000));
    QStringList tests;
    for (const QByteArray& line : received)
        if (line.contains("TEST,SIG")) tests << QString::fromLatin1(line.trimmed());
    QCOMPARE(tests.size(), 2);
    // The first sentence carries 0 with an empty field and the second carries 5 with 0060; the
    // checksum after the star is not compared.
    QVERIFY2(tests[0].startsWith("$PQMR,TEST,SIG,0,*"), qPrintable(tests[0]));
    QVERIFY2(tests[1].startsWith("$PQMR,TEST,SIG,5,0060*"), qPrintable(tests[1]));
}

void TestCloudAdmin::terminalScrollLock() {
    rig->window->ShowSetupTab(TSetupTab::Admin);
    QPlainTextEdit* memo = adminTab()->form().Memo_SetupAdmin_Terminal;
    // Waits for more than 60 lines so the terminal has enough text to scroll.
    QVERIFY(QTest::qWaitFor([memo] { return memo->blockCount() > 60; }, 20000));
    // A double-click toggles the scroll lock. While it is locked, at least four new lines must
    // arrive without moving the scroll bar away from the top.
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton);
    QVERIFY(adminTab()->ScrollLocked());
    memo->verticalScrollBar()->setValue(0);
    const int count = memo->blockCount();
    QVERIFY(QTest::qWaitFor([memo, count] { return memo->blockCount() > count + 3; }, 10000));
    QCOMPARE(memo->verticalScrollBar()->value(), 0); // stays where the reader is
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton);
    QVERIFY(!adminTab()->ScrollLocked());

    // The gesture ends the mode at once, and the disconnect would too.
    gesture();
    QVERIFY(!rig->controller->bAdminMode);
    QVERIFY(!rig->window->setupPage().tabs()->isTabVisible(int(TSetupTab::Admin)));
    QVERIFY(!rig->popup().isOpen());
}

QTEST_MAIN(TestCloudAdmin)
#include "tst_cloud_admin.moc"
