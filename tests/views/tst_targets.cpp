// The ship list and map windows over a store fed directly: each tick here is what the clock's
// pass does (merge, age, clean up and sort unless the list holds still, then redraw), and the
// map's marker timer is stepped by hand.

#include "ais/RxLists.h"
#include "app/Controller.h"
#include "app/pages/MapPage.h"
#include "app/pages/ShipListPage.h"
#include "ui_MapWindow.h"
#include "ui_ShipListWindow.h"
#include "views/MapView.h"
#include "views/MapWindow.h"
#include "views/ShipListModel.h"
#include "views/ShipListWindow.h"
#include "views/TargetPictures.h"
#include "views/TargetWindows.h"

#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QMutexLocker>
#include <QTest>
#include <memory>

namespace {

constexpr std::int32_t kGerman = 211234567;
constexpr std::int32_t kSart = 970012345;

// Scales degrees by 600000 and rounds to the nearest integer, so one arc minute (1/60 degree) is
// exactly 10000 units and 54.4 degrees becomes 32640000; every position, own or target, passes
// through here so that comparisons with Minutes(...) match to the unit.
std::int32_t Minutes(double degrees) {
    return std::int32_t(std::lround(degrees * 600000));
}

// Builds a message with ID 1 for one MMSI; judging by the tests, sog is in tenths of a knot (80 is
// 8 kn) and cog in tenths of a degree (900 is due east), with 3600 as the default that the heading
// cases treat as not available; the true heading is always left as AIS_NA_TH.
TAIS_ShipMsg Position(std::int32_t mmsi, double lat, double lon, int sog = 0, int cog = 3600,
                      int status = 0) {
    TAIS_ShipMsg m;
    m.iMsgID = 1;
    m.iMMSI = mmsi;
    m.iLat = Minutes(lat);
    m.iLon = Minutes(lon);
    m.iSOG = sog;
    m.iCOG = cog;
    m.iTH = AIS_NA_TH;
    m.iNavStatus = status;
    return m;
}

// Builds a message with ID 5 that carries a name and type but no position, so the tests send it
// after a Position for the same MMSI to label a target the store already holds.
TAIS_ShipMsg Name(std::int32_t mmsi, const QString& name, int type) {
    TAIS_ShipMsg m;
    m.iMsgID = 5;
    m.iMMSI = mmsi;
    m.sShipName = name;
    m.iShipsType = type;
    return m;
}

// Stands in for the running program: the controller's clock is switched off so nothing happens
// between the test's own steps, and every pass of the store is driven through tick(); members are
// destroyed in reverse order, so owner goes before controller.
struct Rig {
    Rig() {
        TControllerOptions options;
        options.clockEnabled = false;
        controller = std::make_unique<TKoraController>(options);
        owner = std::make_unique<QWidget>();
        targets = new TTargetWindows(*controller, owner.get());
    }
    TRxLists& store() { return controller->RxLists(); }
    TShipListPage& list() { return targets->shipListPage(); }
    TMapPage& map() { return targets->mapPage(); }
    /// One clock pass and the redraw after it.
    void tick() {
        // Merging runs even while the list is held, so new reports reach the store; only clean-up
        // and sorting wait, which keeps both the order and the aged-out targets as the user sees
        // them.
        store().Update_Lists();
        if (!controller->ShipListHeld.load()) store().CleanUp_and_Sort();
        // The signal is what makes the list and map pages redraw from the store, exactly as after
        // a clock pass.
        emit controller->shipListUpdated();
    }
    void own(double lat, double lon, int sog = 0, int cog = 3600) {
        // TGeoCoord takes cog before sog, the reverse of this method's parameters; the RMC flag is
        // set as well, so the own position counts as received.
        store().SetOwnPosition(TGeoCoord{Minutes(lat), Minutes(lon), cog, sog});
        store().SetReceivingRMC(true);
    }
    // Names in the list page's item order, which is the order that the sort checks compare
    // against.
    QStringList names() const {
        QStringList n;
        for (const TShipSortListItem& i : targets->shipListPage().Items())
            n << i.Name;
        return n;
    }

    std::unique_ptr<TKoraController> controller;
    std::unique_ptr<QWidget> owner;
    TTargetWindows* targets = nullptr;
};

} // namespace

class TstTargets : public QObject {
    Q_OBJECT
private slots:
    void emptyList();
    void distancesWithoutOwnPosition();
    void sortCycle();
    void holdTimerKeepsTheListStill();
    void informationInFrontKeepsASilentTarget();
    void hidingTheListEndsTheHold();
    void clickPicksTheShipTheRowShows();
    void markerClickKeepsTheMapInFront();
    void flagLine_data();
    void flagLine();
    void cpaAlarmMarksListAndMap();
    void cpaNoteWhenOwnDataLost_data();
    void cpaNoteWhenOwnDataLost();
    void rowsShowCpaAndAlarmsAtAGlance();
    void markerPostedTwiceDrawnOnce();
    void markerPostedAndRemovedInOneTick();
    void markerAgedOutAndBackBeforeTheMapLooked();
    void inboxesBoundedWhileTheMapIsNotShown();
    void movingFilter();
    void headings_data();
    void headings();
    void ownPositionNotAvailable();
    void windowsReachEachOther();
    void flagsPackage();
};

