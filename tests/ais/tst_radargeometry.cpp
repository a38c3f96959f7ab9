// The radar view's geometry as tables: where a target lands on the scope for each orientation,
// which way is up when the own heading or course is missing, distance and bearing from AIS
// positions, clicks back to distance and bearing, predictor lengths and the range steps.
// Scope: centre (200, 200), radius 100 px, range 2 nm, so 1 nm is 50 px.

#include "ais/RadarGeometry.h"

#include <QTest>
#include <cmath>
#include <numbers>

using namespace Radar;

Q_DECLARE_METATYPE(TOrientation)

namespace {

constexpr double kLat = 54.0, kLon = 10.0;

TGeoCoord Own() {
    return TGeoCoord{std::int32_t(kLat * 600000), std::int32_t(kLon * 600000), AIS_NA_COG,
                     AIS_NA_SOG};
}
/// An AIS latitude and longitude `eastNm` east and `northNm` north of the own position.
std::pair<std::int32_t, std::int32_t> Offset(double eastNm, double northNm) {
    const double lat = kLat + northNm / 60.0;
    const double lon = kLon + eastNm / 60.0 / std::cos(kLat * std::numbers::pi / 180.0);
    return {std::int32_t(std::lround(lat * 600000)), std::int32_t(std::lround(lon * 600000))};
}

TScope Scope(double up) {
    return TScope{QPointF(200, 200), 100, 2.0, up};
}

bool Near(const QPointF& a, const QPointF& b, double tol = 0.05) {
    return std::abs(a.x() - b.x()) < tol && std::abs(a.y() - b.y()) < tol;
}

} // namespace

class TstRadarGeometry : public QObject {
    Q_OBJECT
private slots:
    void toScreen_data();
    void toScreen();
    void upDirection_data();
    void upDirection();
    void polar_data();
    void polar();
    void polarEdges();
    void clickRoundTrip();
    void predictor_data();
    void predictor();
    void ranges();
};

void TstRadarGeometry::toScreen_data() {
    QTest::addColumn<double>("up");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("bearing");
    QTest::addColumn<QPointF>("expected");
    // North-up: north is at the top, east to the right (screen y grows downwards).
    QTest::newRow("north-up, 1 nm north") << 0.0 << 1.0 << 0.0 << QPointF(200, 150);
    QTest::newRow("north-up, 1 nm east") << 0.0 << 1.0 << 90.0 << QPointF(250, 200);
    QTest::newRow("north-up, 2 nm south") << 0.0 << 2.0 << 180.0 << QPointF(200, 300);
    QTest::newRow("north-up, 1 nm west") << 0.0 << 1.0 << 270.0 << QPointF(150, 200);
    QTest::newRow("own position") << 0.0 << 0.0 << 123.0 << QPointF(200, 200);
    // Course 090 up: what lies ahead (east) is at the top, north is to the left.
    QTest::newRow("course 090 up, target east") << 90.0 << 1.0 << 90.0 << QPointF(200, 150);
    QTest::newRow("course 090 up, target north") << 90.0 << 1.0 << 0.0 << QPointF(150, 200);
    QTest::newRow("course 090 up, target south") << 90.0 << 1.0 << 180.0 << QPointF(250, 200);
    // Up 350, target 010: 20 degrees right of the top, across north.
    QTest::newRow("up 350, target 010")
        << 350.0 << 2.0 << 10.0
        << QPointF(200 + 100 * std::sin(20 * std::numbers::pi / 180),
                   200 - 100 * std::cos(20 * std::numbers::pi / 180));
    // Beyond the range the point is simply further out; the view decides what to draw.
    QTest::newRow("beyond range") << 0.0 << 4.0 << 0.0 << QPointF(200, 0);
}

void TstRadarGeometry::toScreen() {
    QFETCH(double, up);
    QFETCH(double, distance);
    QFETCH(double, bearing);
    QFETCH(QPointF, expected);
    const QPointF at = Scope(up).ToScreen(distance, bearing);
    QVERIFY2(Near(at, expected), qPrintable(QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y())));
}

