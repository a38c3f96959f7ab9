/*
 * Adapts the controller's state for the configuration code. The interface settings, the answers
 * and the GPS output setting form the source, and the version answer with the device type and LAN
 * flag forms the device identity.
 */
#include "app/config/ConfigSource.h"

#include "app/Controller.h"

#include <QCoreApplication>

TConfigSource ConfigSourceOf(const TKoraController& controller) {
    return {controller.syInterf_KORA, controller.Answers, controller.KORA_Setting.GPS_Output};
}

TConfigDevice ConfigDeviceOf(const TKoraController& controller) {
    const TNMEA_VER& v = controller.Answers.Version;
    return {v.PartNo, v.SerNo, v.SWver, v.HWver, controller.DeviceType, controller.DeviceLAN};
}

// An empty part number reads "unknown model", and an empty serial number or firmware reads "-".
QString ConfigDeviceText(const TConfigDevice& d) {
    return QCoreApplication::translate("ConfigSource", "%1 (serial number %2, firmware %3)")
        .arg(d.partNumber.isEmpty() ? QCoreApplication::translate("ConfigSource", "unknown model")
                                    : d.partNumber,
             d.serialNumber.isEmpty() ? QStringLiteral("-") : d.serialNumber,
             d.firmware.isEmpty() ? QStringLiteral("-") : d.firmware);
}
