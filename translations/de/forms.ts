<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AdminTab</name>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Double-click the terminal to stop or resume scrolling.</source>
        <translation>Doppelklick auf das Terminal hält das Mitlaufen an oder setzt es fort.</translation>
    </message>
    <message>
        <source>Administrator terminal</source>
        <translation>Administrator-Terminal</translation>
    </message>
    <message>
        <source>Channel A</source>
        <translation>Kanal A</translation>
    </message>
    <message>
        <source>TX Modes</source>
        <translation>Sendemodi</translation>
    </message>
    <message>
        <source>Cluster ON</source>
        <translation>Cluster EIN</translation>
    </message>
    <message>
        <source>Transmitter test</source>
        <translation>Sendertest</translation>
    </message>
    <message>
        <source>RX-Only active!</source>
        <translation>Nur Empfang aktiv!</translation>
    </message>
</context>
<context>
    <name>AnchorTab</name>
    <message>
        <source>Anchor Alarm</source>
        <translation>Ankeralarm</translation>
    </message>
    <message>
        <source>Warns when the boat leaves the circle of the swing radius around the anchor position.</source>
        <translation>Warnt, wenn das Boot den Ankerkreis um die Ankerposition verlässt.</translation>
    </message>
    <message>
        <source>Switch the anchor alarm on or off</source>
        <translation>Ankeralarm ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Anchor alarm</source>
        <translation>Ankeralarm</translation>
    </message>
    <message>
        <source>not active</source>
        <translation>nicht aktiv</translation>
    </message>
    <message>
        <source>Radius (Swing)</source>
        <translation>Ankerkreis</translation>
    </message>
    <message>
        <source>Swing radius in meters</source>
        <translation>Radius des Ankerkreises in Metern</translation>
    </message>
    <message>
        <source>10 to 9999 meters</source>
        <translation>10 bis 9999 Meter</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>Achtung:</translation>
    </message>
    <message>
        <source>Radius has to consist of numbers only!</source>
        <translation>Der Radius darf nur aus Ziffern bestehen!</translation>
    </message>
    <message>
        <source>Illustration: a boat swinging around its anchor</source>
        <translation>Abbildung: ein Boot, das um seinen Anker schwojt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>BaseInputPage</name>
    <message>
        <source>Basic Setup</source>
        <translation>Schiffsdaten</translation>
    </message>
    <message>
        <source>MMSI (9 digits)</source>
        <translation>MMSI (9 Ziffern)</translation>
    </message>
    <message>
        <source>MMSI must be 9 digits!</source>
        <translation>Die MMSI muss 9 Ziffern haben!</translation>
    </message>
    <message>
        <source>Ship Name (20 max)</source>
        <translation>Schiffsname (max. 20)</translation>
    </message>
    <message>
        <source>Up to 20 letters, digits, spaces and common punctuation</source>
        <translation>Bis zu 20 Buchstaben, Ziffern, Leerzeichen und übliche Satzzeichen</translation>
    </message>
    <message>
        <source>Ship Name</source>
        <translation>Schiffsname</translation>
    </message>
    <message>
        <source>Call Sign (7 max)</source>
        <translation>Rufzeichen (max. 7)</translation>
    </message>
    <message>
        <source>Up to 7 letters and digits</source>
        <translation>Bis zu 7 Buchstaben und Ziffern</translation>
    </message>
    <message>
        <source>Call Sign</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>Vessel Type</source>
        <translation>Schiffstyp</translation>
    </message>
    <message>
        <source>The type of the own ship sent in its static data</source>
        <translation>Der Typ des eigenen Schiffs, wie er in den statischen Daten gesendet wird</translation>
    </message>
    <message>
        <source>Antenna position: A to the bow, B to the stern, C to port, D to starboard</source>
        <translation>Antennenposition: A zum Bug, B zum Heck, C nach Backbord, D nach Steuerbord</translation>
    </message>
    <message>
        <source>GPS Antenna Position</source>
        <translation>Position der GPS-Antenne</translation>
    </message>
    <message>
        <source>Distances from the GNSS antenna to the bow (A), the stern (B), port (C) and starboard (D).</source>
        <translation>Abstände der GNSS-Antenne zum Bug (A), zum Heck (B), nach Backbord (C) und nach Steuerbord (D).</translation>
    </message>
    <message>
        <source>Antenna distance A</source>
        <translation>Antennenabstand A</translation>
    </message>
    <message>
        <source>Antenna distance B</source>
        <translation>Antennenabstand B</translation>
    </message>
    <message>
        <source>Antenna distance C</source>
        <translation>Antennenabstand C</translation>
    </message>
    <message>
        <source>Antenna distance D</source>
        <translation>Antennenabstand D</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Program the settings into the transponder and read them back</source>
        <translation>Die Einstellungen in den Transponder programmieren und zur Kontrolle wieder auslesen</translation>
    </message>
