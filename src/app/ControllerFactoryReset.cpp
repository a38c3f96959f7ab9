// The factory reset of the transponder. The sentence leaves on the link in use, which is dropped
// right after; nothing waits for an answer, and the user connects again once the unit has
// restarted. Every pause is a step of the step queue: the window stays responsive throughout.

#include "app/Controller.h"
#include "codec/CommandSet.h"
#include "codec/SentenceSink.h"
#include "link/SerialLink.h"
#include "link/TcpLink.h"
#include "link/UdpLink.h"

#include <memory>

namespace {

constexpr int kAfterDisconnectMs = 2000; // the unit settles after the link dropped
constexpr int kAroundWriteMs = 200;
constexpr int kBeforeEndMs = 1000;

} // namespace

void TKoraController::ResetDevice() {
    if (bFactoryResetRunning) return;
    const QString body = SettingBody(TScanReq::REQ_FACTORY, KORA_Setting).body;
    const QByteArray sentence = FrameSentence(body);
    bFactoryResetRunning = true;
    SetBusy(true);
    m_sequencer->Stop(); // no page read may talk to the unit meanwhile

    // Set when the reset could not go out: a port that would not open again, or a failed write.
    auto failed = std::make_shared<bool>(false);

    if (UsbSelected) {
        // The port is reopened for this one sentence; its after-open runs no read-out while the
        // reset flag is set.
        if (m_serial->isOpen()) HandleDisconnectUSB(false);
        m_steps->wait(kAfterDisconnectMs);
        m_steps->add(
            [this, failed] {
                *failed = !m_serial->open(SerialLink::DeviceNameForPort(ComPortDevice));
            },
            kAroundWriteMs);
        m_steps->add(
            [this, body, failed] {
                if (*failed) return;
                // As every serial write: the sentence with CR LF, echoed once it went through.
                m_sender.setLink(m_serial);
                *failed = !m_sender.sendBody(body);
            },
            kAroundWriteMs);
        m_steps->add([this] { m_serial->close(); });
    } else if (m_udp->isOpen() || bUDP_Connected) {
        // One datagram with the line end, unlike the ordinary datagrams; no echo.
        m_steps->add([this, sentence, failed] { *failed = !m_udp->writeBytes(sentence + "\r\n"); },
                     kAroundWriteMs);
        HandleDisconnectWiFi_UDP(false);
        m_steps->wait(kAfterDisconnectMs);
    } else if (m_tcp->isOpen()) {
        // The line as the socket writes lines: the sentence's own CR LF and one more; no echo.
        m_steps->add(
            [this, sentence, failed] { *failed = !m_tcp->writeBytes(sentence + "\r\n\r\n"); },
            kAroundWriteMs);
        HandleDisconnectWiFi_TCP(false);
        m_steps->wait(kAfterDisconnectMs);
    }

    m_steps->wait(kBeforeEndMs);
    m_steps->add([this, failed] {
        bFactoryResetRunning = false;
        if (*failed)
            emit popup(tr("Error!"), tr("The factory reset could not be sent to the "
                                        "transponder. Please check the connection and try "
                                        "again."));
        // The unit comes back with its factory network settings: the host entered is stale.
        HostText.clear();
        emit hostEntryCleared();
        SetConnectionState(0);
    });
}