void TstTargets::emptyList() {
    Rig r;
    r.tick();
    QCOMPARE(r.list().CountText(),
             QStringLiteral("AIS Objects found: 0  [Scroll LIST to show additional Ships]"));
    QCOMPARE(r.targets->shipList().model().rowCount(), 0);
    QCOMPARE(r.targets->shipList().form().Label_AISObjectsRx->text(), r.list().CountText());
}

void TstTargets::distancesWithoutOwnPosition() {
    Rig r;
    r.store().Add_New(Position(kGerman, 54.4, 10.2));
    r.tick();
    const TShipListModel& model = r.targets->shipList().model();
    QCOMPARE(model.rowCount(), 1);
    // With no own position the distance column shows "-" rather than a number.
    QCOMPARE(model.index(0).data(TShipListModel::DistanceRole).toString(), QStringLiteral("-"));
    r.list().ItemClick(0);
    QVERIFY(r.list().TargetInfo());
    QCOMPARE(r.list().TargetInfo()->Dist, QStringLiteral("-"));
    QCOMPARE(r.list().TargetInfo()->Bearing, QStringLiteral("-"));
    QCOMPARE(r.targets->shipList().form().ListBoxItem_Tgt_Dist->text(), QStringLiteral("-"));
    // With an own position: one nautical mile north.
    r.list().OpenListPane();
    // One arc minute of latitude south of the target puts it one nautical mile to the north, hence
    // "1.0 nm".
    r.own(54.4 - 1.0 / 60, 10.2);
    r.tick();
    QCOMPARE(model.index(0).data(TShipListModel::DistanceRole).toString(),
             QStringLiteral("1.0 nm"));
}

void TstTargets::sortCycle() {
    Rig r;
    r.own(54.0, 10.0);
    // ALPHA is 3 nm north and BRAVO 1 nm north of the own ship, so by distance up BRAVO comes
    // first.
    r.store().Add_New(Position(211000001, 54.0 + 3.0 / 60, 10.0));
    r.store().Add_New(Name(211000001, QStringLiteral("ALPHA"), 70));
    r.store().Add_New(Position(211000002, 54.0 + 1.0 / 60, 10.0));
    r.store().Add_New(Name(211000002, QStringLiteral("BRAVO"), 70));
    r.tick();
    QToolButton* sort = r.targets->shipList().form().SpeedButton_Sort;
    QCOMPARE(sort->text(), QStringLiteral("Distance up"));
    QCOMPARE(r.names(), (QStringList{"BRAVO", "ALPHA"}));
    const QStringList texts = {"Distance down", "CPA up", "Name up", "Name down", "Distance up"};
    const QList<QStringList> orders = {{"ALPHA", "BRAVO"},
                                       {"BRAVO", "ALPHA"},
                                       {"ALPHA", "BRAVO"},
                                       {"BRAVO", "ALPHA"},
                                       {"BRAVO", "ALPHA"}};
    // Each click moves the button to the next of five modes, back to "Distance up" after the
    // fifth; the caption changes at once, while the order changes only on the next pass. With both
    // ships still, CPA up puts the nearer BRAVO first.
    for (int k = 0; k < texts.size(); ++k) {
        QTest::mouseClick(sort, Qt::LeftButton);
        QCOMPARE(sort->text(), texts.at(k));
        r.tick();
        QCOMPARE(r.names(), orders.at(k));
    }
}

void TstTargets::holdTimerKeepsTheListStill() {
    Rig r;
    r.store().Add_New(Position(211000001, 54.0, 10.0));
    r.tick();
    QCOMPARE(r.list().Items().size(), 1);
    r.targets->shipList().show();
    QTest::mousePress(r.targets->shipList().form().ListView_Rx->viewport(), Qt::LeftButton, {},
                      QPoint(20, 10)); // a tap on the list
    // The tap starts the hold timer at its full count; while it runs, passes leave the list alone
    // and the map page reports StopUpdate.
    QCOMPARE(r.list().ListViewHoldTimer(), TShipListPage::HoldTicks);
    r.store().Add_New(Position(211000002, 54.1, 10.0));
    // The second ship is in the store after this pass but not in the list, which the hold keeps at
    // one item.
    r.tick();
    QCOMPARE(r.list().Items().size(), 1);
    QVERIFY(r.map().StopUpdate());
    r.tick();
    QCOMPARE(r.list().Items().size(), 1);
    // The hold has run out by this third pass, so the new ship appears and both the map's stop and
    // the controller's hold flag are cleared.
    r.tick();
    QCOMPARE(r.list().Items().size(), 2);
    QVERIFY(!r.map().StopUpdate());
    QVERIFY(!r.controller->ShipListHeld.load());
}

