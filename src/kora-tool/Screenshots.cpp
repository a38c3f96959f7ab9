/*
 * Drives the main window through a fixed tour against the simulated transponder and saves each
 * view as a PNG. Run sets the size, connects, then visits the setup and diagnostics tabs, the
 * Messenger, the ship list and map, the radar, the device pop-ups and the question dialogs,
 * closing the window last. Every step leans on the event loop: settle lets events and repaints run
 * for a fixed time, waitFor runs them until a condition on the controller or a page holds. Shooter
 * records whether any save failed, and Run returns that once the tour is done.
 */
#include "Screenshots.h"

#include "app/Controller.h"
#include "app/ControllerTexts.h"
#include "app/messenger/Messenger.h"
#include "app/pages/InformationPopup.h"
#include "app/pages/MapPage.h"
#include "app/pages/RadarPage.h"
#include "app/pages/ShipListPage.h"
#include "ui_ConnectionPage.h"
#include "ui_MainForm.h"
#include "ui_MapWindow.h"
#include "ui_ShipListWindow.h"
#include "ui_VerInfoPopup.h"
#include "views/ConnectionPage.h"
#include "views/InformationPopupDialog.h"
#include "views/MainForm.h"
#include "views/MapView.h"
#include "views/MapWindow.h"
#include "views/MessengerTabs.h"
#include "views/PlaceholderPages.h"
#include "views/RestoreDialog.h"
#include "views/ShipListWindow.h"
#include "views/TargetWindows.h"
#include "views/VerInfoPopup.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <functional>

