#pragma once

#include "app/pages/CommissioningData.h"

#include <QString>

/// Writes the commissioning report of one installation as a PDF (A4; long lists of alarms flow
/// onto further pages, long texts wrap): the device,
/// the configuration as read out, supply and antenna with their verdict, the GNSS fix with a
/// chart of the satellites' signal strengths, the own ship's last transmissions and the number
/// of targets received. Returns false with `error` set when the file cannot be written.
bool WriteCommissioningReport(const TCommissioningData& data, const QString& path,
                              QString* error = nullptr);
