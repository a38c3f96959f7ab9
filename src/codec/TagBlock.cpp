/*
 * Builds and reads NMEA tag blocks. TagBlock_Checksum serves both the writer, which frames a "c:"
 * receive time, and TagBlock_Split, which checks a block's checksum and reads its "c:" time into
 * views of the caller's line.
 */
#include "TagBlock.h"

#include <charconv>

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

} // namespace

QByteArray TagBlock_Checksum(std::string_view fields) {
    unsigned char sum = 0;
    for (const char c : fields)
        sum ^= static_cast<unsigned char>(c);
    QByteArray out(2, '0');
    // For the fields "c:1": 0x63 ^ 0x3A ^ 0x31 = 0x68, giving "68".
    out[0] = HexDigits[sum >> 4];
    out[1] = HexDigits[sum & 0x0F];
    return out;
}

QByteArray TagBlock_ReceiveTime(std::int64_t unixSeconds) {
    const QByteArray fields = "c:" + QByteArray::number(qint64(unixSeconds));
    return '\\' + fields + '*' + TagBlock_Checksum(fields.toStdString()) + '\\';
}

TTagBlockLine TagBlock_Split(std::string_view line) {
    TTagBlockLine out;
    out.sentence = line;
    if (line.empty() || line.front() != '\\') return out;
    const std::size_t close = line.find('\\', 1);
    if (close == std::string_view::npos) return out;
    out.hasBlock = true;
    out.sentence = line.substr(close + 1);
    std::string_view block = line.substr(1, close - 1);
    // The last "*" separates the checksum; lower-case digits or a count other than two fail, and a
    // block without "*" keeps checksumOk false but is still read.
    const std::size_t star = block.rfind('*');
    if (star != std::string_view::npos) {
        const std::string_view digits = block.substr(star + 1);
        block = block.substr(0, star);
        const QByteArray sum = TagBlock_Checksum(block);
        out.checksumOk = digits.size() == 2 && digits[0] == sum[0] && digits[1] == sum[1];
    }
    out.fields = block;
    std::size_t start = 0;
    // The <= bound also visits the empty field after a trailing comma and the single empty field
    // of an empty block.
    while (start <= block.size()) {
        std::size_t comma = block.find(',', start);
        if (comma == std::string_view::npos) comma = block.size();
        const std::string_view field = block.substr(start, comma - start);
        if (field.size() > 2 && field.substr(0, 2) == "c:") {
            std::int64_t value = 0;
            const char* first = field.data() + 2;
            const char* last = field.data() + field.size();
            const auto [end, ec] = std::from_chars(first, last, value);
            // Overflowing, partly numeric or negative values are skipped; a later "c:" field
            // overrides an earlier one.
            if (ec == std::errc() && end == last && value >= 0) out.unixTime = value;
        }
        start = comma + 1;
    }
    return out;
}
