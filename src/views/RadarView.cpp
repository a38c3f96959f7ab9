#include "views/RadarView.h"

#include "app/pages/RadarPage.h"
#include "views/TargetSymbols.h"

#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QWheelEvent>
#include <cmath>
#include <numbers>

using namespace Radar;

static_assert(PredictorMinutes == kPredictorMinutes,
              "the scope and the symbols agree on the vector time");

namespace {

// The scope uses the map's sea and ink so that its symbols read the same as there.
const QColor kBackground(0xE9, 0xEE, 0xF2);
const QColor kSea(0xD5, 0xE7, 0xF3);
const QColor kRing(0x6F, 0x8A, 0xA3, 150);
const QColor kText(0x1B, 0x2A, 0x38);
const QColor kVector(0x1E, 0x6F, 0xB8); // the symbols' moving blue
const QColor kAlarm(0xD3, 0x2F, 0x2F);
const QColor kBuddy(0x7B, 0x1F, 0xA2);

/// Room outside the outer ring for the bearing scale.
constexpr double kMargin = 26;
/// From this many targets in range the symbols are drawn compact and unnamed.
constexpr std::size_t kCompactFrom = 1500;
constexpr std::size_t kMaxLabels = 40;

QPainterPath Star(const QPointF& at, double r) {
    QPainterPath path;
    for (int k = 0; k < 10; ++k) {
        const double a = k * std::numbers::pi / 5;
        const double rr = k % 2 == 0 ? r : r * 0.45;
        const QPointF v(at.x() + rr * std::sin(a), at.y() - rr * std::cos(a));
        k == 0 ? path.moveTo(v) : path.lineTo(v);
    }
    path.closeSubpath();
    return path;
}

QString ringText(double nm) {
    return QString::number(nm, 'g', 4);
}

} // namespace

/// The targets as pictures and lines, ready to be put on a picture: worked out on the main
/// thread (it reads the page and the symbol cache), drawn by RasterFrame on any thread.
struct TRadarView::TTargetsFrame {
    TScope Scope;
    bool Compact = false;
    std::vector<QPointF> At;
    std::vector<TTargetSymbol> Symbols;         ///< for the predictors of a few targets
    std::vector<QLineF> Lines, AlarmLines;      ///< the predictors of a crowd
    std::vector<QImage> Sprites;                ///< each symbol picture once
    std::vector<std::pair<QPoint, int>> Placed; ///< top-left corner and picture
};

/// The finished targets picture of one page state.
struct TRadarView::TLayer {
    TBackgroundKey Geometry;
    quint64 Generation = 0;
    QImage Image;
};

TRadarView::TRadarView(TRadarPage& page, QWidget* parent) : QWidget(parent), m_page(page) {
    setObjectName(QStringLiteral("RadarView_DiagnosticsRadar"));
    setMinimumSize(260, 260);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Radar scope"));
    connect(&page, &TRadarPage::changed, this, [this] {
        updateDescription();
        pageChanged();
    });
    connect(&page, &TRadarPage::selectionChanged, this, &TRadarView::pageChanged);
    m_pool.setMaxThreadCount(1);
    updateDescription();
}

void TRadarView::updateDescription() {
    const QString range = RangeText(m_page.Range().RangeNm);
    setAccessibleDescription(
        m_page.OwnPositionKnown()
            ? tr("Range %1, %2 targets in range").arg(range).arg(m_page.InRangeCount())
            : tr("Range %1. %2").arg(range, TRadarPage::OwnLostText()));
}

void TRadarView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    // The scope's words are painted: the kept pictures go, the next paint is in the new language.
    setAccessibleName(tr("Radar scope"));
    updateDescription();
    m_background = QImage();
    pageChanged();
}

TScope TRadarView::Scope(QSizeF size) const {
    TScope s;
    s.Centre = QPointF(size.width() / 2.0, size.height() / 2.0);
    s.RadiusPx = std::max(40.0, std::min(size.width(), size.height()) / 2.0 - kMargin);
    s.RangeNm = m_page.Range().RangeNm;
    s.UpDeg = m_page.Up().Degrees;
    return s;
}

