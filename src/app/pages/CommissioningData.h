#pragma once

#include "app/pages/DiagnosticsRules.h"
#include "app/pages/GnssPage.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <vector>

class TKoraController;
class TDiagnosticsStatusPage;
class TSentDataPage;

/// What a commissioning report states about one installation, gathered from the read-out and
/// the live reports. Texts as the pages show them; "n.a." where nothing was reported.
struct TCommissioningData {
    QDateTime created;
    // The device.
    QString model, partNumber, serialNumber, firmware, hardware, productionDate;
    // The configuration as read out: (caption, value) in the order printed.
    QList<QPair<QString, QString>> configuration;
    // Supply and antenna.
    QString supplyIdle, supplyTx, forward, reverse, vswr, transmitter, antenna, temperature;
    QString powerNote; ///< what the power values are, when they were reported
    TTone vswrTone = TTone::None;
    // GNSS.
    QString fix, position, satsInView, satsInUse, hdop, pdop;
    std::vector<TSatBar> satellites;
    // The own ship's last transmissions: (what, age text, or why none was seen yet).
    QList<QPair<QString, QString>> transmissions;
    // Alarms and texts active at the time.
    QStringList alarms;
    int targets = 0;
};

TCommissioningData GatherCommissioningData(TKoraController& controller,
                                           const TDiagnosticsStatusPage& status,
                                           const TGnssPage& gnss, const TSentDataPage& sent);