namespace {

/// Runs the event loop until `done` holds or the time is up.
bool waitFor(const std::function<bool()>& done, int ms) {
    // The deadline is checked before each round, so a condition that turns true in the final round
    // still yields false; one that holds at the start returns true without running any events.
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        // Each round handles events for up to 20 ms and then sleeps 5 ms, so `done` is tested
        // about every 25 ms or more.
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

void settle(int ms = 150) {
    // A condition that never holds makes waitFor run events for the whole time; the false it
    // returns is ignored, so settle always takes about `ms`.
    waitFor([] { return false; }, ms);
}

class Shooter {
public:
    Shooter(TMainForm& window, const QString& dir) : m_window(window), m_dir(dir) {}

    bool shoot(QWidget* widget, const QString& name) {
        // The 150 ms let the layout and repaints from the previous step reach the widget before
        // grab renders it.
        settle();
        const QString path = m_dir.filePath(name + QStringLiteral(".png"));
        const bool ok = widget->grab().save(path);
        // Every picture is reported on stderr, written or failed, with its full path.
        std::fprintf(stderr, "%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
        // One failure keeps ok() false for good, while later pictures are still taken.
        m_ok = m_ok && ok;
        return ok;
    }
    bool ok() const { return m_ok; }

private:
    TMainForm& m_window;
    QDir m_dir;
    bool m_ok = true;
};

/// A tab's file name from its page's object name, so that it stays the same in every language:
/// TabItem_AISTransmitter -> ais-transmitter, TabItem_DiagnosticsSentData -> sent-data.
QString fileName(const QWidget* tabPage) {
    QString name = tabPage->objectName();
    // Removes the TabItem_ prefix, and with it Diagnostics when a capital letter follows, so
    // TabItem_DiagnosticsSentData becomes SentData.
    name.remove(QRegularExpression(QStringLiteral("^TabItem_(Diagnostics(?=[A-Z]))?")));
    // A dash goes between a lower-case letter or digit and a capital: SentData becomes Sent-Data,
    // while AISTransmitter has no such pair and stays.
    name.replace(QRegularExpression(QStringLiteral("([a-z0-9])([A-Z])")), QStringLiteral("\\1-\\2"));
    // A dash goes before the last capital of a run of capitals that starts a word: AISTransmitter
    // becomes AIS-Transmitter, then ais-transmitter after toLower.
    name.replace(QRegularExpression(QStringLiteral("([A-Z]+)([A-Z][a-z])")), QStringLiteral("\\1-\\2"));
    name.replace(u'_', u'-');
    return name.toLower();
}

} // namespace

bool TScreenshots::Run(TMainForm& window, const QString& directory, QSize size) {
    // mkpath also makes missing parent folders; its result is not checked, so an unusable folder
    // shows only as failed saves.
    QDir().mkpath(directory);
    Shooter shooter(window, directory);
    TKoraController& c = window.controller();
    window.resize(size);
    window.show();
    // The longer wait after the first show lets the window appear and lay out before the first
    // grab.
    settle(400);

    shooter.shoot(&window, QStringLiteral("01-start"));
    window.ShowPage(TMainPage::Connection);
    shooter.shoot(&window, QStringLiteral("02-connection"));

    // This click is what is expected to bring the controller to KORA_Connected below; the 600 ms
    // let the connecting state show in its picture.
    window.connectionPage().form().Rectangle_ConnectOverlay->click();
    settle(600);
    shooter.shoot(&window, QStringLiteral("03-connecting"));
    // Up to a minute for the connection; without it nothing further can be shown, so Run stops
    // with false and takes no more pictures.
    if (!waitFor([&c] { return c.KORA_Connected; }, 60000)) {
        std::fprintf(stderr, "the simulated transponder did not connect\n");
        return false;
    }
    // Up to 10 s for the controller to go idle before the basic setup picture; a timeout is not
    // treated as an error.
    waitFor([&c] { return !c.Busy(); }, 10000);
    shooter.shoot(&window, QStringLiteral("04-basic-setup"));
    window.ShowPage(TMainPage::Connection);
    shooter.shoot(&window, QStringLiteral("05-connection-connected"));

    QTabWidget* setup = window.setupPage().tabs();
    // Hidden setup tabs are skipped; the tab index is cast to TSetupTab, so that enum's order has
    // to follow the tab widget's.
    for (int i = 0; i < setup->count(); ++i) {
        if (!setup->isTabVisible(i)) continue;
        window.ShowSetupTab(TSetupTab(i));
        shooter.shoot(&window, QStringLiteral("06-setup-%1").arg(fileName(setup->widget(i))));
    }
    QTabWidget* diag = window.diagnosticsPage().tabs();
    // The GNSS sentences reach the window while a Diagnostics tab is shown: a few seconds of
    // them fill the values and the chart.
    window.ShowDiagnosticsTab(TDiagTab::Gnss);
    settle(3500);
    // The index is cast to TDiagTab the same way, so that enum also has to follow the tab order.
    for (int i = 0; i < diag->count(); ++i) {
        window.ShowDiagnosticsTab(TDiagTab(i));
        shooter.shoot(&window, QStringLiteral("07-diagnostics-%1").arg(fileName(diag->widget(i))));
    }
    // The Messenger: the buddies of the simulated traffic, then the safety texts it sends.
    TMessenger& messenger = window.messenger();
    QTabWidget* messengerTabs = window.messengerPage().tabs();
    // The Buddies tab is made current before the page is shown, so the page opens on it.
    messengerTabs->setCurrentIndex(TMessengerPage::Buddies);
    window.ShowPage(TMainPage::Messenger);
    // Up to 40 s for at least three safety entries, each with a position; a shorter history or any
    // entry without a position keeps the wait going.
    waitFor(
        [&messenger] {
            const auto& entries = messenger.History().Entries();
            if (entries.size() < 3) return false;
            for (const TSafetyEntry& e : entries)
                if (!e.HasPosition()) return false; // names come with the first static data
            return true;
        },
        40000);
    // Then up to 20 s for every buddy row to be in range; with no rows the condition holds at
    // once.
    waitFor(
        [&messenger] {
            for (const TBuddyRow& r : messenger.BuddyRows())
                if (!r.InRange) return false;
            return true;
        },
        20000);
    shooter.shoot(&window, QStringLiteral("08-messenger-buddies"));
    messengerTabs->setCurrentIndex(TMessengerPage::History);
    shooter.shoot(&window, QStringLiteral("08-messenger-history"));
    messengerTabs->setCurrentIndex(TMessengerPage::Settings);
    shooter.shoot(&window, QStringLiteral("08-messenger-settings"));
    window.notifyBanner().hide();

    // The targets of the simulated traffic: the list, one target's information, the map.
    TTargetWindows& targets = window.targetWindows();
    window.ShowShipList();
    // Up to 15 s for at least three targets, then the list is shot and its first row clicked to
    // show that target's information.
    waitFor([&targets] { return targets.shipListPage().Items().size() >= 3; }, 15000);
    settle(300);
    shooter.shoot(&targets.shipList(), QStringLiteral("12-ship-list"));
    targets.shipListPage().ItemClick(0);
    settle(1200);
    shooter.shoot(&targets.shipList(), QStringLiteral("13-ship-information"));
    targets.shipListPage().OpenListPane();
    window.ShowMap();
    targets.map().form().SpeedButton_Center->click();
    // The map picture waits, up to 5 s, until the map page has an own-ship marker to centre on.
    waitFor([&targets] { return targets.mapPage().OwnMarker().has_value(); }, 5000);
    settle(1500);
    shooter.shoot(&targets.map(), QStringLiteral("14-map"));
    // The nearest target clicked: its box on the map.
    if (!targets.shipListPage().Items().isEmpty()) {
        // Emits the view's markerClicked with the first listed target's MMSI, as a click on that
        // marker would, and after the picture emits it again with -1.
        emit targets.map().view().markerClicked(targets.shipListPage().Items().first().MMSI);
        settle(300);
        shooter.shoot(&targets.map(), QStringLiteral("14-map-target"));
        emit targets.map().view().markerClicked(-1);
    }
    targets.map().form().SpeedButton_MapType->click();
    targets.map().view().ZoomBy(-2.5);
    settle(300);
    shooter.shoot(&targets.map(), QStringLiteral("15-map-grid"));
    // Both target windows are closed so that the radar and the later pictures show only the main
    // window and its pop-ups.
    targets.map().close();
    targets.shipList().close();
    // The radar tab once the traffic is in; the whole scenario lies within 6 nm.
    window.ShowDiagnosticsTab(TDiagTab::Radar);
    window.radarPage().SetRangeIndex(5);
    settle(1500);
    // Selects the first radar target when there is one; with none the picture shows the screen
    // with nothing selected.
    if (!window.radarPage().Targets().empty())
        window.radarPage().Select(window.radarPage().Targets().front().MMSI);
    settle(300);
    shooter.shoot(&window, QStringLiteral("16-radarscreen"));

    window.ShowPage(TMainPage::StaticData);
    window.form().Button_Info->click();
    settle(300);
    shooter.shoot(&window.verInfoPopup(), QStringLiteral("09-device-information"));
    // The reset question is shot in the same pop-up before OK closes it.
    window.verInfoPopup().form().Button_InfoOnReset->click();
    shooter.shoot(&window.verInfoPopup(), QStringLiteral("10-factory-reset"));
    window.verInfoPopup().form().Button_Info_OK->click();

    // A configuration file with two settings of its own, loaded back: the comparison.
    QTemporaryDir files;
    const QString config = files.filePath(QStringLiteral("unit.json"));
    // The tour saves the current configuration, edits two settings in the file, and loads it back,
    // so the restore dialog has differences to show.
    window.verInfoPopup().SaveConfiguration(config);
    window.popup().Ok();
    QFile file(config);
    // If the saved file cannot be opened, it is loaded back unedited.
    if (file.open(QIODevice::ReadOnly)) {
        QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        // QJsonObject members are values, so each edited inner object has to be written back into
        // its parent, innermost first, or the change is lost.
        QJsonObject settings = root[QStringLiteral("settings")].toObject();
        QJsonObject group = settings[QStringLiteral("static")].toObject();
        group[QStringLiteral("shipName")] = QStringLiteral("SEA BREEZE");
        settings[QStringLiteral("static")] = group;
        QJsonObject transmitter = settings[QStringLiteral("transmitter")].toObject();
        // A missing longRangeAis reads as false, so the flip stores true.
        transmitter[QStringLiteral("longRangeAis")] = !transmitter[QStringLiteral("longRangeAis")].toBool();
        settings[QStringLiteral("transmitter")] = transmitter;
        root[QStringLiteral("settings")] = settings;
        // Truncate drops the old contents, so a shorter JSON leaves no tail of the previous text
        // behind.
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(QJsonDocument(root).toJson());
        file.close();
    }
    window.verInfoPopup().LoadConfiguration(config);
    settle(300);
    shooter.shoot(&window.verInfoPopup().restoreDialog(), QStringLiteral("10b-load-configuration"));
    window.verInfoPopup().restoreDialog().close();

    // These pop-ups are raised straight through the popup interface with fixed texts, not by a
    // real action against the unit.
    window.popup().Show(QStringLiteral("Information"), ControllerTexts::ProgrammingSucceeded());
    shooter.shoot(&window.popupDialog(), QStringLiteral("11-information"));
    window.popup().Ok();
    window.popup().AskDestructive(
        QStringLiteral("WARNING: Formatting will result in loss of all data, including manual, "
                       "logfiles and drivers! Proceed to format the SD card?"),
        QStringLiteral("Format"), TPopupQuestion::Format);
    shooter.shoot(&window.popupDialog(), QStringLiteral("11b-destructive-question"));
    // Cancel closes the question without the Format answer.
    window.popup().Cancel();

    // The goodbye, then the window closes.
    window.close();
    // Closing runs the window's goodbye; up to 20 s for CloseFinished, and Run's result does not
    // depend on whether it came.
    waitFor([&window] { return window.CloseFinished(); }, 20000);
    return shooter.ok();
}
