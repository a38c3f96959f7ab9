#pragma once

#include <QByteArray>
#include <QByteArrayList>

/// Cuts a byte stream into lines at CR and LF; empty lines are skipped. A run of more than
/// MaxLine bytes without a line end is thrown away.
class SimLineFramer {
public:
    static constexpr qsizetype MaxLine = 4096;

    QByteArrayList feed(const QByteArray& bytes) {
        QByteArrayList lines;
        for (char c : bytes) {
            if (c == '\r' || c == '\n') {
                if (!m_buffer.isEmpty()) lines << m_buffer;
                m_buffer.clear();
            } else if (m_buffer.size() < MaxLine) {
                m_buffer += c;
            } else {
                m_buffer.clear();
            }
        }
        return lines;
    }
    void reset() { m_buffer.clear(); }

private:
    QByteArray m_buffer;
};