</context>
<context>
    <name>CloudTab</name>
    <message>
        <source>Note: USB Programming Mode</source>
        <translation>Hinweis: USB-Programmiermodus</translation>
    </message>
    <message>
        <source>The Kora is only powered by USB!</source>
        <translation>Der Kora wird nur über USB versorgt!</translation>
    </message>
    <message>
        <source>All Wi-Fi functions are disabled.</source>
        <translation>Alle WLAN-Funktionen sind abgeschaltet.</translation>
    </message>
    <message>
        <source>Connect Power and Antenna</source>
        <translation>Schließen Sie Stromversorgung und Antenne an,</translation>
    </message>
    <message>
        <source>to restore full function.</source>
        <translation>damit wieder alles funktioniert.</translation>
    </message>
    <message>
        <source>Note: Connected over router</source>
        <translation>Hinweis: Über Router verbunden</translation>
    </message>
    <message>
        <source>Router setup can only be done when your PC is connected to</source>
        <translation>Die Router-Einrichtung geht nur, wenn Ihr PC direkt mit dem</translation>
    </message>
    <message>
        <source>the Wi-Fi Hotspot generated by your KoraS directly!</source>
        <translation>WLAN-Hotspot Ihres KoraS verbunden ist!</translation>
    </message>
    <message>
        <source>SABLO Cloud Communication</source>
        <translation>Datenübertragung zur SABLO-Cloud</translation>
    </message>
    <message>
        <source>Enable or disable the data communication to the SABLO Cloud. Your SABLO account and configuration will still be available.</source>
        <translation>Schaltet die Datenübertragung zur SABLO-Cloud ein oder aus. Ihr SABLO-Konto und Ihre Konfiguration bleiben erhalten.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Switch the data communication to the SABLO Cloud on or off</source>
        <translation>Datenübertragung zur SABLO-Cloud ein- oder ausschalten</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>SABLO App</source>
        <translation>SABLO-App</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Configuration of the SABLO ecosystem (Sensors / Actors) has to be done over the SABLO App! Get it from the App Store or Google Play.</source>
        <translation>Das SABLO-System (Sensoren / Aktoren) wird in der SABLO-App eingerichtet! Sie finden sie im App Store und bei Google Play.</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Kora transponder</source>
        <translation>Kora-Transponder</translation>
    </message>
    <message>
        <source>KoraS transponder</source>
        <translation>KoraS-Transponder</translation>
    </message>
    <message>
        <source>Connect by USB</source>
        <translation>Über USB verbinden</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>The serial port of the transponder; a device path may be typed in</source>
        <translation>Die serielle Schnittstelle des Transponders; ein Gerätepfad darf auch eingetippt werden</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Look for serial ports again</source>
        <translation>Erneut nach seriellen Schnittstellen suchen</translation>
    </message>
    <message>
        <source>Refresh port list</source>
        <translation>Portliste aktualisieren</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>Connect by Wi-Fi</source>
        <translation>Über WLAN verbinden</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>The address of the Wi-Fi module; discovered modules are listed</source>
        <translation>Die Adresse des WLAN-Moduls; gefundene Module stehen in der Liste</translation>
    </message>
    <message>
        <source>8080 for the first Wi-Fi generation, 10110 for the second; empty until a port is entered</source>
        <translation>8080 für die erste WLAN-Generation, 10110 für die zweite; leer, bis ein Port eingegeben ist</translation>
    </message>
    <message>
        <source>Looking for Wi-Fi modules...</source>
        <translation>Suche nach WLAN-Modulen...</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Neu suchen</translation>
    </message>
    <message>
        <source>Look for Wi-Fi modules on the local networks again</source>
        <translation>Erneut in den lokalen Netzen nach WLAN-Modulen suchen</translation>
    </message>
    <message>
        <source>Connect or disconnect the transponder</source>
        <translation>Transponder verbinden oder trennen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>verbinden</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Verbindungsprotokoll</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Show the terminal with the tool&apos;s internal counters</source>
        <translation>Das Terminal mit den internen Zählern des Programms zeigen</translation>
    </message>
    <message>
        <source>Advanced: show the terminal</source>
        <translation>Erweitert: Terminal zeigen</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
</context>
<context>
    <name>CpaTab</name>
    <message>
        <source>CPA Alarm</source>
        <translation>CPA-Alarm</translation>
    </message>
    <message>
        <source>Warns when another vessel will pass closer than the CPA distance within the tCPA time.</source>
        <translation>Warnt, wenn ein anderes Schiff innerhalb von tCPA mit weniger als dem CPA-Abstand passieren wird.</translation>
    </message>
    <message>
        <source>Switch the CPA alarm on or off</source>
        <translation>CPA-Alarm ein- oder ausschalten</translation>
    </message>
    <message>
        <source>CPA alarm</source>
        <translation>CPA-Alarm</translation>
    </message>
    <message>
        <source>not active</source>
        <translation>nicht aktiv</translation>
    </message>
    <message>
        <source>CPA [meters]</source>
        <translation>CPA [Meter]</translation>
    </message>
    <message>
        <source>Closest point of approach</source>
        <translation>Geringster Passierabstand (Closest Point of Approach)</translation>
    </message>
    <message>
        <source>CPA in meters</source>
        <translation>CPA in Metern</translation>
    </message>
    <message>
        <source>Has to be a whole number, without decimals!</source>
        <translation>Nur ganze Zahlen, ohne Nachkommastellen!</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>tCPA [min]</source>
        <translation>tCPA [min]</translation>
    </message>
    <message>
        <source>Time until collision</source>
        <translation>Zeit bis zur größten Annäherung</translation>
    </message>
    <message>
        <source>tCPA in minutes</source>
        <translation>tCPA in Minuten</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>Achtung:</translation>
    </message>
    <message>
        <source>has to consist of numbers only!</source>
        <translation>darf nur aus Ziffern bestehen!</translation>
    </message>
    <message>
        <source>Illustration: two vessels and their closest point of approach</source>
        <translation>Abbildung: zwei Schiffe und ihr geringster Passierabstand</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>DiagGnssTab</name>
    <message>
        <source>GNSS Status</source>
        <translation>GNSS-Status</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Course over ground</source>
        <translation>Kurs über Grund</translation>
    </message>
    <message>
        <source>Speed over ground</source>
        <translation>Fahrt über Grund</translation>
    </message>
    <message>
        <source>UTC-Time</source>
        <translation>UTC-Zeit</translation>
    </message>
    <message>
        <source>Local-Time</source>
        <translation>Ortszeit</translation>
    </message>
    <message>
        <source>Satellites in view</source>
        <translation>Satelliten sichtbar</translation>
    </message>
    <message>
        <source>Satellites in use</source>
        <translation>Satelliten genutzt</translation>
    </message>
    <message>
        <source>HDOP (&lt; 2.5 good )</source>
        <translation>HDOP (&lt; 2,5 gut)</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Interference-Monitor</source>
        <translation>Störungsmonitor</translation>
    </message>
    <message>
        <source>OK - No significant jamming</source>
        <translation>OK - keine nennenswerte Störung</translation>
    </message>
    <message>
        <source>Warning - Jamming but fix OK</source>
        <translation>Warnung - Störung, Fix aber OK</translation>
    </message>
    <message>
        <source>Critical - Strong jamming no fix</source>
        <translation>Kritisch - starke Störung, kein Fix</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>GNSS-Antenna-Status = ?</source>
        <translation>GNSS-Antennenstatus = ?</translation>
    </message>
    <message>
        <source>GNSS-Antenna-Power = ?</source>
        <translation>GNSS-Antennenversorgung = ?</translation>
    </message>
    <message>
        <source>Noise-Level = -</source>
        <translation>Rauschpegel = -</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Rauschpegel</translation>
    </message>
    <message>
        <source>CW-Jamming = 0 %</source>
        <translation>CW-Störung = 0 %</translation>
    </message>
    <message>
        <source>CW jamming</source>
        <translation>CW-Störung</translation>
    </message>
    <message>
        <source>AGC-Value = 0 %</source>
        <translation>AGC-Wert = 0 %</translation>
    </message>
    <message>
        <source>AGC value</source>
        <translation>AGC-Wert</translation>
    </message>