std::int32_t TRadarView::TargetAt(const QPointF& pos) const {
    if (!m_page.OwnPositionKnown()) return -1;
    const TScope s = Scope();
    std::int32_t best = -1;
    double bestDistance = 1e9;
    const auto& targets = m_page.Targets();
    for (std::size_t i = 0; i < m_page.InRangeCount(); ++i) {
        const TRadarTarget& t = targets[i];
        const QPointF at = s.ToScreen(t.DistanceNm, t.BearingDeg);
        const double d = std::hypot(at.x() - pos.x(), at.y() - pos.y());
        if (d <= TargetSymbolRadius(t.Kind) + 4 && d < bestDistance) {
            bestDistance = d;
            best = t.MMSI;
        }
    }
    return best;
}

TRadarView::TBackgroundKey TRadarView::geometryKey(QSizeF size, qreal dpr) const {
    return {size.toSize(), dpr, m_page.RangeIndex(), int(std::lround(m_page.Up().Degrees * 10)),
            m_page.OwnPositionKnown()};
}

bool TRadarView::crowded() const {
    return m_page.OwnPositionKnown() && m_page.InRangeCount() > kCompactFrom;
}

void TRadarView::pageChanged() {
    ++m_generation;
    if (crowded() && isVisible()) startLayer();
    update();
}

void TRadarView::startLayer() {
    if (m_layerRunning) {
        m_layerAgain = true;
        return;
    }
    const qreal dpr = devicePixelRatioF();
    const QSizeF area(size());
    auto frame = PrepareFrame(Scope(area), dpr);
    auto layer = std::make_shared<TLayer>();
    layer->Geometry = geometryKey(area, dpr);
    layer->Generation = m_generation;
    m_layerRunning = true;
    m_pool.start([this, frame, layer] {
        layer->Image =
            QImage(layer->Geometry.Size * layer->Geometry.Dpr, QImage::Format_ARGB32_Premultiplied);
        layer->Image.setDevicePixelRatio(layer->Geometry.Dpr);
        layer->Image.fill(Qt::transparent);
        {
            QPainter p(&layer->Image);
            p.setRenderHint(QPainter::Antialiasing, true);
            RasterFrame(p, *frame);
        }
        QMetaObject::invokeMethod(this, [this, layer] {
            m_layer = layer;
            m_layerRunning = false;
            update();
            if (m_layerAgain) {
                m_layerAgain = false;
                if (m_layer->Generation != m_generation && crowded()) startLayer();
            }
        });
    });
}

