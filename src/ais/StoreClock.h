#pragma once

#include <QDateTime>

/// The time source the target store reads for its ageing pass. Production uses the system clock;
/// tests drive a TManualStoreClock.
class TStoreClock {
public:
    virtual ~TStoreClock() = default;
    virtual QDateTime Now() const = 0;
};

class TSystemStoreClock final : public TStoreClock {
public:
    QDateTime Now() const override { return QDateTime::currentDateTimeUtc(); }
};

/// A clock that stands still until told to move. Not thread-safe: move it between passes.
class TManualStoreClock final : public TStoreClock {
public:
    explicit TManualStoreClock(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC))
        : FNow(std::move(start)) {}

    QDateTime Now() const override { return FNow; }
    void Advance(qint64 seconds) { FNow = FNow.addSecs(seconds); }
    void Set(const QDateTime& now) { FNow = now; }

private:
    QDateTime FNow;
};
