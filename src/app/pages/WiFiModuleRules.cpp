/*
 * Builds the first-generation module's factory-reset script and derives its connection type and
 * web addresses from its IP. ModuleResetScript lays three parts end to end: the fixed head rows,
 * the mode-dependent commands (network mode plus DHCP for LAN, or the access point for Wi-Fi),
 * then the fixed tail rows. Each row becomes a transponder body, either the NMEA switch or a
 * module command wrapped by KoraCmd::WifiCmd, paired with the pause that follows it. The user's
 * SSID and password are the only free text in the script, and they are checked before any command
 * is built from them.
 */
#include "app/pages/WiFiModuleRules.h"

#include <QCoreApplication>

#include "codec/CommandSet.h"

namespace {

// The module's login for its own web pages.
const QString kLogin = QStringLiteral("admin:quill@");

// One fixed script line: a null command stands for the NMEA switch, set on or off by nmeaOn.
struct TScriptRow {
    const char16_t* command; ///< passed through to the module; nullptr: the NMEA switch
    bool nmeaOn;
    int pauseAfterMs;
};

// Before the mode-dependent commands: NMEA off, the module's escape into its command mode.
constexpr TScriptRow kHead[] = {
    {nullptr, false, 2000},      {u"+++", false, 2000},         {u"+++", false, 1000},
    {u"+++", false, 1000},       {u"++++++++++++", false, 500}, {u"at+", false, 500},
    {u"at+default", false, 500},
};
// After them: the serial side, the server, commit, reboot and NMEA on again.
constexpr TScriptRow kTail[] = {
    {u"at+uart=38400,8,n,1", false, 500},   {u"at+remoteport=8080", false, 500},
    {u"at+remotepro=tcp", false, 500},      {u"at+mode=server", false, 500},
    {u"at+timeout=0", false, 500},          {u"at+uartpacklen=64", false, 500},
    {u"at+uartpacktimeout=10", false, 500}, {u"at+ROperMode=1", false, 500},
    {u"at+RCommit=1", false, 500},          {u"at+net_commit=1", false, 500},
    {u"at+reboot=1", false, 500},           {nullptr, true, 500},
};
// Pause after each mode-dependent command; the fixed rows carry their own pauses.
constexpr int kModePauseMs = 500;

} // namespace

// On a refusal the script comes back with no steps, the reason and the field at fault, so a caller
// must test ok() before sending anything.
TModuleScript ModuleResetScript(bool lan, const QString& ssid, const QString& password) {
    TModuleScript script;
    // The fixed rows only use characters that the Tail check accepts, and all are far below 255
    // characters, so their WifiCmd result is used without testing ok().
    const auto add = [&script](const TScriptRow& row) {
        if (!row.command) {
            script.steps.append({KoraCmd::WifiNmea(row.nmeaOn), row.pauseAfterMs});
            return;
        }
        script.steps.append(
            {KoraCmd::WifiCmd(QString::fromUtf16(row.command)).body, row.pauseAfterMs});
    };
    for (const TScriptRow& row : kHead)
        add(row);

    // netmode=1 selects LAN and netmode=0 selects Wi-Fi; in both cases it comes straight after the
    // escape rows.
    script.steps.append(
        {KoraCmd::WifiCmd(lan ? QStringLiteral("at+netmode=1") : QStringLiteral("at+netmode=0"))
             .body,
         kModePauseMs});
    if (lan) {
        script.steps.append({KoraCmd::WifiCmd(QStringLiteral("at+dhcpc=1")).body, kModePauseMs});
    } else {
        // The access point's name and password travel inside the command: the one place where
        // a text of the user's reaches the module, so it is checked field by field first.
        const struct {
            TModuleField field;
            QString label;
            QString empty;
            // A reference to the argument, so the check below sees exactly the text that goes into
            // the command.
            const QString& value;
        } fields[] = {
            {TModuleField::SSID,
             QCoreApplication::translate("WiFiModuleRules", "Wi-Fi network name"),
             QCoreApplication::translate("WiFiModuleRules", "The Wi-Fi network name is empty."),
             ssid},
            {TModuleField::Password,
             QCoreApplication::translate("WiFiModuleRules", "Wi-Fi password"),
             QCoreApplication::translate("WiFiModuleRules", "The Wi-Fi password is empty."),
             password}};
        for (const auto& f : fields) {
            // The Plain check also refuses commas. This matters here because the SSID and password
            // are separated by commas inside the RapWIFI command.
            QString reason = CheckFieldText(f.label, f.value, TFieldKind::Plain);
            // The empty message applies only when the text passed the character check. The SSID is
            // checked first, so with both fields empty the SSID is reported.
            if (reason.isEmpty() && f.value.isEmpty()) reason = f.empty;
            if (!reason.isEmpty()) return {{}, reason, f.field};
        }
        const TBodyResult body = KoraCmd::WifiCmd(QStringLiteral("at+RapWIFI=") + ssid +
                                                  QStringLiteral(",wpa2_aes,") + password);
        // Both fields can pass their checks and still fail here on length. For example, a
        // 200-character SSID with a 50-character password gives 11 + 200 + 10 + 50 = 271
        // characters, above WifiCmd's 255 limit, and the refusal is attributed to the password.
        if (!body.ok()) return {{}, body.error, TModuleField::Password};
        script.steps.append({body.body, kModePauseMs});
    }
    for (const TScriptRow& row : kTail)
        add(row);
    return script;
}

TModuleConnection ModuleConnectionFor(const QString& ip) {
    if (ip.isEmpty()) return TModuleConnection::NotConnected;
    const QString net = ip.left(ip.lastIndexOf(u'.') + 1);
    return net == u"192.168.16." ? TModuleConnection::ToPC : TModuleConnection::ToHotspot;
}

// The login is placed directly before the host, so the browser sends it with the request.
QString RouterSetupAddress(const QString& ip) {
    return QStringLiteral("http://") + kLogin + ip + QStringLiteral("/wifi_list1.asp");
}

QString WebInterfaceAddress(const QString& ip) {
    return QStringLiteral("http://") + kLogin + ip;
}

QString WebAddress(const QString& text) {
    if (text.startsWith(u"http://") || text.startsWith(u"https://")) return text;
    return QStringLiteral("http://") + text;
}

// Only the Wi-Fi word is translated; "LAN" stays as it is.
QString ModuleWord(bool lan) {
    return lan ? QStringLiteral("LAN") : QCoreApplication::translate("WiFiModuleRules", "Wi-Fi");
}
