/*
 * Turns flag and ship-type indices into pictures. A flag index picks an ISO code from a fixed
 * table, and that code names an SVG in the flag directory, which FlagPixmap renders at 4:3 and
 * caches. A ship-type index picks the name of a resource picture. Indices out of range give empty
 * results.
 */
#include "views/TargetPictures.h"

#include "ais/FlagLookup.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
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
// The build fails if this table and the flag table differ in length, so an index valid for one is
// valid for the other.
static_assert(FlagIsoCodes.size() == std::tuple_size_v<decltype(FlagCountryList)>);

constexpr std::array<std::string_view, 11> ShipTypePictures = {
    "ship-type-fishing", "ship-type-patrol",      "ship-type-sailing",   "ship-type-pleasure",
    "ship-type-hsc",     "ship-type-patrol",      "ship-type-passenger", "ship-type-cargo",
    "ship-type-tanker",  "ship-type-sart-active", "ship-type-sart-test",
};

} // namespace

std::string_view FlagIsoCode(int flagIdx) {
    // The view points into the constant table and stays valid after the call; it carries no
    // terminator, so users pass its size along.
    if (flagIdx < 0 || flagIdx >= int(FlagIsoCodes.size())) return {};
    return FlagIsoCodes[std::size_t(flagIdx)];
}

QString FlagDirectory() {
    const QString env = qEnvironmentVariable("KORA_FLAGS_DIR");
    // An empty variable counts as unset.
    return env.isEmpty() ? QStringLiteral("/usr/share/iso-flags-svg/country-4x3") : env;
}

QPixmap FlagPixmap(int flagIdx, int height, qreal devicePixelRatio) {
    const std::string_view iso = FlagIsoCode(flagIdx);
    if (iso.empty() || height <= 0) return {};
    static QHash<QString, QPixmap> cache;
    const QString path = FlagDirectory() + QLatin1Char('/') +
                         QString::fromLatin1(iso.data(), qsizetype(iso.size())) +
                         QStringLiteral(".svg");
    // The key holds the path, height and ratio, so a changed KORA_FLAGS_DIR or a new size renders
    // again; a missing or invalid file is stored as a null pixmap and not looked up again for that
    // key.
    const QString key = QStringLiteral("%1@%2x%3").arg(path).arg(height).arg(devicePixelRatio);
    if (const auto it = cache.constFind(key); it != cache.cend()) return *it;
    QPixmap pm;
    if (QFileInfo::exists(path)) {
        QSvgRenderer svg(path);
        if (svg.isValid()) {
            // Integer 4:3 width: height 18 gives 24, height 20 gives 26.
            const QSize size(height * 4 / 3, height);
            pm = QPixmap(size * devicePixelRatio);
            // The ratio is set before painting, so the render and the frame below work in logical
            // coordinates.
            pm.setDevicePixelRatio(devicePixelRatio);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
            p.setPen(QPen(QColor(0, 0, 0, 60), 1));
            // The half-pixel offset puts the 1-pixel pen exactly on the outermost row and column
            // of pixels.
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
