#include "views/TargetPictures.h"

#include "ais/FlagLookup.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <array>
#include <cmath>

namespace {

/// ISO codes of the 75 flag states, in the order of the flag table.
constexpr std::array<std::string_view, 75> FlagIsoCodes = {
    "de", "nl", "mt", "be", "ch", "my", "ro", "at", "bs", "bh", "ca", "ky", "cn", "cw", "cy",
    "kr", "dk", "fr", "hk", "hu", "in", "ir", "it", "jp", "kw", "lu", "nz", "no", "lr", "pa",
    "ph", "pt", "qa", "ru", "sa", "sg", "za", "es", "se", "tw", "th", "tr", "ae", "gb", "us",
    "vn", "bg", "sk", "si", "hr", "cz", "pl", "rs", "ad", "gr", "ag", "bm", "bz", "bb", "dm",
    "kn", "vc", "vg", "mn", "om", "au", "mm", "ck", "id", "ki", "mh", "tv", "vu", "mc", "fi",
};
static_assert(FlagIsoCodes.size() == std::tuple_size_v<decltype(FlagCountryList)>);

constexpr std::array<std::string_view, 11> ShipTypePictures = {
    "ship-type-fishing", "ship-type-patrol",      "ship-type-sailing",   "ship-type-pleasure",
    "ship-type-hsc",     "ship-type-patrol",      "ship-type-passenger", "ship-type-cargo",
    "ship-type-tanker",  "ship-type-sart-active", "ship-type-sart-test",
};

const QColor kInk(0x1B, 0x2A, 0x38);
const QColor kMoving(0x1E, 0x6F, 0xB8);
const QColor kStill(0x6B, 0x7A, 0x88);
const QColor kAlarm(0xD3, 0x2F, 0x2F);
const QColor kSelected(0xF2, 0xA9, 0x00);

/// A hull pointing north, centred on the origin, `length` pixels from stern to bow.
QPainterPath Hull(double length, double beam, double bowShare) {
    const double h = length / 2, b = beam / 2, shoulder = h - length * bowShare;
    QPainterPath p;
    p.moveTo(0, -h);
    p.quadTo(b, -shoulder - length * 0.1, b, -shoulder + length * 0.1);
    p.lineTo(b * 0.8, h);
    p.lineTo(-b * 0.8, h);
    p.lineTo(-b, -shoulder + length * 0.1);
    p.quadTo(-b, -shoulder - length * 0.1, 0, -h);
    p.closeSubpath();
    return p;
}

} // namespace

std::string_view FlagIsoCode(int flagIdx) {
    if (flagIdx < 0 || flagIdx >= int(FlagIsoCodes.size())) return {};
    return FlagIsoCodes[std::size_t(flagIdx)];
}

QString FlagDirectory() {
    const QString env = qEnvironmentVariable("KORA_FLAGS_DIR");
    return env.isEmpty() ? QStringLiteral("/usr/share/iso-flags-svg/country-4x3") : env;
}

QPixmap FlagPixmap(int flagIdx, int height, qreal devicePixelRatio) {
    const std::string_view iso = FlagIsoCode(flagIdx);
    if (iso.empty() || height <= 0) return {};
    static QHash<QString, QPixmap> cache;
    const QString path = FlagDirectory() + QLatin1Char('/') +
                         QString::fromLatin1(iso.data(), qsizetype(iso.size())) +
                         QStringLiteral(".svg");
    const QString key = QStringLiteral("%1@%2x%3").arg(path).arg(height).arg(devicePixelRatio);
    if (const auto it = cache.constFind(key); it != cache.cend()) return *it;
    QPixmap pm;
    if (QFileInfo::exists(path)) {
        QSvgRenderer svg(path);
        if (svg.isValid()) {
            const QSize size(height * 4 / 3, height);
            pm = QPixmap(size * devicePixelRatio);
            pm.setDevicePixelRatio(devicePixelRatio);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
            p.setPen(QPen(QColor(0, 0, 0, 60), 1));
            p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
        }
    }
    cache.insert(key, pm);
    return pm;
}

