#pragma once

#include "ais/AisMessages.h"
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

// The same summaries made from a decoded record, for callers that decode the record anyway. Each
// fills the fields of its type into `msg` (which the caller has cleared) exactly as AIS_Decode
// would from the payload the record came from.

void AIS_SummaryOf(const TAIS_Msg1& rec, TAIS_ShipMsg& msg);
void AIS_SummaryOf(const TAIS_Msg5& rec, TAIS_ShipMsg& msg);
void AIS_SummaryOf(const TAIS_Msg14& rec, TAIS_ShipMsg& msg);
void AIS_SummaryOf(const TAIS_Msg18& rec, TAIS_ShipMsg& msg);
void AIS_SummaryOf(const TAIS_Msg24A& rec, TAIS_ShipMsg& msg);
void AIS_SummaryOf(const TAIS_Msg24B& rec, TAIS_ShipMsg& msg);
void AIS_SummaryOf(const TAIS_Msg27& rec, TAIS_ShipMsg& msg);
