// The connection lifecycle: the three link procedures with their goodbye sentences, the three
// window states, the read-out groups and their outcomes, and the one-second clock.

#include "app/Controller.h"
#include "app/ControllerTexts.h"
#include "app/HandOver.h"
#include "app/PacedSequences.h"
#include "app/pages/ConnectionTexts.h"
#include "codec/CommandSet.h"
#include "link/Discovery.h"
#include "link/SerialLink.h"
#include "link/TcpLink.h"
#include "link/UdpLink.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QMutexLocker>
#include <QSettings>

// --- texts -----------------------------------------------------------------------------------

QString ControllerTexts::ProgrammingSucceeded() {
    return QCoreApplication::translate("TKoraController", "Programming successful.");
}

QString ControllerTexts::ProgrammingFailed() {
    return QCoreApplication::translate("TKoraController", "FAIL: Programming failed!");
}

// --- sending ---------------------------------------------------------------------------------

void TKoraController::sendFixed(const QString& body, bool echo) {
    m_sender.setLink(activeLink());
    m_sender.sendBody(body, echo);
}

bool TKoraController::SendDirect(const QString& body) {
    Link* link = activeLink();
    if (!link) return false;
    m_sender.setLink(link);
    const bool sent = m_sender.sendBody(body, true);
    m_steps->wait(200);
    return sent;
}

void TKoraController::queuePaced(Link* link, TPacedSequence sequence, bool echoFixed) {
    for (const TPacedStep& step : sequence) {
        m_steps->add(
            [this, link, step, echoFixed] {
                m_sender.setLink(link);
                // The routing handed back (and saved) is the one read from this unit; without
                // it the record holds only defaults, which would overwrite the user's choice.
                const bool routing =
                    step.item == TScanReq::REQ_GPS || step.item == TScanReq::REQ_SAVE;
                if (routing && !bGpsRoutingRead) return;
                if (step.item != TScanReq::NONE)
                    m_sender.SendSetting(step.item);
                else
                    m_sender.sendBody(step.body(), echoFixed);
            },
            step.pauseAfterMs);
    }
}

void TKoraController::cancelAttempt() {
    // Nothing of the read-out may run on: no further request on the closed link, no outcome
    // that would report a silent unit and open the port again.
    m_sequencer->Stop();
    m_sequencer->bSendMQTTConfig = false;
    m_sequencer->bSendRestart = false;
    m_sequencer->bSendPathBegin = false;
    m_sequencer->bSendConfBegin = false;
    m_steps->clear();
}

// --- states ----------------------------------------------------------------------------------

void TKoraController::SetConnectionState(int state) {
    TScanProc& p = m_sequencer->ScanProc;
    switch (state) {
    case 1:
        bConnecting = true;
        SetBusy(true);
        break;
    case 2:
        if (m_udp->isOpen()) bUDP_Connected = true;
        bConnecting = false;
        log(tr("--- Connection successfully established! ---"));
        KORA_Connected = true;
        FThreadOverflow = false;
        m_sequencer->TabQueue = 5;
        p.InitialScan = false;
        SetBusy(false);
        SetPageShown({TMainPage::StaticData, m_page.setup, m_page.diag});
        emit connectionStateChanged(2);
        return;
    default:
        bConnecting = false;
        bUSBPowerOnly = false;
        // What belonged to this unit's session ends with it.
        bMMSIFirstEntry = false;
        bConnectedOverRouter = false;
        bGpsRoutingRead = false;
        // A factory reset drops the link part-way; the window stays locked until it has ended.
        SetBusy(bFactoryResetRunning);
        bAdminMode = false;
        KORA_Connected = false;
        m_navigationUnlocked = false;
        // A programming job the link took with it ends here, failed: whoever waits for it (a
        // page's Save, a restore) hears it now instead of never.
        abortProgramming(tr("Connection lost: the settings were not programmed."));
        emit connectionStateChanged(0);
        // The Connection page, with its port choice and its log, also after a failed attempt;
        // only the start-up stays on the start page.
        m_page.main = p.InitialScan && m_page.main == TMainPage::Start ? TMainPage::Start
                                                                       : TMainPage::Connection;
        emit pageShownChanged(m_page);
        return;
    }
    emit connectionStateChanged(state);
}

void TKoraController::SetBusy(bool on) {
    // A page read that ends while the module reset runs must not open the window under it.
    if (!on && bModuleResetRunning) return;
    m_busy = on;
    if (!on) {
        bModuleResetPending = false;
        FSettingsEditByUser = false;
    }
    emit busyChanged(on);
}

