#pragma once

#include "ais/MarkerItem.h"
#include "ais/RxLists.h"
#include "app/DeviceGroup.h"
#include "app/HandlerTable.h"
#include "app/OwnReport.h"
#include "app/PacedSequences.h"
#include "app/PageShown.h"
#include "app/Routing.h"
#include "app/Sequencer.h"
#include "app/StepQueue.h"
#include "app/TaskPool.h"
#include "codec/NmeaInfoBox.h"
#include "codec/NmeaKoraInterface.h"
#include "codec/NmeaQuickEval.h"
#include "codec/NmeaRecord.h"
#include "codec/SentenceSink.h"
#include "device/KoraSetting.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <string>

class Discovery;
class SerialLink;
class TcpLink;
class UdpLink;
class Link;

/// Settings of one controller instance that the window never changes but tests and tools do.
struct TControllerOptions {
    quint16 udpListenPort = 10110; ///< where the transponder's datagrams arrive
    quint16 udpSendPort = 10111;   ///< where the module listens
    /// Lines that wait for a free task slot; more are dropped and counted.
    int backlogLimit = 20000;
    /// A pool that stays full this long while connecting counts as an unresponsive device.
    int unresponsiveAfterMs = 5000;
    bool clockEnabled = true; ///< the one-second clock (tests may step it by hand)
    /// Module discovery at start-up. It broadcasts on every local interface (or on those given
    /// below), so it is off unless the window asks for it.
    bool discovery = false;
    QStringList discoveryInterfaces; ///< restrict discovery to these local addresses
    /// The serial port that opened is kept in the user's settings (QSettings of the
    /// application) and offered first next time. Off unless the window asks for it.
    bool rememberPort = false;
};

/// The answers of the read-out that the pages show and the command-line tool prints.
struct TReadoutAnswers {
    TNMEA_MMSI MMSI;
    TNMEA_SSD SSD;
    TNMEA_VSD VSD;
    TNMEA_VER Version;
    TNMEA_PRODDATE ProdDate;
    TNMEA_VERM ModuleVersion;
    TNMEA_LED LED;
    TNMEA_ADC ADC;
    TNMEA_WiFi_SCANList WiFiScan;
    bool hasMMSI = false, hasSSD = false, hasVSD = false, hasVersion = false, hasProdDate = false,
         hasModuleVersion = false;
    /// The items the unit answered since the read-out began; what it never answered holds
    /// nothing of this unit.
    TReqSet answered;
};

/// The main controller: every received line passes its dispatcher, every request leaves through
/// its sequencer, and it owns the connection lifecycle with the one-second clock, start-up and
/// shut-down. It has no widgets: what the window shows (logs, terminals, pop-ups, the connection
/// state) leaves as signals with the texts the user sees, so the window only displays them and
/// tests can assert them.
class TKoraController : public QObject {
    Q_OBJECT
public:
    explicit TKoraController(TControllerOptions options = {}, QObject* parent = nullptr);
    ~TKoraController() override;

    // --- the records -------------------------------------------------------------------------
    TKORA_Setting KORA_Setting;
    TNMEA_KORA_Interface syInterf_KORA;
    TReadoutAnswers Answers;
    TRxLists& RxLists() { return *m_rxLists; }
    TNMEA2_InfoBox& NMEA_InfoBox() { return m_infoBox; }
    TSequencer& Sequencer() { return *m_sequencer; }
    TKoraSender& Sender() { return m_sender; }
    TTaskPool& TaskPool() { return *m_taskPool; }
    /// Called on the handler's worker thread right after a received target was parked in the
    /// store, for tools and benchmarks that watch the intake. Set it before connecting.
    std::function<void(const TAIS_ShipMsg&)> onTargetParked;