void TstTargets::informationInFrontKeepsASilentTarget() {
    Rig r;
    r.store().Add_New(Position(211000001, 54.0, 10.0));
    r.tick();
    r.list().ItemClick(0);
    QVERIFY(r.list().IsVisibleTargetInfo());
    QVERIFY(!r.targets->shipList().ListPaneShown());
    // Ages the target past MaxAgeSeconds without any clean-up in between, so by the next tick it
    // is due to be dropped; only the information area being in front keeps it.
    for (int k = 0; k <= TRxLists::MaxAgeSeconds + 1; ++k) {
        r.store().Update_Distances(); // ageing as the clock would
    }
    r.tick();
    QCOMPARE(r.store().Count(), 1); // no clean-up while the information is in front
    // Going back to the list ends the hold, so the very next pass drops the aged-out target from
    // the store and the list.
    QTest::mouseClick(r.targets->shipList().form().Button_RxMaster, Qt::LeftButton);
    QVERIFY(r.targets->shipList().ListPaneShown());
    r.tick();
    QCOMPARE(r.store().Count(), 0);
    QCOMPARE(r.list().Items().size(), 0);
}

void TstTargets::hidingTheListEndsTheHold() {
    Rig r;
    r.store().Add_New(Position(211000001, 54.0, 10.0));
    r.tick();
    TShipListWindow& list = r.targets->shipList();
    list.show();
    r.list().ItemClick(0);
    QVERIFY(r.controller->ShipListHeld.load());
    // Closing the window hides the information area and releases the hold, so the following passes
    // age the target out normally.
    list.close(); // the information still in front
    QVERIFY(!r.list().IsVisibleTargetInfo());
    QVERIFY(!r.controller->ShipListHeld.load());
    for (int k = 0; k <= TRxLists::MaxAgeSeconds + 1; ++k)
        r.tick();
    QCOMPARE(r.store().Count(), 0);
    // A touch on the list holds it for its two redraws only, shown or not.
    r.store().Add_New(Position(211000002, 54.0, 10.0));
    r.tick();
    list.show();
    r.list().ListTouched();
    list.close();
    // Hiding the window ends a touch's hold at once rather than after its redraws.
    QVERIFY(!r.controller->ShipListHeld.load());
    // A selection made while hidden ends when the window shows: the list in front.
    r.list().ItemClick(0);
    QVERIFY(r.controller->ShipListHeld.load());
    // Showing the window clears a selection made while it was hidden: no row is selected and the
    // list pane, not the information area, is in front.
    list.show();
    QVERIFY(!r.controller->ShipListHeld.load());
    QCOMPARE(r.list().Fidx_ListViewSelect(), -1);
    QVERIFY(list.ListPaneShown());
}

void TstTargets::clickPicksTheShipTheRowShows() {
    Rig r;
    r.own(54.0, 10.0);
    r.store().Add_New(Position(211000001, 54.1, 10.0)); // 6 nm
    r.store().Add_New(Position(211000002, 54.2, 10.0)); // 12 nm
    r.tick();
    QCOMPARE(r.list().Items().first().MMSI, 211000001);
    // A pass re-sorts the store before the list is redrawn: the other ship is nearer now.
    r.own(54.2, 10.0);
    r.store().Update_Lists();
    r.store().CleanUp_and_Sort();
    // The click must resolve to the ship the row shows, not to whatever is now first in the
    // re-sorted store.
    r.list().ItemClick(0);
    QCOMPARE(r.list().TargetInfo()->MMSI, 211000001);
    QCOMPARE(r.list().SelectedMMSI(), 211000001);
    r.tick(); // and it stays the one shown
    QCOMPARE(r.list().TargetInfo()->MMSI, 211000001);
}

// A flag of -1 means no flag: the details then carry no "Ship flag" line and the flag glyph stays
// empty.
void TstTargets::flagLine_data() {
    QTest::addColumn<int>("mmsi");
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<int>("flag");
    QTest::newRow("German") << kGerman << QStringLiteral("Ship flag: Germany") << 0;
    QTest::newRow("AIS-SART") << kSart << QStringLiteral("Status: AIS-SART is active") << -1;
}

void TstTargets::flagLine() {
    QFETCH(int, mmsi);
    QFETCH(QString, lastLine);
    QFETCH(int, flag);
    Rig r;
    // Only the SART row sends navigational status 14; every other target reports status 0.
    r.store().Add_New(Position(mmsi, 54.0, 10.0, 0, 3600, mmsi == kSart ? 14 : 0));
    r.tick();
    r.list().ItemClick(0);
    const auto& info = r.list().TargetInfo();
    QVERIFY(info);
    QCOMPARE(info->FlagIdx, flag);
    if (flag < 0) {
        QVERIFY(!info->Details.join('\n').contains(QLatin1String("Ship flag")));
        QVERIFY(r.targets->shipList().form().Glyph_Flag->pixmap().isNull());
    } else {
        QCOMPARE(info->Details.back(), lastLine);
    }
    const QString memo = r.targets->shipList().form().Memo_Tgt_Details->toPlainText();
    // The details memo opens with the MMSI padded with zeros to nine digits.
    QVERIFY(memo.startsWith(QStringLiteral("MMSI: %1").arg(mmsi, 9, 10, QLatin1Char('0'))));
}