void TKoraController::UnlockNavigation() {
    if (KORA_Connected) return;
    m_navigationUnlocked = true;
    emit navigationUnlocked();
}

void TKoraController::HostChanged(const QString& text) {
    HostText = text;
    if (text.isEmpty()) return;
    PortValue = NINA_IPs.contains(text.section(' ', 0, 0)) ? 10110 : 8080;
}

void TKoraController::ConnectClicked() {
    // A factory reset owns the link until its last step: a new port opened meanwhile would
    // take the reset's place and be closed by it.
    if (bFactoryResetRunning) return;
    if (!UsbSelected && !KORA_Connected && !bConnecting) {
        if (HostText.trimmed().isEmpty()) {
            emit popup(tr("Information"), tr("Choose or type a host first"));
            return;
        }
        // A second-generation module has its port preset; the first generation's link needs
        // one typed ("no port" is 1).
        if (!NINA_IPs.contains(HostText) && PortValue == 1) {
            emit popup(tr("Information"), tr("Choose or type a port first"));
            return;
        }
    }
    if (UsbSelected)
        HandleConnectUSB(true);
    else if (!NINA_IPs.contains(HostText) && PortValue != 10110)
        HandleConnectWiFi_TCP(true);
    else
        HandleConnectWiFi_UDP(true);
}

// --- USB serial link -------------------------------------------------------------------------

void TKoraController::HandleConnectUSB(bool goodbye) {
    if (KORA_Connected) {
        if (m_serial->isOpen()) HandleDisconnectUSB(goodbye);
        return;
    }
    if (m_serial->isOpen()) {
        // A connection attempt is still running: drop it without goodbye. Its log stays, with
        // whatever it has to say about the failure.
        cancelAttempt();
        HandleDisconnectUSB(false);
        return;
    }
    emit connectionLogCleared();
    m_sender.setLink(m_serial);
    if (!m_serial->open(SerialLink::DeviceNameForPort(ComPortDevice))) {
        connectFailed(tr("Error!"),
                      SerialOpenFailureText(m_serial->openFailure(), m_serial->failedDevice(),
                                            m_serial->portUsers()));
        SetConnectionState(0);
        return;
    }
    log(tr("Open COM-Port."));
    if (m_options.rememberPort)
        QSettings().setValue(QStringLiteral("connection/lastPort"), ComPortDevice);
    SetConnectionState(1);
}

QString TKoraController::LastComPort() const {
    if (!m_options.rememberPort) return {};
    return QSettings().value(QStringLiteral("connection/lastPort")).toString();
}

void TKoraController::serialOpened() {
    if (bFactoryResetRunning || bModuleResetPending) return; // the port serves only that operation
    log(tr("Device connected by USB"));
    log(tr("Thread started."));
    RequestGeneralConfiguration();
}

void TKoraController::receiveBytesLine(const QByteArray& line) {
    emit lineReceived(line);
    ReceiveLine(QString::fromLatin1(line));
}

void TKoraController::HandleDisconnectUSB(bool goodbye) {
    if (goodbye && m_serial->isOpen()) {
        queuePaced(m_serial, Paced::SerialDisconnect);
        if (bWiFiRestartPending) {
            bWiFiRestartPending = false;
            queuePaced(m_serial, Paced::RebootTwice);
        }
    }
    m_steps->add([this] {
        if (m_serial->isOpen()) {
            log(tr("Stop Thread."));
            log(tr("Thread End"));
            m_serial->clearInput();
            m_serial->close();
        }
        log(tr("Port closed."));
        if (!bModuleResetPending) SetConnectionState(0);
    });
}

// --- Wi-Fi TCP link --------------------------------------------------------------------------

void TKoraController::HandleConnectWiFi_TCP(bool goodbye) {
    if (HostText.isEmpty() || PortValue == 1) {
        if (KORA_Connected) emit popup(tr("Error!"), tr("Please enter host and port!"));
        return;
    }
    if (KORA_Connected) {
        HandleDisconnectWiFi_TCP(goodbye);
        return;
    }
    const QString host = HostText.section(' ', 0, 0);
    emit connectionLogCleared();
    SetConnectionState(1);
    if (m_tcp->isOpen() || m_tcp->isConnecting()) {
        emit connectionLogPrepended(tr("Already connected. Try again."));
        cancelAttempt();
        m_tcp->close();
        SetConnectionState(0);
        return;
    }
    m_sender.setLink(m_tcp);
    m_tcp->setConnectTimeoutMs(TcpLink::DefaultConnectTimeoutMs);
    m_tcp->setReadTimeoutMs(TcpLink::DefaultReadTimeoutMs);

    m_tcp->open(host, quint16(PortValue));
}

