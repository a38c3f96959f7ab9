#include "SimReplay.h"

#include <QFile>
#include <algorithm>
#include <optional>

namespace {

/// "\c:1700000000*hh\!AIVDM,...": the stamp in milliseconds and the sentence after the block.
std::optional<qint64> TagBlockTime(const QByteArray& block) {
    for (const QByteArray& field : block.split(',')) {
        QByteArray f = field;
        const qsizetype star = f.indexOf('*');
        if (star >= 0) f.truncate(star);
        if (!f.startsWith("c:")) continue;
        bool ok = false;
        const qint64 v = f.mid(2).toLongLong(&ok);
        if (!ok || v < 0) return std::nullopt;
        return v > 100'000'000'000LL ? v : v * 1000; // seconds or milliseconds
    }
    return std::nullopt;
}

/// Time of day of an RMC sentence in milliseconds ("$GPRMC,hhmmss.ss,...").
std::optional<qint64> RmcTime(const QByteArray& line) {
    if (line.size() < 7 || line.mid(3, 3) != "RMC") return std::nullopt;
    const QByteArrayList f = line.split(',');
    if (f.size() < 2 || f[1].size() < 6) return std::nullopt;
    bool okH = false, okM = false, okS = false;
    const int h = f[1].left(2).toInt(&okH), m = f[1].mid(2, 2).toInt(&okM);
    const double s = f[1].mid(4).toDouble(&okS);
    if (!okH || !okM || !okS || h > 23 || m > 59 || s >= 61) return std::nullopt;
    return qint64(((h * 60 + m) * 60 + s) * 1000);
}

} // namespace

bool SimReplay::load(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    struct Raw {
        std::optional<qint64> stamp;
        bool dayTime = false; // RMC time of day (may wrap at midnight)
        QByteArray line;
    };
    std::vector<Raw> raw;
    while (!file.atEnd()) {
        QByteArray line = file.readLine().trimmed();
        Raw r;
        if (line.startsWith('\\')) {
            const qsizetype end = line.indexOf('\\', 1);
            if (end < 0) continue;
            r.stamp = TagBlockTime(line.mid(1, end - 1));
            line = line.mid(end + 1);
        }
        if (!line.startsWith('$') && !line.startsWith('!')) continue; // comments, blank lines
        // A recording of a session holds the unit's answers to that session's requests; the
        // simulated unit answers this session's requests itself.
        if (line.startsWith("$PQMR,")) continue;
        if (!r.stamp) {
            r.stamp = RmcTime(line);
            r.dayTime = r.stamp.has_value();
        }
        r.line = line;
        raw.push_back(std::move(r));
    }
    if (raw.empty()) {
        if (error) *error = QStringLiteral("%1: no NMEA sentence in the file").arg(path);
        return false;
    }
    m_entries.clear();
    m_entries.reserve(raw.size());
    m_paced = std::any_of(raw.begin(), raw.end(), [](const Raw& r) { return r.stamp.has_value(); });
    std::optional<qint64> first, last;
    qint64 dayOffset = 0;
    qint64 at = 0;
    for (std::size_t k = 0; k < raw.size(); ++k) {
        const Raw& r = raw[k];
        if (!m_paced) {
            at = qint64(k) * 1000 / SteadyLinesPerSecond;
        } else if (r.stamp) {
            qint64 t = *r.stamp + dayOffset;
            if (r.dayTime && last && t + 12 * 3600 * 1000LL < *last) { // past midnight
                dayOffset += 24 * 3600 * 1000LL;
                t += 24 * 3600 * 1000LL;
            }
            if (!first) first = t;
            // A stamp that goes back in time (a log stitched together) does not rewind the play.
            at = std::max(at, t - *first);
            last = t;
        }
        m_entries.push_back({at, r.line});
    }
    m_hasRmc =
        std::any_of(raw.begin(), raw.end(), [](const Raw& r) { return r.line.mid(3, 3) == "RMC"; });
    m_nowMs = 0;
    m_cursor = 0;
    return true;
}

void SimReplay::setSpeed(double speed) {
    m_speed = std::clamp(speed, 0.01, 1000.0);
}

qint64 SimReplay::passTimeMs() const {
    return std::min(qint64(m_nowMs), durationMs());
}

QByteArrayList SimReplay::advance(int ms) {
    QByteArrayList out;
    if (m_entries.empty()) return out;
    m_nowMs += ms * m_speed;
    while (true) {
        if (m_cursor >= m_entries.size()) {
            // The pass is over: start again after the pause.
            const double passMs = double(durationMs() + LoopPauseMs);
            if (m_nowMs < passMs) break;
            m_nowMs -= passMs;
            m_cursor = 0;
            continue;
        }
        if (double(m_entries[m_cursor].atMs) > m_nowMs) break;
        out.append(m_entries[m_cursor++].line);
    }
    return out;
}