</context>
<context>
    <name>DiagReceivedTab</name>
    <message>
        <source>Received AIS messages</source>
        <translation>Empfangene AIS-Meldungen</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Targets received</source>
        <translation>Empfangene Ziele</translation>
    </message>
    <message>
        <source>Every AIS message the transponder receives from other stations is kept in the ship list, with position, course, speed and static data of each target.</source>
        <translation>Jede AIS-Meldung, die der Transponder von anderen Stationen empfängt, kommt in die Schiffsliste: mit Position, Kurs, Fahrt und den statischen Daten jedes Ziels.</translation>
    </message>
    <message>
        <source>Open Shiplist</source>
        <translation>Schiffsliste öffnen</translation>
    </message>
    <message>
        <source>Open Map</source>
        <translation>Karte öffnen</translation>
    </message>
</context>
<context>
    <name>DiagSentTab</name>
    <message>
        <source>Dynamic Data</source>
        <translation>Dynamische Daten</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Course over ground</source>
        <translation>Kurs über Grund</translation>
    </message>
    <message>
        <source>Speed over ground</source>
        <translation>Fahrt über Grund</translation>
    </message>
    <message>
        <source>Position Accuracy</source>
        <translation>Positionsgenauigkeit</translation>
    </message>
    <message>
        <source>TX Channel</source>
        <translation>Sendekanal</translation>
    </message>
    <message>
        <source>Last Transmission</source>
        <translation>Letzte Aussendung</translation>
    </message>
    <message>
        <source>Long-range AIS (Satellite)</source>
        <translation>Long-Range-AIS (Satellit)</translation>
    </message>
    <message>
        <source>Latitude *</source>
        <translation>Breite *</translation>
    </message>
    <message>
        <source>Longitude *</source>
        <translation>Länge *</translation>
    </message>
    <message>
        <source>Course over ground *</source>
        <translation>Kurs über Grund *</translation>
    </message>
    <message>
        <source>Speed over ground *</source>
        <translation>Fahrt über Grund *</translation>
    </message>
    <message>
        <source>* reduced resolution</source>
        <translation>* verringerte Auflösung</translation>
    </message>
    <message>
        <source>Static Data</source>
        <translation>Statische Daten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Call Sign</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Hersteller-ID</translation>
    </message>
    <message>
        <source>Type of Ship</source>
        <translation>Schiffstyp</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
</context>
<context>
    <name>DiagStatusTab</name>
    <message>
        <source>TRX Status</source>
        <translation>TRX-Status</translation>
    </message>
    <message>
        <source>Valid MMSI</source>
        <translation>Gültige MMSI</translation>
    </message>
    <message>
        <source>GNSS Position Fix</source>
        <translation>GNSS-Fix</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Transmitter</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>VHF-Antenna</source>
        <translation>UKW-Antenne</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>Hardware-Status</translation>
    </message>
    <message>
        <source>Supply Voltage (Idle)</source>
        <translation>Spannung (Ruhe)</translation>
    </message>
    <message>
        <source>Supply Voltage (TX)</source>
        <translation>Spannung (Senden)</translation>
    </message>
    <message>
        <source>TX Forward power</source>
        <translation>Vorlaufleistung (TX)</translation>
    </message>
    <message>
        <source>TX Reverse Power</source>
        <translation>Rücklaufleistung (TX)</translation>
    </message>
    <message>
        <source>VSWR Rating</source>
        <translation>SWR-Wert</translation>
    </message>
    <message>
        <source>internal Temperature</source>
        <translation>Innentemperatur</translation>
    </message>
    <message>
        <source>Error Messages</source>
        <translation>Fehlermeldungen</translation>
    </message>
    <message>
        <source>Error messages</source>
        <translation>Fehlermeldungen</translation>
    </message>
    <message>
        <source>USB power only: the transponder&apos;s radio is off, it raises no alarms.</source>
        <translation>Nur USB-Versorgung: Das Funkteil des Transponders ist aus und meldet keine Alarme.</translation>
    </message>
    <message>
        <source>Warning Messages</source>
        <translation>Warnmeldungen</translation>
    </message>
    <message>
        <source>Warning messages</source>
        <translation>Warnmeldungen</translation>
    </message>
    <message>
        <source>Point at or select a message to see what it means and what to check first.</source>
        <translation>Zeigen Sie auf eine Meldung oder wählen Sie sie aus, um zu sehen, was sie bedeutet und was zuerst zu prüfen ist.</translation>
    </message>
    <message>
        <source>Commissioning report…</source>
        <translation>Inbetriebnahmeprotokoll…</translation>
    </message>
    <message>
        <source>Write commissioning report</source>
        <translation>Inbetriebnahmeprotokoll erstellen</translation>
    </message>
</context>
<context>
    <name>DiagnosticsPage</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Alarms, warnings, supply and antenna health.</source>
        <translation>Alarme, Warnungen, Versorgung und Zustand der Antennen.</translation>
    </message>
    <message>
        <source>Position, satellites and the receiver.</source>
        <translation>Position, Satelliten und der Empfänger.</translation>
    </message>
    <message>
        <source>Sent Data</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>The own ship&apos;s transmissions.</source>
        <translation>Die Aussendungen des eigenen Schiffs.</translation>
    </message>
    <message>
        <source>Received Data</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>The AIS targets received.</source>
        <translation>Die empfangenen AIS-Ziele.</translation>
    </message>
    <message>
        <source>Radarscreen</source>
        <translation>Radar</translation>
    </message>
