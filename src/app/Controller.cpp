/*
 * Turns every received line into work: the links feed ReceiveLine through their line readers, and
 * the dispatcher routes each line to a handler. That handler runs in a free slot of the task pool,
 * or waits in a bounded backlog until a slot frees. Worker bodies parse the line, park AIS targets
 * in the store, or set the own position. They post what the window needs back to the controller's
 * thread as a queued call, bracketed by HandOverSent on the worker and HandOverReceived in the
 * call. mainThreadStep then shows the answer and, only when it settled the item being asked for,
 * hurries the sequencer's next request.
 */
#include "app/Controller.h"

#include "app/HandOver.h"

#include "ais/AisCodec.h"
#include "codec/NmeaMultiEval.h"
#include "codec/NmeaSentence.h"
#include "codec/NmeaStandardParsers.h"
#include "link/Discovery.h"
#include "link/LineReader.h"
#include "link/SerialLink.h"
#include "link/TcpLink.h"
#include "link/UdpLink.h"

#include <QLoggingCategory>
#include <QMutexLocker>

Q_LOGGING_CATEGORY(lcController, "kora.controller")

namespace {

// Prefix of the Wi-Fi scan answer lines; launch parses these on the main thread instead of in the
// pool.
const QString kWifiScanAnswer = QStringLiteral("$PQMR,RES,WIFI-SCAN,");

} // namespace

