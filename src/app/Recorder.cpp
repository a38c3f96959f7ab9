/*
 * Records received lines into one file or into numbered parts. RecordLine stamps each line and
 * adds it to an in-memory buffer. writePending writes that buffer at FlushBytes, on the one-second
 * timer, before a rotation and on Stop. After each write it queues a data sync of a duplicated
 * descriptor on a one-thread pool. A write or sync error goes through fail, which drops the
 * buffer, closes the file and emits failed. Recording() is just whether the file is open, so
 * closing it is what ends a recording.
 */
#include "Recorder.h"

#include "codec/TagBlock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <cerrno>
#include <cstring>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

TRecorder::TRecorder(QObject* parent)
    : QObject(parent), m_clock([] { return QDateTime::currentMSecsSinceEpoch(); }),
      m_sync(std::make_shared<TSyncState>()) {
    // With one thread, two syncs never run at once.
    m_syncThread.setMaxThreadCount(1);
    m_flushTimer.setInterval(FlushIntervalMs);
    connect(&m_flushTimer, &QTimer::timeout, this, [this] {
        // progress is emitted only after a write that succeeded.
        if (!m_pending.isEmpty() && writePending()) emit progress();
    });
}

TRecorder::~TRecorder() {
    if (Recording()) {
        writePending();
        closeFile();
    }
}

QString TRecorder::PartName(const QString& path, int part) {
    const QFileInfo info(path);
    // For example, "trip.nmea" with part 2 gives "trip-002.nmea", and "trip" gives
    // "trip-002.nmea". The width 3 is a minimum, so part 1000 gives "trip-1000.nmea".
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("nmea") : info.suffix();
    const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    const QString name =
        QStringLiteral("%1-%2.%3").arg(base).arg(part, 3, 10, QChar('0')).arg(suffix);
    return info.dir().filePath(name);
}

QString TRecorder::DefaultFileName(const QString& folder, const QDateTime& when) {
    // The name is taken in UTC, so it does not depend on the machine's time zone.
    const QString name = when.toUTC().toString(QStringLiteral("'kora-'yyyyMMdd-HHmmss'.nmea'"));
    return QDir(folder).filePath(name);
}

QString TRecorder::StatusText() const {
    if (!Recording()) return tr("Not recording.");
    // The size with the user's decimal sign (a comma in German), without thousands separators.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Precision 1 with a 1024-based unit: 1536 bytes shows as 1.5 (1,5 in German).
    const QString size =
        locale.formattedDataSize(m_fileBytes, 1, QLocale::DataSizeTraditionalFormat);
    return tr("Recording to %1: %2, %3 lines")
        .arg(QFileInfo(m_fileName).fileName(), size, QString::number(m_lines));
}

QByteArray TRecorder::Stamped(const QByteArray& line, qint64 unixSeconds) {
    QByteArray out = TagBlock_ReceiveTime(unixSeconds);
    out.reserve(out.size() + line.size() + 2);
    // Line breaks anywhere in the line are dropped, so one entry can never split into two lines of
    // the file.
    for (const char c : line)
        if (c != '\r' && c != '\n') out += c; // one line in, one line out
    out += "\r\n";
    return out;
}

bool TRecorder::Start(const TRecorderOptions& options, QString* error) {
    // A running recording is flushed into its own file before the counters are reset.
    if (Recording()) Stop();
    m_options = options;
    m_files.clear();
    m_lines = 0;
    m_part = 0;
    m_pending.clear();
    QString reason;
    if (!openPart(&reason)) {
        if (error) *error = tr("Cannot record to %1: %2").arg(m_file.fileName(), reason);
        return false;
    }
    m_flushTimer.start();
    emit recordingChanged(true);
    emit progress();
    return true;
}

void TRecorder::Stop() {
    if (!Recording()) return;
    // When writePending fails, fail has already emitted the signals, so they are not sent twice.
    const bool written = writePending();
    closeFile();
    if (written) {
        emit recordingChanged(false);
        emit progress();
    }
}

