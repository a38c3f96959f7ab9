#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>

/// What and where to record.
struct TRecorderOptions {
    /// The file; with rotation the base of the numbered parts ("trip.nmea" -> "trip-001.nmea").
    QString path;
    /// Start a new part once a part holds this many bytes (0: no size limit).
    qint64 rotateBytes = 0;
    /// Start a new part once a part is this many seconds old (0: no time limit).
    qint64 rotateSeconds = 0;
    /// Keep only the newest parts when rotating, deleting older ones (0: keep every part).
    int keepParts = 0;

    bool rotating() const { return rotateBytes > 0 || rotateSeconds > 0; }
};

/// Writes every line the transponder sent to a file, each prefixed with a tag block holding its
/// receive time ("\c:1700000000*hh\!AIVDM,...") and ended by CR LF. Lines are written to the
/// file at least once a second and handed to the disk (synced on a thread of its own, so a slow
/// medium never stalls the caller): a crash or a pulled cable loses at most the last second. A
/// write that fails (disk full, the medium gone) ends the recording with a message; nothing else
/// stops.
class TRecorder : public QObject {
    Q_OBJECT
public:
    /// Longest time a received line waits in memory before it is written.
    static constexpr int FlushIntervalMs = 1000;
    /// Pending bytes that are written at once, without waiting for the flush.
    static constexpr qint64 FlushBytes = 64 * 1024;
    /// Milliseconds since 1970, UTC.
    using TClock = std::function<qint64()>;

    explicit TRecorder(QObject* parent = nullptr);
    ~TRecorder() override;

    /// For tests: the time source of the stamps and the rotation.
    void SetClock(TClock clock) { m_clock = std::move(clock); }

    /// Opens the first file; false with a message when it cannot be created.
    bool Start(const TRecorderOptions& options, QString* error = nullptr);
    /// Writes what is pending and closes the file.
    void Stop();

    bool Recording() const { return m_file.isOpen(); }
    /// The file being written (or last written).
    QString FileName() const { return m_fileName; }
    /// Bytes in the current file, the pending ones included.
    qint64 FileSize() const { return m_fileBytes; }
    /// Lines recorded since Start.
    qint64 Lines() const { return m_lines; }
    /// Every file this recording wrote, oldest first, those deleted by rotation left out.
    QStringList Files() const { return m_files; }
    const TRecorderOptions& Options() const { return m_options; }

    /// "kora-20261213-150140.nmea" in `folder`: a recording started at `when` (UTC).
    static QString DefaultFileName(const QString& folder, const QDateTime& when);
    /// What the window shows: the file's name and size while recording, else "Not recording.".
    QString StatusText() const;

    /// The name of part `part` (from 1) of a rotating recording of `path`.
    static QString PartName(const QString& path, int part);
    /// The line as written to the file: tag block, the line, CR LF.
    static QByteArray Stamped(const QByteArray& line, qint64 unixSeconds);

public slots:
    /// One received line, without its line end (the controller's lineReceived).
    void RecordLine(const QByteArray& line);

signals:
    void recordingChanged(bool recording);
    /// The file or its size changed (at most once per flush).
    void progress();
    /// The recording stopped by itself: the message says why.
    void failed(const QString& message);

private:
    bool openPart(QString* reason);
    bool writePending();
    void fail(const QString& message);
    void closeFile();
    void startSync();
    qint64 now() const { return m_clock(); }

    TRecorderOptions m_options;
    TClock m_clock;
    QFile m_file;
    QString m_fileName;
    QStringList m_files;
    QByteArray m_pending;
    QTimer m_flushTimer;
    qint64 m_fileBytes = 0;
    qint64 m_fileStartMs = 0;
    qint64 m_lines = 0;
    int m_part = 0;

    /// The disk sync in flight, shared with the thread that runs it.
    struct TSyncState {
        std::atomic<bool> busy{false};
        std::atomic<int> error{0}; ///< errno of a sync that failed, 0 if none
    };
    std::shared_ptr<TSyncState> m_sync;
    QThreadPool m_syncThread; ///< declared last: waits for a running sync before the rest goes
};
