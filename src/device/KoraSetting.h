#pragma once

#include "device/AisGpsPos.h"
#include "device/KoraDistFilter.h"
#include "device/KoraGpsOutput.h"
#include "device/KoraOutput.h"
#include "device/KoraSdStatus.h"
#include "device/KoraWiFi.h"

#include <QString>
#include <QStringList>
#include <cstdint>

/// The editable copy of the transponder's configuration: what the pages show and change and what
/// the setting sentences are built from. Plain values only; checks belong to the pages, and the
/// sentence builder refuses texts that cannot travel inside a sentence.
struct TKORA_Setting {
    TKORA_Setting();

    QString MMSI = QStringLiteral("000000000");
    QString ShipsName;
    QString CallSign;
    QString ProdDate_Unix;        ///< "0x" + eight upper-case hex digits of the UNIX time, or empty
    std::int32_t ShipTypItem = 2; ///< ship type number, e.g. 37 for a pleasure craft
    TAIS_GPS_Pos Dimension;
    TKORA_GPS_OUTPUT GPS_Output;
    TKORA_OUTPUT AIS_Output;
    TKORA_OUTPUT NMEA1_Output;
    TKORA_OUTPUT NMEA2_Output;
    TKORA_OUTPUT NMEA3_Output;
    TKORA_OUTPUT USB_Output;
    TKORA_OUTPUT WIFI_Output;
    std::int32_t TCPA = 30; ///< minutes
    std::int32_t CPA = 15;  ///< hundredths of a nautical mile
    bool CPA_en = false;
    std::int32_t AnchorRadius = 500; ///< metres
    bool AnchorAlarm_en = false;
    bool ALR_Sentence_en = true;
    bool ErrorActive = false;
    bool WarningActive = false;
    bool RxOnly_SW = false;
    TKORA_SD_Status SD_Status = TKORA_SD_Status::sdLogging;
    TKORA_DFILT DistFilter;
    bool SAIS_en = false;
    bool Logging_On = false;
    TKORA_WiFi_ST WiFi_ST;
    TKORA_WiFi_AP WiFi_AP;
    bool MIOT_en = false;

    /// The ship types offered on the static data page ("37: Pleasure craft", ...); the first two
    /// characters of an entry are the number stored in ShipTypItem.
    const QStringList& ShipTypList() const { return m_shipTypList; }
    /// The range choices of the first and the second target distance filter.
    const QStringList& TargetRange1() const { return m_targetRange1; }
    const QStringList& TargetRange2() const { return m_targetRange2; }
    /// Items of these lists as the window shows them, in its language; the number before the
    /// colon of a ship type stays.
    static QStringList Shown(const QStringList& items);

    bool operator==(const TKORA_Setting&) const = default;

    template <class V> void forEachField(V&& v) const {
        v("MMSI", MMSI);
        v("ShipsName", ShipsName);
        v("CallSign", CallSign);
        v("ProdDate_Unix", ProdDate_Unix);
        v("ShipTypList", m_shipTypList);
        v("ShipTypItem", ShipTypItem);
        v("Dimension", Dimension);
        v("TargetRange1", m_targetRange1);
        v("TargetRange2", m_targetRange2);
        v("GPS_Output", GPS_Output);
        v("AIS_Output", AIS_Output);
        v("NMEA1_Output", NMEA1_Output);
        v("NMEA2_Output", NMEA2_Output);
        v("NMEA3_Output", NMEA3_Output);
        v("USB_Output", USB_Output);
        v("WIFI_Output", WIFI_Output);
        v("TCPA", TCPA);
        v("CPA", CPA);
        v("CPA_en", CPA_en);
        v("AnchorRadius", AnchorRadius);
        v("AnchorAlarm_en", AnchorAlarm_en);
        v("ALR_Sentence_en", ALR_Sentence_en);
        v("ErrorActive", ErrorActive);
        v("WarningActive", WarningActive);
        v("RxOnly_SW", RxOnly_SW);
        v("SD_Status", SD_Status);
        v("DistFilter", DistFilter);
        v("SAIS_en", SAIS_en);
        v("Logging_On", Logging_On);
        v("WiFi_ST", WiFi_ST);
        v("WiFi_AP", WiFi_AP);
        v("MIOT_en", MIOT_en);
    }

private:
    QStringList m_shipTypList;
    QStringList m_targetRange1;
    QStringList m_targetRange2;
};

/// Splits a comma-separated list text: each item loses its leading blanks, empty items are
/// dropped.
QStringList SplitSettingList(QStringView text);
