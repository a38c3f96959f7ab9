#pragma once

#include "codec/NmeaSentence.h"

#include <QByteArray>
#include <string_view>

/// Small helpers between Qt byte arrays and the codec's string views.
inline std::string_view simView(const QByteArray& bytes) {
    return {bytes.constData(), std::size_t(bytes.size())};
}

/// "$" or "!" + body + "*" + checksum, without line end.
inline QByteArray simFrame(const QByteArray& body, char start = '$') {
    QByteArray line = NMEA_AddChecksum(simView(body));
    if (start != '$' && !line.isEmpty()) line[0] = start;
    return line;
}
