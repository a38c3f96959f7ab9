// The offline base map: the GSHHG reader against points whose land or water nobody disputes,
// at every installed resolution; the packages it names; where the chart puts its name labels.

#include "map/Coastline.h"
#include "map/LabelPlacement.h"
#include "map/WebMercator.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

class TstCoastline : public QObject {
    Q_OBJECT
private slots:
    void mercatorRoundTrip();
    void levels_data();
    void levels();
    void binsOfTheView();
    void missingPackageSaysWhichOne();
    void coarserCoastSaysWhichPackage_data();
    void coarserCoastSaysWhichPackage();
    void labelsKeepClearOfSymbols_data();
    void labelsKeepClearOfSymbols();
};

// Round-trips latitudes up to ±85 degrees through the projection with a tolerance of 1e-9. The
// origin (0, 0) maps to the centre of the unit square.
void TstCoastline::mercatorRoundTrip() {
    for (double lat : {-80.0, -33.9, 0.0, 53.55, 85.0}) {
        const QPointF w = WebMercator::FromLatLon(lat, 9.99);
        QVERIFY(qAbs(WebMercator::LatitudeOf(w.y()) - lat) < 1e-9);
        QVERIFY(qAbs(WebMercator::LongitudeOf(w.x()) - 9.99) < 1e-9);
    }
    QCOMPARE(WebMercator::FromLatLon(0, 0), QPointF(0.5, 0.5));
}

// In the rows, level 0 is a point at sea, 1 is land and 2 is a lake. Kiel fjord is resolved only
// from High upwards, where it reads as water.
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
    // Skips the whole row when no resolution at all is installed.
    if (!coast.Available()) QSKIP("no coastline package installed (gmt-gshhg-low)");
    int checked = 0;
    // Resolutions are walked from the row's coarsest up to Full by their int value, so every finer
    // resolution must give the same level. Resolutions that are not installed are passed over.
    for (int r = coarsest; r <= int(TCoastRes::Full); ++r) {
        const auto res = TCoastRes(r);
        if (!coast.Has(res)) continue;
        QVERIFY2(coast.LevelAt(lat, lon, res) == level,
                 qPrintable(QStringLiteral("%1 at %2 resolution")
                                .arg(QTest::currentDataTag(), TCoastline::ResolutionName(res))));
        ++checked;
    }
    // With only the low package installed, for example, the Kiel fjord row (coarsest High) checks
    // nothing and is skipped, not passed.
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
    // The box's north edge sits on 55 N, a bin boundary, so the bin row above may be counted too;
    // the test therefore allows up to two bins.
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
    // The directory does not exist, so nothing can be read. MissingText names either the coastline
    // package or the netCDF library. LevelAt answers -1 and BinsIn answers an empty list.
    TCoastline none(QStringLiteral("/nonexistent-coastline-dir"));
    QVERIFY(!none.Available());
    QVERIFY(none.MissingText().contains(QLatin1String("gmt-gshhg-low")) ||
            none.MissingText().contains(QLatin1String("libnetcdf")));
    QCOMPARE(none.LevelAt(53.55, 10.0, TCoastRes::Crude), -1);
    QVERIFY(none.BinsIn(TCoastRes::Crude, QRectF(0, 0, 1, 1)).isEmpty());
}

void TstCoastline::coarserCoastSaysWhichPackage_data() {
    QTest::addColumn<QString>("installed"); // resolution letters in the directory
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("says"); // empty: nothing to say
    // The letters are GSHHG resolution suffixes: c, l and i come from the low package. Zoom 6
    // needs nothing more, 8 calls for the high package and 14 for the full one. A finer resolution
    // alone ("f" at zoom 4) is enough and draws no message.
    QTest::newRow("low only, at sea scale") << "cli" << 6.0 << "";
    QTest::newRow("low only, at a coast") << "cli" << 8.0 << "gmt-gshhg-high";
    QTest::newRow("low only, at a harbour") << "cli" << 14.0 << "gmt-gshhg-full";
    QTest::newRow("low and high, at a harbour") << "clih" << 14.0 << "gmt-gshhg-full";
    QTest::newRow("all, at a harbour") << "clihf" << 14.0 << "";
    QTest::newRow("full only, at sea scale") << "f" << 4.0 << "";
}

