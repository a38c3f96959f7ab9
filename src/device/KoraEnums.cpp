/*
 * Maps each enumerator of the baud-rate, GNSS-sentence and SD-status enums to its own identifier
 * as text, with one switch per enum and every listed enumerator returning from inside it.
 */
#include "device/KoraGpsOutput.h"
#include "device/KoraOutput.h"
#include "device/KoraSdStatus.h"

std::string_view enumName(TKORA_BAUDRATE baud) {
    switch (baud) {
    case TKORA_BAUDRATE::baud4800:
        return "baud4800";
    case TKORA_BAUDRATE::baud38400:
        return "baud38400";
    case TKORA_BAUDRATE::baud115200:
        return "baud115200";
    }
    // Only a value outside the enumerators reaches here, such as an integer cast into the enum;
    // each of the three functions then answers "?".
    return "?";
}

std::string_view enumName(TKORA_GPS_Sentences sentences) {
    switch (sentences) {
    case TKORA_GPS_Sentences::gpsAll:
        return "gpsAll";
    case TKORA_GPS_Sentences::gpsRMC:
        return "gpsRMC";
    case TKORA_GPS_Sentences::gpsNorm:
        return "gpsNorm";
    case TKORA_GPS_Sentences::gpsNone:
        return "gpsNone";
    }
    return "?";
}

std::string_view enumName(TKORA_SD_Status status) {
    switch (status) {
    case TKORA_SD_Status::sdLogging:
        return "sdLogging";
    case TKORA_SD_Status::sdDrive:
        return "sdDrive";
    }
    return "?";
}
