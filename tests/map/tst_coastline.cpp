// The offline base map: the GSHHG reader against points whose land or water nobody disputes,
// at every installed resolution.

#include "map/Coastline.h"
#include "map/WebMercator.h"

#include <QTest>

class TstCoastline : public QObject {
    Q_OBJECT
private slots:
    void mercatorRoundTrip();
    void levels_data();
    void levels();
    void binsOfTheView();
    void missingPackageSaysWhichOne();
};

void TstCoastline::mercatorRoundTrip() {
    for (double lat : {-80.0, -33.9, 0.0, 53.55, 85.0}) {
        const QPointF w = WebMercator::FromLatLon(lat, 9.99);
        QVERIFY(qAbs(WebMercator::LatitudeOf(w.y()) - lat) < 1e-9);
        QVERIFY(qAbs(WebMercator::LongitudeOf(w.x()) - 9.99) < 1e-9);
    }
    QCOMPARE(WebMercator::FromLatLon(0, 0), QPointF(0.5, 0.5));
}

void TstCoastline::levels_data() {
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("coarsest"); // the coarsest resolution that resolves the point
    QTest::newRow("North Sea") << 55.0 << 4.0 << 0 << int(TCoastRes::Crude);
    QTest::newRow("Hamburg") << 53.55 << 10.0 << 1 << int(TCoastRes::Crude);
    QTest::newRow("Atlantic west of Lisbon") << 38.7 << -12.0 << 0 << int(TCoastRes::Crude);
    QTest::newRow("Madrid") << 40.4 << -3.7 << 1 << int(TCoastRes::Crude);
    QTest::newRow("Lake Constance") << 47.63 << 9.38 << 2 << int(TCoastRes::Intermediate);
    QTest::newRow("Lake Geneva") << 46.45 << 6.55 << 2 << int(TCoastRes::Intermediate);
    QTest::newRow("Kiel fjord") << 54.37 << 10.17 << 0 << int(TCoastRes::High);
    QTest::newRow("Sydney") << -33.87 << 151.0 << 1 << int(TCoastRes::Crude);
    QTest::newRow("Honolulu bay") << 21.0 << -157.9 << 0 << int(TCoastRes::Crude);
}

void TstCoastline::levels() {
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(int, level);
    QFETCH(int, coarsest);
    TCoastline coast;
    if (!coast.Available()) QSKIP("no coastline package installed (gmt-gshhg-low)");
    int checked = 0;
    for (int r = coarsest; r <= int(TCoastRes::Full); ++r) {
        const auto res = TCoastRes(r);
        if (!coast.Has(res)) continue;
        QVERIFY2(coast.LevelAt(lat, lon, res) == level,
                 qPrintable(QStringLiteral("%1 at %2 resolution")
                                .arg(QTest::currentDataTag(), TCoastline::ResolutionName(res))));
        ++checked;
    }
    if (checked == 0) QSKIP("the resolution that resolves this point is not installed");
}

void TstCoastline::binsOfTheView() {
    TCoastline coast;
    if (!coast.Has(TCoastRes::Intermediate)) QSKIP("gmt-gshhg-low is not installed");
    // The German Bight, 5 degree bins: a box from 6 to 9 E, 53 to 55 N lies in one bin row.
    const QPointF nw = WebMercator::FromLatLon(55.0, 6.0);
    const QPointF se = WebMercator::FromLatLon(53.5, 9.0);
    const QList<int> bins = coast.BinsIn(TCoastRes::Intermediate, QRectF(nw, se));
    QVERIFY(!bins.isEmpty());
    QVERIFY(bins.size() <= 2);
    const TGshhgBin* bin = coast.Bin(TCoastRes::Intermediate, bins.first());
    QVERIFY(bin);
    QVERIFY(bin->Points > 0);
    QVERIFY(!bin->Shore.isEmpty());
    // West of Greenwich the columns wrap.
    const QList<int> west =
        coast.BinsIn(TCoastRes::Crude,
                     QRectF(WebMercator::FromLatLon(51.5, -2), WebMercator::FromLatLon(50.5, 2)));
    QCOMPARE(west.size(), 2);
}

void TstCoastline::missingPackageSaysWhichOne() {
    TCoastline none(QStringLiteral("/nonexistent-coastline-dir"));
    QVERIFY(!none.Available());
    QVERIFY(none.MissingText().contains(QLatin1String("gmt-gshhg-low")) ||
            none.MissingText().contains(QLatin1String("libnetcdf")));
    QCOMPARE(none.LevelAt(53.55, 10.0, TCoastRes::Crude), -1);
    QVERIFY(none.BinsIn(TCoastRes::Crude, QRectF(0, 0, 1, 1)).isEmpty());
}

QTEST_GUILESS_MAIN(TstCoastline)
#include "tst_coastline.moc"
