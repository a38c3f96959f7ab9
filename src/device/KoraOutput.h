#pragma once

#include <cstdint>
#include <string_view>

/// Baud rate of a transponder port; the ordinal is the baud code on the wire (0, 1, 2).
enum class TKORA_BAUDRATE : std::uint8_t {
    baud4800,
    baud38400,
    baud115200,
};

std::string_view enumName(TKORA_BAUDRATE baud);

/// Routing of one source port: its baud code (where the port has one) and one flag per
/// destination port.
struct TKORA_OUTPUT {
    TKORA_BAUDRATE baudRate = TKORA_BAUDRATE::baud4800;
    bool toNMEA_1 = false;
    bool toNMEA_2 = false;
    bool toNMEA_3 = false;
    bool toUSB = false;
    bool toWiFi = false;
    bool toN2K = false;
    bool toLAN = false;

    bool operator==(const TKORA_OUTPUT&) const = default;

    template <class V> void forEachField(V&& v) const {
        v("baudRate", baudRate);
        v("toNMEA_1", toNMEA_1);
        v("toNMEA_2", toNMEA_2);
        v("toNMEA_3", toNMEA_3);
        v("toUSB", toUSB);
        v("toWiFi", toWiFi);
        v("toN2K", toN2K);
        v("toLAN", toLAN);
    }
};