</context>
<context>
    <name>FlashTab</name>
    <message>
        <source>Kora uses internal storage (AIS Data Logging)</source>
        <translation>Kora nutzt den internen Speicher (AIS-Datenaufzeichnung)</translation>
    </message>
    <message>
        <source>Logging mode</source>
        <translation>Aufzeichnungsmodus</translation>
    </message>
    <message>
        <source>Kora uses the internal storage for AIS data logging</source>
        <translation>Kora zeichnet AIS-Daten im internen Speicher auf</translation>
    </message>
    <message>
        <source>Internal storage is used by Kora for logging GPS and AIS data. ATTENTION: It is turned off for default!</source>
        <translation>Kora zeichnet GPS- und AIS-Daten im internen Speicher auf. ACHTUNG: Ab Werk ist die Aufzeichnung ausgeschaltet!</translation>
    </message>
    <message>
        <source>Switch the logging on or off</source>
        <translation>Aufzeichnung ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>no logging</source>
        <translation>keine Aufzeichnung</translation>
    </message>
    <message>
        <source>PC uses internal storage (Read out)</source>
        <translation>PC nutzt den internen Speicher (Auslesen)</translation>
    </message>
    <message>
        <source>Drive mode</source>
        <translation>Laufwerksmodus</translation>
    </message>
    <message>
        <source>The PC reads out the internal storage</source>
        <translation>Der PC liest den internen Speicher aus</translation>
    </message>
    <message>
        <source>Internal storage can be accessed in Windows-Explorer or Mac-Finder as a disk drive. You can read out your log files.  Kora stops logging, when mounted as drive.</source>
        <translation>Der interne Speicher lässt sich im Windows-Explorer oder Mac-Finder als Laufwerk öffnen; so lesen Sie Ihre Aufzeichnungen aus. Solange er als Laufwerk eingebunden ist, zeichnet Kora nicht auf.</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Do not format the internal storage through Windows or Mac! Use this app to format only!</source>
        <translation>Den internen Speicher nicht unter Windows oder Mac formatieren! Nur mit diesem Programm formatieren!</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatieren</translation>
    </message>
    <message>
        <source>Formatting the flash memory will result in loss of all stored data, including manual!</source>
        <translation>Beim Formatieren des Flash-Speichers gehen alle gespeicherten Daten verloren, auch das Handbuch!</translation>
    </message>
    <message>
        <source>Formatting... %p%</source>
        <translation>Formatieren... %p%</translation>
    </message>
    <message>
        <source>Format progress</source>
        <translation>Fortschritt des Formatierens</translation>
    </message>
    <message>
        <source>Erase the internal storage</source>
        <translation>Den internen Speicher löschen</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>InformationPopup</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Kora Drive Name</source>
        <translation>Laufwerksname des Kora</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>InterfacesTab</name>
    <message>
        <source>Baudrates of NMEA0183-Ports</source>
        <translation>Baudraten NMEA 0183</translation>
    </message>
    <message>
        <source>NMEA 1 baud rate</source>
        <translation>Baudrate NMEA 1</translation>
    </message>
    <message>
        <source>NMEA 2 baud rate</source>
        <translation>Baudrate NMEA 2</translation>
    </message>
    <message>
        <source>NMEA 3 baud rate</source>
        <translation>Baudrate NMEA 3</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Weiterleitung</translation>
    </message>
    <message>
        <source>Output-Ports</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>Routing of inputs to output ports</source>
        <translation>Weiterleitung der Eingänge auf die Ausgänge</translation>
    </message>
    <message>
        <source>Click a cell to route the input to the output port, or to take the route away</source>
        <translation>Auf eine Zelle klicken, um den Eingang auf den Ausgang zu leiten oder die Weiterleitung aufzuheben</translation>
    </message>
    <message>
        <source>*Marked routings are mandatory and cannot be turned off!</source>
        <translation>*Markierte Weiterleitungen sind Pflicht und nicht abschaltbar!</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Reset all interface settings to the factory state</source>
        <translation>Alle Schnittstellen auf Werkseinstellung zurücksetzen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>AIS distance filter of the NMEA ports</source>
        <translation>AIS-Entfernungsfilter der NMEA-Schnittstellen</translation>
    </message>
    <message>
        <source>Only AIS targets within this range go to the NMEA 0183 ports</source>
        <translation>Nur AIS-Ziele innerhalb dieser Entfernung gehen an die NMEA-0183-Schnittstellen</translation>
    </message>
    <message>
        <source>AIS distance filter of N2K, USB and Wi-Fi</source>
        <translation>AIS-Entfernungsfilter für N2K, USB und WLAN</translation>
    </message>
    <message>
        <source>Only AIS targets within this range go to N2K, USB and Wi-Fi</source>
        <translation>Nur AIS-Ziele innerhalb dieser Entfernung gehen an N2K, USB und WLAN</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Kora / KoraS Programming Tool</source>
        <translation>Kora / KoraS Programmier-Tool</translation>
    </message>
    <message>
        <source>AIS transponders</source>
        <translation>AIS-Transponder</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Choose the link and connect the transponder</source>
        <translation>Verbindungsweg wählen und den Transponder verbinden</translation>
    </message>
    <message>
        <source>Basic Setup</source>
        <translation>Schiffsdaten</translation>
    </message>
    <message>
        <source>MMSI, ship name, call sign, vessel type and antenna position</source>
        <translation>MMSI, Schiffsname, Rufzeichen, Schiffstyp und Antennenposition</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Interfaces, transmitter, alarms, memory card, Wi-Fi and cloud</source>
        <translation>Schnittstellen, Sender, Alarme, Speicherkarte, WLAN und Cloud</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Status, GNSS, sent and received data</source>
        <translation>Status, GNSS, gesendete und empfangene Daten</translation>
    </message>
    <message>
        <source>Messenger</source>
        <translation>Messenger</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Administrator tools</source>
        <translation>Administratorwerkzeuge</translation>
    </message>
    <message>
        <source>Info/Update</source>
        <translation>Info/Update</translation>
    </message>
    <message>
        <source>Device information, firmware update and factory reset</source>
        <translation>Geräteinformation, Firmware-Update und Werkseinstellungen</translation>
    </message>
    <message>
        <source>Power lamp of the transponder</source>
        <translation>Betriebslampe des Transponders</translation>
    </message>
    <message>
        <source>Power lamp</source>
        <translation>Betriebslampe</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Betrieb</translation>
    </message>
    <message>
        <source>RX lamp of the transponder</source>
        <translation>RX-Lampe des Transponders</translation>
    </message>
    <message>
        <source>RX lamp</source>
        <translation>RX-Lampe</translation>
    </message>
    <message>
        <source>TX lamp of the transponder</source>
        <translation>TX-Lampe des Transponders</translation>
    </message>
    <message>
        <source>TX lamp</source>
        <translation>TX-Lampe</translation>
    </message>
    <message>
        <source>Rx-Only lamp of the transponder</source>
        <translation>Nur-RX-Lampe des Transponders</translation>
    </message>
    <message>
        <source>Rx-Only lamp</source>
        <translation>Nur-RX-Lampe</translation>
    </message>
    <message>
        <source>Rx-Only</source>
        <translation>Nur RX</translation>
    </message>
    <message>
        <source>Warning lamp of the transponder</source>
        <translation>Warnlampe des Transponders</translation>
    </message>
    <message>
        <source>Warning lamp</source>
        <translation>Warnlampe</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>SRM lamp of the transponder</source>
        <translation>SRM-Lampe des Transponders</translation>
    </message>
    <message>
        <source>SRM lamp</source>
        <translation>SRM-Lampe</translation>
    </message>
    <message>
        <source>Error lamp of the transponder</source>
        <translation>Fehlerlampe des Transponders</translation>
    </message>
    <message>
        <source>Error lamp</source>
        <translation>Fehlerlampe</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Alert lamp of the transponder</source>
        <translation>Alarmlampe des Transponders</translation>
    </message>
    <message>
        <source>Alert lamp</source>
        <translation>Alarmlampe</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Connection state</source>
        <translation>Verbindungszustand</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Arbeitet...</translation>
    </message>
    <message>
        <source>Device status</source>
        <translation>Gerätestatus</translation>
    </message>
    <message>
        <source>Anchor watch</source>
        <translation>Ankerwache</translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation>Anker</translation>
    </message>
    <message>
        <source>CPA alarm</source>
        <translation>CPA-Alarm</translation>
    </message>
    <message>
        <source>Cloud service state not known</source>
        <translation>Zustand des Cloud-Dienstes unbekannt</translation>
    </message>
    <message>
        <source>Cloud connection</source>
        <translation>Cloud-Verbindung</translation>
    </message>
    <message>
        <source>Cloud not connected</source>
        <translation>Cloud nicht verbunden</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Administrator mode</source>
        <translation>Administratormodus</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>Kora - Map</source>
        <translation>Kora - Karte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Close the map</source>
        <translation>Karte schließen</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>data activity</source>
        <translation>Datenaktivität</translation>
    </message>
    <message>
        <source>Map of the targets</source>
        <translation>Karte der Ziele</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Centre on the own ship</source>
        <translation>Auf das eigene Schiff zentrieren</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Targets shown: all or moving only</source>
        <translation>Gezeigte Ziele: alle oder nur fahrende</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu zeichnen</translation>
    </message>
    <message>
        <source>Draw every target again</source>
        <translation>Alle Ziele neu zeichnen</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gradnetz</translation>
    </message>
    <message>
        <source>Map type</source>
        <translation>Kartentyp</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