void TRadarView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QSizeF area(size());
    // A crowd is drawn on the pool after each change; the picture of the latest finished state
    // goes on screen while the next one is drawn (at most a pass behind). A new range or
    // orientation, or a first picture, is drawn here at once.
    const bool fromLayer =
        crowded() && m_layer && m_layer->Geometry == geometryKey(area, devicePixelRatioF());
    Paint(p, area, fromLayer ? &m_layer->Image : nullptr);
    if (crowded() && (!m_layer || m_layer->Generation != m_generation)) startLayer();
    if (hasFocus()) {
        p.setPen(QPen(QColor(0x23, 0x4A, 0x70), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void TRadarView::paintBackground(QPainter& p, QSizeF size, const TScope& s) const {
    const TRange& range = m_page.Range();
    const bool own = m_page.OwnPositionKnown();
    p.fillRect(QRectF(QPointF(0, 0), size), kBackground);
    p.setRenderHint(QPainter::Antialiasing, true);

    // The disc, its rings and the bearing scale.
    p.setPen(QPen(kText, 1.2));
    p.setBrush(own ? kSea : kSea.lighter(106));
    p.drawEllipse(s.Centre, s.RadiusPx, s.RadiusPx);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kRing, 1, Qt::DashLine));
    for (int k = 1; k < range.Rings(); ++k) {
        const double r = k * range.RingStepNm * s.PixelsPerNm();
        p.drawEllipse(s.Centre, r, r);
    }
    QFont small = p.font();
    small.setPointSizeF(8);
    p.setFont(small);
    const QFontMetricsF fm(small);
    p.setPen(QPen(kText, 1));
    for (int deg = 0; deg < 360; deg += 10) {
        const double a = s.ScreenAngle(deg) * std::numbers::pi / 180;
        const QPointF dir(std::sin(a), -std::cos(a));
        const double inner = s.RadiusPx - (deg % 30 == 0 ? 8 : 4);
        p.drawLine(s.Centre + dir * inner, s.Centre + dir * s.RadiusPx);
        if (deg % 30 != 0) continue;
        const QString text =
            deg == 0 ? QStringLiteral("N") : QStringLiteral("%1").arg(deg, 3, 10, QLatin1Char('0'));
        const QPointF c = s.Centre + dir * (s.RadiusPx + 12);
        const QRectF box(c.x() - 16, c.y() - fm.height() / 2, 32, fm.height());
        if (deg == 0) {
            QFont bold = small;
            bold.setBold(true);
            p.setFont(bold);
        }
        p.drawText(box, Qt::AlignCenter, text);
        p.setFont(small);
    }
    // Ring distances along the line up and to the right, where targets rarely crowd the text.
    {
        const double a = 45 * std::numbers::pi / 180;
        const QPointF dir(std::sin(a), -std::cos(a));
        for (int k = 1; k <= range.Rings(); ++k) {
            const double nm = k * range.RingStepNm;
            const QPointF at = s.Centre + dir * (nm * s.PixelsPerNm());
            const QString text = k == range.Rings() ? RangeText(nm) : ringText(nm);
            const QRectF box(at.x() + 2, at.y() - fm.height(), fm.horizontalAdvance(text) + 4,
                             fm.height());
            p.fillRect(box, QColor(255, 255, 255, 170));
            p.setPen(kText);
            p.drawText(box, Qt::AlignCenter, text);
        }
    }

    // The corner texts: range, orientation and what the lines mean.
    QFont normal = p.font();
    normal.setPointSizeF(9);
    p.setFont(normal);
    p.setPen(kText);
    const QString orientationNames[] = {tr("North up"), tr("Course up"), tr("Head up")};
    const TUp up = m_page.Up();
    p.drawText(QPointF(8, 16),
               tr("Range %1, rings %2").arg(RangeText(range.RangeNm), RangeText(range.RingStepNm)));
    p.drawText(QPointF(8, 32), orientationNames[int(up.Effective)]);
    const QString vector = tr("Vectors %1 min").arg(QLocale().toString(PredictorMinutes, 'g', 3));
    p.drawText(QPointF(8, size.height() - 8), vector);
    const QString note = tr("Not for navigation");
    p.drawText(QPointF(size.width() - QFontMetricsF(normal).horizontalAdvance(note) - 8,
                       size.height() - 8),
               note);
}

std::shared_ptr<TRadarView::TTargetsFrame> TRadarView::PrepareFrame(const TScope& s,
                                                                    qreal dpr) const {
    auto f = std::make_shared<TTargetsFrame>();
    const auto& targets = m_page.Targets();
    const std::size_t n = m_page.InRangeCount();
    const std::int32_t selected = m_page.Selected();
    const double ppn = s.PixelsPerNm();
    f->Scope = s;
    f->Compact = n > kCompactFrom;
    f->At.resize(n);
    f->Symbols.resize(n);
    f->Placed.reserve(n);
    QHash<qint64, int> spriteIndex;
    const double rim2 = s.RadiusPx * s.RadiusPx;
    for (std::size_t i = 0; i < n; ++i) {
        const TRadarTarget& t = targets[i];
        const QPointF at = s.ToScreen(t.DistanceNm, t.BearingDeg);
        f->At[i] = at;
        // The map's symbols, turned by the scope's orientation.
        const TTargetSymbol sym{
            t.Kind,
            int(std::lround(s.ScreenAngle(t.HeadingDeg))) % 360,
            t.HasVector ? int(std::lround(s.ScreenAngle(t.CogDeg))) % 360 : -1,
            t.HasVector ? t.SogKnots : -1.0,
            t.CpaAlarm,
            t.MMSI == selected,
        };
        f->Symbols[i] = sym;
        const bool predictor = HasPredictor(sym, ppn);
        if (predictor && f->Compact) {
            QPointF end = s.PredictorEnd(at, t.CogDeg, t.SogKnots, PredictorMinutes);
            const QPointF e = end - s.Centre;
            if (e.x() * e.x() + e.y() * e.y() > rim2) {
                // Where the line from the target (inside) leaves the disc.
                const QPointF a = at - s.Centre, d = end - at;
                const double qa = d.x() * d.x() + d.y() * d.y();
                const double qb = 2 * (a.x() * d.x() + a.y() * d.y());
                const double qc = a.x() * a.x() + a.y() * a.y() - rim2;
                const double k = (-qb + std::sqrt(std::max(0.0, qb * qb - 4 * qa * qc))) / (2 * qa);
                end = at + d * std::clamp(k, 0.0, 1.0);
            }
            (t.CpaAlarm ? f->AlarmLines : f->Lines).push_back(QLineF(at, end));
        }
        const QPixmap& sprite = TargetSymbolSprite(sym.Kind, sym.HeadingDeg, sym.Alarm,
                                                   sym.Selected, f->Compact, dpr, !predictor);
        const qint64 key = sprite.cacheKey();
        auto it = spriteIndex.constFind(key);
        if (it == spriteIndex.cend()) {
            auto image = m_spriteImages.constFind(key);
            if (image == m_spriteImages.cend())
                image = m_spriteImages.insert(key, sprite.toImage());
            f->Sprites.push_back(*image);
            it = spriteIndex.insert(key, int(f->Sprites.size()) - 1);
        }
        const QSizeF sz = sprite.deviceIndependentSize();
        // Whole pixels: a picture at a fractional place is resampled, at a whole one copied.
        f->Placed.emplace_back(QPoint(int(std::lround(at.x() - sz.width() / 2)),
                                      int(std::lround(at.y() - sz.height() / 2))),
                               *it);
    }
    return f;
}

void TRadarView::RasterFrame(QPainter& p, const TTargetsFrame& f) {
    // Predictor lines under the symbols, ending at the rim. A crowd gets them as two batches of
    // thin lines without anti-aliasing (in the map's colours): at thousands of targets they are
    // texture, and one call per line would take longer than a frame.
    const TScope& s = f.Scope;
    if (f.Compact) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(kVector, 1.0));
        p.drawLines(f.Lines.data(), int(f.Lines.size()));
        p.setPen(QPen(kAlarm, 1.0));
        p.drawLines(f.AlarmLines.data(), int(f.AlarmLines.size()));
        p.setRenderHint(QPainter::Antialiasing, true);
    } else {
        p.save();
        p.setClipRegion(QRegion(QRectF(s.Centre.x() - s.RadiusPx, s.Centre.y() - s.RadiusPx,
                                       2 * s.RadiusPx, 2 * s.RadiusPx)
                                    .toRect(),
                                QRegion::Ellipse));
        for (std::size_t i = 0; i < f.Symbols.size(); ++i)
            PaintPredictor(p, f.At[i], f.Symbols[i], s.PixelsPerNm());
        p.restore();
    }
    for (const auto& [corner, sprite] : f.Placed)
        p.drawImage(corner, f.Sprites[std::size_t(sprite)]);
}