void TstTargets::cpaAlarmMarksListAndMap() {
    Rig r;
    r.store().SetCpaLimits(TCpaLimits{50, 30, true});
    // Own ship at 10 kn heading north; the first target is 2 nm ahead at 10 kn heading south, a
    // closing speed of 20 kn, so they meet in 6 minutes; the second lies astern, still, with the
    // own ship running away from it.
    r.own(54.0, 10.0, 100, 0);
    r.store().Add_New(Position(211000001, 54.0 + 2.0 / 60, 10.0, 100, 1800)); // head-on
    r.store().Add_New(Position(211000002, 54.0 - 2.0 / 60, 10.0, 0, 3600));   // astern, still
    r.tick();
    QCOMPARE(r.list().Items().size(), 2);
    const TShipListModel& model = r.targets->shipList().model();
    int alarms = 0;
    for (int k = 0; k < model.rowCount(); ++k)
        alarms += model.index(k).data(TShipListModel::CpaAlarmRole).toBool();
    // Only the head-on target alarms, and the map's alarm set names the same MMSI.
    QCOMPARE(alarms, 1);
    QCOMPARE(r.map().AlarmTargets(), QSet<std::int32_t>{211000001});
    // Two clicks from Distance up reach CPA up, which puts the alarmed target first on the next
    // pass.
    r.list().SortClick(); // Distance down
    r.list().SortClick(); // CPA up
    r.tick();
    QCOMPARE(r.list().Items().first().MMSI, 211000001);
    r.list().ItemClick(0);
    QVERIFY(r.list().TargetInfo()->CpaAlarm);
    // One second after its report the target is a second's run closer.
    QVERIFY(r.list().TargetInfo()->Cpa.startsWith(QLatin1String("0.00 nm in 5 min 59 s")));
}

// Three cases: own position lost, own speed not available, and own ship still fully known; the
// last one expects no note.
void TstTargets::cpaNoteWhenOwnDataLost_data() {
    QTest::addColumn<bool>("position");
    QTest::addColumn<int>("sog");
    QTest::addColumn<QString>("note");
    QTest::newRow("own position lost") << false << 100 << "No own position: CPA not available";
    QTest::newRow("own speed not available")
        << true << int(AIS_NA_SOG) << "No own course and speed: CPA not available";
    QTest::newRow("own ship known") << true << 100 << QString();
}

void TstTargets::cpaNoteWhenOwnDataLost() {
    QFETCH(bool, position);
    QFETCH(int, sog);
    QFETCH(QString, note);
    Rig r;
    r.store().SetCpaLimits(TCpaLimits{50, 30, true});
    r.own(54.0, 10.0, 100, 0);
    r.store().Add_New(Position(211000001, 54.0 + 2.0 / 60, 10.0, 100, 1800)); // head-on
    r.tick();
    const TShipListModel& model = r.targets->shipList().model();
    QVERIFY(model.index(0).data(TShipListModel::CpaAlarmRole).toBool());
    QLabel* shown = r.targets->shipList().form().Label_ShipList_CpaNote;
    QVERIFY(shown->isHidden());
    // The known case simply reports the same own course and speed again; the other two take away
    // the position or the speed.
    if (position)
        r.own(54.0, 10.0, sog, 0);
    else
        r.store().SetOwnPosition(TGeoCoord{AIS_NA_LAT, AIS_NA_LON, AIS_NA_COG, AIS_NA_SOG});
    r.tick();
    // The alarm ends only where the CPA is still known; otherwise the list says why it ended.
    QCOMPARE(model.index(0).data(TShipListModel::CpaAlarmRole).toBool(), note.isEmpty());
    QCOMPARE(r.list().CpaNote(), note);
    QCOMPARE(shown->text(), note);
    QCOMPARE(shown->isHidden(), note.isEmpty());
    r.list().ItemClick(0);
    if (note.isEmpty())
        QVERIFY(r.list().TargetInfo()->Cpa.endsWith(QLatin1String(" s")));
    else
        QCOMPARE(r.targets->shipList().form().ListBoxItem_Tgt_CPA->text(), note);
}

