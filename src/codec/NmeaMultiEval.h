#pragma once

#include "codec/VdxMultiList.h"

#include <QString>
#include <string_view>

/// Feeds one "!AIVDM" line into the multi-sentence list; one object per line.
class TNMEA2_MultiEval {
public:
    explicit TNMEA2_MultiEval(TNMEA2_VDX_MultiList& list = NMEA_VDX_MultiList()) : m_list(list) {}

    /// True when this line completed a message; VDx_Payload() then holds the joined payload.
    bool VDM_MultiSentence(std::string_view InputStr);
    const QString& VDx_Payload() const { return m_payload; }

private:
    TNMEA2_VDX_MultiList& m_list;
    QString m_payload;
};
