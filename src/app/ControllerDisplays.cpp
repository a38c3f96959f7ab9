// The displays of the device's answers: each stores what the transponder reported, compares it
// with the settings record while programming, and takes its item off the sequencer's job.

#include "app/Controller.h"
#include "app/GpsConf.h"
#include "codec/CommandSet.h"
#include "codec/NmeaSentence.h"
#include "device/SettingsLock.h"
#include "link/SerialLink.h"
#include "link/TcpLink.h"
#include "link/UdpLink.h"

#include <QMutexLocker>

namespace {

// Removes one pair of double quotes, and only when both ends carry one. For example, "\"Boat\""
// becomes "Boat", while a lone quote (size 1) or "\"Boat" is returned unchanged.
QString stripQuotes(const QString& text) {
    if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"'))
        return text.mid(1, text.size() - 2);
    return text;
}

// A match needs all seven destination flags to agree; the baud rate counts only when withBaud is
// set. Both baud values go through int, so fields of different types compare by number.
bool sameRouting(const TNMEA_OUTPUT& a, const TKORA_OUTPUT& s, bool withBaud) {
    const bool flags = a.toNMEA_1 == s.toNMEA_1 && a.toNMEA_2 == s.toNMEA_2 &&
                       a.toNMEA_3 == s.toNMEA_3 && a.toUSB == s.toUSB && a.toWIFI == s.toWiFi &&
                       a.toN2K == s.toN2K && a.toLAN == s.toLAN;
    return flags && (!withBaud || int(a.baudRate) == int(s.baudRate));
}

// Maps the numeric sentence code of a GPS routing answer onto the settings enum. For example, 2
// gives gpsNorm, and 0, 4 or any other value gives gpsNone.
TKORA_GPS_Sentences sentencesFromCode(int code) {
    switch (code) {
    case 1:
        return TKORA_GPS_Sentences::gpsRMC;
    case 2:
        return TKORA_GPS_Sentences::gpsNorm;
    case 3:
        return TKORA_GPS_Sentences::gpsAll;
    default:
        return TKORA_GPS_Sentences::gpsNone;
    }
}

} // namespace

// Marks the item answered. While saving, Success takes this comparison's result, so the last
// compared answer decides it. The item leaves the job during the initial scan, on success, or when
// the rule forces removal; a mismatch while saving keeps it pending.
void TKoraController::finishAnswer(const TAnswerRule& rule, TScanReq item, bool compared) {
    Answers.answered.insert(item);
    TScanProc& p = m_sequencer->ScanProc;
    if (p.Saving) p.Success = compared;
    if (p.InitialScan || p.Success || rule.alwaysRemove) m_sequencer->Remove(item);
}

