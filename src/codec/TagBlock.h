#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <string_view>

/// NMEA 4.10 tag blocks: "\c:1700000000*hh\" before a sentence. The block holds fields
/// "key:value" separated by commas, then "*" and two upper-case hexadecimal digits, the
/// exclusive-or of the characters between the opening backslash and the "*".

/// The two-digit checksum of the block's fields (the text between the backslash and the "*").
QByteArray TagBlock_Checksum(std::string_view fields);

/// The framed block "\c:<unixSeconds>*hh\" that stamps a line with its receive time.
QByteArray TagBlock_ReceiveTime(std::int64_t unixSeconds);

/// A line cut into its tag block and its sentence.
struct TTagBlockLine {
    bool hasBlock = false;     ///< the line starts with a complete tag block
    bool checksumOk = false;   ///< the block's checksum is present and right
    std::string_view fields;   ///< the block's fields without "*hh" (empty without a block)
    std::string_view sentence; ///< the rest of the line: the line itself without a block
    /// The "c:" field in seconds since 1970, when present and numeric.
    std::optional<std::int64_t> unixTime;
};

/// Cuts a leading tag block off `line`. A line that starts with a backslash but has no closing
/// one is left whole (hasBlock false). The views point into `line`.
TTagBlockLine TagBlock_Split(std::string_view line);