</context>
<context>
    <name>MessengerPage</name>
    <message>
        <source>Buddies</source>
        <translation>Buddys</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>RepeatMmsiPopup</name>
    <message>
        <source>Repeat MMSI</source>
        <translation>MMSI wiederholen</translation>
    </message>
    <message>
        <source>Please repeat your MMSI number:</source>
        <translation>Bitte geben Sie Ihre MMSI noch einmal ein:</translation>
    </message>
    <message>
        <source>MMSI´s do not match!</source>
        <translation>Die MMSIs stimmen nicht überein!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Load configuration</source>
        <translation>Konfiguration laden</translation>
    </message>
    <message>
        <source>Settings in the file and on the transponder</source>
        <translation>Einstellungen in der Datei und im Transponder</translation>
    </message>
    <message>
        <source>Program these groups:</source>
        <translation>Diese Gruppen programmieren:</translation>
    </message>
    <message>
        <source>Groups to program</source>
        <translation>Zu programmierende Gruppen</translation>
    </message>
    <message>
        <source>MMSI (9 digits)</source>
        <translation>MMSI (9 Ziffern)</translation>
    </message>
    <message>
        <source>The MMSI is never copied from a file: type it to program a transponder that has none yet</source>
        <translation>Die MMSI wird nie aus einer Datei übernommen: Tippen Sie sie ein, um einen Transponder ohne MMSI zu programmieren</translation>
    </message>
    <message>
        <source>Repeat MMSI</source>
        <translation>MMSI wiederholen</translation>
    </message>
    <message>
        <source>The MMSI can be programmed only once: type it a second time</source>
        <translation>Die MMSI lässt sich nur einmal programmieren: Tippen Sie sie ein zweites Mal ein</translation>
    </message>
    <message>
        <source>The MMSI is never copied from a file. Type it to program a transponder that has none yet.</source>
        <translation>Die MMSI wird nie aus einer Datei übernommen. Tippen Sie sie ein, um einen Transponder ohne MMSI zu programmieren.</translation>
    </message>
    <message>
        <source>Restart Wi-Fi now</source>
        <translation>WLAN jetzt neu starten</translation>
    </message>
    <message>
        <source>Restart the Wi-Fi module now to apply the changes (otherwise it restarts when the tool disconnects)</source>
        <translation>Das WLAN-Modul jetzt neu starten, damit die Änderungen wirken (sonst startet es neu, wenn das Programm die Verbindung trennt)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programmieren</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Interfaces</source>
        <translation>Schnittstellen</translation>
    </message>
    <message>
        <source>Routing of the sentences between the ports, baud rates and distance filters.</source>
        <translation>Weiterleitung der NMEA-Sätze zwischen den Schnittstellen, Baudraten und Entfernungsfilter.</translation>
    </message>
    <message>
        <source>AIS-Transmitter</source>
        <translation>AIS-Sender</translation>
    </message>
    <message>
        <source>Silent mode, alarm sentences and long-range AIS.</source>
        <translation>Stiller Modus, Alarmsätze und Long-Range-AIS.</translation>
    </message>
    <message>
        <source>The collision alarm.</source>
        <translation>Der Kollisionsalarm.</translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation>Anker</translation>
    </message>
    <message>
        <source>The anchor watch.</source>
        <translation>Die Ankerwache.</translation>
    </message>
    <message>
        <source>Flash Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Logging and the memory card.</source>
        <translation>Aufzeichnung und die Speicherkarte.</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>The Wi-Fi module of the first generation.</source>
        <translation>Das WLAN-Modul der ersten Generation.</translation>
    </message>
    <message>
        <source>The Wi-Fi module of the second generation.</source>
        <translation>Das WLAN-Modul der zweiten Generation.</translation>
    </message>
    <message>
        <source>The cloud service.</source>
        <translation>Der Cloud-Dienst.</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Administrator tools.</source>
        <translation>Administratorwerkzeuge.</translation>
    </message>