void TstTargets::rowsShowCpaAndAlarmsAtAGlance() {
    Rig r;
    // The owner must be on screen for the ship list window to be exposed and grabbed below.
    r.owner->show();
    r.store().SetCpaLimits(TCpaLimits{50, 30, true});
    r.own(54.0, 10.0, 100, 0);
    // ALPHA is 2 nm ahead on a head-on course and alarms; BRAVO is 1 nm astern and still, so with
    // the own ship moving away its closest point is already behind at 1 nm.
    r.store().Add_New(Position(211000001, 54.0 + 2.0 / 60, 10.0, 100, 1800)); // head-on
    r.store().Add_New(Name(211000001, QStringLiteral("ALPHA"), 70));
    r.store().Add_New(Position(211000002, 54.0 - 1.0 / 60, 10.0, 0, 3600)); // astern, still
    r.store().Add_New(Name(211000002, QStringLiteral("BRAVO"), 70));
    r.tick();
    r.targets->ShowShipList();
    TShipListWindow& list = r.targets->shipList();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const int width = list.width();
    const TShipListModel& model = list.model();
    const auto details = [&model] {
        QStringList d;
        for (int k = 0; k < model.rowCount(); ++k)
            d << model.index(k).data(TShipListModel::DetailRole).toString();
        return d;
    };
    // In distance order the detail line of each row is the distance.
    QCOMPARE(details(), (QStringList{"1.0 nm", "2.0 nm"})); // distance up: BRAVO, ALPHA
    r.list().SortClick();
    r.list().SortClick(); // CPA up: the row says the CPA, in the unit of the CPA settings
    r.tick();
    // In CPA order the detail line is the CPA: ALPHA's 0.00 nm in 5 min 59 s as in the alarm test,
    // and BRAVO's current 1.00 nm marked as passed.
    QCOMPARE(details(), (QStringList{"0.00 nm in 5 min 59 s", "1.00 nm, passed"}));
    QVERIFY(model.index(0).data(Qt::AccessibleTextRole).toString().endsWith("CPA alarm"));

    // The alarmed row is tinted over its whole width, not only by a bar at its edge.
    QListView* view = list.form().ListView_Rx;
    // Clearing selection and current row keeps the highlight from covering the tint that the
    // pixels below sample.
    view->clearSelection();
    view->setCurrentIndex({});
    QCoreApplication::processEvents(); // the rows are laid out after the model changed
    const QImage shot = view->viewport()->grab().toImage();
    // Setting KORA_SHOT saves the grabbed rows to that path for looking at by eye.
    if (qEnvironmentVariableIsSet("KORA_SHOT")) shot.save(qEnvironmentVariable("KORA_SHOT"));
    const qreal dpr = shot.devicePixelRatio();
    // Samples a pixel 2 logical pixels below the top of a row, scaled by the device pixel ratio so
    // the check holds on high-density screens.
    const auto at = [&](int row, int x) {
        const QRect rect = view->visualRect(model.index(row));
        return shot.pixelColor(QPoint(int(x * dpr), int((rect.top() + 2) * dpr)));
    };
    const int middle = view->viewport()->width() / 2;
    // The middle of the alarmed row must carry the tint and its left edge the bar colour, while
    // the other row's middle must differ, so the tint spans the row and is not just the bar.
    QCOMPARE(at(0, middle), QColor(0xFD, 0xE3, 0xE3));
    QCOMPARE(at(0, 2), QColor(0xC6, 0x28, 0x28));
    QVERIFY(at(1, middle) != at(0, middle));

    // Neither the CPA text of the information area nor the note widens the window: the least
    // width each pane's layout asks for stays within the window's.
    const auto fits = [&list, width] {
        for (QWidget* w : list.findChildren<QWidget*>())
            w->ensurePolished(); // the style sheet's fonts, as when the window shows
        for (QLayout* l : list.findChildren<QLayout*>())
            l->invalidate();
        const Ui::ShipListWindow& f = list.form();
        return f.Panel_TargetInfo->minimumSizeHint().width() <= width &&
               f.MultiView_RxData->minimumSizeHint().width() <= width && list.width() == width;
    };
    r.list().ItemClick(0);
    QVERIFY(r.list().TargetInfo()->CpaAlarm);
    QVERIFY(fits());
    r.list().OpenListPane();
    // Position kept but course and speed not available, which brings up the CPA note under the
    // list.
    r.store().SetOwnPosition(TGeoCoord{Minutes(54.0), Minutes(10.0), AIS_NA_COG, AIS_NA_SOG});
    r.tick();
    QVERIFY(list.form().Label_ShipList_CpaNote->isVisible());
    QVERIFY(fits());
}

void TstTargets::markerPostedTwiceDrawnOnce() {
    Rig r;
    int repaints = 0;
    connect(&r.map(), &TMapPage::markersChanged, [&repaints] { ++repaints; });
    // Two reports for the same ship, each merged before the map looks: only the later position and
    // its course of 1800 (heading 180) may be drawn, with a single markersChanged signal.
    r.store().Add_New(Position(211000001, 54.0, 10.0, 50, 900));
    r.store().Update_Lists();
    r.store().Add_New(Position(211000001, 54.1, 10.0, 50, 1800));
    r.store().Update_Lists();
    r.map().Update_Markers();
    QCOMPARE(r.map().Markers().size(), 1);
    QCOMPARE(r.map().Markers().value(211000001).Item.Lat, Minutes(54.1));
    QCOMPARE(r.map().Markers().value(211000001).Heading, 180);
    QCOMPARE(repaints, 1);
}