// Routes one parsed answer to its display. The handler's rule decides whether the type is taken at
// all and how its job item ends.
void TKoraController::display(THandler handler, TNMEA_Typ typ, const TNMEA_Record& record) {
    const TAnswerRule* rule = FindAnswerRule(handler, typ);
    // A type the handler does not list is dropped here, before the signals at the end, so nothing
    // is emitted for it.
    if (!rule) return;
    // Items whose answer is shown without a comparison leave the job whatever happens.
    const auto removeAlways = [this](TScanReq item) {
        Answers.answered.insert(item);
        m_sequencer->Remove(item);
    };
    // The settings record is the target every read-back is compared against.
    const TKORA_Setting& s = KORA_Setting;

    switch (typ) {
    case nmSSD:
        showSSD(std::get<TNMEA_SSD>(record));
        // Both the ship's name and the call sign must match for the static data to count as
        // programmed.
        finishAnswer(*rule, TScanReq::REQ_SSD,
                     Answers.SSD.Name == s.ShipsName && Answers.SSD.CallSign == s.CallSign);
        break;
    case nmVSD:
        showVSD(std::get<TNMEA_VSD>(record));
        finishAnswer(*rule, TScanReq::REQ_VSD, Answers.VSD.ShipType == s.ShipTypItem);
        break;
    case nmMMSI:
        showMMSI(std::get<TNMEA_MMSI>(record));
        finishAnswer(*rule, TScanReq::REQ_MMSI, Answers.MMSI.sMMSI == s.MMSI);
        break;
    case nmANCHOR: {
        const auto& r = std::get<TNMEA_ANCHOR>(record);
        syInterf_KORA.Anchor = r;
        finishAnswer(*rule, TScanReq::REQ_ANCHOR,
                     r.SWenabled == s.AnchorAlarm_en && r.Radius == s.AnchorRadius);
        break;
    }
    case nmCPA: {
        const auto& r = std::get<TNMEA_CPA>(record);
        syInterf_KORA.CPA = r;
        finishAnswer(*rule, TScanReq::REQ_CPA,
                     r.SWenabled == s.CPA_en && r.dCPA == s.CPA && r.tCPA == s.TCPA);
        break;
    }
    case nmVER:
        showVersion(std::get<TNMEA_VER>(record));
        // Version, production date, module version, log, access point and complete scan answers
        // are never compared, so they always end their item.
        removeAlways(TScanReq::REQ_VER);
        break;
    case nmPRODDATE:
        Answers.ProdDate = std::get<TNMEA_PRODDATE>(record);
        Answers.hasProdDate = true;
        // The production time from the answer is also copied into the settings record.
        KORA_Setting.ProdDate_Unix = Answers.ProdDate.UNIX_Time;
        removeAlways(TScanReq::REQ_PRODDATE);
        break;
    case nmVERM:
        Answers.ModuleVersion = std::get<TNMEA_VERM>(record);
        Answers.hasModuleVersion = true;
        removeAlways(TScanReq::REQ_VERM);
        break;
    case nmLED: {
        Answers.LED = std::get<TNMEA_LED>(record);
        KORA_Setting.ErrorActive = Answers.LED.LED_Error;
        KORA_Setting.WarningActive = Answers.LED.LED_Warning;
        // LED answers also arrive under the idle and diagnostic handlers; only under the static
        // handler do they end the REQ_LED item.
        if (handler == THandler::Static) removeAlways(TScanReq::REQ_LED);
        break;
    }
    case nmADC:
        Answers.ADC = std::get<TNMEA_ADC>(record);
        // A zero idle voltage is taken to mean the unit runs from USB power alone. The ADC answer
        // ends no item here, even under the static handler.
        bUSBPowerOnly = Answers.ADC.IdleVolt == 0;
        break;
    case nmNMEA1:
    case nmNMEA2:
    case nmMUX:
    case nmUSB:
    case nmWIFI_CONF:
    case nmAIS_CONF: {
        // Pairs each routing answer type with its job item. The case labels allow only these six
        // types, so the loop below finishes exactly one item.
        static constexpr std::pair<TNMEA_Typ, TScanReq> items[] = {
            {nmNMEA1, TScanReq::REQ_NMEA1},    {nmNMEA2, TScanReq::REQ_NMEA2},
            {nmMUX, TScanReq::REQ_MUX},        {nmUSB, TScanReq::REQ_USB},
            {nmWIFI_CONF, TScanReq::REQ_WIFI}, {nmAIS_CONF, TScanReq::REQ_AIS}};
        // showRouting stores the answer in the interface mirror before it returns the comparison.
        const bool same = showRouting(typ, std::get<TNMEA_OUTPUT>(record));
        for (const auto& [t, item] : items)
            if (t == typ) finishAnswer(*rule, item, same);
        break;
    }
    case nmGPSCONF:
        // Under the connection handler the routing answer starts the connection setup; under the
        // interface handler it only fills the row and ends REQ_GPS.
        if (handler == THandler::Conn)
            showGpsConfOnConnectionPage(std::get<TNMEA_GPS_OUTPUT>(record));
        else {
            showGpsRow(std::get<TNMEA_GPS_OUTPUT>(record));
            removeAlways(TScanReq::REQ_GPS);
        }
        break;
    case nmNDFILT: {
        const auto& r = std::get<TNMEA_DFILT>(record);
        showDistanceFilters(r);
        // All four fields must agree: both distance limits and both output enable flags.
        const TKORA_DFILT& f = s.DistFilter;
        finishAnswer(*rule, TScanReq::REQ_NDFILT,
                     r.DistFlt1_Limit == f.DistFlt1_Limit && r.DistFlt2_Limit == f.DistFlt2_Limit &&
                         r.DistFltOut1_en == f.DistFltOut1_en &&
                         r.DistFltOut2_en == f.DistFltOut2_en);
        break;
    }
    case nmALM: {
        syInterf_KORA.Alarm_Output = std::get<TNMEA_ALRM_OUTPUT>(record);
        finishAnswer(*rule, TScanReq::REQ_ALM,
                     syInterf_KORA.Alarm_Output.enabled == s.ALR_Sentence_en);
        break;
    }
    case nmSIL: {
        const auto& r = std::get<TNMEA_SILENT>(record);
        {
            // The hardware and software silent flags are written under the settings lock, the same
            // lock showGpsRow takes.
            const QMutexLocker lock(&SettingsLock());
            syInterf_KORA.Silent.HWenabled = r.HWenabled;
            syInterf_KORA.Silent.SWenabled = r.SWenabled;
        }
        // Only the software flag is compared; the hardware flag is stored but never checked
        // against the settings.
        finishAnswer(*rule, TScanReq::REQ_SIL, r.SWenabled == s.RxOnly_SW);
        break;
    }
    case nmSAIS:
        syInterf_KORA.SAIS = std::get<TNMEA_SAIS>(record);
        finishAnswer(*rule, TScanReq::REQ_SAIS, syInterf_KORA.SAIS.enabled == s.SAIS_en);
        break;
    case nmSD: {
        syInterf_KORA.SD_Card = std::get<TNMEA_SD_CARD>(record);
        // The unit streams its card use once a second: while the card use is programmed, only
        // a report of the new use ends the item, or the stream would end it before the setting
        // went out and report a switch that never happened.
        TScanProc& p = m_sequencer->ScanProc;
        // The comparison holds when the card reports SD_MSD exactly when the settings ask for
        // sdDrive. For example, sdDrive with any other status gives false, so the item stays and
        // Success is false. This path does not add REQ_SD to the answered set.
        if (p.Saving && p.Job.contains(TScanReq::REQ_SD)) {
            const bool same = (syInterf_KORA.SD_Card.Status == SD_MSD) ==
                              (s.SD_Status == TKORA_SD_Status::sdDrive);
            p.Success = same;
            if (same) m_sequencer->Remove(TScanReq::REQ_SD);
        } else {
            removeAlways(TScanReq::REQ_SD);
        }
        break;
    }
    case nmLOG:
        syInterf_KORA.Logging = std::get<TNMEA_LOGGING>(record);
        removeAlways(TScanReq::REQ_LOG);
        break;
    case nmWIFISCAN: {
        const auto& r = std::get<TNMEA_WiFi_SCANList>(record);
        // Partial scan lists return here before the signals, so only a complete list is stored,
        // emitted and allowed to end the item.
        if (!r.bScanComplete) return;
        Answers.WiFiScan = r;
        removeAlways(TScanReq::REQ_WIFISCAN);
        break;
    }
    case nmWIFIST: {
        const auto& r = std::get<TNMEA_WiFi_ST>(record);
        syInterf_KORA.WiFi_ST = r;
        // Only the answer's SSID and password lose their quotes; the settings values are compared
        // exactly as stored.
        finishAnswer(*rule, TScanReq::REQ_WIFIST,
                     stripQuotes(r.sSSID) == s.WiFi_ST.sSSID &&
                         stripQuotes(r.sPW) == s.WiFi_ST.sPW);
        break;
    }
    case nmWIFIAP:
        syInterf_KORA.WiFi_AP = std::get<TNMEA_WiFi_AP>(record);
        removeAlways(TScanReq::REQ_WIFIAP);
        break;
    case nmMIOT:
        syInterf_KORA.MIOT = std::get<TNMEA_MIOT>(record);
        finishAnswer(*rule, TScanReq::REQ_MIOT, syInterf_KORA.MIOT.bSWenabled == s.MIOT_en);
        break;
    case nmRMC:
        // Position reports only refresh the timeout and the display; they belong to no job item.
        showRmc(std::get<TNMEA_RMC>(record));
        break;
    case nmTXT:
        log(std::get<TNMEA_TXT>(record).Text0);
        break;
    default:
        break;
    }
    // Both signals go out for every accepted type, even those the switch does not handle itself.
    emit reportShown(typ, record);
    emit answerShown(typ);
}