</context>
<context>
    <name>ShipListWindow</name>
    <message>
        <source>Kora - Ship-List</source>
        <translation>Kora - Schiffsliste</translation>
    </message>
    <message>
        <source>Received Data</source>
        <translation>Empfangene Daten</translation>
    </message>
    <message>
        <source>data activity</source>
        <translation>Datenaktivität</translation>
    </message>
    <message>
        <source>AIS Objects found: 0  [Scroll LIST to show additional Ships]</source>
        <translation>Gefundene AIS-Objekte: 0  [LISTE scrollen, um weitere Schiffe zu sehen]</translation>
    </message>
    <message>
        <source>CPA note</source>
        <translation>CPA-Hinweis</translation>
    </message>
    <message>
        <source>Received targets</source>
        <translation>Empfangene Ziele</translation>
    </message>
    <message>
        <source>Distance up</source>
        <translation>Entfernung aufsteigend</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Open the map</source>
        <translation>Karte öffnen</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Back to the list</source>
        <translation>Zurück zur Liste</translation>
    </message>
    <message>
        <source>Ship-Information</source>
        <translation>Schiffsinformation</translation>
    </message>
    <message>
        <source>ship type picture</source>
        <translation>Bild des Schiffstyps</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>Flagge</translation>
    </message>
    <message>
        <source>Target details</source>
        <translation>Zieldetails</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>SOG</source>
        <translation>FüG</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>COG</source>
        <translation>KüG</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>TH</source>
        <translation>rwSK</translation>
    </message>
    <message>
        <source>Last Report</source>
        <translation>Letzte Meldung</translation>
    </message>
    <message>
        <source>Bearing</source>
        <translation>Peilung</translation>
    </message>
    <message>
        <source>Show this target on the map</source>
        <translation>Dieses Ziel auf der Karte zeigen</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Welcome aboard</source>
        <translation>Willkommen an Bord</translation>
    </message>
    <message>
        <source>Connect your Kora or KoraS transponder by USB, or join its Wi-Fi, then open Connection to read out and program its configuration and to watch it work.</source>
        <translation>Verbinden Sie Ihren Kora- oder KoraS-Transponder über USB oder melden Sie sich in seinem WLAN an. Öffnen Sie dann „Verbindung“, um seine Konfiguration auszulesen und zu programmieren und ihm bei der Arbeit zuzusehen.</translation>
    </message>
    <message>
        <source>A boat at sea sending its AIS position</source>
        <translation>Ein Boot auf See sendet seine AIS-Position</translation>
    </message>
    <message>
        <source>Go to Connection</source>
        <translation>Zur Verbindung</translation>
    </message>
</context>
<context>
    <name>TransmitterTab</name>
    <message>
        <source>AIS Transmitter</source>
        <translation>AIS-Sender</translation>
    </message>
    <message>
        <source>Turns the AIS Transmitter OFF or ON! When AIS transmitter is turned off, Kora is still receiving AIS messages!</source>
        <translation>Schaltet den AIS-Sender AUS oder EIN! Auch bei ausgeschaltetem Sender empfängt Kora weiter AIS-Meldungen!</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Switch the AIS transmitter on or off</source>
        <translation>AIS-Sender ein- oder ausschalten</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>Hardware switch active! 
Transmitter OFF!</source>
        <translation>Hardwareschalter aktiv! 
