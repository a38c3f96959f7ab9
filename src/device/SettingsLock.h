#pragma once

#include <mutex>

/// The one process-wide lock that guards writes of validated input into the settings record,
/// the status text and the connection-log append. Re-entrant, so a Save handler that holds it
/// may call helpers that take it again. Created on first use, lives until the program ends.
std::recursive_mutex& SettingsLock();
