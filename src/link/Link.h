#pragma once

#include "codec/SentenceSink.h"

#include <QByteArray>
#include <QObject>
#include <QString>

/// One channel to the transponder. A link moves bytes and nothing else: line framing, the
/// connection procedures and their messages live above it. All links run on the thread that owns
/// them (the main thread) through the Qt event loop.
///
/// Signals:
/// - opened(): the link became usable.
/// - bytesReceived(bytes): bytes arrived, in order (a UDP link: one datagram per signal).
/// - errorOccurred(message): an attempt to open failed, or an open link was lost. A lost link
///   emits closed() right after.
/// - closed(): a link that had opened is closed again, by close() or because it was lost.
///   Emitted once per opening; close() on a link that is not open emits nothing.
///
/// The link is also the sender's SentenceLink: writeBytes writes the bytes as they are.
class Link : public QObject, public SentenceLink {
    Q_OBJECT
public:
    using QObject::QObject;

    /// Writes raw bytes; failures are swallowed (the sequencer's retries cover them).
    void write(const QByteArray& bytes) { (void)writeBytes(bytes); }
    /// Closes the link; emits closed() when it was open.
    virtual void close() = 0;

signals:
    void opened();
    void bytesReceived(const QByteArray& bytes);
    void closed();
    void errorOccurred(const QString& message);
};