bool TRecorder::openPart(QString* reason) {
    ++m_part;
    // Without rotation every call reuses the plain path; m_part still counts.
    const QString name = m_options.rotating() ? PartName(m_options.path, m_part) : m_options.path;
    m_file.setFileName(name);
    // Unbuffered makes m_pending the only buffer, so a sync after a write covers every line.
    // Truncate overwrites an existing file.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        *reason = m_file.errorString();
        return false;
    }
    m_fileName = name;
    m_fileBytes = 0;
    m_fileStartMs = now();
    m_files << name;
    // The new part counts too. With keepParts 3, opening part 4 deletes part 1.
    if (m_options.keepParts > 0)
        while (m_files.size() > m_options.keepParts)
            QFile::remove(m_files.takeFirst());
    return true;
}

void TRecorder::RecordLine(const QByteArray& line) {
    if (!Recording()) return;
    const qint64 ms = now();
    const QByteArray entry = Stamped(line, ms / 1000);
    // An empty part is never rotated, so a line longer than rotateBytes still lands in a part
    // instead of opening parts without end.
    if (m_options.rotating() && m_fileBytes > 0) {
        const bool full =
            m_options.rotateBytes > 0 && m_fileBytes + entry.size() > m_options.rotateBytes;
        // For example, with rotateSeconds 60 and a part opened at 0 ms, a line at 60000 ms starts
        // a new part.
        const bool old =
            m_options.rotateSeconds > 0 && ms - m_fileStartMs >= m_options.rotateSeconds * 1000;
        if (full || old) {
            // Pending lines belong to the old part; if writing them fails, fail has already ended
            // the recording.
            if (!writePending()) return;
            m_file.close();
            QString reason;
            if (!openPart(&reason)) {
                fail(tr("Recording stopped: %1 could not be created (%2).")
                         .arg(m_file.fileName(), reason));
                return;
            }
            emit progress();
        }
    }
    m_pending += entry;
    // The count includes pending bytes, so the size check sees lines not yet written.
    m_fileBytes += entry.size();
    ++m_lines;
    if (m_pending.size() >= FlushBytes) writePending();
}

bool TRecorder::writePending() {
    if (!Recording()) return false;
    if (!m_pending.isEmpty()) {
        const qint64 written = m_file.write(m_pending);
        if (written != m_pending.size()) {
            fail(tr("Recording stopped: %1 could not be written (%2).")
                     .arg(m_fileName, m_file.errorString()));
            return false;
        }
        m_pending.clear();
    }
    // A sync that failed since the last write (the medium gone) ends the recording too.
    if (const int error = m_sync->error.exchange(0)) {
        fail(tr("Recording stopped: %1 could not be written (%2).")
                 .arg(m_fileName, QString::fromLocal8Bit(std::strerror(error))));
        return false;
    }
    startSync();
    return true;
}

void TRecorder::startSync() {
#ifdef Q_OS_UNIX
    // On the disk, not only in the system's cache, so a stick pulled out keeps what was written.
    // A slow medium can take its time: the sync runs on the recorder's own thread, one at a time,
    // on a copy of the descriptor that outlives a closed or rotated file. Files that cannot be
    // synced (pipes, devices) are written all the same.
    if (m_sync->busy.exchange(true)) return;
    // The duplicate stays valid after m_file is closed or rotated, and the thread closes it.
    const int fd = ::dup(m_file.handle());
    if (fd < 0) {
        m_sync->busy = false;
        return;
    }
    m_syncThread.start([sync = m_sync, fd] {
        // EINVAL and EROFS mean the file cannot be synced, which is not counted as a failure.
        if (::fdatasync(fd) != 0 && errno != EINVAL && errno != EROFS) sync->error = errno;
        ::close(fd);
        // busy clears only after the duplicate is closed.
        sync->busy = false;
    });
#endif
}

void TRecorder::fail(const QString& message) {
    // Pending lines are dropped, and recordingChanged(false) goes out before failed.
    m_pending.clear();
    closeFile();
    emit recordingChanged(false);
    emit progress();
    emit failed(message);
}

void TRecorder::closeFile() {
    // Stopping the timer keeps it from flushing into a closed file.
    m_flushTimer.stop();
    if (m_file.isOpen()) m_file.close();
}
