#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <string>

// Frames a sentence body with start character and checksum, computed independently of the codec.
inline std::string frame(const std::string& body, char start = '$') {
    unsigned sum = 0;
    for (unsigned char c : body)
        sum ^= c;
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", sum);
    return start + body + '*' + digits;
}

inline std::string frameAis(const std::string& body) {
    return frame(body, '!');
}