void TstTargets::markerPostedAndRemovedInOneTick() {
    Rig r;
    TMapPage& map = r.map();
    {
        // Add_New on the map page is called with the page's marker mutex held; the scope ends
        // before Add_Del, which is called without it.
        const QMutexLocker lock(&map.CriticalSect_MarkerList());
        TMarkerItem item;
        item.iMMSI = 211000001;
        item.Lat = Minutes(54.0);
        item.Lon = Minutes(10.0);
        map.Add_New(item);
    }
    // An addition followed by two removals in the same tick must leave no marker and must not fail
    // on the second removal.
    map.Add_Del(211000001);
    map.Add_Del(211000001);
    map.Update_Markers();
    QVERIFY(map.Markers().isEmpty());
}

void TstTargets::markerAgedOutAndBackBeforeTheMapLooked() {
    Rig r;
    r.store().Add_New(Position(211000001, 54.0, 10.0));
    r.tick();
    r.map().Update_Markers();
    QVERIFY(r.map().Markers().contains(211000001));
    // One pass more than MaxAgeSeconds lets the store drop the silent target, which posts its
    // removal to the map.
    for (int k = 0; k <= TRxLists::MaxAgeSeconds; ++k)
        r.tick(); // silent until the store drops it
    QCOMPARE(r.store().Count(), 0);
    // The ship comes back before the map applies the removal; after the next update it must be
    // shown, at its new position.
    r.store().Add_New(Position(211000001, 54.1, 10.0)); // back before the map's next update
    r.tick();
    r.map().Update_Markers();
    QVERIFY(r.map().Markers().contains(211000001));
    QCOMPARE(r.map().Markers().value(211000001).Item.Lat, Minutes(54.1));
}

void TstTargets::inboxesBoundedWhileTheMapIsNotShown() {
    Rig r;
    // Three waves of 40 distinct ships (MMSIs 211000000 + 100 per wave + k) each reported once and
    // left to age out, while the map never applies its inbox.
    for (int wave = 0; wave < 3; ++wave) {
        for (int k = 0; k < 40; ++k)
            r.store().Add_New(Position(211000000 + wave * 100 + k, 54.0, 10.0 + k / 100.0));
        for (int k = 0; k <= TRxLists::MaxAgeSeconds + 1; ++k)
            r.tick();
    }
    QCOMPARE(r.store().Count(), 0);
    // Each ship's addition and removal cancel in the inbox, so nothing piles up however many waves
    // pass unseen.
    QCOMPARE(r.map().PendingMarkers(), 0); // nothing to draw, nothing to remove
    r.store().Add_New(Position(211000001, 54.0, 10.0));
    r.tick();
    QCOMPARE(r.map().PendingMarkers(), 1);
}

void TstTargets::movingFilter() {
    Rig r;
    // The first ship at 0.5 kn counts as not moving, the second at 8 kn as moving; the SART in
    // test mode is still, yet must stay visible under the Moving filter.
    r.store().Add_New(Position(211000001, 54.0, 10.0, 5, 900));  // 0.5 kn: not moving
    r.store().Add_New(Position(211000002, 54.1, 10.0, 80, 900)); // 8 kn
    r.store().Add_New(Position(kSart, 54.2, 10.0, 0, 3600, 15)); // SART in test mode
    r.tick();
    r.map().Update_Markers();
    QCOMPARE(r.map().Markers().size(), 3);
    QToolButton* moving = r.targets->map().form().SpeedButton_Moving;
    QCOMPARE(moving->text(), QStringLiteral("All"));
    QTest::mouseClick(moving, Qt::LeftButton);
    QCOMPARE(moving->text(), QStringLiteral("Moving"));
    // The filter takes effect only when the store posts its targets again on the next pass.
    r.tick(); // the store posts every target again; the inbox lets the moving ones in
    r.map().Update_Markers();
    QVERIFY(!r.map().Markers().value(211000001).Visible);
    QVERIFY(r.map().Markers().value(211000002).Visible);
    QVERIFY(r.map().Markers().value(kSart).Visible);
    QCOMPARE(r.map().Markers().value(kSart).Kind, TMarkerKind::SartTest);
    // Switching back to All makes the slow ship visible again after one more pass.
    QTest::mouseClick(moving, Qt::LeftButton);
    QCOMPARE(moving->text(), QStringLiteral("All"));
    r.tick();
    r.map().Update_Markers();
    QVERIFY(r.map().Markers().value(211000001).Visible);
}