    // --- state of the window ----------------------------------------------------------------
    bool KORA_Connected = false;
    bool bConnecting = false;
    bool bUDP_Connected = false;
    TDeviceGroup DeviceType = dgKORAS_2G;
    bool DeviceLAN = false;
    QString WIFI_SyncText;
    int FDataLinkTimeOut = 0;
    int FRMC_TimeOut = 10;
    std::atomic<int> LineCnt{0};
    bool FThreadOverflow = false;
    bool WIFI_Unresponsive = false;
    bool bMMSIFirstEntry = false;
    bool bGPSUserSettingsSet = false;
    /// This unit's GNSS routing answer arrived in the read-out: the goodbye may hand it back.
    bool bGpsRoutingRead = false;
    TNMEA_GPS_OUTPUT GPSUserSettings;
    /// The location sensor's marker, the own position when no RMC arrives.
    TMarkerItem LocationSensorMark;
    /// The ship list holds still (the user reads a target or just touched the list): the clock's
    /// pass merges and ages the targets but leaves out clean-up and sorting, so list positions
    /// stay valid.
    std::atomic<bool> ShipListHeld{false};

    // Unit flags of the main unit.
    bool bDiscoveryRunning = false;
    bool bStationLinkUp = false;
    bool bConnectedOverRouter = false;
    bool bWiFiRestartPending = false;
    bool bModuleResetPending = false;
    /// The module reset's script runs: the busy lock and the pending flag are its own until its
    /// end, whatever other job ends meanwhile.
    bool bModuleResetRunning = false;
    bool bFactoryResetRunning = false;
    bool bAdminMode = false;
    bool bUSBPowerOnly = false;
    bool IsFormattingSDCard = false;
    bool ButtonFormatPressed = false;      ///< the format question follows the logging switch
    bool bInterfaceDefaultPending = false; ///< the interface defaults question is open
    /// The user changed something on the page shown that is not yet programmed.
    bool FSettingsEditByUser = false;
    /// Programming jobs end without their pop-up (a restore reports per group instead).
    bool QuietProgramming = false;
    QStringList HLK_IPs;
    QStringList NINA_IPs;
    QString UDPHost;
    /// Local interfaces: address -> broadcast address (the discovery fills it).
    QList<QPair<QString, QString>> LocalInterfaces;

    // --- the Connection page ----------------------------------------------------------------
    bool UsbSelected = true; ///< the USB radio button (else Wi-Fi)
    QString ComPortDevice;   ///< device name of the chosen serial port
    /// The serial port that opened last time, when the options keep it (else empty).
    QString LastComPort() const;
    QString HostText;  ///< the host combo's text
    int PortValue = 1; ///< the port box; 1 means no port entered

    /// The page the window shows; the dispatcher routes by it.
    TPageShown PageShown() const { return m_page; }
    void SetPageShown(const TPageShown& page);

    // --- operations --------------------------------------------------------------------------
    /// Start-up at first show: the disconnected state.
    void Start();
    /// The connect switch: connect the selected link, or disconnect it with its goodbye.
    void ConnectClicked();
    void HandleConnectUSB(bool goodbye);
    void HandleDisconnectUSB(bool goodbye);
    void HandleConnectWiFi_TCP(bool goodbye);
    void HandleDisconnectWiFi_TCP(bool goodbye);
    void HandleConnectWiFi_UDP(bool goodbye);
    void HandleDisconnectWiFi_UDP(bool goodbye);
    void SetConnectionState(int state);
    /// The host combo changed: preset the port (10110 for a second-generation module, else 8080).
    void HostChanged(const QString& text);

    /// The rescan button: forget the hosts found and discover the modules again.
    void Rescan();
    Discovery& ModuleDiscovery() { return *m_discovery; }

    /// One received line on the main thread: WIFI_SyncText, terminal echo, dispatcher.
    void ReceiveLine(const QString& line);
    void LaunchTask();

    // Sequencer groups and jobs.
    void RequestGeneralConfiguration();
    void RequestStaticData();
    void RequestInterfaceSettings();
    void RequestWiFiSettings();
    void RequestPageData();
    /// A programming job: Saving set, busy lock on, first tick after `firstTickMs`. Without a
    /// connection nothing starts: false, and `programmingFinished(false)` follows at once.
    bool StartProgramming(const TReqSet& job, int firstTickMs);
    /// Ends the programming job that runs, failed and without its pop-up: nothing more of it
    /// is sent and programmingFinished(false) follows at once. Without a job it does nothing.
    void CancelProgramming();