void TstCoastline::coarserCoastSaysWhichPackage() {
    QFETCH(QString, installed);
    QFETCH(double, zoom);
    QFETCH(QString, says);
    // The temporary directory holds symlinks to just the listed files from the default directory,
    // so the coastline sees exactly that subset. A row whose source file is missing is skipped.
    QTemporaryDir dir;
    for (const QChar letter : installed) {
        const QString name = QStringLiteral("binned_GSHHS_%1.nc").arg(letter);
        const QString from = TCoastline::DefaultDir() + QLatin1Char('/') + name;
        if (!QFileInfo::exists(from)) QSKIP(qPrintable(from + QStringLiteral(" is not installed")));
        QVERIFY(QFile::link(from, dir.filePath(name)));
    }
    const TCoastline coast(dir.path());
    const QString text = coast.CoarseText(zoom);
    if (says.isEmpty())
        QVERIFY2(text.isEmpty(), qPrintable(text));
    else
        QVERIFY2(text.contains(says), qPrintable(text));
}

void TstCoastline::labelsKeepClearOfSymbols_data() {
    // Symbols of radius 10 at the given x (y = 100), labels 60 x 16, the view 400 x 200.
    QTest::addColumn<QList<double>>("xs");
    QTest::addColumn<QList<double>>("distances");
    QTest::addColumn<int>("alarmed");   // index of the alarmed symbol, -1 none
    QTest::addColumn<QString>("sides"); // per symbol: R right, L left, A above, B below, - none
    QTest::newRow("apart: all to the right")
        << QList<double>{50, 200} << QList<double>{1, 2} << -1 << "RR";
    QTest::newRow("a neighbour on the right: left")
        << QList<double>{200, 250} << QList<double>{1, 2} << -1 << "LR";
    QTest::newRow("at the right edge: left") << QList<double>{380} << QList<double>{1} << -1 << "L";
    // The symbols are 18 apart with radius 10, so a 60-wide label beside one covers its neighbour.
    // The closest symbol (index 2) is placed first and goes above; the farthest (index 0) still
    // fits on the left, and index 1 gets no label.
    QTest::newRow("a crowd: the closest first")
        << QList<double>{100, 118, 136, 154, 172} << QList<double>{5, 4, 1, 3, 2} << -1 << "L-ABR";
    // Marking index 1 as alarmed moves it ahead of the closest symbol. It takes the place above,
    // index 2 falls to below, and index 3 is left without a label.
    QTest::newRow("a crowd: the alarmed before the closest")
        << QList<double>{100, 118, 136, 154, 172} << QList<double>{5, 4, 1, 3, 2} << 1 << "LAB-R";
}

void TstCoastline::labelsKeepClearOfSymbols() {
    QFETCH(QList<double>, xs);
    QFETCH(QList<double>, distances);
    QFETCH(int, alarmed);
    QFETCH(QString, sides);
    QList<TLabelCandidate> c;
    for (qsizetype k = 0; k < xs.size(); ++k)
        c.append({QPointF(xs[k], 100), 10, QSizeF(60, 16), k == alarmed, distances[k]});
    const QList<QRectF> boxes = PlaceLabels(c, QRectF(0, 0, 400, 200));
    QString got;
    for (qsizetype k = 0; k < c.size(); ++k) {
        const QRectF& b = boxes[k];
        // The side is read off the box: wholly right of the centre is R and wholly left is L. A
        // box ending above the centre's y is A, since y grows downward. An empty box means no
        // label.
        got += b.isEmpty()                ? QLatin1Char('-')
               : b.left() > c[k].At.x()   ? QLatin1Char('R')
               : b.right() < c[k].At.x()  ? QLatin1Char('L')
               : b.bottom() < c[k].At.y() ? QLatin1Char('A')
                                          : QLatin1Char('B');
        // Clamping each symbol centre into the box gives the box's nearest point to it, and that
        // point must lie at least the radius away. For a box from x 146 to 206 with y spanning
        // 100, the symbol at 154 clamps to itself, distance 0, which would fail. Placed boxes must
        // not overlap each other either.
        for (qsizetype j = 0; j < c.size() && !b.isEmpty(); ++j) {
            const QPointF d = c[j].At - QPointF(std::clamp(c[j].At.x(), b.left(), b.right()),
                                                std::clamp(c[j].At.y(), b.top(), b.bottom()));
            QVERIFY2(std::hypot(d.x(), d.y()) >= c[j].Radius, "a label covers a symbol");
            if (j != k && !boxes[j].isEmpty()) QVERIFY(!boxes[j].intersects(b));
        }
    }
    QCOMPARE(got, sides);
}

QTEST_GUILESS_MAIN(TstCoastline)
#include "tst_coastline.moc"