// MarkerHeading takes a course in tenths of a degree and gives whole degrees in steps of 10: 3549
// gives 350, 3555 goes up to 360 and wraps to 0, 900 gives 90, and both the not-available 3600 and
// a negative input give 0.
void TstTargets::headings_data() {
    QTest::addColumn<int>("cog");
    QTest::addColumn<int>("heading");
    QTest::newRow("3555 rounds to 360, which is 0") << 3555 << 0;
    QTest::newRow("not available") << 3600 << 0;
    QTest::newRow("due east") << 900 << 90;
    QTest::newRow("354.9 degrees") << 3549 << 350;
    QTest::newRow("negative from the air") << -5 << 0;
}

void TstTargets::headings() {
    QFETCH(int, cog);
    QFETCH(int, heading);
    QCOMPARE(MarkerHeading(cog), heading);
}

void TstTargets::ownPositionNotAvailable() {
    Rig r;
    // A course of 450 tenths is expected to draw the own marker at heading 40.
    r.own(54.0, 10.0, 50, 450);
    r.tick();
    r.map().Update_Markers();
    QVERIFY(r.map().OwnMarker());
    QCOMPARE(r.map().OwnMarker()->Heading, 40);
    // An own item with only its title set stands for an own position that is not available; the
    // page keeps drawing the last known own marker at 54.0.
    TMarkerItem lost;
    lost.Titel = QStringLiteral("Own Ship");
    r.map().Add_Own(lost);
    r.map().Update_Markers();
    QVERIFY(r.map().OwnMarker());
    QCOMPARE(r.map().OwnMarker()->Item.Lat, Minutes(54.0));
}

void TstTargets::windowsReachEachOther() {
    Rig r;
    r.owner->show();
    r.store().Add_New(Position(kGerman, 54.3, 10.1, 60, 900));
    r.tick();
    r.map().Update_Markers();
    r.targets->ShowShipList();
    TShipListWindow& list = r.targets->shipList();
    QCOMPARE(list.windowTitle(), QStringLiteral("Kora - Ship-List"));
    QVERIFY(list.form().Button_Map->isVisible());
    // Choose the target: the information area comes to the front with its "Map" button, which
    // opens the map centred on the target, at a zoom that shows more than an empty square.
    list.form().ListView_Rx->setCurrentIndex(list.model().index(0));
    // Return on the current row chooses the target and brings the information area, with its Map
    // button, to the front.
    QTest::keyClick(list.form().ListView_Rx, Qt::Key_Return);
    QVERIFY(!list.ListPaneShown());
    QVERIFY(list.form().Button_MapTgt->isVisible());
    QTest::mouseClick(list.form().Button_MapTgt, Qt::LeftButton);
    TMapWindow& map = r.targets->map();
    QVERIFY(map.isVisible());
    QCOMPARE(map.windowTitle(), QStringLiteral("Kora - Map"));
    // Opening from the target centres the camera on its latitude at zoom 13 or closer-out.
    QVERIFY(map.view().Zoom() <= 13.0);
    QVERIFY(qAbs(map.view().Camera().Lat - 54.3) < 1e-6);
    // Clicking its marker hands the target back to the ship list.
    const QPointF at = map.view().ToScreen(54.3, 10.1);
    QCOMPARE(map.view().MarkerAt(at), kGerman);
    // The other way round: back on the list, a marker click selects it there.
    list.form().Button_RxMaster->click();
    QTest::mouseClick(&map.view(), Qt::LeftButton, {}, at.toPoint());
    QCOMPARE(r.map().ClickTarget(), kGerman);
    r.list().FormActivate();
    QCOMPARE(r.list().Fidx_ListViewSelect(), 0);
    QVERIFY(r.list().IsVisibleTargetInfo());
    QCOMPARE(r.map().ClickTarget(), -1);
    // The selection from the map is the target of the next showing; after that, leaving the map
    // keeps its camera for the next showing.
    QVERIFY(r.map().ZoomToTarget());
    map.form().Button_BackMap->click();
    r.targets->ShowMap();
    const double opened = map.view().Zoom();
    QVERIFY(opened <= 13.0);
    QVERIFY(qAbs(map.view().Camera().Lat - 54.3) < 1e-6);
    // After that showing the camera is no longer reset: zooming out by 3 and leaving the map, the
    // next ShowMap opens at exactly the zoom left behind.
    map.view().ZoomBy(-3);
    map.form().Button_BackMap->click();
    QVERIFY(!map.isVisible());
    r.targets->ShowMap();
    QCOMPARE(map.view().Zoom(), opened - 3);
}

