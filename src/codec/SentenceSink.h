#pragma once

#include "codec/CommandSet.h"
#include "codec/ScanReq.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <functional>

struct TKORA_Setting;

/// "$" + body + "*" + checksum as 8-bit bytes, without line end; empty when the body could break
/// the framing (line breaks, '$', '!', '*', other control characters, characters outside
/// Latin-1). For callers that must write a sentence themselves (the factory reset).
QByteArray FrameSentence(QStringView body);

/// The kind of link a sentence leaves by; each kind has its own line-end and echo rule.
enum class TLinkKind { Serial, Tcp, Udp };

/// What the sentence sender needs of a link. Implemented by the Qt links and by test captures.
class SentenceLink {
public:
    virtual ~SentenceLink() = default;

    virtual TLinkKind kind() const = 0;
    virtual bool isOpen() const = 0;
    /// Writes the bytes as they are (the link adds nothing; a UDP link sends them as one
    /// datagram). Returns false when the write failed.
    virtual bool writeBytes(const QByteArray& bytes) = 0;
};

/// Frames sentence bodies and hands them to the current link, with the administrator-terminal
/// echo "---> " + sentence. Main thread only; reads the settings record without a lock.
class TKoraSender {
public:
    using EchoFunction = std::function<void(const QString&)>;

    explicit TKoraSender(const TKORA_Setting& setting) : m_setting(setting) {}

    /// The link sentences go to; nullptr for none.
    void setLink(SentenceLink* link) { m_link = link; }
    SentenceLink* link() const { return m_link; }
    /// Receives each terminal echo line.
    void setEcho(EchoFunction echo) { m_echo = std::move(echo); }

    /// Frames `body` with its checksum and sends it by the rule of the link's kind:
    /// serial: sentence + CR LF, then the echo once the write went through;
    /// UDP: the echo, then the sentence without line end as one write;
    /// TCP: the echo, then sentence + CR LF.
    /// No open link: nothing is sent or echoed. A body that could break the framing (line
    /// breaks, '$', '!', '*', other control characters, characters outside 8-bit Latin-1) is
    /// never sent. Write failures are swallowed. Returns whether the bytes were written.
    bool sendBody(const QString& body, bool echo = true);

    /// Sends the request of `item`; items without a request send nothing (returns false).
    bool SendRequest(TScanReq item);
    /// Builds the setting of `item` from the settings record and sends it; a refused setting
    /// (or an item without one) sends nothing and the result carries the reason.
    TBodyResult SendSetting(TScanReq item);

private:
    const TKORA_Setting& m_setting;
    SentenceLink* m_link = nullptr;
    EchoFunction m_echo;
};