void TKoraController::showSSD(const TNMEA_SSD& r) {
    Answers.SSD = r;
    Answers.hasSSD = true;
}

void TKoraController::showVSD(const TNMEA_VSD& r) {
    Answers.VSD = r;
    Answers.hasVSD = true;
}

// Stores the MMSI answer and marks it as present.
void TKoraController::showMMSI(const TNMEA_MMSI& r) {
    Answers.MMSI = r;
    Answers.hasMMSI = true;
    // Only a unit without its MMSI takes the first entry; one that has it never asks again.
    bMMSIFirstEntry = r.sMMSI == "000000000";
}

void TKoraController::showVersion(const TNMEA_VER& r) {
    // The device group is derived before the version is stored, so deviceTypeChanged is emitted
    // even when the part number did not change.
    ApplyDeviceType(r.PartNo);
    Answers.Version = r;
    Answers.hasVersion = true;
    syInterf_KORA.Version = r;
}

void TKoraController::ApplyDeviceType(const QString& partNo) {
    const TDeviceKind kind = DeviceKindFromPartNo(partNo);
    DeviceType = kind.group;
    DeviceLAN = kind.lan;
    emit deviceTypeChanged(kind.group, kind.lan);
}

// The NMEA 1 to 3 ports compare their baud rate as well, while USB, Wi-Fi and AIS compare only the
// flags. An unknown type stores nothing and returns false.
bool TKoraController::showRouting(TNMEA_Typ typ, const TNMEA_OUTPUT& r) {
    const TKORA_Setting& s = KORA_Setting;
    switch (typ) {
    case nmNMEA1:
        syInterf_KORA.NMEA1_Output = r;
        return sameRouting(r, s.NMEA1_Output, true);
    case nmNMEA2:
        syInterf_KORA.NMEA2_Output = r;
        return sameRouting(r, s.NMEA2_Output, true);
    case nmMUX:
        syInterf_KORA.NMEA3_Output = r;
        return sameRouting(r, s.NMEA3_Output, true);
    case nmUSB:
        syInterf_KORA.USB_Output = r;
        return sameRouting(r, s.USB_Output, false);
    case nmWIFI_CONF:
        syInterf_KORA.WIFI_Output = r;
        return sameRouting(r, s.WIFI_Output, false);
    case nmAIS_CONF:
        syInterf_KORA.AIS_Output = r;
        return sameRouting(r, s.AIS_Output, false);
    default:
        return false;
    }
}

