/*
 * Writes the commissioning data as an A4 PDF. WriteCommissioningReport first checks that the path
 * can be written, then sets up a 300 dpi QPdfWriter and hands the sections to TPageWriter in
 * order: title, headings with caption/value rows, and the GNSS SNR chart. TPageWriter keeps a
 * vertical cursor in device pixels from the top of the printable area. Through room(), it starts a
 * new page whenever the next item will not fit.
 */
#include "report/CommissioningReport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace {

// Device pixels per inch of the writer; pt() converts with it, so pt(6) is 25 pixels and pt(1.2)
// is 5.
constexpr int kDpi = 300;
const QColor kInk(0x14, 0x21, 0x2E);
const QColor kMuted(0x4A, 0x59, 0x68);
const QColor kAccent(0x0B, 0x5C, 0xAD);
const QColor kRule(0xC5, 0xCF, 0xD9);

/// Points to device pixels of the writer.
int pt(double points) {
    return int(points * kDpi / 72.0);
}

// "OK" is green, "Fail" and "PA-Fail" are red, and any other text stays in ink.
QColor verdictColor(const QString& verdict) {
    if (verdict == QLatin1String("OK")) return QColor(0x1E, 0x7F, 0x34);
    if (verdict == QLatin1String("Fail") || verdict == QLatin1String("PA-Fail"))
        return QColor(0xC6, 0x28, 0x28);
    return kInk;
}

// Only green, yellow and red get their own ink; every other tone is printed in kInk.
QColor toneInk(TTone tone) {
    switch (tone) {
    case TTone::Green:
        return QColor(0x1E, 0x7F, 0x34);
    case TTone::Yellow:
        return QColor(0x9A, 0x6A, 0x00);
    case TTone::Red:
        return QColor(0xC6, 0x28, 0x28);
    default:
        return kInk;
    }
}

/// Writes the report from the top of the first page down; an item that does not fit on what is
/// left of a page starts the next one. Captions and values wrap within their columns.
class TPageWriter {
public:
    // width and height are the printable area in device pixels, within the page margins.
    TPageWriter(QPainter& p, QPagedPaintDevice& device, int width, int height)
        : m_p(p), m_device(device), m_width(width), m_height(height) {}

    void title(const QString& text, const QString& sub) {
        QFont f(QStringLiteral("Sans Serif"), 18, QFont::Bold);
        m_p.setFont(f);
        m_p.setPen(kInk);
        // drawText(x, y, ...) takes a baseline, so the cursor moves down by the ascent before
        // drawing and by a gap after it.
        m_y += QFontMetrics(f, m_p.device()).ascent();
        m_p.drawText(0, m_y, text);
        m_y += pt(6);
        QFont s(QStringLiteral("Sans Serif"), 9);
        m_p.setFont(s);
        m_p.setPen(kMuted);
        m_y += QFontMetrics(s, m_p.device()).ascent();
        m_p.drawText(0, m_y, sub);
        m_y += pt(6);
        m_p.setPen(QPen(kAccent, pt(1.2)));
        m_p.drawLine(0, m_y, m_width, m_y);
        m_y += pt(8);
    }

    void heading(const QString& text) {
        QFont f(QStringLiteral("Sans Serif"), 11, QFont::Bold);
        const QFontMetrics fm(f, m_p.device());
        // A heading keeps at least one line of what follows on its page.
        room(pt(6) + fm.height() + pt(7) + pt(20));
        m_y += pt(6);
        m_p.setFont(f);
        m_p.setPen(kAccent);
        m_y += fm.ascent();
        m_p.drawText(0, m_y, text);
        m_y += pt(3);
        m_p.setPen(QPen(kRule, pt(0.5)));
        m_p.drawLine(0, m_y, m_width, m_y);
        m_y += pt(4);
    }

    void row(const QString& caption, const QString& value, const QColor& ink = kInk) {
        const QFont f(QStringLiteral("Sans Serif"), 9.5);
        QFont b = f;
        b.setBold(true);
        // The caption column takes the first two fifths of the width less an 8 pt gap, and the
        // value column the rest.
        const int valueLeft = m_width * 2 / 5;
        // The height of 1 << 20 makes the box unbounded in practice, so boundingRect returns the
        // full wrapped height.
        const QRect captionBox(0, 0, valueLeft - pt(8), 1 << 20);
        const QRect valueBox(0, 0, m_width - valueLeft, 1 << 20);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        // A row is as tall as its taller column. The value is measured with the bold font, since
        // it is drawn in that font.
        const int h = std::max(
            QFontMetrics(f, m_p.device()).boundingRect(captionBox, flags, caption).height(),
            QFontMetrics(b, m_p.device()).boundingRect(valueBox, flags, value).height());
        room(h);
        m_p.setFont(f);
        m_p.setPen(kMuted);
        m_p.drawText(captionBox.translated(0, m_y), flags, caption);
        m_p.setFont(b);
        m_p.setPen(ink);
        m_p.drawText(valueBox.translated(valueLeft, m_y), flags, value);
        m_y += h + pt(2.5);
    }