    void SetBusy(bool on);
    /// Sends a fixed sentence at once on the link in use, outside the sequencer (the transmitter
    /// test), and keeps the next timed step 200 ms behind it. False when no link is open or the
    /// write failed.
    bool SendDirect(const QString& body);
    /// The navigation unlock: pages can be browsed without a transponder.
    void UnlockNavigation();
    bool NavigationUnlocked() const { return m_navigationUnlocked; }
    bool Busy() const { return m_busy; }
    /// The one-second clock.
    void ClockTick();
    /// Close request: false when the close is refused (a module reset or an SD card format is
    /// running); a refused close leaves everything running. `finished` runs once the goodbye
    /// sentences are out and the links are closed.
    bool RequestClose(std::function<void()> finished = {});
    /// The window became active: (re)starts the one-second clock when the options allow it.
    void FormActivate();
    /// The factory reset: sends the reset on the link in use and drops it, then ends in the
    /// disconnected state with an empty host entry. Runs as timed steps (about 3.4 s over USB,
    /// 3.2 s over Wi-Fi, plus the disconnect); `bFactoryResetRunning` is set meanwhile.
    void ResetDevice();
    /// Whether the serial port is open (whatever the connection state).
    bool SerialOpen() const;
    /// Opens the serial port again after it was closed for the module reset, without a
    /// read-out: the port only carries the module commands. False when it did not open.
    bool ReopenSerialForModule();

    /// Lines dropped because the backlog was full, and lines waiting for a slot now.
    quint64 DroppedLines() const { return m_droppedLines; }
    std::size_t BacklogSize() const { return m_backlog.size(); }
    /// Whether a goodbye or other timed sequence is still running.
    bool StepsRunning() const { return !m_steps->isIdle(); }

signals:
    void connectionStateChanged(int state);
    void connectionLog(const QString& line);
    void connectionLogCleared();
    void connectionLogPrepended(const QString& line);
    void adminTerminalLine(const QString& line);
    void connectionTerminalLine(const QString& line);
    void connectionTerminalCleared();
    /// The information pop-up: title "Information" or "Error!", and its text.
    void popup(const QString& title, const QString& text);
    void busyChanged(bool on);
    /// A programming job ended; `success` when every item read back as programmed. A job
    /// whose link is lost ends at once, failed, with the disconnected state already set.
    void programmingFinished(bool success);
    void deviceTypeChanged(TDeviceGroup group, bool lan);
    /// A display ran for an answer of this type (the window refreshes the page).
    void answerShown(TNMEA_Typ typ);
    /// The same display with the parsed record, for the pages that show reports (alarms,
    /// texts, supply, lamps, GNSS).
    void reportShown(TNMEA_Typ typ, const TNMEA_Record& record);
    /// The transponder reported one of the own ship's transmissions.
    void ownReportShown(const TOwnReport& report);
    /// A received AIS line arrived from a transponder that has no receive lamp of its own in
    /// its LED report (second-generation): the window flashes the RX lamp.
    void receiveFlash();
    void pageShownChanged(const TPageShown& page);
    void rmcShown(const TNMEA_RMC& rmc);
    /// The clock ran the ship-list refresh; the lists are up to date.
    void shipListUpdated();
    /// The clock ticked (after all its steps).
    void clockTicked();
    /// Discovery indicator of the clock: running or not, while Wi-Fi is chosen and no link is up.
    void discoveryIndicator(bool running);
    /// Discovery found hosts or forgot them; HLK_IPs, NINA_IPs, HostText and PortValue are new.
    void hostsChanged();
    void navigationUnlocked();
    /// The host entry was emptied (text and list), after a factory reset.
    void hostEntryCleared();
    /// Every line the transponder sent, as it arrived (with its checksum, without the line end),
    /// before any handling: the tap for sharing and recording the unit's data.
    void lineReceived(const QByteArray& line);

private:
    struct THandlerResult {
        THandler handler = THandler::None;
        TNMEA_Typ typ = nmNONE_NMEA;
        TNMEA_Record record;
        QString connText;
    };