QString ShipTypePictureName(int shipIdx) {
    if (shipIdx < 0 || shipIdx >= int(ShipTypePictures.size())) return {};
    const std::string_view n = ShipTypePictures[std::size_t(shipIdx)];
    return QString::fromLatin1(n.data(), qsizetype(n.size()));
}

int MarkerSymbolRadius(TMarkerKind kind) {
    switch (kind) {
    case TMarkerKind::Own:
        return 14;
    case TMarkerKind::Moving:
        return 13;
    case TMarkerKind::SartActive:
    case TMarkerKind::SartTest:
        return 11;
    case TMarkerKind::Still:
        break;
    }
    return 9;
}

void DrawMarkerSymbol(QPainter& p, const QPointF& at, TMarkerKind kind, int headingDeg, bool alarm,
                      bool selected) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(at);
    const int r = MarkerSymbolRadius(kind);
    if (alarm || selected) {
        p.setPen(QPen(alarm ? kAlarm : kSelected, 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), r + 4, r + 4);
    }
    switch (kind) {
    case TMarkerKind::SartActive:
    case TMarkerKind::SartTest: {
        const QColor c = kind == TMarkerKind::SartActive ? kAlarm : QColor(0x2E, 0x7D, 0x32);
        p.setPen(QPen(c, 2.6));
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(QPointF(0, 0), r, r);
        const double d = r * 0.7071;
        p.drawLine(QPointF(-d, -d), QPointF(d, d));
        p.drawLine(QPointF(d, -d), QPointF(-d, d));
        break;
    }
    case TMarkerKind::Own: {
        p.rotate(headingDeg);
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(kInk);
        p.drawPath(Hull(26, 11, 0.4));
        p.setPen(QPen(kInk, 1.5));
        p.drawLine(QPointF(0, -13), QPointF(0, -30)); // heading line
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(0, 1), 2.2, 2.2);
        break;
    }
    case TMarkerKind::Moving:
        p.rotate(headingDeg);
        p.setPen(QPen(Qt::white, 1.2));
        p.setBrush(alarm ? kAlarm : kMoving);
        p.drawPath(Hull(24, 10, 0.45));
        p.setPen(QPen(alarm ? kAlarm : kMoving, 1.4));
        p.drawLine(QPointF(0, -12), QPointF(0, -24)); // speed vector: it is under way
        break;
    case TMarkerKind::Still:
        p.rotate(headingDeg);
        p.setPen(QPen(Qt::white, 1.2));
        p.setBrush(alarm ? kAlarm : kStill);
        p.drawPath(Hull(16, 9, 0.4));
        break;
    }
    p.restore();
}

const QPixmap& MarkerSprite(TMarkerKind kind, int headingDeg, bool alarm, bool selected,
                            bool compact, qreal devicePixelRatio) {
    static QHash<quint64, QPixmap> cache;
    const int heading = ((headingDeg % 360) + 360) % 360;
    const quint64 key = quint64(kind) | quint64(heading) << 4 | quint64(alarm) << 13 |
                        quint64(selected) << 14 | quint64(compact) << 15 |
                        quint64(std::lround(devicePixelRatio * 100)) << 16;
    if (const auto it = cache.constFind(key); it != cache.cend()) return *it;
    const double scale = compact ? 0.6 : 1.0;
    // Room for the symbol, its ring and (not compact) the heading line.
    const int half = int(std::ceil((MarkerSymbolRadius(kind) + (compact ? 5 : 16)) * scale));
    QPixmap pm(QSize(2 * half, 2 * half) * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.translate(half, half);
        p.scale(scale, scale);
        if (compact) {
            // The hull alone: in a crowd the vectors only add noise.
            p.setClipRect(QRectF(-half / scale, -(MarkerSymbolRadius(kind) + 5), 2 * half / scale,
                                 2 * (MarkerSymbolRadius(kind) + 5)));
        }
        DrawMarkerSymbol(p, QPointF(0, 0), kind, heading, alarm, selected);
    }
    return *cache.insert(key, pm);
}