void TKoraController::connectionLost() {
    // The TCP reader failed: the connection is gone.
    WIFI_Terminate();
    m_sequencer->ResetScan();
    SetConnectionState(0);
}

void TKoraController::WIFI_Terminate() {
    if (m_tcp->isOpen()) {
        log(tr("Stop Thread."));
        m_tcp->close();
    }
    SetConnectionState(0);
}

void TKoraController::HandleDisconnectWiFi_TCP(bool goodbye) {
    if (goodbye && m_tcp->isOpen()) {
        queuePaced(m_tcp, Paced::TcpDisconnect);
        if (bWiFiRestartPending) {
            bWiFiRestartPending = false;
            queuePaced(m_tcp, Paced::RebootTwice);
        }
    }
    m_steps->add([this] {
        WIFI_Terminate();
        log(tr("WiFi disconnected."));
    });
}

// --- Wi-Fi UDP link --------------------------------------------------------------------------

void TKoraController::HandleConnectWiFi_UDP(bool goodbye) {
    if (!KORA_Connected && (bConnecting || m_udp->isOpen())) {
        // A connection attempt is still running: drop it without the goodbye routing.
        cancelAttempt();
        HandleDisconnectWiFi_UDP(false);
        return;
    }
    if (HostText.isEmpty() || PortValue == 1) {
        emit popup(tr("Error!"),
                   tr("No Kora devices discovered. Please check if your device is powered and "
                      "rescan or enter host and port manually!"));
        return;
    }
    if (KORA_Connected) {
        SetBusy(true);
        HandleDisconnectWiFi_UDP(goodbye);
        return;
    }
    UDPHost = HostText.section(' ', 0, 0);
    const QHostAddress host(UDPHost);
    if (host.isNull() || host.protocol() != QAbstractSocket::IPv4Protocol) {
        emit popup(tr("Error!"), tr("%1 is not a valid IP address!").arg(UDPHost));
        HandleDisconnectWiFi_UDP(false);
        return;
    }
    // The module's own access point, or a router between the tool and the module.
    bConnectedOverRouter = UDPHost != "192.168.2.1";
    if (!bConnectedOverRouter) Timer_KeepAlive_Nina.start();
    SetConnectionState(1);

    // The sender leaves from the local interface in the module's network, when there is one.
    const QString local = m_discovery->LocalAddressFor(UDPHost);
    const QHostAddress bind = local.isEmpty() ? QHostAddress() : QHostAddress(local);
    emit connectionLogCleared();
    m_sender.setLink(m_udp);
    QString error;
    auto* failure = new QObject(this);
    connect(m_udp, &Link::errorOccurred, failure, [&error](const QString& m) { error = m; });
    const bool opened = m_udp->open(host, m_options.udpSendPort, bind);
    delete failure;
    if (!opened) {
        connectFailed(tr("Error!"), tr("Connection not available.\r%1").arg(error));
        HandleDisconnectWiFi_UDP(false);
        return;
    }
    m_steps->wait(200).add([this] {
        if (m_udp->isOpen()) {
            log(tr("UDP Server started."));
            RequestGeneralConfiguration();
        }
    });
}

void TKoraController::receiveUdpLine(const QByteArray& line) {
    // Sentences count while this link connects or is connected; the link passes on only the
    // module's own datagrams.
    if ((!UsbSelected && bConnecting) || bUDP_Connected) {
        emit lineReceived(line);
        ReceiveLine(QString::fromLatin1(line));
    }
}

void TKoraController::HandleDisconnectWiFi_UDP(bool goodbye) {
    if (m_udp->isOpen()) {
        // Over UDP the fixed sentences of the goodbye leave without the terminal echo.
        if (goodbye) queuePaced(m_udp, Paced::UdpDisconnect, false);
        if (bWiFiRestartPending) {
            bWiFiRestartPending = false;
            HostText.clear();
            queuePaced(m_udp, Paced::ResetTwice, false);
        } else {
            if (m_sequencer->bMQTTConfigSent) {
                m_sequencer->bMQTTConfigSent = false;
                queuePaced(m_udp, Paced::MqttRestartTwice);
            }
            queuePaced(m_udp, Paced::PathEndTwice);
        }
    }
    m_steps->add(
        [this] {
            bUDP_Connected = false;
            m_udp->close();
            Timer_KeepAlive_Nina.stop();
        },
        100);
    m_steps->add([this] {
        log(tr("WiFi disconnected."));
        SetConnectionState(0);
    });
}