    void log(const QString& line) { emit connectionLog(line); }
    void dispatch(const QString& line);
    void drainBacklog();
    void launch(THandler handler, const QString& line, int slot);
    void runHandlerBody(THandler handler, const QString& line, int slot);
    void runReceivedBody(THandler handler, const QString& line);
    void runGpsBody(const QString& line);
    void runSentBody(const QString& line);
    void mainThreadStep(const THandlerResult& result);
    void display(THandler handler, TNMEA_Typ typ, const TNMEA_Record& record);
    void finishAnswer(const TAnswerRule& rule, TScanReq item, bool compared);

    // Displays of the read-out answers.
    void showSSD(const TNMEA_SSD& r);
    void showVSD(const TNMEA_VSD& r);
    void showMMSI(const TNMEA_MMSI& r);
    void showVersion(const TNMEA_VER& r);
    void ApplyDeviceType(const QString& partNo);
    void showGpsRow(const TNMEA_GPS_OUTPUT& r);
    void showGpsConfOnConnectionPage(const TNMEA_GPS_OUTPUT& r);
    void showDistanceFilters(const TNMEA_DFILT& r);
    bool showRouting(TNMEA_Typ typ, const TNMEA_OUTPUT& r);
    void showRmc(const TNMEA_RMC& rmc);

    // Connection procedures.
    void outcome(int tabQueue);
    /// A connection attempt failed: the user is told in the pop-up and in the connection log.
    void connectFailed(const QString& title, const QString& text);
    /// Ends the running programming job as failed; `text` is its pop-up (none when quiet or
    /// empty).
    void abortProgramming(const QString& text);
    bool udpInUse() const;
    Link* activeLink() const;
    void sendFixed(const QString& body, bool echo = true);
    /// Queues a paced sequence of sentences on `link`; `echoFixed` false sends its fixed bodies
    /// without the terminal echo (the UDP goodbye).
    void queuePaced(Link* link, TPacedSequence sequence, bool echoFixed = true);
    void queueDebugSwitchOn(bool udp, const TNMEA_GPS_OUTPUT& routing);
    void serialOpened();
    void receiveBytesLine(const QByteArray& line);
    void receiveUdpLine(const QByteArray& line);
    void WIFI_Terminate();
    /// Stops everything a connection attempt started (read-out, one-shots, queued steps).
    void cancelAttempt();
    void connectionLost();
    void refreshShipList();

    TControllerOptions m_options;
    TPageShown m_page;
    bool m_busy = false;
    /// A programming job runs and has not reported its end yet.
    bool m_programming = false;

    std::unique_ptr<TRxLists> m_rxLists;
    TNMEA2_InfoBox m_infoBox;
    TNMEA2_QuickEval NMEA_QuickEval;
    QByteArray m_dispatchBytes; ///< the dispatcher's Latin-1 copy of the line it routes
    TKoraSender m_sender;
    TSequencer* m_sequencer = nullptr;
    TTaskPool* m_taskPool = nullptr;
    StepQueue* m_steps = nullptr;

    SerialLink* m_serial = nullptr;
    TcpLink* m_tcp = nullptr;
    UdpLink* m_udp = nullptr;
    Discovery* m_discovery = nullptr;

    QTimer Timer_Clock;
    QTimer Timer_KeepAlive_Nina;
    int KeepAliveCountdown = 50;

    std::deque<QString> m_backlog;
    quint64 m_droppedLines = 0;
    QElapsedTimer m_poolFullSince;
    std::atomic<bool> m_shipListPassRunning{false};
    bool m_closing = false;
    bool m_tcpOpened = false;
    bool m_navigationUnlocked = false;
};
