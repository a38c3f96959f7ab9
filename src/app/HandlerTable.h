#pragma once

#include "app/Routing.h"
#include "codec/NmeaTyp.h"

#include <span>

/// What a handler does with one answer type it accepts, after its display ran on the main thread.
struct TAnswerRule {
    TNMEA_Typ typ;
    int kickMs = 0;            ///< restart the sequencer timer with this interval; 0: leave it
    bool dots = false;         ///< append "..." to the connection log
    bool alwaysRemove = false; ///< remove the item from the job whatever the read-back gave
};

/// The answer types a handler parses, in no particular order. Types not listed are classified
/// and dropped.
std::span<const TAnswerRule> AnswerRules(THandler handler);
/// The rule of `typ` for `handler`, or nullptr when the handler does not take that type.
const TAnswerRule* FindAnswerRule(THandler handler, TNMEA_Typ typ);