// --- read-out groups and outcomes --------------------------------------------------------------

void TKoraController::RequestGeneralConfiguration() {
    bGpsRoutingRead = false;
    m_sequencer->TabQueue = 1;
    m_sequencer->ScanProc.InitialScan = true;
    // What a unit reports is this unit's only from now on.
    Answers.answered.clear();
    log(tr("1. Requesting \"General Configuration\" ..."));
    if (m_udp->isOpen()) {
        m_sequencer->bSendRestart = true;
        m_sequencer->bSendConfBegin = true;
        m_sequencer->bSendPathBegin = true;
    }
    m_sequencer->StartJob({TScanReq::REQ_GPS}, false, 200);
}

void TKoraController::RequestStaticData() {
    using enum TScanReq;
    m_sequencer->TabQueue = 2;
    log(tr("2. Requesting \"Static Data\" ..."));
    m_sequencer->StartJob(
        {REQ_SSD, REQ_VSD, REQ_MMSI, REQ_VER, REQ_CPA, REQ_PRODDATE, REQ_ANCHOR, REQ_LED}, false,
        200);
}

void TKoraController::RequestInterfaceSettings() {
    using enum TScanReq;
    m_sequencer->TabQueue = 3;
    if (m_page.main != TMainPage::Connection) return;
    log(tr("3. Requesting \"Interface Settings\" ..."));
    TReqSet job = DeviceType == dgKORAS_2G
                      ? TReqSet{REQ_NMEA1, REQ_NMEA2,  REQ_USB, REQ_WIFI, REQ_AIS,
                                REQ_ALM,   REQ_NDFILT, REQ_SIL, REQ_SAIS, REQ_VERM}
                      : TReqSet{REQ_NMEA1, REQ_NMEA2,  REQ_MUX, REQ_USB, REQ_WIFI, REQ_AIS,
                                REQ_ALM,   REQ_NDFILT, REQ_SD,  REQ_LOG, REQ_SIL,  REQ_SAIS};
    if (DeviceLAN) job.insert(REQ_MUX);
    m_sequencer->StartJob(job, false, 200);
}

void TKoraController::RequestWiFiSettings() {
    using enum TScanReq;
    m_sequencer->TabQueue = 4;
    if (m_page.main != TMainPage::Connection) return;
    log(tr("4. Requesting \"WiFi Settings\" ..."));
    const bool udp = m_udp->isOpen();
    TReqSet job = udp && bConnectedOverRouter
                      ? TReqSet{REQ_WIFIST, REQ_WIFIAP, REQ_MIOT}
                      : TReqSet{REQ_WIFISCAN, REQ_WIFIST, REQ_WIFIAP, REQ_MIOT};
    if (udp && !bConnectedOverRouter) m_sequencer->bSendMQTTConfig = true;
    m_sequencer->StartJob(job, false, 200);
}

void TKoraController::RequestPageData() {
    using enum TScanReq;
    if (!KORA_Connected || m_sequencer->ScanProc.InitialScan) return;
    TReqSet job;
    switch (m_page.main) {
    case TMainPage::StaticData:
        job = {REQ_SSD, REQ_VSD, REQ_MMSI};
        break;
    case TMainPage::Setup:
        switch (m_page.setup) {
        case TSetupTab::Cpa:
            job = {REQ_CPA};
            break;
        case TSetupTab::Anchor:
            job = {REQ_ANCHOR};
            break;
        case TSetupTab::Flash:
            job = {REQ_SD, REQ_LOG};
            break;
        case TSetupTab::AisTransmitter:
            job = {REQ_ALM, REQ_SIL, REQ_SAIS};
            break;
        case TSetupTab::Interfaces:
            job = {REQ_NMEA1, REQ_NMEA2, REQ_USB, REQ_WIFI, REQ_AIS, REQ_NDFILT};
            if (DeviceType != dgKORAS_2G || DeviceLAN) job.insert(REQ_MUX);
            break;
        case TSetupTab::WiFiG2:
            job = {REQ_WIFIST, REQ_WIFIAP};
            break;
        case TSetupTab::Cloud:
            job = {REQ_WIFIST, REQ_MIOT};
            break;
        default:
            // A page without a read of its own: what is left of the previous page's read would
            // only be asked again, with nobody to take the answers, until every item gave up.
            job = {};
            break;
        }
        break;
    default:
        job = {};
        break;
    }
    m_sequencer->StartJob(job, false, 100);
}