void TKoraController::showGpsRow(const TNMEA_GPS_OUTPUT& r) {
    // Only during the initial scan is the unit's answer taken; at any other time the row shows
    // GPSUserSettings instead, and the settings are filled from that.
    syInterf_KORA.GPS_Output = m_sequencer->ScanProc.InitialScan ? r : GPSUserSettings;
    const TNMEA_GPS_OUTPUT& shown = syInterf_KORA.GPS_Output;
    const QMutexLocker lock(&SettingsLock());
    TKORA_GPS_OUTPUT& out = KORA_Setting.GPS_Output;
    // Each port's numeric code becomes a sentence set; for example, a code of 3 stores gpsAll.
    out.toNMEA_1 = sentencesFromCode(shown.toNMEA_1);
    out.toNMEA_2 = sentencesFromCode(shown.toNMEA_2);
    out.toNMEA_3 = sentencesFromCode(shown.toNMEA_3);
    out.toUSB = sentencesFromCode(shown.toUSB);
    out.toWiFi = sentencesFromCode(shown.toWIFI);
    out.toN2K = sentencesFromCode(shown.toN2K);
    out.toLAN = sentencesFromCode(shown.toLAN);
}

void TKoraController::showGpsConfOnConnectionPage(const TNMEA_GPS_OUTPUT& r) {
    // Only the answer to the pending request is the user's routing. A late duplicate arrives
    // after the switch below routed everything to the link: taking it would make the goodbye
    // "restore" that instead of the user's choice, and would switch the streams on again.
    if (!m_sequencer->ScanProc.Job.contains(TScanReq::REQ_GPS)) return;
    // These steps follow finishAnswer's order by hand: mark the item answered, fill the row, then
    // remove REQ_GPS unconditionally.
    Answers.answered.insert(TScanReq::REQ_GPS);
    showGpsRow(r);
    bGpsRoutingRead = true;
    m_sequencer->Remove(TScanReq::REQ_GPS);

    // The debug streams for ADC, LED and SD card are enabled on every link type.
    QStringList bodies{KoraCmd::DebugAdc(true), KoraCmd::DebugLed(true), KoraCmd::DebugSd(true)};
    // UDP takes priority over TCP: TCP is used only when USB is not selected and UDP is neither
    // open nor connected.
    const bool udp = !UsbSelected && (m_udp->isOpen() || bUDP_Connected);
    const bool serial = UsbSelected && m_serial->isOpen();
    const bool tcp = !UsbSelected && !udp && m_tcp->isOpen();
    // With no open link the routing stays read, but no command is queued.
    if (!serial && !udp && !tcp) return;
    // A serial link gets an extra 100 ms pause before the first command.
    if (serial) m_steps->wait(100);
    if (udp) {
        for (const QString& body : bodies)
            m_steps->add([this, body] { sendFixed(body); }, 100);
        // Over UDP the routing sent back is built from the raw answer r, not from the row that
        // showGpsRow filled. It is logged with its checksum.
        const QString body = GPSConfForWiFi(r);
        m_steps->add(
            [this, body] {
                sendFixed(body);
                log("---> " + QString::fromLatin1(NMEA_AddChecksum(body.toStdString())));
            },
            100);
    } else {
        // Serial and TCP links append the all-but-LAN routing after the debug commands instead.
        bodies << KoraCmd::GpsConfAllButLan();
        for (const QString& body : bodies)
            m_steps->add([this, body] { sendFixed(body); }, 100);
    }
}

void TKoraController::showDistanceFilters(const TNMEA_DFILT& r) {
    // Message 5 may precede message 1 only while distance filter output 2 is off.
    m_rxLists->SetAllow_Msg5_before_Msg1(!r.DistFltOut2_en);
    syInterf_KORA.DistFilt = r;
}

void TKoraController::showRmc(const TNMEA_RMC& rmc) {
    // Only a valid fix resets the timeout to 5; an invalid one lets it keep running down.
    if (rmc.Valid) FRMC_TimeOut = 5;
    emit rmcShown(rmc);
}
