#pragma once

class TMainForm;
class TDiagnosticsStatusPage;
class TGnssPage;
class TSentDataPage;
class TDiagStatusTab;
class TDiagReceivedTab;

struct TDiagnosticsParts {
    TDiagnosticsStatusPage* status;
    TGnssPage* gnss;
    TSentDataPage* sent;
    TDiagStatusTab* statusTab;
    TDiagReceivedTab* receivedTab;
};

/// What the Diagnostics pages drive outside their tabs: the lamp panel, the device and fix
/// status in the status bar, the Sent Data labels while the transmitter is silent, the
/// commissioning report and the ship list button.
void WireDiagnostics(TMainForm& window, const TDiagnosticsParts& parts);