// m_sender is built from KORA_Setting, which is declared earlier in the class and so is already
// constructed at this point.
TKoraController::TKoraController(TControllerOptions options, QObject* parent)
    : QObject(parent), m_options(options), m_rxLists(std::make_unique<TRxLists>()),
      m_sender(KORA_Setting) {
    // Each freed slot calls drainBacklog, but only after SetWantSlotFreed(true) asked for that
    // word.
    m_taskPool = new TTaskPool(QThreadPool::globalInstance(), this);
    connect(m_taskPool, &TTaskPool::slotFreed, this, &TKoraController::drainBacklog);
    m_steps = new StepQueue(this);

    // The sequencer reaches the controller only through these callbacks, so it needs no knowledge
    // of links or signals.
    TSequencer::Host host;
    host.udpInUse = [this] { return udpInUse(); };
    host.sendRequest = [this](TScanReq item) { m_sender.SendRequest(item); };
    host.sendSetting = [this](TScanReq item) { return m_sender.SendSetting(item).error; };
    host.outcome = [this](int tabQueue) { outcome(tabQueue); };
    host.pathBeginAllowed = [this] { return bStationLinkUp && UDPHost == "192.168.2.1"; };
    host.settingRefused = [this](const QString& reason) { emit popup(tr("Error!"), reason); };
    m_sequencer = new TSequencer(std::move(host), this);

    m_sender.setEcho([this](const QString& line) { emit adminTerminalLine(line); });

    m_serial = new SerialLink(this);
    connect(m_serial, &Link::opened, this, &TKoraController::serialOpened);
    connect(new LineReader(*m_serial, this), &LineReader::lineReceived, this,
            &TKoraController::receiveBytesLine);
    connect(m_serial, &Link::errorOccurred, this, [this] {
        // A port error closes the port silently; the window shows the disconnected state and the
        // read-out stops instead of asking a port that is gone.
        if (KORA_Connected || bConnecting) {
            m_sequencer->ResetScan();
            SetConnectionState(0);
        }
    });

    m_tcp = new TcpLink(this);
    connect(new LineReader(*m_tcp, this), &LineReader::lineReceived, this,
            &TKoraController::receiveBytesLine);
    // m_tcpOpened tells an error during the connect attempt apart from the loss of a link that was
    // already open.
    connect(m_tcp, &Link::opened, this, [this] {
        m_tcpOpened = true;
        log(tr("Open WiFi-Port."));
        log(tr("Thread started."));
        RequestGeneralConfiguration();
    });
    // Before the open, the error only resets the state to disconnected; after it, the same error
    // counts as a lost connection.
    connect(m_tcp, &Link::errorOccurred, this, [this](const QString& message) {
        if (!m_tcpOpened) {
            log(tr("Exception while connecting: %1").arg(message));
            SetConnectionState(0);
            return;
        }
        m_tcpOpened = false;
        log(tr("EThread: %1").arg(message));
        connectionLost();
    });
    connect(m_tcp, &Link::closed, this, [this] { m_tcpOpened = false; });
    // A read timeout goes through the dispatcher as an empty line; runHandlerBody drops an empty
    // line at once.
    connect(m_tcp, &TcpLink::readTimeout, this, [this] { ReceiveLine(QString()); });

    m_udp = new UdpLink(this);
    m_udp->setListenPort(m_options.udpListenPort);
    connect(new LineReader(*m_udp, this), &LineReader::lineReceived, this,
            &TKoraController::receiveUdpLine);

    m_discovery = new Discovery(*m_udp, this);
    m_discovery->restrictToAddresses(m_options.discoveryInterfaces);
    m_discovery->setEnabled(m_options.discovery);
    connect(m_discovery, &Discovery::logLine, this, &TKoraController::connectionLog);
    connect(m_discovery, &Discovery::runningChanged, this, [this](bool running) {
        bDiscoveryRunning = running;
        bStationLinkUp = m_discovery->stationLinkUp();
    });
    // The controller keeps copies of the discovery results for the window. A selected host also
    // overwrites HostText, and overwrites PortValue when a preset port is above zero.
    connect(m_discovery, &Discovery::hostsChanged, this, [this] {
        HLK_IPs = m_discovery->HLK_IPs();
        NINA_IPs = m_discovery->NINA_IPs();
        bStationLinkUp = m_discovery->stationLinkUp();
        LocalInterfaces.clear();
        for (const TLocalInterface& entry : m_discovery->localInterfaces())
            LocalInterfaces.append({entry.address, entry.broadcast});
        if (!m_discovery->selectedHost().isEmpty()) {
            HostText = m_discovery->selectedHost();
            if (m_discovery->presetPort() > 0) PortValue = m_discovery->presetPort();
        }
        emit hostsChanged();
    });

    Timer_Clock.setInterval(1000);
    // The first read-out after construction runs as the initial scan.
    m_sequencer->ScanProc.InitialScan = true;

    connect(&Timer_Clock, &QTimer::timeout, this, &TKoraController::ClockTick);
    Timer_KeepAlive_Nina.setInterval(1000);
    // Counts down one per second, but only while the station link is up on the fixed host with UDP
    // connected. From 50, set by Start, the path-begin setting goes out 1000 ms later, on the 50th
    // such tick, and then again every 50 ticks.
    connect(&Timer_KeepAlive_Nina, &QTimer::timeout, this, [this] {
        if (!(bStationLinkUp && UDPHost == "192.168.2.1" && bUDP_Connected)) return;
        if (--KeepAliveCountdown <= 0) {
            m_sequencer->SendSetDelayedAsync(TScanReq::REQ_KORASPATH_BEGIN, 1000);
            KeepAliveCountdown = 50;
        }
    });
}

// m_closing is set first so that queued results still in flight do nothing. The pool is drained
// and the running ship-list pass is awaited before the sender loses its link, so no worker writes
// through a link that is gone.
TKoraController::~TKoraController() {
    m_closing = true;
    Timer_Clock.stop();
    m_sequencer->Stop();
    m_taskPool->WaitForDone();
    while (m_shipListPassRunning.load())
        QThread::yieldCurrentThread();
    m_sender.setLink(nullptr);
}

void TKoraController::Start() {
    KeepAliveCountdown = 50;
    if (m_options.discovery) m_discovery->start();
    WIFI_Unresponsive = false;
    SetConnectionState(0);
    if (m_options.clockEnabled) Timer_Clock.start();
}

// With HostText empty, the next hostsChanged fills it again only if discovery selects a host.
void TKoraController::Rescan() {
    HostText.clear();
    m_discovery->start();
}

