// CPA and TCPA against cases worked by hand, and the alarm against the transponder's limits.
// Own ship at 54 N 10 E; offsets in nautical miles east and north.

#include "ais/Cpa.h"

#include <QTest>
#include <cmath>
#include <numbers>

// Own and target positions both travel as TGeoCoord columns, so the type must be registered for
// QTest data.
Q_DECLARE_METATYPE(TGeoCoord)

namespace {

// Own ship reference point; every At() offset is measured from here.
constexpr double kLat = 54.0, kLon = 10.0;

// Turns nautical-mile offsets into AIS units of 1/600000 degree: north adds northNm/60 degrees,
// and east is widened by 1/cos 54°. For example, At(1, 2, ...) gives latitude 32,400,000 + 20,000
// = 32,420,000 and a longitude about 17,000 units east of 6,000,000.
TGeoCoord At(double eastNm, double northNm, int sogTenths, int cogTenths) {
    const double lat = kLat + northNm / 60.0;
    const double lon = kLon + eastNm / 60.0 / std::cos(kLat * std::numbers::pi / 180.0);
    // Brace order here is latitude, longitude, course, speed, so cogTenths goes third although the
    // parameter list has speed first.
    return TGeoCoord{std::int32_t(std::lround(lat * 600000)),
                     std::int32_t(std::lround(lon * 600000)), cogTenths, sogTenths};
}

} // namespace

class TstCpa : public QObject {
    Q_OBJECT
private slots:
    void cases_data();
    void cases();
};

void TstCpa::cases_data() {
    QTest::addColumn<TGeoCoord>("own");
    QTest::addColumn<TGeoCoord>("target");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("cpa");  // 1/100 nm
    QTest::addColumn<int>("tcpa"); // seconds
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<int>("age"); // seconds since the target's report

    // Limits of the alarm column: 0.5 nm within 30 minutes.
    QTest::newRow("head-on, 2 nm at 20 kn closing")
        << At(0, 0, 100, 0) << At(0, 2, 100, 1800) << true << 0 << 360 << true << 0;
    // Own heads north at 10 kn and the target heads west from 1 nm east. The relative velocity is
    // (-10, -10) kn, so the closest point comes after 10/200 h = 180 s, at (0.5, -0.5), which is
    // 0.707 nm or 71.
    QTest::newRow("crossing from starboard")
        << At(0, 0, 100, 0) << At(1, 0, 100, 2700) << true << 71 << 180 << false << 0;
    // With no relative motion, TCPA stays 0 and CPA is today's range.
    QTest::newRow("parallel, same speed")
        << At(0, 0, 100, 0) << At(1, 0, 100, 0) << true << 100 << 0 << false << 0;
    QTest::newRow("parallel close alongside")
        << At(0, 0, 100, 0) << At(0.3, 0, 100, 0) << true << 30 << 0 << true << 0;
    QTest::newRow("diverging, ahead and faster")
        << At(0, 0, 100, 0) << At(0, 2, 150, 0) << true << 200 << 0 << false << 0;
    // The closest point already lies in the past, so TCPA clamps to 0 and CPA is the present
    // range.
    QTest::newRow("passed, 1 nm astern and falling back")
        << At(0, 0, 100, 0) << At(0, -1, 100, 1800) << true << 100 << 0 << false << 0;
    // The present range is sqrt(0.2² + 0.1²) = 0.224 nm, which is inside 0.5 nm, so the alarm
    // holds even after passing.
    QTest::newRow("passed, still inside the limit")
        << At(0, 0, 100, 0) << At(0.2, -0.1, 100, 1800) << true << 22 << 0 << true << 0;
    // Only the target is carried forward by its age: 60 s at 10 kn is 1/6 nm, which leaves 1.833
    // nm at 20 kn closing, or 330 s.
    QTest::newRow("head-on, report 60 s old")
        << At(0, 0, 100, 0) << At(0, 2, 100, 1800) << true << 0 << 330 << true << 60;
    // The target, moved 1/6 nm west, sits 5/6 nm east. TCPA is (5/6·10)/200 h = 150 s and CPA is
    // 0.589 nm.
    QTest::newRow("crossing, report 60 s old")
        << At(0, 0, 100, 0) << At(1, 0, 100, 2700) << true << 59 << 150 << false << 60;
    // The carried-forward range is 3 − 1.667 = 1.333 nm, which gives 240 s. The 600 s age marks
    // the result stale, so no alarm is raised.
    QTest::newRow("head-on, report 600 s old: no new alarm")
        << At(0, 0, 100, 0) << At(0, 3, 100, 1800) << true << 0 << 240 << false << 600;
    // A stopped target is not moved by its age. Own covers 1 nm at 10 kn in 360 s and passes 0.3
    // nm off.
    QTest::newRow("target still, report 300 s old: where it was, not stale")
        << At(0, 0, 100, 0) << At(0.3, 1, 0, 3600) << true << 30 << 360 << true << 300;
    // 3 nm at 6 kn takes 1800 s with CPA exactly 50, so both limits count as inclusive.
    QTest::newRow("own ship still, target passes 0.5 nm north")
        << At(0, 0, 0, 3600) << At(-3, 0.5, 60, 900) << true << 50 << 1800 << true << 0;
    // 3.1 nm takes 1860 s, which lies past the 30-minute limit.
    QTest::newRow("own ship still, target too late for the alarm")
        << At(0, 0, 0, 3600) << At(-3.1, 0.5, 60, 900) << true << 50 << 1860 << false << 0;
    QTest::newRow("target speed not available")
        << At(0, 0, 100, 0) << At(0, 2, 1023, 1800) << false << -1 << 0 << false << 0;
    // Course 3600 is accepted above only with speed 0; with speed 5 kn it voids the result.
    QTest::newRow("target course not available while moving")
        << At(0, 0, 100, 0) << At(0, 2, 50, 3600) << false << -1 << 0 << false << 0;
    QTest::newRow("own position not available")
        << TGeoCoord{} << At(0, 2, 100, 1800) << false << -1 << 0 << false << 0;
    // Both ships sit 1′ from the 180° meridian on the equator, 2 nm apart, closing at 20 kn. The
    // range must be taken across the date line to give 360 s.
    QTest::newRow("across the date line")
        << TGeoCoord{0, 179 * 600000 + 590000, 900, 100}
        << TGeoCoord{0, -179 * 600000 - 590000, 2700, 100} << true << 0 << 360 << true << 0;
}

