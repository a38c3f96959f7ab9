#pragma once

#include "app/config/ConfigFile.h"

class TKoraController;

/// What the connected transponder reported, as the configuration table reads it.
TConfigSource ConfigSourceOf(const TKoraController& controller);
/// Who the connected transponder is, from its version answer.
TConfigDevice ConfigDeviceOf(const TKoraController& controller);
/// "M51345 (serial number 123456789, firmware 2.3.1)".
QString ConfigDeviceText(const TConfigDevice& device);