// An unchanged page asks for nothing, so repeated calls send no duplicate requests.
void TKoraController::SetPageShown(const TPageShown& page) {
    if (page == m_page) return;
    m_page = page;
    emit pageShownChanged(m_page);
    RequestPageData();
}

bool TKoraController::udpInUse() const {
    return m_udp->isOpen() || bUDP_Connected;
}

// With USB chosen, a closed serial port gives null even if a network link is open; otherwise UDP
// wins over TCP.
Link* TKoraController::activeLink() const {
    if (UsbSelected) return m_serial->isOpen() ? static_cast<Link*>(m_serial) : nullptr;
    if (m_udp->isOpen()) return m_udp;
    if (m_tcp->isOpen()) return m_tcp;
    return nullptr;
}

// --- dispatcher ------------------------------------------------------------------------------

void TKoraController::ReceiveLine(const QString& line) {
    // LaunchTask reads the line from WIFI_SyncText, so it has to be set before the call.
    WIFI_SyncText = line;
    emit adminTerminalLine(line);
    LaunchTask();
}

// Example: with the default limit of 20000 and 20000 lines already waiting, the next line only
// increments m_droppedLines.
void TKoraController::LaunchTask() {
    // Lines that found the pool full wait in arrival order; a new line queues behind them.
    if (!m_backlog.empty()) {
        if (m_backlog.size() >= std::size_t(m_options.backlogLimit)) {
            ++m_droppedLines;
            return;
        }
        m_backlog.push_back(WIFI_SyncText);
        drainBacklog();
        return;
    }
    dispatch(WIFI_SyncText);
}

// Dispatches waiting lines in order while slots are free. When the pool is full it keeps the
// slot-freed request on and returns, and the next freed slot resumes here. The request is switched
// off only once the backlog is empty.
void TKoraController::drainBacklog() {
    while (!m_backlog.empty()) {
        if (m_taskPool->FindFreeSlot() == TTaskPool::FMaxTask) {
            m_taskPool->SetWantSlotFreed(true);
            // A slot may have freed up between the look and the request for word of it.
            if (m_taskPool->FindFreeSlot() == TTaskPool::FMaxTask) return;
        }
        QString line = std::move(m_backlog.front());
        m_backlog.pop_front();
        dispatch(line);
    }
    m_taskPool->SetWantSlotFreed(false);
}

// The first full look of a run starts m_poolFullSince; any free slot ends the run.
void TKoraController::dispatch(const QString& line) {
    const int slot = m_taskPool->FindFreeSlot();
    if (slot == TTaskPool::FMaxTask) {
        if (!FThreadOverflow) {
            FThreadOverflow = true;
            m_poolFullSince.start();
        }
        m_backlog.push_back(line);
        m_taskPool->SetWantSlotFreed(true);
        if (m_taskPool->FindFreeSlot() != TTaskPool::FMaxTask) drainBacklog();
        return;
    }
    FThreadOverflow = false;

    // A connected unit routes by the sentence's quick type, or by the page shown when the quick
    // check fails. Without a connection, only the Connection page routes lines, by the sequencer's
    // tab queue; everything else is dropped.
    THandler handler = THandler::None;
    if (KORA_Connected) {
        // Latin-1 as toLatin1() makes it, into a buffer kept from line to line.
        QByteArray& bytes = m_dispatchBytes;
        // Each character below 0x100 keeps its code and any other becomes '?', so the byte count
        // equals the line's length.
        bytes.resize(line.size());
        char* out = bytes.data();
        for (QChar c : line)
            *out++ = c.unicode() < 0x100 ? char(c.unicode()) : '?';
        if (NMEA_QuickEval.Check(std::string_view(bytes.constData(), std::size_t(bytes.size())))) {
            handler = RouteByQuickType(NMEA_QuickEval.Typ());
            // Any recognized NMEA sentence sets the data-link timeout back to 5.
            if (NMEA_QuickEval.Typ() != nmNONE_NMEA) FDataLinkTimeOut = 5;
        } else {
            handler = RouteByPage(m_page);
        }
    } else if (m_page.main == TMainPage::Connection) {
        handler = RouteByTabQueue(m_sequencer->TabQueue);
    }
    if (handler == THandler::None) return;
    launch(handler, line, slot);
}

