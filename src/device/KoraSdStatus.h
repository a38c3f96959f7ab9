#pragma once

#include <cstdint>
#include <string_view>

/// What the SD card is used for.
enum class TKORA_SD_Status : std::uint8_t {
    sdLogging, ///< the card records data
    sdDrive,   ///< the card is offered as a drive over USB
};

std::string_view enumName(TKORA_SD_Status status);
