// The Messenger page in the window: a buddy typed in by MMSI (and a wrong one refused), marked in
// the ship list; the sample harbour log played by the unit bringing a text addressed to the own
// ship into History with a banner and an unread count that opening History clears.

#include "WindowRig.h"
#include "app/messenger/Messenger.h"
#include "ui_MainForm.h"
#include "ui_ShipListWindow.h"
#include "views/MessengerTabs.h"
#include "views/PlaceholderPages.h"
#include "views/ShipListModel.h"
#include "views/ShipListWindow.h"
#include "views/TargetWindows.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

class TstMessengerPage : public QObject {
    Q_OBJECT
private slots:
    void buddiesHistoryAndUnread();
};

void TstMessengerPage::buddiesHistoryAndUnread() {
    SimOptions so;
    so.replayFile = QStringLiteral(KORA_SOURCE_DIR "/data/harbour-approach.nmea");
    so.replaySpeed = 30;
    WindowRig rig(so);
    QVERIFY(rig.start());
    QTemporaryDir dir;
    rig.window->OpenMessenger(dir.path());
    TMessenger& messenger = rig.window->messenger();

    rig.window->ShowPage(TMainPage::Messenger);
    auto* buddies = rig.window->findChild<TBuddiesTab*>();
    QVERIFY(buddies);
    QVERIFY(buddies->isVisible());
    QTest::keyClicks(buddies->mmsiEdit(), QStringLiteral("2118765"));
    QTest::mouseClick(buddies->addButton(), Qt::LeftButton);
    QVERIFY(buddies->errorLabel()->isVisible());
    QCOMPARE(buddies->errorLabel()->text(), QStringLiteral("An MMSI has 9 digits."));
    QTest::keyClicks(buddies->mmsiEdit(), QStringLiteral("40"));
    QTest::keyClicks(buddies->nameEdit(), QStringLiteral("Seestern (Jan)"));
    QTest::keyClick(buddies->nameEdit(), Qt::Key_Return);
    QVERIFY(!buddies->errorLabel()->isVisible());
    QCOMPARE(buddies->table()->model()->rowCount(), 1);
    QCOMPARE(buddies->table()->model()->index(0, 0).data().toString(),
             QStringLiteral("★ Seestern (Jan)"));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("buddies.json"))));

    QVERIFY(rig.connect());
    // The replayed log's text to this unit's MMSI, and the buddy seen.
    QVERIFY(QTest::qWaitFor([&] { return messenger.UnreadCount() >= 2; }, 15000 * slowdown()));
    QVERIFY(QTest::qWaitFor([&] { return messenger.BuddyRows().value(0).InRange; }, 10000));
    QVERIFY(QTest::qWaitFor(
        [&] {
            for (const TSafetyEntry& e : messenger.History().Entries())
                if (e.Addressed && e.Text == QStringLiteral("CALL ON CH 72")) return true;
            return false;
        },
        15000 * slowdown()));
    QVERIFY(rig.window->notifyBanner().isVisible());
    QVERIFY(!rig.window->notifyBanner().label()->text().isEmpty());

    // The ship list stars the buddy.
    TShipListModel& list = rig.window->targetWindows().shipList().model();
    QVERIFY(QTest::qWaitFor(
        [&] {
            for (int row = 0; row < list.rowCount(); ++row)
                if (list.index(row).data(TShipListModel::MmsiRole).toInt() == 211876540)
                    return list.index(row).data().toString().startsWith(QStringLiteral("★ "));
            return false;
        },
        10000));

    // The ship list's context menu adds another target; the buddy takes the store's name.
    QListView* rows = rig.window->targetWindows().shipList().form().ListView_Rx;
    int other = -1;
    for (int row = 0; row < list.rowCount() && other < 0; ++row)
        if (!list.index(row).data().toString().startsWith(QStringLiteral("★ "))) other = row;
    QVERIFY(other >= 0);
    const int otherMmsi = list.index(other).data(TShipListModel::MmsiRole).toInt();
    emit rows->customContextMenuRequested(rows->visualRect(list.index(other)).center());
    QMenu* menu = nullptr;
    QVERIFY(QTest::qWaitFor(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QStringLiteral("Menu_Messenger_Buddy") && w->isVisible())
                    menu = qobject_cast<QMenu*>(w);
            return menu != nullptr;
        },
        2000));
    QCOMPARE(menu->actions().value(0)->text(), QStringLiteral("Add to buddies"));
    QList<TNotification> notes;
    connect(&messenger, &TMessenger::notify, this, [&](const TNotification& n) { notes << n; });
    int ticks = 0;
    connect(rig.controller.get(), &TKoraController::shipListUpdated, this, [&] { ++ticks; });
    const QString storeName = messenger.StoreName(otherMmsi);
    menu->actions().value(0)->trigger();
    menu->close();
    QVERIFY(messenger.IsBuddy(otherMmsi));
    // Named as the store knows it, or by its MMSI until the store learns its name.
    const QString named = messenger.Buddies().Find(otherMmsi)->Name;
    QCOMPARE(named, storeName.isEmpty() ? QString::number(otherMmsi) : storeName);
    // A target picked while in sight is not announced as coming into range.
    QVERIFY(QTest::qWaitFor([&] { return ticks >= 2; }, 5000));
    QVERIFY(messenger.BuddyRows().value(1).InRange);
    for (const TNotification& n : notes)
        QVERIFY(!(n.Event == TNotifyEvent::BuddyInRange && n.MMSI == otherMmsi));

    QCOMPARE(buddies->table()->model()->rowCount(), 2);

    // The status bar counts the unread texts until History is opened.
    QLabel* panel = rig.window->form().Label_StatusBar_Messenger;
    QVERIFY(panel->text().endsWith(QStringLiteral(" new")));
    QVERIFY(rig.window->form().Panel_StatusBar_Messenger->accessibleName().contains(
        QStringLiteral("unread safety messages")));
    // The panel leads to the Messenger page; its Buddies tab leaves the texts unread.
    rig.window->messengerPage().tabs()->setCurrentIndex(TMessengerPage::Buddies);
    QTest::mouseClick(rig.window->form().Panel_StatusBar_Messenger, Qt::LeftButton);
    QVERIFY(buddies->isVisible());
    QVERIFY(messenger.UnreadCount() > 0);
    rig.window->messengerPage().tabs()->setCurrentIndex(TMessengerPage::History);
    QCOMPARE(messenger.UnreadCount(), 0);
    QCOMPARE(panel->text(), QStringLiteral("Messenger"));
    auto* history = rig.window->findChild<THistoryTab*>();
    QVERIFY(history);
    QCOMPARE(history->table()->model()->rowCount(), int(messenger.History().Entries().size()));
}

QTEST_MAIN(TstMessengerPage)
#include "tst_messenger_page.moc"
