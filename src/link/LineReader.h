#pragma once

#include "link/SerialLineFramer.h"
#include "link/TcpLineFramer.h"
#include "link/UdpDatagramSplitter.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <variant>

class Link;

/// Turns what a link receives into lines with the framer of the link's kind (serial: CR LF,
/// TCP: LF, UDP: sentences of each datagram) and hands them on one at a time, in order. The
/// framer starts empty whenever the link opens. When a receiver of lineReceived closes the link,
/// the lines still waiting from that read are dropped, as a reader that was stopped would.
class LineReader : public QObject {
    Q_OBJECT
public:
    explicit LineReader(Link& link, QObject* parent = nullptr);

    /// Lines dropped so far because they were too long (stream links) or had no line end (UDP).
    std::size_t discardedLines() const;
    /// Forgets a partial line and every line not yet handed on.
    void reset();

signals:
    void lineReceived(const QByteArray& line);

private:
    void received(const QByteArray& bytes);

    QPointer<Link> m_link;
    std::variant<SerialLineFramer, TcpLineFramer, UdpDatagramSplitter> m_framer;
};
