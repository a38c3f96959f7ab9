/*
 * Returns the single recursive mutex, built thread-safely on first call.
 */
#include "device/SettingsLock.h"

std::recursive_mutex& SettingsLock() {
    static std::recursive_mutex lock;
    return lock;
}