bool TKoraController::StartProgramming(const TReqSet& job, int firstTickMs) {
    if (!KORA_Connected) {
        // No link, no unit: a job would only run out its retries. Whoever asked still hears
        // the end, as for any job.
        QMetaObject::invokeMethod(
            this, [this] { emit programmingFinished(false); }, Qt::QueuedConnection);
        return false;
    }
    SetBusy(true);
    m_programming = true;
    m_sequencer->StartJob(job, true, firstTickMs);
    return true;
}

void TKoraController::connectFailed(const QString& title, const QString& text) {
    log(QString(text)
            .replace(QStringLiteral("\r\n"), QStringLiteral(" "))
            .replace(u'\r', u' ')
            .simplified());
    emit popup(title, text);
}

void TKoraController::CancelProgramming() {
    if (!m_programming) return;
    abortProgramming({});
    if (KORA_Connected) SetBusy(false);
}

void TKoraController::abortProgramming(const QString& text) {
    if (!m_programming) return;
    m_programming = false;
    m_sequencer->Stop();
    m_sequencer->ScanProc.Saving = false;
    m_sequencer->ScanProc.Job.clear();
    if (!QuietProgramming && !text.isEmpty()) emit popup(tr("Error!"), text);
    emit programmingFinished(false);
}

void TKoraController::outcome(int tabQueue) {
    TScanProc& p = m_sequencer->ScanProc;
    const auto readoutFailed = [this] {
        if (UsbSelected) {
            connectFailed(tr("Error!"), tr("Kora is not responding!\r\nPlease try another port"));
            HandleConnectUSB(false);
            return;
        }
        connectFailed(tr("Information"),
                      tr("No or limited information!\r\n[AIS ship list only.]\r\nFor full "
                         "function set Output 1 to 38400 baud via USB & Notebook."));
        if (m_udp->isOpen())
            HandleDisconnectWiFi_UDP(false);
        else
            WIFI_Terminate();
    };
    switch (tabQueue) {
    case 1:
        if (p.Success)
            RequestStaticData();
        else
            readoutFailed();
        return;
    case 2:
        if (p.Success)
            RequestInterfaceSettings();
        else
            readoutFailed();
        return;
    case 3:
        if (p.Success) {
            if (DeviceType != dgKORAS_2G)
                SetConnectionState(2);
            else
                RequestWiFiSettings();
            return;
        }
        connectFailed(tr("Error!"), tr("No Response. Please check WIFI connection, host and port. "
                                       "Then try again."));
        if (UsbSelected) HandleDisconnectUSB(false);
        if (m_udp->isOpen())
            HandleDisconnectWiFi_UDP(false);
        else if (!UsbSelected)
            WIFI_Terminate();
        return;
    case 4:
        if (m_udp->isOpen()) {
            m_steps->add([this] { m_sender.SendSetting(TScanReq::REQ_KORASCONF_END); }, 500)
                .add([this] { m_sender.SendSetting(TScanReq::REQ_KORASCONF_END); });
        }
        m_steps->add([this] { SetConnectionState(2); });
        return;
    default:
        // The job is over, whatever became of the link; only a factory reset still running
        // keeps the window locked.
        if (!bFactoryResetRunning) SetBusy(false);
        if (p.Saving) {
            p.Saving = false;
            m_programming = false;
            if (m_sequencer->bMQTTConfigSent) m_sequencer->bSendRestart = true;
            if (!QuietProgramming) {
                if (p.Success)
                    emit popup(tr("Information"), ControllerTexts::ProgrammingSucceeded());
                else
                    emit popup(tr("Error!"), ControllerTexts::ProgrammingFailed());
            }
            emit programmingFinished(p.Success);
        }
        return;
    }
}

// --- the one-second clock ----------------------------------------------------------------------

