<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AdminTab</name>
    <message>
        <source>Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click the terminal to stop or resume scrolling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX Modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cluster ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmitter test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX-Only active!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnchorTab</name>
    <message>
        <source>Anchor Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warns when the boat leaves the circle of the swing radius around the anchor position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the anchor alarm on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anchor alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius (Swing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>numberboxstyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swing radius in meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 to 9999 meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius has to consist of numbers only!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illustration: a boat swinging around its anchor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseInputPage</name>
    <message>
        <source>Basic Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMSI (9 digits)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>editstyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMSI must be 9 digits!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ship Name (20 max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to 20 letters, digits, spaces and common punctuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ship Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Sign (7 max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to 7 letters and digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vessel Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The type of the own ship sent in its static data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna position: A to the bow, B to the stern, C to port, D to starboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Antenna Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distances from the GNSS antenna to the bow (A), the stern (B), port (C) and starboard (D).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0-511m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna distance A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna distance B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0-63m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna distance C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna distance D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program the settings into the transponder and read them back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloudTab</name>
    <message>
        <source>Note: USB Programming Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Kora is only powered by USB!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Wi-Fi functions are disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Power and Antenna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to restore full function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: Connected over router</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Router setup can only be done when your PC is connected to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Wi-Fi Hotspot generated by your KoraS directly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SABLO Cloud Communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or disable the data communication to the SABLO Cloud. Your SABLO account and configuration will still be available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the data communication to the SABLO Cloud on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SABLO App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration of the SABLO ecosystem (Sensors / Actors) has to be done over the SABLO App! Get it from the App Store or Google Play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kora transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KoraS transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect by USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The serial port of the transponder; a device path may be typed in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>↻</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for serial ports again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh port list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect by Wi-Fi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address of the Wi-Fi module; discovered modules are listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>numberboxstyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8080 for the first Wi-Fi generation, 10110 for the second; empty until a port is entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for Wi-Fi modules...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for Wi-Fi modules on the local networks again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect or disconnect the transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the terminal with the tool&apos;s internal counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced: show the terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConsentWindow</name>
    <message>
        <source>Sablo Datenschutzerklärung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktivierung der SABLO Cloud-Übertragung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenschutzerklärung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ablehnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Akzeptieren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CpaTab</name>
    <message>
        <source>CPA Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warns when another vessel will pass closer than the CPA distance within the tCPA time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the CPA alarm on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPA alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPA [meters]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closest point of approach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>numberboxstyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPA in meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has to be a whole number, without decimals!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tCPA [min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time until collision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tCPA in minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has to consist of numbers only!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illustration: two vessels and their closest point of approach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagGnssTab</name>
    <message>
        <source>GNSS Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Course over ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed over ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC-Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local-Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellites in view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellites in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDOP (&lt; 2.5 good )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interference-Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK - No significant jamming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning - Jamming but fix OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical - Strong jamming no fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNSS-Antenna-Status = ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNSS-Antenna-Power = ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise-Level = -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CW-Jamming = 0 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CW jamming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AGC-Value = 0 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AGC value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagReceivedTab</name>
    <message>
        <source>Received AIS messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Targets received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every AIS message the transponder receives from other stations is kept in the ship list, with position, course, speed and static data of each target.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Shiplist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagSentTab</name>
    <message>
        <source>Dynamic Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Course over ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed over ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position Accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long-range AIS (Satellite)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Course over ground *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed over ground *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* reduced resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of Ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagStatusTab</name>
    <message>
        <source>TRX Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid MMSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNSS Position Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VHF-Antenna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supply Voltage (Idle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supply Voltage (TX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX Forward power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX Reverse Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSWR Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>internal Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB power only: the transponder&apos;s radio is off, it raises no alarms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point at or select a message to see what it means and what to check first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commissioning report…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write commissioning report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagnosticsPage</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms, warnings, supply and antenna health.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position, satellites and the receiver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The own ship&apos;s transmissions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The AIS targets received.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radarscreen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlashTab</name>
    <message>
        <source>Kora uses internal storage (AIS Data Logging)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kora uses the internal storage for AIS data logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal storage is used by Kora for logging GPS and AIS data. ATTENTION: It is turned off for default!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the logging on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC uses internal storage (Read out)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PC reads out the internal storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal storage can be accessed in Windows-Explorer or Mac-Finder as a disk drive. You can read out your log files.  Kora stops logging, when mounted as drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not format the internal storage through Windows or Mac! Use this app to format only!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formatting the flash memory will result in loss of all stored data, including manual!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formatting... %p%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase the internal storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InformationPopup</name>
    <message>
        <source>Kora Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kora Drive Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InterfacesTab</name>
    <message>
        <source>Baudrates of NMEA0183-Ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NMEA 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NMEA 1 baud rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>38400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>115200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NMEA 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NMEA 2 baud rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NMEA 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NMEA 3 baud rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output-Ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routing of inputs to output ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a cell to route the input to the output port, or to take the route away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*Marked routings are mandatory and cannot be turned off!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all interface settings to the factory state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AIS distance filter of the NMEA ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only AIS targets within this range go to the NMEA 0183 ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AIS distance filter of N2K, USB and Wi-Fi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only AIS targets within this range go to N2K, USB and Wi-Fi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Kora / KoraS Programming Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kora Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AIS transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the link and connect the transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMSI, ship name, call sign, vessel type and antenna position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interfaces, transmitter, alarms, memory card, Wi-Fi and cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status, GNSS, sent and received data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messenger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info/Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device information, firmware update and factory reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power lamp of the transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX lamp of the transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX lamp of the transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx-Only lamp of the transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx-Only lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx-Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning lamp of the transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRM lamp of the transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRM lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error lamp of the transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert lamp of the transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anchor watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPA alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IoT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud service state not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SABLO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>Kora - Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>titlebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map of the targets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bottombar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre on the own ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Targets shown: all or moving only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw every target again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>−</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessengerPage</name>
    <message>
        <source>Buddies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RepeatMmsiPopup</name>
    <message>
        <source>Repeat MMSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please repeat your MMSI number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>editstyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMSI´s do not match!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Load configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings in the file and on the transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program these groups:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups to program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMSI (9 digits)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>editstyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MMSI is never copied from a file: type it to program a transponder that has none yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat MMSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MMSI can be programmed only once: type it a second time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MMSI is never copied from a file. Type it to program a transponder that has none yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Wi-Fi now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the Wi-Fi module now to apply the changes (otherwise it restarts when the tool disconnects)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Interfaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routing of the sentences between the ports, baud rates and distance filters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AIS-Transmitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silent mode, alarm sentences and long-range AIS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The collision alarm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The anchor watch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging and the memory card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wi-Fi module of the first generation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wi-Fi module of the second generation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SABLO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cloud service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator tools.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShipListWindow</name>
    <message>
        <source>Kora - Ship-List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>titlebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AIS Objects found: 0  [Scroll LIST to show additional Ships]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPA note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received targets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bottombar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ship-Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ship type picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this target on the map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Welcome aboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect your Kora or KoraS transponder by USB, or join its Wi-Fi, then open Connection to read out and program its configuration and to watch it work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A boat at sea sending its AIS position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Connection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransmitterTab</name>
    <message>
        <source>AIS Transmitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns the AIS Transmitter OFF or ON! When AIS transmitter is turned off, Kora is still receiving AIS messages!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the AIS transmitter on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware switch active! 
Transmitter OFF!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long-range AIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long-range or satellite AIS sends your AIS Data to a satellite in view to enable long-range transmissions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch long-range AIS on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm on Plotter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kora will report active alarms only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send alarm sentences to the chart plotter or not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerInfoPopup</name>
    <message>
        <source>Device information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kora Version Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AIS Firmware Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturing Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute Reset sets the transponder&apos;s settings back to their factory values. The tool disconnects; connect again afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the version information to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save configuration…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write every setting of the transponder to a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include passwords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also write the Wi-Fi passwords into the file (anyone who has the file can read them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load configuration…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare a configuration file with the transponder and program what differs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WiFiG1Tab</name>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB programming mode: the Kora is powered by USB only. Connect the DC power source to use the Wi-Fi module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Router Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The router setup enables the integration of the Kora into your existing Wi-Fi Hotspot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have to connect your PC to the Kora Wi-Fi network first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the module&apos;s Wi-Fi list in the browser and show the guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute router setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>editstyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module access point name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module access point password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for the module on the local networks again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of Wi-Fi connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kora connected to PC, Tablet, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kora connected to Wi-Fi Hotspot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kora Wi-Fi not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Wi-Fi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi Settings of the Kora will be reset into factory state.
Reset can only be done over USB!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting... %v / %m s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the module to its factory configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN can be configured over the webinterface of the module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not change Baudrate!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webinterface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the module&apos;s web interface in the browser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WiFiG2Tab</name>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB programming mode: the KoraS is powered by USB only. Connect the DC power source to use the Wi-Fi module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: Connected over router</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Router setup can only be done when your PC is connected to the Wi-Fi Hotspot generated by your KoraS directly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Router setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enables the integration of the KoraS into an existing 2.4 GHz Wi-Fi hotspot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Router - SSID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Router SSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wi-Fi Hotspot the KoraS joins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Router - Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>editstyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Router password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password of your Wi-Fi Hotspot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>errortext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Wi-Fi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for Wi-Fi networks around the KoraS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program the router setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save router setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KoraS - Wi-Fi Access Point information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Point - IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access point IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Point - Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access point port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Point - SSID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access point name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Point - Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access point password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP given by your router</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KoraS - IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KoraS IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KoraS - Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KoraS port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the address again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Wi-Fi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi Settings of the KoraS will be reset into factory state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program an empty router setting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WiFiHelp</name>
    <message>
        <source>WiFi Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routing Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do the following steps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1) The login information of the Kora WiFi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>module is as follows, if requested:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:        admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:         quill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2) Select your WiFi Network (SSID)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3) Press &quot;Apply&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4) Enter WiFi Hotspot Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not change anything else!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5) Press &quot;Apply&quot; and wait a few seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6) The Kora is successfully bound to the </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi Hotspot when the Kora WiFi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>network is no longer listed in the</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi network list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7) Now you should connect your PC to the WiFi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotspot (as seen in the picture on the right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8) You can close the Router Setup windows now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this information for your AIS Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The WiFi information, in the programming </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tool, will be automatically updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have to look up the new IP in the</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>webinterface of your WiFi Hotspot.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
