#pragma once

#include "codec/NmeaTyp.h"

#include <string_view>

/// Routes a received line by a few fixed character positions, without checking the checksum.
/// Used by the line dispatcher once per line; the handler classifies the line again in full.
class TNMEA2_QuickEval {
public:
    /// Sets Typ() and tells whether the line was recognised. A short line that is not AIS or RMC
    /// leaves Typ() as it was.
    bool Check(std::string_view InputStr);
    TNMEA_Typ Typ() const { return m_typ; }

private:
    TNMEA_Typ m_typ = nmVDM;
};
