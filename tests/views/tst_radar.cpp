// The radar tab over a store fed directly: each tick is the clock's pass and the redraw after it.
// Own ship at 54 N 10 E; the scope is driven with mouse, keys and wheel as a user would.

#include "ais/RxLists.h"
#include "app/Controller.h"
#include "app/pages/RadarPage.h"
#include "views/RadarTab.h"
#include "views/RadarView.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>
#include <memory>
#include <numbers>

using namespace Radar;

Q_DECLARE_METATYPE(TOrientation)

namespace {

constexpr double kLat = 54.0, kLon = 10.0;
constexpr std::int32_t kNear = 211000001; // 1 nm north, heading for us
constexpr std::int32_t kFar = 211000002;  // 2 nm east, stopped
constexpr std::int32_t kSart = 970012345; // 0.5 nm south, active

std::int32_t Minutes(double degrees) {
    return std::int32_t(std::lround(degrees * 600000));
}

TAIS_ShipMsg Position(std::int32_t mmsi, double eastNm, double northNm, int sog, int cog,
                      int status = 0) {
    TAIS_ShipMsg m;
    m.iMsgID = 1;
    m.iMMSI = mmsi;
    m.iLat = Minutes(kLat + northNm / 60);
    m.iLon = Minutes(kLon + eastNm / 60 / std::cos(kLat * std::numbers::pi / 180));
    m.iSOG = sog;
    m.iCOG = cog;
    m.iTH = AIS_NA_TH;
    m.iNavStatus = status;
    return m;
}

TAIS_ShipMsg Name(std::int32_t mmsi, const QString& name) {
    TAIS_ShipMsg m;
    m.iMsgID = 5;
    m.iMMSI = mmsi;
    m.sShipName = name;
    m.iShipsType = 36;
    return m;
}

/// Pixels of the still target's hull colour, which nothing else on the scope uses.
int StillPixels(const QImage& picture) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            n += picture.pixelColor(x, y) == QColor(0x6B, 0x7A, 0x88);
    return n;
}

struct Rig {
    Rig() {
        TControllerOptions options;
        options.clockEnabled = false;
        controller = std::make_unique<TKoraController>(options);
        page = std::make_unique<TRadarPage>(*controller);
        tab = std::make_unique<TRadarTab>(*page);
        tab->resize(900, 600);
        store().SetAllow_Msg5_before_Msg1(true);
        store().SetCpaLimits(TCpaLimits{50, 30, true});
    }
    bool show() {
        tab->show();
        return QTest::qWaitForWindowExposed(tab.get());
    }
    TRxLists& store() { return controller->RxLists(); }
    TRadarView& view() { return *tab->view(); }
    void own(int sog = 0, int cog = 3600) {
        store().SetOwnPosition(TGeoCoord{Minutes(kLat), Minutes(kLon), cog, sog});
    }
    void ownLost() { store().SetOwnPosition(TGeoCoord{}); }
    /// The three targets of these tests.
    void traffic() {
        store().Add_New(Position(kNear, 0, 1, 100, 1800));
        store().Add_New(Name(kNear, QStringLiteral("SEESTERN")));
        store().Add_New(Position(kFar, 2, 0, 0, 3600));
        store().Add_New(Name(kFar, QStringLiteral("WATT")));
        store().Add_New(Position(kSart, 0, -0.5, 0, 3600, 14));
    }
    void tick() {
        store().Update_Lists();
        store().CleanUp_and_Sort();
        emit controller->shipListUpdated();
    }
    /// Where the scope draws a target now.
    QPoint onScope(std::int32_t mmsi) {
        const TRadarTarget* t = page->Find(mmsi);
        return t ? view().Scope().ToScreen(t->DistanceNm, t->BearingDeg).toPoint() : QPoint();
    }
    QList<std::int32_t> listed() const {
        QList<std::int32_t> m;
        const auto* model = tab->list()->model();
        for (int k = 0; k < model->rowCount(); ++k)
            m << model->index(k, 0).data(TRadarTargetModel::MmsiRole).toInt();
        return m;
    }

    std::unique_ptr<TKoraController> controller;
    std::unique_ptr<TRadarPage> page;
    std::unique_ptr<TRadarTab> tab;
};

} // namespace