void TstRadarGeometry::upDirection_data() {
    QTest::addColumn<TOrientation>("wanted");
    QTest::addColumn<int>("cog");     // 1/10 degree
    QTest::addColumn<int>("heading"); // degrees
    QTest::addColumn<double>("up");
    QTest::addColumn<TOrientation>("effective");
    QTest::newRow("north-up ignores course")
        << TOrientation::NorthUp << 900 << 45 << 0.0 << TOrientation::NorthUp;
    QTest::newRow("course-up") << TOrientation::CourseUp << 2345 << 45 << 234.5
                               << TOrientation::CourseUp;
    QTest::newRow("course-up, course 0")
        << TOrientation::CourseUp << 0 << 511 << 0.0 << TOrientation::CourseUp;
    QTest::newRow("course-up without course")
        << TOrientation::CourseUp << 3600 << 45 << 0.0 << TOrientation::NorthUp;
    QTest::newRow("head-up") << TOrientation::HeadUp << 900 << 45 << 45.0 << TOrientation::HeadUp;
    QTest::newRow("head-up without heading")
        << TOrientation::HeadUp << 900 << 511 << 90.0 << TOrientation::CourseUp;
    QTest::newRow("head-up without either")
        << TOrientation::HeadUp << 3600 << 511 << 0.0 << TOrientation::NorthUp;
    QTest::newRow("head-up, heading 360 is invalid")
        << TOrientation::HeadUp << 1800 << 360 << 180.0 << TOrientation::CourseUp;
}

void TstRadarGeometry::upDirection() {
    QFETCH(TOrientation, wanted);
    QFETCH(int, cog);
    QFETCH(int, heading);
    QFETCH(double, up);
    QFETCH(TOrientation, effective);
    const TUp u = UpDirection(wanted, cog, heading);
    QCOMPARE(u.Degrees, up);
    QCOMPARE(u.Effective, effective);
}

void TstRadarGeometry::polar_data() {
    QTest::addColumn<double>("east");
    QTest::addColumn<double>("north");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("bearing");
    QTest::newRow("north") << 0.0 << 1.0 << true << 1.0 << 0.0;
    QTest::newRow("east") << 0.2 << 0.0 << true << 0.2 << 90.0;
    QTest::newRow("south-west") << -3.0 << -3.0 << true << std::sqrt(18.0) << 225.0;
    QTest::newRow("north-north-west, close")
        << -0.05 << 0.1 << true << std::hypot(0.05, 0.1)
        << 360.0 - std::atan2(0.05, 0.1) * 180 / std::numbers::pi;
    QTest::newRow("same place") << 0.0 << 0.0 << true << 0.0 << 0.0;
}

void TstRadarGeometry::polar() {
    QFETCH(double, east);
    QFETCH(double, north);
    QFETCH(bool, valid);
    QFETCH(double, distance);
    QFETCH(double, bearing);
    const auto [lat, lon] = Offset(east, north);
    const TPolar p = PolarOf(Own(), lat, lon);
    QCOMPARE(p.Valid, valid);
    // AIS positions are whole 1/10000 minutes: about 0.2 m, far below a pixel at 0.25 nm.
    QVERIFY2(std::abs(p.DistanceNm - distance) < 0.001, qPrintable(QString::number(p.DistanceNm)));
    QVERIFY2(std::abs(p.BearingDeg - bearing) < 0.1, qPrintable(QString::number(p.BearingDeg)));
}