void TstTargets::markerClickKeepsTheMapInFront() {
    Rig r;
    r.owner->show();
    // Own ship at 54.3 heading north at 5 kn; kGerman is 0.01 degree north, which is 0.6 nm, doing
    // 6 knots on 90.0; the second target lies slightly south-east and still.
    r.own(54.3, 10.0, 50, 0);
    r.store().Add_New(Position(kGerman, 54.31, 10.0, 60, 900));
    r.store().Add_New(Position(211000002, 54.29, 10.01, 0, 3600));
    r.tick();
    r.store().Add_New(Name(kGerman, QStringLiteral("SEESTERN"), 36));
    r.tick();
    r.map().Update_Markers();
    r.targets->ShowMap();
    TMapWindow& map = r.targets->map();
    QVERIFY(QTest::qWaitForWindowExposed(&map));
    // The opening view shows the own ship and both targets.
    for (const QPointF& p : {QPointF(10.0, 54.3), QPointF(10.0, 54.31), QPointF(10.01, 54.29)})
        QVERIFY(map.view().rect().contains(map.view().ToScreen(p.y(), p.x()).toPoint()));
    QVERIFY(!map.targetInfo().isVisible());

    // Click one marker, then another: the map stays, its box shows the clicked target.
    QTest::mouseClick(&map.view(), Qt::LeftButton, {}, map.view().ToScreen(54.31, 10.0).toPoint());
    QVERIFY(map.isVisible());
    QVERIFY(!r.targets->shipList().isVisible());
    QVERIFY(map.targetInfo().isVisible());
    const QString info = map.targetInfo().text();
    // The info box text must carry the name, the MMSI, the distance, the speed, the course and a
    // CPA line.
    for (const char* part : {"SEESTERN", "211234567", "0.6 nm", "6.0 knots", "90.0", "CPA"})
        QVERIFY2(info.contains(QLatin1String(part)), qPrintable(info));
    QTest::mouseClick(&map.view(), Qt::LeftButton, {}, map.view().ToScreen(54.29, 10.01).toPoint());
    QVERIFY(!r.targets->shipList().isVisible());
    QVERIFY(map.targetInfo().text().contains(QLatin1String("211000002")));
    // A marker click on the map keeps the ship list hidden but records the target, so the list can
    // show it later.
    QCOMPARE(r.map().ClickTarget(), 211000002); // the list shows it when the user goes there

    // The own position is lost: the map says so, and the box does not pretend a CPA.
    QVERIFY(r.map().CpaNote().isEmpty());
    r.store().SetOwnPosition(TGeoCoord{AIS_NA_LAT, AIS_NA_LON, AIS_NA_COG, AIS_NA_SOG});
    r.tick();
    QCOMPARE(r.map().CpaNote(), QStringLiteral("No own position: CPA not available"));
    QVERIFY(map.targetInfo().text().contains(QLatin1String("CPA not available")));

    // A click on open water puts the box away.
    QTest::mouseClick(&map.view(), Qt::LeftButton, {}, QPoint(5, map.view().height() / 2));
    QVERIFY(!map.targetInfo().isVisible());

    // Leaving the map with a target clicked: the ship list shows it.
    QTest::mouseClick(&map.view(), Qt::LeftButton, {}, map.view().ToScreen(54.31, 10.0).toPoint());
    map.form().Button_BackMap->click();
    QVERIFY(!map.isVisible());
    QVERIFY(r.targets->shipList().isVisible());
    // Waits up to five seconds for the list to bring the information area forward rather than
    // assuming it happens during the click.
    QVERIFY(QTest::qWaitFor([&r] { return r.list().IsVisibleTargetInfo(); }, 5000));
    QCOMPARE(r.list().Items().value(r.list().Fidx_ListViewSelect()).MMSI, kGerman);
}

void TstTargets::flagsPackage() {
    // Index 0 maps to "de" and index 74 to "fi"; an index below 0 has no code and no pixmap.
    QCOMPARE(QString::fromLatin1(FlagIsoCode(0).data(), 2), QStringLiteral("de"));
    QCOMPARE(QString::fromLatin1(FlagIsoCode(74).data(), 2), QStringLiteral("fi"));
    QVERIFY(FlagIsoCode(-1).empty());
    QVERIFY(FlagPixmap(-1, 30).isNull());
    // The rest needs the flag files on disk, so the test is skipped when they are absent.
    if (!QFileInfo::exists(FlagDirectory() + QStringLiteral("/de.svg")))
        QSKIP("the flags package (iso-flags-svg) is not installed");
    // Each of the 75 indices must load an image at size 30.
    for (int k = 0; k < 75; ++k)
        QVERIFY2(!FlagPixmap(k, 30).isNull(), FlagIsoCode(k).data());
    // KORA_FLAGS_DIR replaces the flag directory; pointing it at a missing directory must give a
    // null pixmap and nothing more, and it is unset again so later tests see the package.
    qputenv("KORA_FLAGS_DIR", "/nonexistent-flags");
    QVERIFY(FlagPixmap(3, 31).isNull()); // without the package: no flag, nothing else changes
    qunsetenv("KORA_FLAGS_DIR");
}

QTEST_MAIN(TstTargets)
#include "tst_targets.moc"