Sender AUS!</translation>
    </message>
    <message>
        <source>Long-range AIS</source>
        <translation>Long-Range-AIS</translation>
    </message>
    <message>
        <source>Long-range or satellite AIS sends your AIS Data to a satellite in view to enable long-range transmissions.</source>
        <translation>Long-Range- oder Satelliten-AIS sendet Ihre AIS-Daten an einen Satelliten in Sicht, damit sie auch über große Entfernungen ankommen.</translation>
    </message>
    <message>
        <source>Switch long-range AIS on or off</source>
        <translation>Long-Range-AIS ein- oder ausschalten</translation>
    </message>
    <message>
        <source>not active</source>
        <translation>nicht aktiv</translation>
    </message>
    <message>
        <source>Alarm on Plotter</source>
        <translation>Alarm am Plotter</translation>
    </message>
    <message>
        <source>Kora will report active alarms only</source>
        <translation>Kora meldet nur aktive Alarme</translation>
    </message>
    <message>
        <source>Send alarm sentences to the chart plotter or not</source>
        <translation>Alarmsätze an den Kartenplotter senden oder nicht</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>VerInfoPopup</name>
    <message>
        <source>Device information</source>
        <translation>Geräteinformation</translation>
    </message>
    <message>
        <source>Kora Version Info</source>
        <translation>Kora-Versionsinfo</translation>
    </message>
    <message>
        <source>AIS Firmware Version:</source>
        <translation>AIS-Firmware-Version:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Hardware-Version:</translation>
    </message>
    <message>
        <source>Manufacturing Date:</source>
        <translation>Herstellungsdatum:</translation>
    </message>
    <message>
        <source>Device Model:</source>
        <translation>Gerätemodell:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Execute Reset sets the transponder&apos;s settings back to their factory values. The tool disconnects; connect again afterwards.</source>
        <translation>„Zurücksetzen“ stellt die Werkseinstellungen des Transponders wieder her. Das Programm trennt dabei die Verbindung; verbinden Sie danach neu.</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the version information to the clipboard</source>
        <translation>Die Versionsangaben in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save configuration…</source>
        <translation>In Datei speichern…</translation>
    </message>
    <message>
        <source>Write every setting of the transponder to a file</source>
        <translation>Alle Einstellungen des Transponders in eine Datei schreiben</translation>
    </message>
    <message>
        <source>Include passwords</source>
        <translation>Mit Passwörtern</translation>
    </message>
    <message>
        <source>Also write the Wi-Fi passwords into the file (anyone who has the file can read them)</source>
        <translation>Auch die WLAN-Passwörter in die Datei schreiben (wer die Datei hat, kann sie lesen)</translation>
    </message>
    <message>
        <source>Load configuration…</source>
        <translation>Aus Datei laden…</translation>
    </message>
    <message>
        <source>Compare a configuration file with the transponder and program what differs</source>
        <translation>Eine Konfigurationsdatei mit dem Transponder vergleichen und programmieren, was abweicht</translation>
    </message>
    <message>
        <source>Execute Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>The language of the window; System follows the desktop</source>
        <translation>Die Sprache des Fensters; „System“ folgt der Einstellung des Desktops</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>WiFiG1Tab</name>
    <message>
        <source>USB programming mode: the Kora is powered by USB only. Connect the DC power source to use the Wi-Fi module.</source>
        <translation>USB-Programmiermodus: Der Kora wird nur über USB versorgt. Schließen Sie die Gleichstromversorgung an, um das WLAN-Modul zu nutzen.</translation>
    </message>
    <message>
        <source>Router Setup</source>
        <translation>Router-Einrichtung</translation>
    </message>
    <message>
        <source>The router setup enables the integration of the Kora into your existing Wi-Fi Hotspot.</source>
        <translation>Mit der Router-Einrichtung bucht sich der Kora in Ihren vorhandenen WLAN-Hotspot ein.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>You have to connect your PC to the Kora Wi-Fi network first!</source>
        <translation>Verbinden Sie Ihren PC zuerst mit dem WLAN des Kora!</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Open the module&apos;s Wi-Fi list in the browser and show the guide</source>
        <translation>Die WLAN-Liste des Moduls im Browser öffnen und die Anleitung zeigen</translation>
    </message>
    <message>
        <source>Execute router setup</source>
        <translation>Router-Einrichtung ausführen</translation>
    </message>
    <message>
        <source>Wi-Fi Information</source>
        <translation>WLAN-Angaben</translation>
    </message>
    <message>
        <source>Module IP address</source>
        <translation>IP-Adresse des Moduls</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Module port</source>
        <translation>Port des Moduls</translation>
    </message>
    <message>
        <source>Module access point name</source>
        <translation>Name des Access Points im Modul</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Module access point password</source>
        <translation>Passwort des Access Points im Modul</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Neu suchen</translation>
    </message>
    <message>
        <source>Look for the module on the local networks again</source>
        <translation>Erneut in den lokalen Netzen nach dem Modul suchen</translation>
    </message>
    <message>
        <source>Type of Wi-Fi connection</source>
        <translation>Art der WLAN-Verbindung</translation>
    </message>
    <message>
        <source>Kora connected to PC, Tablet, etc.</source>
        <translation>Kora mit PC, Tablet usw. verbunden</translation>
    </message>
    <message>
        <source>Kora connected to Wi-Fi Hotspot</source>
        <translation>Kora mit WLAN-Hotspot verbunden</translation>
    </message>
    <message>
        <source>Kora Wi-Fi not connected</source>
        <translation>Kora-WLAN nicht verbunden</translation>
    </message>
    <message>
        <source>Reset Wi-Fi</source>
        <translation>WLAN zurücksetzen</translation>
    </message>
    <message>
        <source>Wi-Fi Settings of the Kora will be reset into factory state.
Reset can only be done over USB!</source>
        <translation>Die WLAN-Einstellungen des Kora werden auf Werkseinstellung zurückgesetzt.
Das geht nur über USB!</translation>
    </message>
    <message>
        <source>Resetting... %v / %m s</source>
        <translation>Zurücksetzen... %v / %m s</translation>
    </message>
    <message>
        <source>Reset progress</source>
        <translation>Fortschritt des Zurücksetzens</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset the module to its factory configuration</source>
        <translation>Das Modul auf Werkseinstellung zurücksetzen</translation>
    </message>
    <message>
        <source>Reset module</source>
        <translation>Modul zurücksetzen</translation>
    </message>
    <message>
        <source>LAN can be configured over the webinterface of the module.</source>
        <translation>LAN lässt sich über die Weboberfläche des Moduls einrichten.</translation>
    </message>
    <message>
        <source>Do not change Baudrate!</source>
        <translation>Baudrate nicht ändern!</translation>
    </message>
    <message>
        <source>Webinterface</source>
        <translation>Weboberfläche</translation>
    </message>
    <message>
        <source>Open the module&apos;s web interface in the browser</source>
        <translation>Die Weboberfläche des Moduls im Browser öffnen</translation>
    </message>