    /// Starts a new page unless `height` still fits on this one.
    void room(int height) {
        // At the top of a page, no new page is started even for an item taller than the page;
        // otherwise such an item would only produce blank pages.
        if (m_y == 0 || m_y + height <= m_height) return;
        m_device.newPage();
        m_y = 0;
    }

    void chart(const std::vector<TSatBar>& bars) {
        const int height = pt(110);
        // The room asked for includes the space for the value labels, the satellite labels and the
        // legend below the bars.
        room(height + pt(40));
        const int left = pt(28);
        const int top = m_y + pt(4);
        const int bottom = top + height;
        const int right = m_width;
        QFont f(QStringLiteral("Sans Serif"), 7.5);
        const QFontMetrics fm(f, m_p.device());
        m_p.setFont(f);
        int maxSnr = 60;
        // The scale is at least 60 dB and is rounded up to whole tens. Example: a largest SNR of
        // 63 gives 70, with grid lines every 10 dB.
        for (const TSatBar& b : bars)
            maxSnr = std::max(maxSnr, (b.snr + 9) / 10 * 10);
        // Grid and scale.
        for (int v = 0; v <= maxSnr; v += 10) {
            const int y = bottom - v * height / maxSnr;
            m_p.setPen(QPen(v == 0 ? kMuted : kRule, pt(0.4)));
            m_p.drawLine(left, y, right, y);
            m_p.setPen(kMuted);
            m_p.drawText(QRect(0, y - fm.height() / 2, left - pt(4), fm.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
        }
        m_p.save();
        // Moved to the left margin at mid-height and turned by -90 degrees, the axis caption reads
        // from bottom to top.
        m_p.translate(pt(2), top + height / 2);
        m_p.rotate(-90);
        m_p.drawText(QRect(-height / 2, -pt(2), height, fm.height()), Qt::AlignCenter,
                     QCoreApplication::translate("CommissioningReport", "SNR / dB"));
        m_p.restore();
        if (bars.empty()) {
            m_p.setPen(kMuted);
            m_p.drawText(
                QRect(left, top, right - left, height), Qt::AlignCenter,
                QCoreApplication::translate("CommissioningReport", "No satellites reported"));
        }
        // A zero slot when there are no bars avoids dividing by zero.
        const int slot = bars.empty() ? 0 : (right - left) / int(bars.size());
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const TSatBar& b = bars[i];
            // Each bar takes the middle two thirds of its slot: it starts slot / 6 in and is slot
            // * 2 / 3 wide. Its SNR is printed above it and its label below the axis.
            const int x = left + int(i) * slot + slot / 6;
            const int w = slot * 2 / 3;
            const int h = b.snr * height / maxSnr;
            // The colours of the GNSS tab's chart.
            m_p.fillRect(QRect(x, bottom - h, w, h),
                         QColor::fromRgba(ToneArgb(b.active ? TTone::Blue : TTone::Grey)));
            m_p.setPen(kInk);
            m_p.drawText(QRect(x - slot / 6, bottom - h - fm.height(), slot, fm.height()),
                         Qt::AlignCenter, QString::number(b.snr));
            m_p.drawText(QRect(x - slot / 6, bottom + pt(2), slot, fm.height()), Qt::AlignCenter,
                         b.label);
        }
        // The cursor goes below the satellite labels, then on to the legend's baseline.
        m_y = bottom + pt(4) + fm.height();
        m_p.setPen(kMuted);
        m_y += fm.ascent();
        m_p.drawText(left, m_y,
                     QCoreApplication::translate(
                         "CommissioningReport",
                         "Blue: used in the position fix.   Grey: in view, not used."));
        m_y += pt(4);
    }

private:
    QPainter& m_p;
    QPagedPaintDevice& m_device;
    int m_width;
    int m_height;
    int m_y = 0;
};

} // namespace