void TKoraController::ClockTick() {
    if (!UsbSelected && !KORA_Connected && !bConnecting) emit discoveryIndicator(bDiscoveryRunning);
    refreshShipList();

    // Data-link watchdog.
    if (FDataLinkTimeOut >= 0) --FDataLinkTimeOut;

    // Position watchdog: without RMC the location sensor stands in for the own position.
    if (FRMC_TimeOut < 0) {
        const QMutexLocker lock(&m_rxLists->CriticalSect_ShipList);
        m_rxLists->SetOwnPosition(TGeoCoord{LocationSensorMark.Lat, LocationSensorMark.Lon,
                                            LocationSensorMark.COG, AIS_NA_SOG});
        m_rxLists->SetReceivingRMC(false);
    } else {
        --FRMC_TimeOut;
        m_rxLists->SetReceivingRMC(true);
    }
    LineCnt = 0;

    // A pool that stays full while connecting means the device floods us or a handler hangs.
    if (FThreadOverflow && !KORA_Connected && !WIFI_Unresponsive &&
        m_taskPool->FindFreeSlot() == TTaskPool::FMaxTask &&
        m_poolFullSince.elapsed() >= m_options.unresponsiveAfterMs) {
        WIFI_Unresponsive = true;
        emit popup(tr("Error!"), tr("Device unresponsive. Please terminate App and restart!"));
        SetConnectionState(0);
    }

    QString use;
    for (quint64 n : m_taskPool->FThreadUse())
        use += QString::number(n) + ", ";
    if (!m_backlog.empty() || m_droppedLines > 0)
        use += tr("waiting %1, dropped %2").arg(m_backlog.size()).arg(m_droppedLines);
    emit connectionTerminalCleared();
    emit connectionTerminalLine(use);
    emit clockTicked();
}

void TKoraController::refreshShipList() {
    // One pass at a time: a tick that finds the previous pass still running skips its own.
    bool expected = false;
    if (!m_shipListPassRunning.compare_exchange_strong(expected, true)) return;
    std::function<void()> pass = [this] {
        HandOverReceived();
        m_rxLists->Update_Lists();
        if (!ShipListHeld.load()) m_rxLists->CleanUp_and_Sort();
        HandOverSent();
        QMetaObject::invokeMethod(
            this,
            [this] {
                HandOverReceived();
                emit shipListUpdated();
            },
            Qt::QueuedConnection);
        m_shipListPassRunning.store(false);
    };
    HandOverSent();
    QThreadPool::globalInstance()->start(std::move(pass));
}

// --- shut-down ---------------------------------------------------------------------------------

void TKoraController::FormActivate() {
    // A running clock keeps its pace: the window activates far more often than once a second.
    if (m_options.clockEnabled && !m_closing && !Timer_Clock.isActive()) Timer_Clock.start();
}

bool TKoraController::RequestClose(std::function<void()> finished) {
    // A refused close changes nothing: the clock, the keep-alive and the read-out run on.
    if (bModuleResetPending || IsFormattingSDCard) return false;
    Timer_KeepAlive_Nina.stop();
    m_sequencer->Stop();
    Timer_Clock.stop();
    // A discovery still probing is of no use any more: its probes end now, not after their
    // answer windows.
    if (m_discovery->isRunning()) m_discovery->abort();

    // The goodbye on every open link, from the next turn of the event loop on.
    auto goodbyes = [this, finished] {
        if (m_serial->isOpen()) {
            m_steps->add([this] { log(tr("Stop Thread.")); });
            queuePaced(m_serial, Paced::SerialTcpClose);
            const bool wifiTab =
                m_page.main == TMainPage::Setup &&
                (m_page.setup == TSetupTab::WiFiG2 || m_page.setup == TSetupTab::Cloud);
            if (wifiTab && bWiFiRestartPending) queuePaced(m_serial, Paced::RebootTwice.first(1));
            m_steps->add([this] { m_serial->close(); });
        }
        if (m_tcp->isOpen()) {
            queuePaced(m_tcp, Paced::SerialTcpClose);
            m_steps->add([this] { WIFI_Terminate(); });
        }
        if (m_udp->isOpen() || bUDP_Connected) {
            queuePaced(m_udp, Paced::UdpClose, false);
            m_steps->add([this] {
                bUDP_Connected = false;
                m_udp->close();
            });
        }
        m_steps->add([this, finished] {
            m_closing = true;
            m_sender.setLink(nullptr);
            if (finished) finished();
        });
    };

    m_steps->add(std::move(goodbyes));
    return true;
}
