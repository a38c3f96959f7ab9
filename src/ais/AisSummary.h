#pragma once

#include "ais/AisShipMsg.h"

#include <string_view>

// The summary of each decoded type as AIS_Decode fills it: position reports straight from the
// bits (no texts, no heap), the others through their full decoders. Each returns false, leaving
// the summary untouched, when the payload is too short for the type.

bool AIS_SummaryMsg1(std::string_view payload, TAIS_ShipMsg& msg);
bool AIS_SummaryMsg5(std::string_view payload, TAIS_ShipMsg& msg);
bool AIS_SummaryMsg14(std::string_view payload, TAIS_ShipMsg& msg);
bool AIS_SummaryMsg18(std::string_view payload, TAIS_ShipMsg& msg);
bool AIS_SummaryMsg24A(std::string_view payload, TAIS_ShipMsg& msg);
bool AIS_SummaryMsg24B(std::string_view payload, TAIS_ShipMsg& msg);
bool AIS_SummaryMsg27(std::string_view payload, TAIS_ShipMsg& msg);
