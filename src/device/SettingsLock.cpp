#include "device/SettingsLock.h"

QRecursiveMutex& SettingsLock() {
    static QRecursiveMutex lock;
    return lock;
}