void TKoraController::launch(THandler handler, const QString& line, int slot) {
    switch (handler) {
    case THandler::ReceivedSingle:
    case THandler::ReceivedMulti:
        // The flash is emitted here on the main thread, before the worker parses the line.
        if (DeviceType == dgKORAS_2G) emit receiveFlash();
        m_taskPool->Start(slot, [this, handler, line] { runReceivedBody(handler, line); });
        return;
    case THandler::GPS:
        m_taskPool->Start(slot, [this, line] { runGpsBody(line); });
        return;
    case THandler::Sent:
        m_taskPool->Start(slot, [this, line] { runSentBody(line); });
        return;
    default:
        // The parts of one Wi-Fi scan build one list and must be parsed in the order they came:
        // parsed side by side in the pool, a first part handled after a later one starts the
        // list afresh and the scan never completes. They are few and short, so they are parsed
        // here on the main thread, in arrival order.
        if (line.startsWith(kWifiScanAnswer)) {
            runHandlerBody(handler, line, slot);
            return;
        }
        m_taskPool->Start(slot,
                          [this, handler, line, slot] { runHandlerBody(handler, line, slot); });
        return;
    }
}

// --- handler bodies (worker threads) ----------------------------------------------------------

void TKoraController::runHandlerBody(THandler handler, const QString& line, int slot) {
    // Runs on a worker, or on the main thread for Wi-Fi scan parts. A type without an answer rule
    // for this handler, or a failed parse, counts as no NMEA.
    if (line.isEmpty()) return;
    const QByteArray bytes = line.toLatin1();
    NmeaFields fields;
    THandlerResult result;
    result.handler = handler;
    result.typ =
        NMEA_Classify(std::string_view(bytes.constData(), std::size_t(bytes.size())), fields);
    if (!FindAnswerRule(handler, result.typ) || !NMEA_Parse(result.typ, fields, result.record))
        result.typ = nmNONE_NMEA;
    if (handler == THandler::Conn) {
        // fetch_add gives each line its own number across workers: the third line in slot 2 reads
        // "3: 2: …".
        const int n = LineCnt.fetch_add(1) + 1;
        result.connText = QString::number(n) + ": " + QString::number(slot) + ": " + line;
    } else if (result.typ == nmNONE_NMEA) {
        return; // nothing to show
    }
    HandOverSent();
    // result is copied into the lambda, and the queued call runs it on the controller's thread.
    QMetaObject::invokeMethod(
        this,
        [this, result] {
            HandOverReceived();
            mainThreadStep(result);
        },
        Qt::QueuedConnection);
}

void TKoraController::runReceivedBody(THandler handler, const QString& line) {
    // Lines of 20 characters or fewer, and lines with a wrong checksum, are dropped before any
    // decoding.
    if (line.size() <= 20) return;
    const QByteArray bytes = line.toLatin1();
    const std::string_view view(bytes.constData(), std::size_t(bytes.size()));
    if (!NMEA_ChecksumOK(view)) return;
    TAIS_ShipMsg summary;
    if (handler == THandler::ReceivedSingle) {
        // The payload is field 5 of the sentence, wherever the optional fields put it.
        NmeaFields fields;
        if (NMEA_Classify(view, fields) != nmVDM) return;
        AIS_Decode(fields[5], summary);
        const auto id = summary.iMsgID;
        // Single sentences park position reports (1, 18) and the 240 and 241 identifiers; static
        // data (5) comes only from the multi-sentence path below.
        if (id == 1 || id == 18 || id == 240 || id == 241) {
            m_rxLists->Add_New(summary);
            if (onTargetParked) onTargetParked(summary);
        }
        return;
    }
    TNMEA2_MultiEval eval;
    // Nothing is decoded while the multi-sentence evaluator reports false for this line.
    if (!eval.VDM_MultiSentence(view)) return;
    const QByteArray payload = eval.VDx_Payload().toLatin1();
    AIS_Decode(std::string_view(payload.constData(), std::size_t(payload.size())), summary);
    if (summary.iMsgID == 5) {
        m_rxLists->Add_New(summary);
        if (onTargetParked) onTargetParked(summary);
    }
}

