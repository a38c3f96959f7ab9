#include "codec/SentenceSink.h"

#include "codec/NmeaSentence.h"

#include <string_view>

namespace {

// The last guard before the wire: nothing that could end the sentence early, start another or
// fake a checksum, and nothing that has no 8-bit form.
bool Sendable(QStringView body) {
    for (QChar c : body) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u > 0xFF || u == u'$' || u == u'!' || u == u'*')
            return false;
    }
    return true;
}

} // namespace

QByteArray FrameSentence(QStringView body) {
    if (!Sendable(body)) return {};
    const QByteArray latin1 = body.toLatin1();
    return NMEA_AddChecksum(std::string_view(latin1.constData(), std::size_t(latin1.size())));
}

bool TKoraSender::sendBody(const QString& body, bool echo) {
    if (!m_link || !m_link->isOpen()) return false;
    const QByteArray sentence = FrameSentence(body);
    if (sentence.isEmpty()) return false;
    const auto showEcho = [&] {
        if (echo && m_echo) m_echo(QStringLiteral("---> ") + QString::fromLatin1(sentence));
    };
    bool written = false;
    try {
        switch (m_link->kind()) {
        case TLinkKind::Serial:
            // The serial port reports what it wrote once the write is done.
            written = m_link->writeBytes(sentence + "\r\n");
            if (written) showEcho();
            break;
        case TLinkKind::Udp:
            showEcho();
            written = m_link->writeBytes(sentence);
            break;
        case TLinkKind::Tcp:
            showEcho();
            written = m_link->writeBytes(sentence + "\r\n");
            break;
        }
    } catch (...) {
        // A lost sentence is covered by the sequencer's retries.
        written = false;
    }
    return written;
}

bool TKoraSender::SendRequest(TScanReq item) {
    if (!HasRequest(item)) return false;
    return sendBody(RequestBody(item));
}

TBodyResult TKoraSender::SendSetting(TScanReq item) {
    TBodyResult result = SettingBody(item, m_setting);
    if (result.ok()) sendBody(result.body);
    return result;
}
