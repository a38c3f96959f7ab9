#include "link/LineReader.h"

#include "link/Link.h"

#include <string>

namespace {

std::variant<SerialLineFramer, TcpLineFramer, UdpDatagramSplitter> framerFor(TLinkKind kind) {
    switch (kind) {
    case TLinkKind::Serial:
        return SerialLineFramer();
    case TLinkKind::Tcp:
        return TcpLineFramer();
    case TLinkKind::Udp:
        return UdpDatagramSplitter();
    }
    return SerialLineFramer();
}

} // namespace

LineReader::LineReader(Link& link, QObject* parent)
    : QObject(parent), m_link(&link), m_framer(framerFor(link.kind())) {
    connect(&link, &Link::bytesReceived, this, &LineReader::received);
    connect(&link, &Link::opened, this, &LineReader::reset);
}

std::size_t LineReader::discardedLines() const {
    return std::visit([](const auto& f) { return f.discardedLines(); }, m_framer);
}

void LineReader::reset() {
    std::visit([](auto& f) { f.clear(); }, m_framer);
}

void LineReader::received(const QByteArray& bytes) {
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    std::visit([view](auto& f) { f.append(view); }, m_framer);
    // Bytes of a link that is closing (the last read before a hang-up) still count; once a
    // receiver closes the link, or deletes this reader, the rest is dropped.
    const bool wasOpen = m_link && m_link->isOpen();
    QPointer<LineReader> self(this);
    std::string line;
    while (std::visit([&line](auto& f) { return f.takeLine(line); }, m_framer)) {
        emit lineReceived(QByteArray::fromStdString(line));
        if (!self) return;
        if (wasOpen && !(m_link && m_link->isOpen())) {
            reset();
            return;
        }
    }
}