bool WriteCommissioningReport(const TCommissioningData& d, const QString& path, QString* error) {
    // Opening the path first turns an unwritable path into an error text that carries QFile's
    // reason. Opening with WriteOnly truncates an existing file.
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QCoreApplication::translate("CommissioningReport", "Cannot write %1: %2")
                         .arg(path, probe.errorString());
        return false;
    }
    probe.close();

    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(kDpi);
    // The margins are in millimetres, so writer.width() and writer.height() below give only the
    // printable area.
    writer.setPageMargins(QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter);
    const QString title =
        QCoreApplication::translate("CommissioningReport", "AIS transponder commissioning report");
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("kora-tool"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error)
            *error =
                QCoreApplication::translate("CommissioningReport", "Cannot write %1").arg(path);
        return false;
    }
    TPageWriter page(painter, writer, writer.width(), writer.height());
    // The date in ISO form: unambiguous for every reader of the printed report.
    page.title(title, QCoreApplication::translate("CommissioningReport", "Created %1")
                              .arg(d.created.toString(QStringLiteral("yyyy-MM-dd HH:mm"))) +
                          QStringLiteral("  \u2022  ") + d.model);

    page.heading(QCoreApplication::translate("CommissioningReport", "Device"));
    page.row(QCoreApplication::translate("CommissioningReport", "Model"), d.model);
    page.row(QCoreApplication::translate("CommissioningReport", "Part number"), d.partNumber);
    page.row(QCoreApplication::translate("CommissioningReport", "Serial number"), d.serialNumber);
    page.row(QCoreApplication::translate("CommissioningReport", "Firmware / hardware"),
             d.firmware + QStringLiteral(" / ") + d.hardware);
    page.row(QCoreApplication::translate("CommissioningReport", "Production date"),
             d.productionDate);

    page.heading(QCoreApplication::translate("CommissioningReport", "Configuration as read out"));
    for (const auto& [caption, value] : d.configuration)
        page.row(caption, value);

    page.heading(QCoreApplication::translate("CommissioningReport", "Supply and VHF antenna"));
    page.row(
        QCoreApplication::translate("CommissioningReport", "Supply voltage idle / transmitting"),
        d.supplyIdle + QStringLiteral(" / ") + d.supplyTx);
    page.row(QCoreApplication::translate("CommissioningReport", "Forward / reverse power"),
             d.forward + QStringLiteral(" / ") + d.reverse +
                 (d.powerNote.isEmpty() ? QString() : QStringLiteral(" (") + d.powerNote + u')'));
    page.row(QCoreApplication::translate("CommissioningReport", "VSWR"), d.vswr,
             toneInk(d.vswrTone));
    page.row(QCoreApplication::translate("CommissioningReport", "Transmitter"), d.transmitter,
             verdictColor(d.transmitter));
    page.row(QCoreApplication::translate("CommissioningReport", "VHF antenna"), d.antenna,
             verdictColor(d.antenna));
    page.row(QCoreApplication::translate("CommissioningReport", "Internal temperature"),
             d.temperature);
    // When there are no alarms, one row says "none". Otherwise only the first alarm row carries
    // the caption.
    if (d.alarms.isEmpty())
        page.row(QCoreApplication::translate("CommissioningReport", "Alarms and texts"),
                 QCoreApplication::translate("CommissioningReport", "none"));
    for (qsizetype k = 0; k < d.alarms.size(); ++k)
        page.row(k == 0 ? QCoreApplication::translate("CommissioningReport", "Alarms and texts")
                        : QString(),
                 d.alarms.at(k));

    page.heading(QCoreApplication::translate("CommissioningReport", "GNSS"));
    page.row(QCoreApplication::translate("CommissioningReport", "Position fix"), d.fix,
             d.fix.endsWith(QLatin1String("D-Fix")) ? verdictColor(QStringLiteral("OK")) : kInk);
    page.row(QCoreApplication::translate("CommissioningReport", "Position"), d.position);
    page.row(QCoreApplication::translate("CommissioningReport", "Satellites in view / in use"),
             d.satsInView + QStringLiteral(" / ") + d.satsInUse);
    page.row(QCoreApplication::translate("CommissioningReport", "HDOP / PDOP"),
             d.hdop + QStringLiteral(" / ") + d.pdop);
    page.chart(d.satellites);

    page.heading(
        QCoreApplication::translate("CommissioningReport", "Own transmissions and reception"));
    for (const auto& [what, age] : d.transmissions)
        page.row(what, age);
    page.row(QCoreApplication::translate("CommissioningReport", "AIS targets received"),
             QString::number(d.targets));

    // Ending the painter completes the PDF file.
    painter.end();
    return true;
}