void TKoraController::runGpsBody(const QString& line) {
    const QByteArray bytes = line.toLatin1();
    NmeaFields fields;
    if (NMEA_Classify(std::string_view(bytes.constData(), std::size_t(bytes.size())), fields) !=
        nmRMC)
        return;
    THandlerResult result;
    result.handler = THandler::GPS;
    TNMEA_RMC& rmc = result.record.emplace<TNMEA_RMC>();
    // A failed parse returns before the store or the info box is touched.
    if (!NMEA_ParseRMC(fields, rmc)) return;
    result.typ = nmRMC;
    {
        // The info box and the own position change under the ship-list lock, so a ship-list pass
        // sees both from the same RMC. SetOwnPosition takes this re-entrant lock again without
        // blocking.
        const QMutexLocker lock(&m_rxLists->CriticalSect_ShipList);
        m_infoBox.setRMC(rmc);
        m_rxLists->SetOwnPosition(TGeoCoord{rmc.iLat, rmc.iLon, rmc.COG, rmc.SOG});
    }
    HandOverSent();
    QMetaObject::invokeMethod(
        this,
        [this, result] {
            HandOverReceived();
            mainThreadStep(result);
        },
        Qt::QueuedConnection);
}

void TKoraController::runSentBody(const QString& line) {
    const QByteArray bytes = line.toLatin1();
    TOwnReport report =
        DecodeOwnReport(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    // Type 0 means the line held no own report, so nothing is posted.
    if (report.type == 0) return;
    HandOverSent();
    QMetaObject::invokeMethod(
        this,
        [this, report = std::move(report)] {
            HandOverReceived();
            if (!m_closing) emit ownReportShown(report);
        },
        Qt::QueuedConnection);
}

// --- main-thread step ------------------------------------------------------------------------

void TKoraController::mainThreadStep(const THandlerResult& result) {
    // A result queued before destruction began is dropped here.
    if (m_closing) return;
    // Only the answer that settles the item being asked for hurries the next request. Stream
    // reports (ADC, LED, SD once a second) and late duplicates leave the retry pace alone, or a
    // silent item would be re-sent early and given up long before its trials are spent.
    const TScanProc& scan = m_sequencer->ScanProc;
    // The asked item and whether it was pending are read before display, because display can
    // remove it from the job. settled is then true only when this very answer removed it.
    const TScanReq asked = scan.Item;
    const bool wasPending = scan.Job.contains(asked);
    if (result.typ != nmNONE_NMEA) display(result.handler, result.typ, result.record);
    if (result.handler == THandler::Conn) emit connectionTerminalLine(result.connText);
    if (result.typ == nmNONE_NMEA) return;
    const TAnswerRule* rule = FindAnswerRule(result.handler, result.typ);
    if (!rule) return;
    const bool settled = wasPending && !scan.Job.contains(asked);
    // Example: a stream report that leaves the asked item in place gives ms 0, so it may log "..."
    // but never calls Kick.
    const auto kick = [this, dots = rule->dots, ms = settled ? rule->kickMs : 0] {
        if (dots) log("...");
        if (ms > 0) m_sequencer->Kick(ms);
    };
    // The routing answer on the Connection page switches the diagnostic streams on first; the
    // next request waits until those sentences are out, as it would on the wire.
    if (result.handler == THandler::Conn && result.typ == nmGPSCONF)
        m_steps->add(kick);
    else
        kick();
}