class TstRadar : public QObject {
    Q_OBJECT
private slots:
    void clickShowsTheTarget_data();
    void clickShowsTheTarget();
    void rangeKeysWheelAndButtons();
    void listReachesEveryTargetInRange();
    void ownPositionLostShowsNoTargets();
    void buddyFlagSurvivesPasses();
    void drawnWithinTheScopeOnly();
    void crowdFollowsRangeAndPosition();
};

void TstRadar::clickShowsTheTarget_data() {
    QTest::addColumn<TOrientation>("orientation");
    QTest::addColumn<int>("ownCog");
    QTest::addColumn<TOrientation>("effective");
    QTest::newRow("north-up") << TOrientation::NorthUp << 900 << TOrientation::NorthUp;
    QTest::newRow("course-up, course 090")
        << TOrientation::CourseUp << 900 << TOrientation::CourseUp;
    QTest::newRow("head-up without a heading")
        << TOrientation::HeadUp << 2250 << TOrientation::CourseUp;
}

void TstRadar::clickShowsTheTarget() {
    QFETCH(TOrientation, orientation);
    QFETCH(int, ownCog);
    QFETCH(TOrientation, effective);
    Rig r;
    QVERIFY(r.show());
    r.own(0, ownCog);
    r.traffic();
    r.tick();
    r.tab->findChild<QComboBox*>(QStringLiteral("ComboBox_DiagnosticsRadar_Orientation"))
        ->setCurrentIndex(int(orientation));
    QCOMPARE(r.page->Up().Effective, effective);
    QCOMPARE(r.tab->findChild<QLabel*>(QStringLiteral("Label_DiagnosticsRadar_Note"))->isVisible(),
             effective != orientation);

    // Whatever the orientation, the click lands on the target drawn there.
    QTest::mouseClick(&r.view(), Qt::LeftButton, {}, r.onScope(kNear));
    QCOMPARE(r.page->Selected(), kNear);
    const QString info = r.tab->info()->text();
    for (const char* expected : {"SEESTERN", "MMSI: 211000001", "Distance: 1.00 nm",
                                 "Bearing: 000\u00B0", "CPA: 0.00 nm in "})
        QVERIFY2(info.contains(QString::fromUtf8(expected)), qPrintable(info));
    QCOMPARE(r.tab->list()->currentIndex().data(TRadarTargetModel::MmsiRole).toInt(), kNear);

    QTest::mouseClick(&r.view(), Qt::LeftButton, {}, r.onScope(kFar));
    QCOMPARE(r.page->Selected(), kFar);
    QVERIFY(r.tab->info()->text().contains(QStringLiteral("Bearing: 090\u00B0")));
    // A click on open water clears the selection.
    QTest::mouseClick(&r.view(), Qt::LeftButton, {}, QPoint(5, r.view().height() / 2));
    QCOMPARE(r.page->Selected(), -1);
}

