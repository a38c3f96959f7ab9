#pragma once

#include <QString>

/// Station settings of the second-generation Wi-Fi module.
struct TKORA_WiFi_ST {
    QString sIP;
    QString sSSID;
    QString sPW;
    bool bMQTTConnection = false;

    bool operator==(const TKORA_WiFi_ST&) const = default;

    template <class V> void forEachField(V&& v) const {
        v("sIP", sIP);
        v("sSSID", sSSID);
        v("sPW", sPW);
        v("bMQTTConnection", bMQTTConnection);
    }
};

/// Access point settings of the second-generation Wi-Fi module.
struct TKORA_WiFi_AP {
    QString sIP;
    QString sSSID;
    QString sPW;

    bool operator==(const TKORA_WiFi_AP&) const = default;

    template <class V> void forEachField(V&& v) const {
        v("sIP", sIP);
        v("sSSID", sSSID);
        v("sPW", sPW);
    }
};
