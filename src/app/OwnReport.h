#pragma once

#include "ais/AisMessages.h"

#include <QChar>
#include <QMetaType>
#include <variant>

/// One of the own ship's transmissions as the transponder reports it back in an "!AIVDO"
/// sentence: the decoded message and the channel it went out on.
struct TOwnReport {
    int type = 0;  ///< 18, 240 (24 part A), 241 (24 part B) or 27
    QChar channel; ///< 'A' or 'B'
    std::variant<std::monostate, TAIS_Msg18, TAIS_Msg24A, TAIS_Msg24B, TAIS_Msg27> msg;
};

/// Decodes an own-ship line. The transponder sends its own transmissions in one sentence with
/// an empty sequential identifier, a one-letter channel and a one-digit fill count; lines of
/// another layout, with a wrong checksum, or of a type that is not shown give type 0.
TOwnReport DecodeOwnReport(std::string_view line);

Q_DECLARE_METATYPE(TOwnReport)