// Not-available positions on either side give nothing to draw; a pair either side of the 180th
// meridian is a mile apart, not the whole globe.
void TstRadarGeometry::polarEdges() {
    const auto [lat, lon] = Offset(1, 1);
    QVERIFY(!PolarOf(Own(), AIS_NA_LAT, lon).Valid);
    QVERIFY(!PolarOf(Own(), lat, AIS_NA_LON).Valid);
    QVERIFY(!PolarOf(TGeoCoord{}, lat, lon).Valid);
    const TGeoCoord west{0, -179 * 600000 - 590000, AIS_NA_COG, AIS_NA_SOG}; // 179 59' W
    const TPolar across = PolarOf(west, 0, 179 * 600000 + 590000);           // 179 59' E
    QVERIFY(across.Valid);
    QVERIFY2(std::abs(across.DistanceNm - 2.0) < 1e-6,
             qPrintable(QString::number(across.DistanceNm)));
    QVERIFY(std::abs(across.BearingDeg - 270.0) < 1e-6);
}

void TstRadarGeometry::clickRoundTrip() {
    for (const double up : {0.0, 90.0, 217.5, 359.0})
        for (const double bearing : {0.0, 45.0, 180.0, 300.0}) {
            const TScope s = Scope(up);
            const TPolar back = s.FromScreen(s.ToScreen(1.5, bearing));
            QVERIFY(std::abs(back.DistanceNm - 1.5) < 1e-9);
            QVERIFY2(std::abs(std::remainder(back.BearingDeg - bearing, 360.0)) < 1e-9,
                     qPrintable(QStringLiteral("up %1 bearing %2 -> %3")
                                    .arg(up)
                                    .arg(bearing)
                                    .arg(back.BearingDeg)));
        }
}

void TstRadarGeometry::predictor_data() {
    QTest::addColumn<double>("up");
    QTest::addColumn<double>("cog");
    QTest::addColumn<double>("sog");
    QTest::addColumn<QPointF>("end");
    // 10 knots for 6 minutes is 1 nm, 50 px at this scale.
    QTest::newRow("north-up, 10 kn north") << 0.0 << 0.0 << 10.0 << QPointF(100, 50);
    QTest::newRow("north-up, 20 kn east") << 0.0 << 90.0 << 20.0 << QPointF(200, 100);
    QTest::newRow("course 270 up, 10 kn west") << 270.0 << 270.0 << 10.0 << QPointF(100, 50);
    QTest::newRow("course 270 up, 10 kn north") << 270.0 << 0.0 << 10.0 << QPointF(150, 100);
    QTest::newRow("stopped") << 0.0 << 45.0 << 0.0 << QPointF(100, 100);
}

void TstRadarGeometry::predictor() {
    QFETCH(double, up);
    QFETCH(double, cog);
    QFETCH(double, sog);
    QFETCH(QPointF, end);
    const QPointF at = Scope(up).PredictorEnd(QPointF(100, 100), cog, sog, PredictorMinutes);
    QVERIFY2(Near(at, end), qPrintable(QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y())));
}

void TstRadarGeometry::ranges() {
    QCOMPARE(Ranges.front().RangeNm, 0.25);
    QCOMPARE(Ranges.back().RangeNm, 24.0);
    for (std::size_t i = 1; i < Ranges.size(); ++i)
        QVERIFY(Ranges[i].RangeNm > Ranges[i - 1].RangeNm);
    for (const TRange& r : Ranges) {
        // Whole rings that end on the range, a handful of them.
        QVERIFY(std::abs(r.Rings() * r.RingStepNm - r.RangeNm) < 1e-9);
        QVERIFY(r.Rings() >= 3 && r.Rings() <= 6);
    }
    const int last = int(Ranges.size()) - 1;
    QCOMPARE(StepRange(DefaultRangeIndex, 1), DefaultRangeIndex + 1);
    QCOMPARE(StepRange(0, -1), 0);
    QCOMPARE(StepRange(last, 1), last);
    QCOMPARE(StepRange(2, -10), 0);
    QCOMPARE(RangeText(0.25), QStringLiteral("0.25 nm"));
    QCOMPARE(RangeText(1.5), QStringLiteral("1.5 nm"));
    QCOMPARE(RangeText(24), QStringLiteral("24 nm"));
    QCOMPARE(RangeText(0.05), QStringLiteral("0.05 nm"));
}

QTEST_GUILESS_MAIN(TstRadarGeometry)
#include "tst_radargeometry.moc"