void TstCpa::cases() {
    QFETCH(TGeoCoord, own);
    QFETCH(TGeoCoord, target);
    QFETCH(bool, valid);
    QFETCH(int, cpa);
    QFETCH(int, tcpa);
    QFETCH(bool, alarm);
    QFETCH(int, age);
    // The age in seconds is what moves the target forward and sets Stale.
    const TCpaResult r = CalcCpa(own, target, age);
    QCOMPARE(r.Valid, valid);
    if (valid) {
        // The tolerances absorb the rounding of At()'s coordinates to whole AIS units.
        QVERIFY2(std::abs(r.Cpa - cpa) <= 1, qPrintable(QString::number(r.Cpa)));
        QVERIFY2(std::abs(r.Tcpa - tcpa) <= 2, qPrintable(QString::number(r.Tcpa)));
    } else {
        QCOMPARE(r.Cpa, -1);
    }
    // The limits are 50 hundredths of a mile and 30 minutes, switched on.
    QCOMPARE(CpaAlarm(r, TCpaLimits{50, 30, true}), alarm);
    QVERIFY(!CpaAlarm(r, TCpaLimits{50, 30, false})); // switched off: never
    // A stale report keeps an alarm that is on but raises no new one.
    if (r.Stale)
        QCOMPARE(CpaAlarm(r, TCpaLimits{50, 30, true}, true), r.Tcpa <= 1800 && r.Cpa <= 50);
}

QTEST_GUILESS_MAIN(TstCpa)
#include "tst_Cpa.moc"