</context>
<context>
    <name>WiFiG2Tab</name>
    <message>
        <source>USB programming mode: the KoraS is powered by USB only. Connect the DC power source to use the Wi-Fi module.</source>
        <translation>USB-Programmiermodus: Der KoraS wird nur über USB versorgt. Schließen Sie die Gleichstromversorgung an, um das WLAN-Modul zu nutzen.</translation>
    </message>
    <message>
        <source>Note: Connected over router</source>
        <translation>Hinweis: Über Router verbunden</translation>
    </message>
    <message>
        <source>Router setup can only be done when your PC is connected to the Wi-Fi Hotspot generated by your KoraS directly!</source>
        <translation>Die Router-Einrichtung geht nur, wenn Ihr PC direkt mit dem WLAN-Hotspot Ihres KoraS verbunden ist!</translation>
    </message>
    <message>
        <source>Router setup</source>
        <translation>Router-Einrichtung</translation>
    </message>
    <message>
        <source>Enables the integration of the KoraS into an existing 2.4 GHz Wi-Fi hotspot.</source>
        <translation>Bucht den KoraS in einen vorhandenen 2,4-GHz-WLAN-Hotspot ein.</translation>
    </message>
    <message>
        <source>Router - SSID:</source>
        <translation>Router - SSID:</translation>
    </message>
    <message>
        <source>Router SSID</source>
        <translation>Router-SSID</translation>
    </message>
    <message>
        <source>The Wi-Fi Hotspot the KoraS joins</source>
        <translation>Der WLAN-Hotspot, in den sich der KoraS einbucht</translation>
    </message>
    <message>
        <source>Router - Password:</source>
        <translation>Router - Passwort:</translation>
    </message>
    <message>
        <source>Router password</source>
        <translation>Router-Passwort</translation>
    </message>
    <message>
        <source>The password of your Wi-Fi Hotspot</source>
        <translation>Das Passwort Ihres WLAN-Hotspots</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort zeigen</translation>
    </message>
    <message>
        <source>Show or hide the password</source>
        <translation>Passwort zeigen oder verbergen</translation>
    </message>
    <message>
        <source>Scan Wi-Fi</source>
        <translation>WLAN suchen</translation>
    </message>
    <message>
        <source>Look for Wi-Fi networks around the KoraS</source>
        <translation>WLAN-Netze in der Umgebung des KoraS suchen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Program the router setting</source>
        <translation>Die Router-Einstellung programmieren</translation>
    </message>
    <message>
        <source>Save router setting</source>
        <translation>Router-Einstellung speichern</translation>
    </message>
    <message>
        <source>KoraS - Wi-Fi Access Point information</source>
        <translation>KoraS - WLAN-Access-Point</translation>
    </message>
    <message>
        <source>Access Point - IP:</source>
        <translation>Access Point - IP:</translation>
    </message>
    <message>
        <source>Access point IP address</source>
        <translation>IP-Adresse des Access Points</translation>
    </message>
    <message>
        <source>Access Point - Port:</source>
        <translation>Access Point - Port:</translation>
    </message>
    <message>
        <source>Access point port</source>
        <translation>Port des Access Points</translation>
    </message>
    <message>
        <source>Access Point - SSID:</source>
        <translation>Access Point - SSID:</translation>
    </message>
    <message>
        <source>Access point name</source>
        <translation>Name des Access Points</translation>
    </message>
    <message>
        <source>Access Point - Password:</source>
        <translation>Access Point - Passwort:</translation>
    </message>
    <message>
        <source>Access point password</source>
        <translation>Passwort des Access Points</translation>
    </message>
    <message>
        <source>IP given by your router</source>
        <translation>Vom Router vergebene IP</translation>
    </message>
    <message>
        <source>KoraS - IP:</source>
        <translation>KoraS - IP:</translation>
    </message>
    <message>
        <source>KoraS IP address</source>
        <translation>IP-Adresse des KoraS</translation>
    </message>
    <message>
        <source>KoraS - Port:</source>
        <translation>KoraS - Port:</translation>
    </message>
    <message>
        <source>KoraS port</source>
        <translation>Port des KoraS</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Read the address again</source>
        <translation>Die Adresse erneut auslesen</translation>
    </message>
    <message>
        <source>Reset Wi-Fi</source>
        <translation>WLAN zurücksetzen</translation>
    </message>
    <message>
        <source>Wi-Fi Settings of the KoraS will be reset into factory state.</source>
        <translation>Die WLAN-Einstellungen des KoraS werden auf Werkseinstellung zurückgesetzt.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Program an empty router setting</source>
        <translation>Eine leere Router-Einstellung programmieren</translation>
    </message>
</context>
<context>
    <name>WiFiHelp</name>
    <message>
        <source>WiFi Help</source>
        <translation>WLAN-Hilfe</translation>
    </message>
    <message>
        <source>Routing Guide</source>
        <translation>Anleitung zur Router-Einrichtung</translation>
    </message>
    <message>
        <source>Do the following steps:</source>
        <translation>Gehen Sie so vor:</translation>
    </message>
    <message>
        <source>1) The login information of the Kora WiFi</source>
        <translation>1) Falls verlangt, lauten die Anmeldedaten</translation>
    </message>
    <message>
        <source>module is as follows, if requested:</source>
        <translation>des Kora-WLAN-Moduls:</translation>
    </message>
    <message>
        <source>Username:        admin</source>
        <translation>Benutzername:   admin</translation>
    </message>
    <message>
        <source>Password:         quill</source>
        <translation>Passwort:            quill</translation>
    </message>
    <message>
        <source>2) Select your WiFi Network (SSID)</source>
        <translation>2) Wählen Sie Ihr WLAN (SSID)</translation>
    </message>
    <message>
        <source>3) Press &quot;Apply&quot;</source>
        <translation>3) Klicken Sie auf „Apply“</translation>
    </message>
    <message>
        <source>4) Enter WiFi Hotspot Password</source>
        <translation>4) Geben Sie das Passwort des WLAN-Hotspots ein</translation>
    </message>
    <message>
        <source>Do not change anything else!</source>
        <translation>Sonst nichts ändern!</translation>
    </message>
    <message>
        <source>5) Press &quot;Apply&quot; and wait a few seconds</source>
        <translation>5) Klicken Sie auf „Apply“ und warten Sie einige Sekunden</translation>
    </message>
    <message>
        <source>6) The Kora is successfully bound to the </source>
        <translation>6) Der Kora ist erfolgreich mit dem WLAN-Hotspot </translation>
    </message>
    <message>
        <source>WiFi Hotspot when the Kora WiFi</source>
        <translation>verbunden, wenn das Kora-WLAN nicht mehr</translation>
    </message>
    <message>
        <source>network is no longer listed in the</source>
        <translation>in der Liste der WLAN-Netze</translation>
    </message>
    <message>
        <source>WiFi network list</source>
        <translation>erscheint</translation>
    </message>
    <message>
        <source>7) Now you should connect your PC to the WiFi</source>
        <translation>7) Verbinden Sie jetzt Ihren PC mit dem WLAN-</translation>
    </message>
    <message>
        <source>Hotspot (as seen in the picture on the right)</source>
        <translation>Hotspot (wie im Bild rechts)</translation>
    </message>
    <message>
        <source>8) You can close the Router Setup windows now.</source>
        <translation>8) Sie können die Fenster der Router-Einrichtung jetzt schließen.</translation>
    </message>
    <message>
        <source>Use this information for your AIS Software</source>
        <translation>Verwenden Sie diese Angaben in Ihrer AIS-Software</translation>
    </message>
    <message>
        <source>The WiFi information, in the programming </source>
        <translation>Die WLAN-Angaben im Programmier-Tool </translation>
    </message>
    <message>
        <source>tool, will be automatically updated.</source>
        <translation>werden automatisch aktualisiert.</translation>
    </message>
    <message>
        <source>You have to look up the new IP in the</source>
        <translation>Die neue IP finden Sie in der</translation>
    </message>
    <message>
        <source>webinterface of your WiFi Hotspot.</source>
        <translation>Weboberfläche Ihres WLAN-Hotspots.</translation>
    </message>
</context>
</TS>