void TstRadar::rangeKeysWheelAndButtons() {
    Rig r;
    QVERIFY(r.show());
    r.own();
    r.traffic();
    r.tick();
    QCOMPARE(r.page->Range().RangeNm, 3.0);
    QCOMPARE(r.listed(), (QList<std::int32_t>{kSart, kNear, kFar}));

    r.view().setFocus();
    QTest::keyClick(&r.view(), Qt::Key_Minus);
    QCOMPARE(r.page->Range().RangeNm, 1.5);
    QCOMPARE(r.listed(), (QList<std::int32_t>{kSart, kNear})); // 2 nm is outside
    QTest::keyClick(&r.view(), Qt::Key_Plus);
    QCOMPARE(r.page->Range().RangeNm, 3.0);

    // A notch away from the user brings the targets closer; half notches add up.
    const QPointF centre = r.view().rect().center();
    const auto wheel = [&](int delta) {
        QWheelEvent e(centre, r.view().mapToGlobal(centre), {}, QPoint(0, delta), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&r.view(), &e);
    };
    wheel(120);
    QCOMPARE(r.page->Range().RangeNm, 1.5);
    wheel(60);
    QCOMPARE(r.page->Range().RangeNm, 1.5);
    wheel(60);
    QCOMPARE(r.page->Range().RangeNm, 0.75);
    wheel(-240);
    QCOMPARE(r.page->Range().RangeNm, 3.0);

    // The buttons stop at the ends of the table.
    auto* shorter =
        r.tab->findChild<QToolButton*>(QStringLiteral("Button_DiagnosticsRadar_RangeShorter"));
    auto* longer =
        r.tab->findChild<QToolButton*>(QStringLiteral("Button_DiagnosticsRadar_RangeLonger"));
    for (int k = 0; k < 12; ++k)
        QTest::mouseClick(longer, Qt::LeftButton);
    QCOMPARE(r.page->Range().RangeNm, 24.0);
    QVERIFY(!longer->isEnabled());
    for (int k = 0; k < 12; ++k)
        QTest::keyClick(&r.view(), Qt::Key_Minus);
    QCOMPARE(r.page->Range().RangeNm, 0.25);
    QVERIFY(!shorter->isEnabled());
    QCOMPARE(r.tab->findChild<QLabel*>(QStringLiteral("Label_DiagnosticsRadar_Range"))->text(),
             QStringLiteral("0.25 nm"));
}

void TstRadar::listReachesEveryTargetInRange() {
    Rig r;
    QVERIFY(r.show());
    r.own();
    r.traffic();
    r.tick();
    QListView* list = r.tab->list();
    QVERIFY(!list->accessibleName().isEmpty());
    list->setFocus();
    // Home takes the nearest, Down goes on through the list.
    QList<std::int32_t> visited;
    for (int k = 0; k < 3; ++k) {
        QTest::keyClick(list, k == 0 ? Qt::Key_Home : Qt::Key_Down);
        visited << r.page->Selected();
        QVERIFY(r.tab->info()->text().contains(QStringLiteral("MMSI: ")));
    }
    QCOMPARE(visited, (QList<std::int32_t>{kSart, kNear, kFar}));
    // What a screen reader reads: name, MMSI, distance, bearing, and the marks.
    const auto* model = list->model();
    const QString sart = model->index(0, 0).data(Qt::AccessibleTextRole).toString();
    QVERIFY2(sart.contains(QStringLiteral("SART active")) &&
                 sart.contains(QStringLiteral("MMSI 970012345")),
             qPrintable(sart));
    const QString near = model->index(1, 0).data(Qt::AccessibleTextRole).toString();
    QVERIFY2(near.startsWith(QStringLiteral("SEESTERN, MMSI 211000001, 1.00 nm, bearing 000")) &&
                 near.contains(QStringLiteral("CPA alarm")),
             qPrintable(near));
    // The range keys work from the list as well.
    QTest::keyClick(list, Qt::Key_Minus);
    QCOMPARE(r.page->Range().RangeNm, 1.5);
    // The selection stays on its target across a pass.
    r.store().Add_New(Position(kFar, 1.2, 0, 0, 3600));
    r.tick();
    QCOMPARE(r.page->Selected(), kFar);
    QCOMPARE(list->currentIndex().data(TRadarTargetModel::MmsiRole).toInt(), kFar);
}

void TstRadar::ownPositionLostShowsNoTargets() {
    Rig r;
    QVERIFY(r.show());
    r.own();
    r.traffic();
    r.tick();
    QCOMPARE(r.page->InRangeCount(), std::size_t(3));
    QTest::mouseClick(&r.view(), Qt::LeftButton, {}, r.onScope(kNear));

    r.ownLost();
    r.tick();
    QVERIFY(!r.page->OwnPositionKnown());
    QVERIFY(r.page->Targets().empty());
    QVERIFY(r.listed().isEmpty());
    auto* note = r.tab->findChild<QLabel*>(QStringLiteral("Label_DiagnosticsRadar_Note"));
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), TRadarPage::OwnLostText());
    QVERIFY(r.view().accessibleDescription().contains(TRadarPage::OwnLostText()));
    QVERIFY(r.tab->info()->text().contains(QStringLiteral("no longer shown")));
    QCOMPARE(r.view().TargetAt(QPointF(r.view().width() / 2.0, r.view().height() / 2.0 - 50)), -1);

    // The fix returns: the targets come back at the next pass, the selection with them.
    r.own();
    r.tick();
    QCOMPARE(r.listed().size(), 3);
    QVERIFY(note->isHidden());
    QVERIFY(r.tab->info()->text().contains(QStringLiteral("SEESTERN")));
}

