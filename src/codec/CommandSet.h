#pragma once

#include "codec/ScanReq.h"
#include "device/KoraSetting.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

/// A sentence body (without "$" and checksum), or the reason it cannot be sent. The reason is a
/// complete sentence a page can show as it stands.
struct TBodyResult {
    QString body;
    QString error; ///< empty when the body is good

    bool ok() const { return error.isEmpty(); }

    static TBodyResult Body(QString text) { return {std::move(text), {}}; }
    static TBodyResult Refused(QString reason) { return {{}, std::move(reason)}; }

    bool operator==(const TBodyResult&) const = default;
};

/// Where a text from the settings record lands in a sentence, which decides the characters it may
/// hold. Every kind refuses line breaks and other control characters, characters outside 8-bit
/// Latin-1, and '$', '!', '*' (they start a sentence or its checksum).
enum class TFieldKind {
    Plain,  ///< an ordinary field: also refuses ',' and the reserved '\\', '^', '~'
    Quoted, ///< a field between double quotes: also refuses '"'; commas are fine
    Tail,   ///< the length-prefixed last field of a module command: commas and quotes are fine
};

/// Checks a text before it goes into a sentence. Returns the reason it cannot be sent ("The ship
/// name must not contain the character '$'.", with `label` "ship name"), or an empty text.
QString CheckFieldText(QStringView label, QStringView value, TFieldKind kind);

/// The request body of `item` ("PQMR,GET,MMSI"), or an empty text when the item has none.
QString RequestBody(TScanReq item);
bool HasRequest(TScanReq item);

/// The setting body of `item` built from `setting`. Refused when the item has no setting or when
/// a text of the record cannot travel inside the sentence.
TBodyResult SettingBody(TScanReq item, const TKORA_Setting& setting);
bool HasSetting(TScanReq item);

/// The wire code of a GNSS sentence choice: 0 none, 1 RMC only, 2 normal set, 3 all.
int GpsSentenceCode(TKORA_GPS_Sentences sentences);
/// The wire code of a baud rate: 0 = 4800, 1 = 38400, 2 = 115200.
int BaudCode(TKORA_BAUDRATE baud);

/// Fixed sentences sent outside the sequencer: debug reports, tests, module commands.
namespace KoraCmd {

QString DebugAdc(bool on);
QString DebugLed(bool on);
QString DebugSd(bool on);
QString DebugSwitchOff();
/// All GNSS sentences on every port except LAN.
QString GpsConfAllButLan();
QString Reset();
QString SdFormat();
QString TestSigOn();
QString TestSigOff();
/// The NMEA stream to the first-generation Wi-Fi module off or on.
QString WifiNmea(bool on);
/// One command passed through to the first-generation Wi-Fi module: its length as two upper-case
/// hex digits, flag "0" for the escape texts "+++" and "++++++++++++", "1" otherwise, then the
/// command. Refused when the command is longer than 255 characters or holds a character that
/// cannot travel inside a sentence.
TBodyResult WifiCmd(const QString& command);

} // namespace KoraCmd

/// The discovery probe of the second-generation Wi-Fi module: the framed station request with
/// CR LF, sent as one datagram.
QByteArray NinaDiscoveryProbe();