void TRadarView::Paint(QPainter& p, QSizeF size, const QImage* layer) const {
    const TScope s = Scope(size);
    const bool own = m_page.OwnPositionKnown();
    // The scope without targets changes with the size, range and orientation only: drawn once
    // and copied, it costs a fraction of drawing it.
    const qreal dpr = p.device()->devicePixelRatioF();
    const TBackgroundKey key{size.toSize(), dpr, m_page.RangeIndex(),
                             int(std::lround(s.UpDeg * 10)), own};
    if (!(key == m_backgroundKey) || m_background.isNull()) {
        m_background = QImage(key.Size * dpr, QImage::Format_ARGB32_Premultiplied);
        m_background.setDevicePixelRatio(dpr);
        QPainter bp(&m_background);
        bp.setFont(p.font());
        paintBackground(bp, size, s);
        m_backgroundKey = key;
    }
    p.drawImage(QPointF(0, 0), m_background);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont small = p.font();
    small.setPointSizeF(8);
    const QFontMetricsF fm(small);

    if (!own) {
        // Nothing to measure from: say so where the targets would be, and draw none of them.
        const QString text = TRadarPage::OwnLostText();
        QFont big = p.font();
        big.setPointSizeF(11);
        big.setBold(true);
        p.setFont(big);
        const QRectF box(s.Centre.x() - s.RadiusPx * 0.8, s.Centre.y() - 40, s.RadiusPx * 1.6, 80);
        p.setPen(QPen(kAlarm, 2));
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawRoundedRect(box, 6, 6);
        p.setPen(kAlarm);
        p.drawText(box.adjusted(8, 4, -8, -4), Qt::AlignCenter | Qt::TextWordWrap, text);
        return;
    }

    const auto& targets = m_page.Targets();
    const std::size_t n = m_page.InRangeCount();
    const double ppn = s.PixelsPerNm();
    if (layer)
        p.drawImage(QPointF(0, 0), *layer);
    else
        RasterFrame(p, *PrepareFrame(s, dpr));
    std::vector<QPointF> at(n);
    for (std::size_t i = 0; i < n; ++i)
        at[i] = s.ToScreen(targets[i].DistanceNm, targets[i].BearingDeg);

    // Marks that must stand out however many targets there are: buddies and SARTs. Texts may
    // reach past the rim; the symbols they belong to are inside. Names follow, nearest first,
    // each only where it covers no text placed before it.
    p.setFont(small);
    std::vector<QRectF> placed;
    const auto free = [&placed](const QRectF& box) {
        for (const QRectF& other : placed)
            if (other.intersects(box)) return false;
        placed.push_back(box);
        return true;
    };
    for (std::size_t i = 0; i < n; ++i) {
        const TRadarTarget& t = targets[i];
        const double r = TargetSymbolRadius(t.Kind);
        if (t.Buddy) {
            p.setPen(QPen(Qt::white, 1));
            p.setBrush(kBuddy);
            p.drawPath(Star(at[i] + QPointF(r, -r), 6));
        }
        if (t.Kind == TMarkerKind::SartActive || t.Kind == TMarkerKind::SartTest) {
            const QString text =
                t.Kind == TMarkerKind::SartActive ? tr("SART ACTIVE") : tr("SART TEST");

            const QRectF box(at[i] + QPointF(r + 4, 2),
                             QSizeF(fm.horizontalAdvance(text) + 6, fm.height() + 2));
            placed.push_back(box);
            p.fillRect(box, QColor(255, 255, 255, 220));
            p.setPen(t.Kind == TMarkerKind::SartActive ? kAlarm : kText);
            p.drawText(box, Qt::AlignCenter, text);
        }
    }
    if (n <= kMaxLabels) {
        p.setPen(kText);
        for (std::size_t i = 0; i < n; ++i) {
            const TRadarTarget& t = targets[i];
            if (t.Kind == TMarkerKind::SartActive || t.Kind == TMarkerKind::SartTest) continue;
            QString text = t.Name.trimmed();
            if (t.Buddy) text.prepend(QStringLiteral("\u2605 "));
            const double r = TargetSymbolRadius(t.Kind);
            const QRectF box(at[i] + QPointF(r + 4, -fm.height() / 2 - 1),
                             QSizeF(fm.horizontalAdvance(text) + 6, fm.height() + 2));
            if (!free(box)) continue;
            p.fillRect(box, QColor(255, 255, 255, 190));
            p.drawText(box, Qt::AlignCenter, text);
        }
    }

    // The own ship in the centre, pointing where it heads on this scope.
    const std::int32_t heading = m_page.OwnHeading();
    const std::int32_t cog = m_page.Own().COG;
    const double trueHeading = heading >= 0 && heading < 360 ? heading
                               : cog >= 0 && cog < 3600      ? cog / 10.0
                                                             : 0;
    const std::int32_t sog = m_page.Own().SOG;
    const bool ownVector = cog >= 0 && cog < 3600 && sog >= 0 && sog < AIS_NA_SOG;
    PaintTargetSymbol(
        p, s.Centre,
        TTargetSymbol{TMarkerKind::Own, int(std::lround(s.ScreenAngle(trueHeading))) % 360,
                      ownVector ? int(std::lround(s.ScreenAngle(cog / 10.0))) % 360 : -1,
                      ownVector ? sog / 10.0 : -1.0},
        ppn);
}

void TRadarView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    m_page.Select(TargetAt(event->position()));
}

void TRadarView::wheelEvent(QWheelEvent* event) {
    m_wheelRest += event->angleDelta().y();
    // A notch away from the user brings the targets closer: a shorter range.
    while (m_wheelRest >= 120) {
        m_page.StepRange(-1);
        m_wheelRest -= 120;
    }
    while (m_wheelRest <= -120) {
        m_page.StepRange(1);
        m_wheelRest += 120;
    }
    event->accept();
}

void TRadarView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    // As on a radar's range keys: + the next longer range, - the next shorter one.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        m_page.StepRange(1);
        return;
    case Qt::Key_Minus:
        m_page.StepRange(-1);
        return;
    default:
        return QWidget::keyPressEvent(event);
    }
}
