#pragma once

#include "codec/NmeaStandard.h"

#include <mutex>

/// Holds the last RMC; the GNSS handler writes it from a worker, the clock reads it.
class TNMEA2_InfoBox {
public:
    TNMEA_RMC RMC() const {
        const std::lock_guard guard(m_lock);
        return m_rmc;
    }
    void setRMC(const TNMEA_RMC& rmc) {
        const std::lock_guard guard(m_lock);
        m_rmc = rmc;
    }

private:
    mutable std::mutex m_lock;
    TNMEA_RMC m_rmc;
};