void TstRadar::buddyFlagSurvivesPasses() {
    Rig r;
    QVERIFY(r.show());
    r.own();
    r.traffic();
    r.tick();
    r.page->SetBuddies({kFar});
    QVERIFY(r.page->Find(kFar)->Buddy);
    QVERIFY(!r.page->Find(kNear)->Buddy);
    r.tick();
    QVERIFY(r.page->Find(kFar)->Buddy);
    const auto* model = r.tab->list()->model();
    const int row = int(r.listed().indexOf(kFar));
    QVERIFY(model->index(row, 0).data().toString().endsWith(QStringLiteral("\u2605 WATT")));
    QVERIFY(model->index(row, 0)
                .data(Qt::AccessibleTextRole)
                .toString()
                .contains(QStringLiteral("buddy")));
}

void TstRadar::drawnWithinTheScopeOnly() {
    Rig r;
    QVERIFY(r.show());
    r.own();
    r.traffic();
    r.tick();
    r.tab->findChild<QComboBox*>(QStringLiteral("ComboBox_DiagnosticsRadar_Orientation"))
        ->setCurrentIndex(int(TOrientation::NorthUp));
    const QSize size(800, 500);
    const auto render = [&] {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        r.view().Paint(p, QSizeF(size));
        return image;
    };
    const TScope s = r.view().Scope(QSizeF(size));
    const QPoint farAt = s.ToScreen(2, 90).toPoint();
    const QColor sea = render().pixelColor(s.ToScreen(1.5, 300).toPoint());
    QVERIFY(render().pixelColor(farAt) != sea);
    // At 1.5 nm the target 2 nm out lies beyond the rim and is not drawn there.
    r.page->StepRange(-1);
    const TScope s2 = r.view().Scope(QSizeF(size));
    const QImage image = render();
    QVERIFY(image.pixelColor(s2.ToScreen(2, 90).toPoint()) ==
            image.pixelColor(s2.ToScreen(2, 80).toPoint()));
    // Without an own position the disc holds no symbols at all.
    r.page->StepRange(1);
    QVERIFY(StillPixels(render()) > 10);
    r.ownLost();
    r.tick();
    QCOMPARE(StillPixels(render()), 0);
}

// A crowd's targets are drawn on a pool thread and the window shows the latest finished
// picture: that picture must never stand in for another range or for a lost own position.
void TstRadar::crowdFollowsRangeAndPosition() {
    Rig r;
    QVERIFY(r.show());
    r.own();
    // 2,000 still targets on a ring 2 nm out.
    for (int k = 0; k < 2000; ++k) {
        const double a = k * 2 * std::numbers::pi / 2000;
        r.store().Add_New(Position(211100000 + k, 2 * std::sin(a), 2 * std::cos(a), 0, 3600));
    }
    r.tick();
    QCOMPARE(r.page->InRangeCount(), std::size_t(2000));
    QVERIFY(StillPixels(r.view().grab().toImage()) > 1000);
    QTest::qWait(300); // the pool's picture of this state is ready by now, or the view draws
    QVERIFY(StillPixels(r.view().grab().toImage()) > 1000);

    // At 1.5 nm the ring lies beyond the rim: nothing of it may show, picture or not.
    QTest::keyClick(&r.view(), Qt::Key_Minus);
    QCOMPARE(r.page->InRangeCount(), std::size_t(0));
    QCOMPARE(StillPixels(r.view().grab().toImage()), 0);
    QTest::keyClick(&r.view(), Qt::Key_Plus);
    QVERIFY(StillPixels(r.view().grab().toImage()) > 1000);
    QTest::qWait(300);

    r.ownLost();
    r.tick();
    QCOMPARE(StillPixels(r.view().grab().toImage()), 0);
}

QTEST_MAIN(TstRadar)
#include "tst_radar.moc"
