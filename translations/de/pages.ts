<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AlarmRules</name>
    <message>
        <source>CPA has to be %1 to %2 meters (CPA distance %3 nm, %4 m).</source>
        <translation>Der CPA muss zwischen %1 und %2 Metern liegen (CPA-Abstand %3 sm, %4 m).</translation>
    </message>
    <message>
        <source>tCPA has to be %1 to %2 minutes (tCPA %3 min).</source>
        <translation>Der tCPA muss zwischen %1 und %2 Minuten liegen (tCPA %3 min).</translation>
    </message>
    <message>
        <source>Radius must be %1 to %2 meters! (anchor radius %3 m).</source>
        <translation>Der Radius muss zwischen %1 und %2 Metern liegen! (Ankerkreis %3 m).</translation>
    </message>
    <message>
        <source>%1 nm</source>
        <translation>%1 sm</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>Hardware switch active</source>
        <translation>Hardwareschalter aktiv</translation>
    </message>
    <message>
        <source>not active</source>
        <translation>nicht aktiv</translation>
    </message>
</context>
<context>
    <name>CommissioningData</name>
    <message>
        <source>n.a.</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>KoraS (first generation, Wi-Fi)</source>
        <translation>KoraS (erste Generation, WLAN)</translation>
    </message>
    <message>
        <source>KoraS (second generation, Wi-Fi and LAN)</source>
        <translation>KoraS (zweite Generation, WLAN und LAN)</translation>
    </message>
    <message>
        <source>KoraS (second generation, Wi-Fi)</source>
        <translation>KoraS (zweite Generation, WLAN)</translation>
    </message>
    <message>
        <source>%1 ago</source>
        <translation>vor %1</translation>
    </message>
    <message>
        <source>Ship name</source>
        <translation>Schiffsname</translation>
    </message>
    <message>
        <source>Call sign</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>Type of ship</source>
        <translation>Schiffstyp</translation>
    </message>
    <message>
        <source>GNSS antenna A / B / C / D</source>
        <translation>GNSS-Antenne A / B / C / D</translation>
    </message>
    <message>
        <source>%1 / %2 / %3 / %4 m</source>
        <translation>%1 / %2 / %3 / %4 m</translation>
    </message>
    <message>
        <source>Transmitter silent (switch / software)</source>
        <translation>Stiller Modus (Schalter / Software)</translation>
    </message>
    <message>
        <source>Long-range AIS (message 27)</source>
        <translation>Long-Range-AIS (Nachricht 27)</translation>
    </message>
    <message>
        <source>Alarm sentences (ALR)</source>
        <translation>Alarmsätze (ALR)</translation>
    </message>
    <message>
        <source>CPA alarm</source>
        <translation>CPA-Alarm</translation>
    </message>
    <message>
        <source>on, %1 nm within %2 min</source>
        <translation>ein, %1 sm innerhalb von %2 min</translation>
    </message>
    <message>
        <source>Anchor watch</source>
        <translation>Ankeralarm</translation>
    </message>
    <message>
        <source>on, %1 m</source>
        <translation>ein, %1 m</translation>
    </message>
    <message>
        <source>detector readings, not watts</source>
        <translation>Detektorwerte, keine Watt</translation>
    </message>
    <message>
        <source>Alarm %1: %2</source>
        <translation>Alarm %1: %2</translation>
    </message>
    <message>
        <source>Text %1: %2</source>
        <translation>Text %1: %2</translation>
    </message>
    <message>
        <source>Position report (message 18)</source>
        <translation>Positionsmeldung (Nachricht 18)</translation>
    </message>
    <message>
        <source>not yet sent (a Class B unit sends it every 30 s under way, every 3 minutes below 2 knots)</source>
        <translation>noch nicht gesendet (ein Gerät der Klasse B sendet sie in Fahrt alle 30 s, unter 2 Knoten alle 3 Minuten)</translation>
    </message>
    <message>
        <source>Static data (message 24 A/B)</source>
        <translation>Statische Daten (Nachricht 24 A/B)</translation>
    </message>
    <message>
        <source>not yet sent (a Class B unit sends it every 6 minutes)</source>
        <translation>noch nicht gesendet (ein Gerät der Klasse B sendet sie alle 6 Minuten)</translation>
    </message>
    <message>
        <source>Long-range report (message 27)</source>
        <translation>Long-Range-Meldung (Nachricht 27)</translation>
    </message>
    <message>
        <source>not yet sent (a Class B unit sends it every 3 minutes)</source>
        <translation>noch nicht gesendet (ein Gerät der Klasse B sendet sie alle 3 Minuten)</translation>
    </message>
</context>
<context>
    <name>ConnectionTexts</name>
    <message>
        <source>scanning...</source>
        <translation>suche...</translation>
    </message>
    <message>
        <source>scanning..</source>
        <translation>suche..</translation>
    </message>
    <message>
        <source>Kora / KoraS Programming Tool (v%1.%2)</source>
        <translation>Kora / KoraS Programmiertool (v%1.%2)</translation>
    </message>
    <message>
        <source>You may not open %1. Add yourself to the group dialout (sudo usermod -aG dialout $USER) and log in again.</source>
        <translation>Sie dürfen %1 nicht öffnen. Tragen Sie sich in die Gruppe dialout ein (sudo usermod -aG dialout $USER) und melden Sie sich neu an.</translation>
    </message>
    <message>
        <source>%1 is in use by another program.</source>
        <translation>%1 wird von einem anderen Programm benutzt.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: %2.</source>
        <translation>%1 wird von einem anderen Programm benutzt: %2.</translation>
    </message>
    <message>
        <source>Connection not available.<byte value="xd"/><byte value="xd"/>Please connect to the correct port!</source>
        <translation>Keine Verbindung möglich.<byte value="xd"/><byte value="xd"/>Bitte mit der richtigen Schnittstelle verbinden!</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>Seriennummer %1</translation>
    </message>
</context>
<context>
    <name>DeviceInfo</name>
    <message>
        <source>no SN!</source>
        <translation>keine SN!</translation>
    </message>
    <message>
        <source>SABLO Firmware Version:</source>
        <translation>SABLO-Firmwareversion:</translation>
    </message>
    <message>
        <source>WiFi Module Firmware Version:</source>
        <translation>Firmwareversion WLAN-Modul:</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>MAC-Adresse:</translation>
    </message>
</context>
<context>
    <name>DiagnosticsRules</name>
    <message>
        <source>All OK</source>
        <translation>Alles OK</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>FEHLER!</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>WARNUNG!</translation>
    </message>
    <message>
        <source>RX-Only</source>
        <translation>Nur Empfang</translation>
    </message>
    <message>
        <source>no AIS Transmissions</source>
        <translation>keine AIS-Aussendungen</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>The transmitter is not working: the unit cannot send its position.</source>
        <translation>Der Sender arbeitet nicht: Das Gerät kann seine Position nicht aussenden.</translation>
    </message>
    <message>
        <source>Switch the unit off and on; if it stays, have the unit checked.</source>
        <translation>Gerät aus- und wieder einschalten; bleibt die Meldung, das Gerät prüfen lassen.</translation>
    </message>
    <message>
        <source>Too much of the transmitted power comes back from the VHF antenna (high VSWR).</source>
        <translation>Zu viel Sendeleistung kommt von der UKW-Antenne zurück (hohes SWR).</translation>
    </message>
    <message>
        <source>Check the VHF antenna, its cable and plugs for water, breaks or a loose connector.</source>
        <translation>UKW-Antenne, Kabel und Stecker auf Wasser, Bruch oder lose Steckverbindungen prüfen.</translation>
    </message>
    <message>
        <source>Receiver 1 is not working: targets on AIS channel A are missed.</source>
        <translation>Empfänger 1 arbeitet nicht: Ziele auf AIS-Kanal A werden nicht empfangen.</translation>
    </message>
    <message>
        <source>Check the VHF antenna and its cable; if it stays, have the unit checked.</source>
        <translation>UKW-Antenne und Kabel prüfen; bleibt die Meldung, das Gerät prüfen lassen.</translation>
    </message>
    <message>
        <source>Receiver 2 is not working: targets on AIS channel B are missed.</source>
        <translation>Empfänger 2 arbeitet nicht: Ziele auf AIS-Kanal B werden nicht empfangen.</translation>
    </message>
    <message>
        <source>The unit found an internal fault.</source>
        <translation>Das Gerät hat einen internen Fehler festgestellt.</translation>
    </message>
    <message>
        <source>Switch the unit off and on; if it stays, note the text and contact the dealer.</source>
        <translation>Gerät aus- und wieder einschalten; bleibt die Meldung, den Text notieren und den Händler fragen.</translation>
    </message>
    <message>
        <source>The external position source (GNSS) connected to the unit stopped sending.</source>
        <translation>Die angeschlossene externe Positionsquelle (GNSS) sendet nicht mehr.</translation>
    </message>
    <message>
        <source>Check the external GNSS receiver, its supply and its data cable.</source>
        <translation>Externen GNSS-Empfänger, seine Stromversorgung und sein Datenkabel prüfen.</translation>
    </message>
    <message>
        <source>The unit has no valid position from any source and cannot report one.</source>
        <translation>Das Gerät hat aus keiner Quelle eine gültige Position und kann keine melden.</translation>
    </message>
    <message>
        <source>Check the GNSS antenna: clear view of the sky, cable and plug undamaged.</source>
        <translation>GNSS-Antenne prüfen: freie Sicht zum Himmel, Kabel und Stecker unbeschädigt.</translation>
    </message>
    <message>
        <source>No valid speed over ground: the position source gives no speed.</source>
        <translation>Keine gültige Fahrt über Grund: Die Positionsquelle liefert keine Fahrt.</translation>
    </message>
    <message>
        <source>Check the GNSS antenna and wait for a position fix.</source>
        <translation>GNSS-Antenne prüfen und auf eine Positionsbestimmung (Fix) warten.</translation>
    </message>
    <message>
        <source>No valid course over ground: the position source gives no course.</source>
        <translation>Kein gültiger Kurs über Grund: Die Positionsquelle liefert keinen Kurs.</translation>
    </message>
    <message>
        <source>No valid heading: the heading sensor is missing or reports an invalid value.</source>
        <translation>Kein gültiger Steuerkurs: Der Kurssensor fehlt oder meldet einen ungültigen Wert.</translation>
    </message>
    <message>
        <source>Check the heading sensor and its NMEA connection, or ignore if none is fitted.</source>
        <translation>Kurssensor und seine NMEA-Verbindung prüfen; ohne Kurssensor ignorieren.</translation>
    </message>
    <message>
        <source>No valid rate of turn: no sensor provides it.</source>
        <translation>Keine gültige Drehrate: Kein Sensor liefert sie.</translation>
    </message>
    <message>
        <source>Usually harmless on a Class B unit; check the heading sensor if one is fitted.</source>
        <translation>Bei einem Gerät der Klasse B meist harmlos; einen vorhandenen Kurssensor prüfen.</translation>
    </message>
    <message>
        <source>The unit uses an external differential GNSS position.</source>
        <translation>Das Gerät nutzt eine externe differenzielle GNSS-Position.</translation>
    </message>
    <message>
        <source>Nothing to do.</source>
        <translation>Nichts zu tun.</translation>
    </message>
    <message>
        <source>The unit uses an external GNSS position.</source>
        <translation>Das Gerät nutzt eine externe GNSS-Position.</translation>
    </message>
    <message>
        <source>The unit uses its internal GNSS, corrected by a beacon.</source>
        <translation>Das Gerät nutzt sein internes GNSS, korrigiert über eine Funkbake.</translation>
    </message>
    <message>
        <source>The unit uses its internal GNSS, corrected by AIS message 17.</source>
        <translation>Das Gerät nutzt sein internes GNSS, korrigiert über AIS-Nachricht 17.</translation>
    </message>
    <message>
        <source>The unit uses its internal GNSS receiver for the position.</source>
        <translation>Das Gerät bestimmt die Position mit seinem internen GNSS-Empfänger.</translation>
    </message>
    <message>
        <source>Nothing to do; the GNSS antenna is working.</source>
        <translation>Nichts zu tun; die GNSS-Antenne arbeitet.</translation>
    </message>
    <message>
        <source>Speed and course come from an external sensor.</source>
        <translation>Fahrt und Kurs kommen von einem externen Sensor.</translation>
    </message>
    <message>
        <source>Speed and course come from the internal GNSS receiver.</source>
        <translation>Fahrt und Kurs kommen vom internen GNSS-Empfänger.</translation>
    </message>
    <message>
        <source>A valid heading is received.</source>
        <translation>Ein gültiger Steuerkurs wird empfangen.</translation>
    </message>
    <message>
        <source>A rate-of-turn indicator is in use.</source>
        <translation>Ein Drehratenanzeiger ist in Betrieb.</translation>
    </message>
    <message>
        <source>Rate of turn comes from another source.</source>
        <translation>Die Drehrate kommt aus einer anderen Quelle.</translation>
    </message>
    <message>
        <source>The AIS channel management changed (a shore station set other channels).</source>
        <translation>Die AIS-Kanalzuweisung hat sich geändert (eine Landstation hat andere Kanäle vorgegeben).</translation>
    </message>
    <message>
        <source>Nothing to do; the unit follows the new channels.</source>
        <translation>Nichts zu tun; das Gerät nutzt die neuen Kanäle.</translation>
    </message>
    <message>
        <source>%1
%2
First check: %3</source>
        <translation>%1
%2
Zuerst prüfen: %3</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdater</name>
    <message>
        <source>The firmware updater KORA_Update is not installed: it was found neither beside the Kora Tool nor on the PATH.</source>
        <translation>Das Firmware-Update-Programm KORA_Update ist nicht installiert: Es liegt weder neben dem Kora Tool noch im PATH.</translation>
    </message>
    <message>
        <source>The firmware updater %1 could not be started.</source>
        <translation>Das Firmware-Update-Programm %1 ließ sich nicht starten.</translation>
    </message>
</context>
<context>
    <name>InterfacesRules</name>
    <message>
        <source>NMEA 1 Input</source>
        <translation>NMEA 1 Eingang</translation>
    </message>
    <message>
        <source>NMEA 2 Input</source>
        <translation>NMEA 2 Eingang</translation>
    </message>
    <message>
        <source>NMEA 3 Input</source>
        <translation>NMEA 3 Eingang</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>AIS Distance Filter</source>
        <translation>AIS-Entfernungsfilter</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>Input / Data</source>
        <translation>Eingang / Daten</translation>
    </message>
</context>
<context>
    <name>ShipListRules</name>
    <message>
        <source>AIS Objects found: %1  [Scroll LIST to show additional Ships]</source>
        <translation>AIS-Ziele gefunden: %1  [LISTE scrollen für weitere Schiffe]</translation>
    </message>
    <message>
        <source>%1 nm</source>
        <translation>%1 sm</translation>
    </message>
    <message>
        <source>%1, passed</source>
        <translation>%1, passiert</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>No own position: CPA not available</source>
        <translation>Keine eigene Position: kein CPA</translation>
    </message>
    <message>
        <source>No own course and speed: CPA not available</source>
        <translation>Kein eigener Kurs und keine Fahrt: kein CPA</translation>
    </message>
    <message>
        <source>MMSI: %1</source>
        <translation>MMSI: %1</translation>
    </message>
    <message>
        <source>Call-Sign: %1</source>
        <translation>Rufzeichen: %1</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Reiseziel: %1</translation>
    </message>
    <message>
        <source>ETA: %1</source>
        <translation>ETA: %1</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Schiffstyp: %1</translation>
    </message>
    <message>
        <source>Size: %1 x %2 m</source>
        <translation>Größe: %1 x %2 m</translation>
    </message>
    <message>
        <source>Draught: %1</source>
        <translation>Tiefgang: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Ship flag: %1</source>
        <translation>Flagge: %1</translation>
    </message>
    <message>
        <source>Name up</source>
        <translation>Name A–Z</translation>
    </message>
    <message>
        <source>Name down</source>
        <translation>Name Z–A</translation>
    </message>
    <message>
        <source>Distance up</source>
        <translation>Nächste zuerst</translation>
    </message>
    <message>
        <source>Distance down</source>
        <translation>Fernste zuerst</translation>
    </message>
    <message>
        <source>CPA up</source>
        <translation>Kleinster CPA</translation>
    </message>
</context>
<context>
    <name>StaticDataRules</name>
    <message>
        <source>MMSI must consist of 9 numbers!</source>
        <translation>Die MMSI muss aus 9 Ziffern bestehen!</translation>
    </message>
    <message>
        <source>Invalid MMSI, please enter valid MMSI!</source>
        <translation>Ungültige MMSI, bitte eine gültige MMSI eingeben!</translation>
    </message>
    <message>
        <source>ship name</source>
        <translation>Schiffsname</translation>
    </message>
    <message>
        <source>call sign</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>The ship name must not be longer than %1 characters.</source>
        <translation>Der Schiffsname darf höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>The call sign must not be longer than %1 characters.</source>
        <translation>Das Rufzeichen darf höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>MMSI´s do not match!</source>
        <translation>Die MMSI-Eingaben stimmen nicht überein!</translation>
    </message>
    <message>
        <source>Dimensions must be figures!</source>
        <translation>Die Abmessungen müssen Zahlen sein!</translation>
    </message>
    <message>
        <source>Dimensions must be in the right range!</source>
        <translation>Die Abmessungen liegen außerhalb des zulässigen Bereichs!</translation>
    </message>
    <message>
        <source>Please choose a vessel type!</source>
        <translation>Bitte einen Schiffstyp wählen!</translation>
    </message>
</context>
<context>
    <name>TAdminMode</name>
    <message>
        <source>Admin Activation</source>
        <translation>Administrator-Freischaltung</translation>
    </message>
    <message>
        <source>Cluster ON</source>
        <translation>Cluster EIN</translation>
    </message>
    <message>
        <source>Cluster OFF</source>
        <translation>Cluster AUS</translation>
    </message>
    <message>
        <source>Process failed! Please check your connection</source>
        <translation>Vorgang fehlgeschlagen! Bitte die Verbindung prüfen</translation>
    </message>
</context>
<context>
    <name>TAnchorPage</name>
    <message>
        <source>Radius has to consist of numbers only!</source>
        <translation>Der Radius darf nur aus Ziffern bestehen!</translation>
    </message>
    <message>
        <source>( %1 feet )</source>
        <translation>( %1 Fuß )</translation>
    </message>
    <message>
        <source>Radius must be %1 to %2 meters!</source>
        <translation>Der Radius muss zwischen %1 und %2 Metern liegen!</translation>
    </message>
    <message>
        <source>Hardware switch active!<byte value="xd"/>
You cannot disable Anchor while the Hardware switch is set.</source>
        <translation>Hardwareschalter aktiv!<byte value="xd"/>
Der Ankeralarm lässt sich nicht ausschalten, solange der Hardwareschalter gesetzt ist.</translation>
    </message>
    <message>
        <source>Marked value should only consist of numbers!</source>
        <translation>Der markierte Wert darf nur aus Ziffern bestehen!</translation>
    </message>
    <message>
        <source>Meter should only consist of numbers!</source>
        <translation>Die Meterangabe darf nur aus Ziffern bestehen!</translation>
    </message>
</context>
<context>
    <name>TCpaPage</name>
    <message>
        <source>has to consist of numbers only!</source>
        <translation>darf nur aus Ziffern bestehen!</translation>
    </message>
    <message>
        <source>tCPA has to consist of numbers only</source>
        <translation>tCPA darf nur aus Ziffern bestehen</translation>
    </message>
    <message>
        <source>CPA has to consist of numbers only</source>
        <translation>CPA darf nur aus Ziffern bestehen</translation>
    </message>
    <message>
        <source>CPA has to be %1 to %2 meters</source>
        <translation>CPA muss zwischen %1 und %2 Metern liegen</translation>
    </message>
    <message>
        <source>Please fill in tCPA [min]</source>
        <translation>Bitte tCPA [min] eintragen</translation>
    </message>
    <message>
        <source>tCPA has to be %1 to %2 minutes</source>
        <translation>tCPA muss zwischen %1 und %2 Minuten liegen</translation>
    </message>
    <message>
        <source>Hardware switch active!<byte value="xd"/>
You cannot disable CPA while the Hardware switch is set.</source>
        <translation>Hardwareschalter aktiv!<byte value="xd"/>
Der CPA-Alarm lässt sich nicht ausschalten, solange der Hardwareschalter gesetzt ist.</translation>
    </message>
</context>
<context>
    <name>TDiagnosticsStatusPage</name>
    <message>
        <source>disabled</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>USB Mode</source>
        <translation>USB-Modus</translation>
    </message>
    <message>
        <source>Device is in USB Programming Mode!</source>
        <translation>Das Gerät ist im USB-Programmiermodus!</translation>
    </message>
    <message>
        <source>standby</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
</context>
<context>
    <name>TFlashPage</name>
    <message>
        <source>WARNING: Formatting will result in loss of all data, including manual, logfiles and drivers! Proceed to format the SD card?</source>
        <translation>WARNUNG: Beim Formatieren gehen alle Daten verloren, auch Handbuch, Logdateien und Treiber! SD-Karte jetzt formatieren?</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatieren</translation>
    </message>
    <message>
        <source>Cannot format. You are not connected!</source>
        <translation>Formatieren nicht möglich. Es besteht keine Verbindung!</translation>
    </message>
    <message>
        <source>Formatting...</source>
        <translation>Formatiere...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>SD formatting finished!</source>
        <translation>Die SD-Karte ist formatiert!</translation>
    </message>
</context>
<context>
    <name>TGnssPage</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No fix</source>
        <translation>Kein Fix</translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>3D-Fix</source>
        <translation>3D-Fix</translation>
    </message>
    <message>
        <source>2D-Fix</source>
        <translation>2D-Fix</translation>
    </message>
    <message>
        <source>No-Fix</source>
        <translation>Kein Fix</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Init</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kurzschluss</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>GNSS-Antenna-Status = %1</source>
        <translation>GNSS-Antennenstatus = %1</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>GNSS-Antenna-Power = %1</source>
        <translation>GNSS-Antennenspeisung = %1</translation>
    </message>
    <message>
        <source>Noise-Level = %1</source>
        <translation>Rauschpegel = %1</translation>
    </message>
    <message>
        <source>CW-Jamming = %1 %</source>
        <translation>CW-Störung = %1 %</translation>
    </message>
    <message>
        <source>AGC-Value = %1 %</source>
        <translation>AGC-Wert = %1 %</translation>
    </message>
</context>
<context>
    <name>TInformationPopup</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Successfully switched to logging mode! WARNING: Formatting will result in loss of all data, including manual, logfiles and drivers! Proceed to format the SD card?</source>
        <translation>In den Aufzeichnungsmodus umgeschaltet! WARNUNG: Beim Formatieren gehen alle Daten verloren, auch Handbuch, Logdateien und Treiber! SD-Karte jetzt formatieren?</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatieren</translation>
    </message>
    <message>
        <source>WiFi settings saved.<byte value="xd"/>A restart is required to apply the changes!<byte value="xd"/><byte value="xd"/>Restart WiFi now?<byte value="xd"/>(Otherwise, it will restart automatically when the tool disconnects.)</source>
        <translation>WLAN-Einstellungen gespeichert.<byte value="xd"/>Die Änderungen gelten erst nach einem Neustart!<byte value="xd"/><byte value="xd"/>WLAN jetzt neu starten?<byte value="xd"/>(Sonst startet es von selbst neu, wenn das Programm die Verbindung trennt.)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Failed to switch to logging mode! Please check connection and try again.</source>
        <translation>Umschalten in den Aufzeichnungsmodus fehlgeschlagen! Bitte die Verbindung prüfen und es erneut versuchen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>TInterfacesPage</name>
    <message>
        <source>no limit</source>
        <translation>unbegrenzt</translation>
    </message>
    <message>
        <source>Do you really want to reset all Interface settings to factory state?</source>
        <translation>Alle Einstellungen der Schnittstellen wirklich auf Werkseinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>TMapPage</name>
    <message>
        <source>Moving</source>
        <translation>Fahrende</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>MMSI %1</source>
        <translation>MMSI %1</translation>
    </message>
    <message>
        <source>Distance %1, bearing %2</source>
        <translation>Entfernung %1, Peilung %2</translation>
    </message>
    <message>
        <source>SOG %1, COG %2</source>
        <translation>FüG %1, KüG %2</translation>
    </message>
    <message>
        <source>CPA %1</source>
        <translation>CPA %1</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>TMessageListModel</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>TRadarPage</name>
    <message>
        <source>MMSI: %1</source>
        <translation>MMSI: %1</translation>
    </message>
    <message>
        <source>Distance: %1</source>
        <translation>Entfernung: %1</translation>
    </message>
    <message>
        <source>Bearing: %1</source>
        <translation>Peilung: %1</translation>
    </message>
    <message>
        <source>CPA: %1</source>
        <translation>CPA: %1</translation>
    </message>
    <message>
        <source>No own heading: shown course-up</source>
        <translation>Kein eigener Steuerkurs: Kurs oben</translation>
    </message>
    <message>
        <source>No own heading or course: shown north-up</source>
        <translation>Kein eigener Steuerkurs oder Kurs: Nord oben</translation>
    </message>
    <message>
        <source>No own course: shown north-up</source>
        <translation>Kein eigener Kurs: Nord oben</translation>
    </message>
    <message>
        <source>Own position lost: no targets shown until a position fix returns</source>
        <translation>Eigene Position verloren: keine Ziele, bis wieder eine Positionsbestimmung (Fix) vorliegt</translation>
    </message>
    <message>
        <source>%1 nm</source>
        <translation>%1 sm</translation>
    </message>
</context>
<context>
    <name>TRadarTargetModel</name>
    <message>
        <source>MMSI %1</source>
        <translation>MMSI %1</translation>
    </message>
    <message>
        <source>bearing %1</source>
        <translation>Peilung %1</translation>
    </message>
    <message>
        <source>SART active</source>
        <translation>SART aktiv</translation>
    </message>
    <message>
        <source>SART test</source>
        <translation>SART-Test</translation>
    </message>
    <message>
        <source>buddy</source>
        <translation>Buddy</translation>
    </message>
    <message>
        <source>CPA alarm: %1</source>
        <translation>CPA-Alarm: %1</translation>
    </message>
</context>
<context>
    <name>TRoutingGridModel</name>
    <message>
        <source>not routed</source>
        <translation>nicht weitergeleitet</translation>
    </message>
    <message>
        <source>routed</source>
        <translation>weitergeleitet</translation>
    </message>
    <message>
        <source>mandatory</source>
        <translation>fest vorgegeben</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <translation>%1 nach %2: %3</translation>
    </message>
</context>
<context>
    <name>TSentDataPage</name>
    <message>
        <source>%1 knots</source>
        <translation>%1 kn</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>Transmitter OFF</source>
        <translation>Sender AUS</translation>
    </message>
</context>
<context>
    <name>TStaticDataPage</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Nicht OK</translation>
    </message>
</context>
<context>
    <name>TTransmitterPage</name>
    <message>
        <source>Please deactivate hardware switch to enable transmitter again!</source>
        <translation>Bitte den Hardwareschalter ausschalten, um den Sender wieder einzuschalten!</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>not active</source>
        <translation>nicht aktiv</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Hardware switch active!<byte value="xd"/>
You cannot activate Transmitter while the Hardware switch is set.</source>
        <translation>Hardwareschalter aktiv!<byte value="xd"/>
Der Sender lässt sich nicht einschalten, solange der Hardwareschalter gesetzt ist.</translation>
    </message>
</context>
<context>
    <name>TWiFiModulePage</name>
    <message>
        <source>Router Setup is not possible when only powered by USB. Please connect DC power source!</source>
        <translation>Die Router-Einrichtung ist bei reiner USB-Versorgung nicht möglich. Bitte eine Gleichstromversorgung anschließen!</translation>
    </message>
    <message>
        <source>Please connect to the Kora through USB!</source>
        <translation>Bitte den Kora über USB verbinden!</translation>
    </message>
    <message>
        <source>Kora WiFi not found! Please check if your PC is connected to the Kora WiFi properly.</source>
        <translation>Kora-WLAN nicht gefunden! Bitte prüfen, ob der PC richtig mit dem Kora-WLAN verbunden ist.</translation>
    </message>
    <message>
        <source>%1 Reset is not possible when connected by %1. Please connect through USB!</source>
        <translation>%1-Reset ist bei einer Verbindung über %1 nicht möglich. Bitte über USB verbinden!</translation>
    </message>
    <message>
        <source>%1 Reset is not possible when only powered by USB. Please connect DC power source!</source>
        <translation>%1-Reset ist bei reiner USB-Versorgung nicht möglich. Bitte eine Gleichstromversorgung anschließen!</translation>
    </message>
    <message>
        <source>Process failed. Please check USB connection!</source>
        <translation>Vorgang fehlgeschlagen. Bitte die USB-Verbindung prüfen!</translation>
    </message>
    <message>
        <source>Do you really want to reset the %1 Module?</source>
        <translation>Das %1-Modul wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Process failed! Please check your connection</source>
        <translation>Vorgang fehlgeschlagen! Bitte die Verbindung prüfen</translation>
    </message>
    <message>
        <source>Resetting...</source>
        <translation>Setze zurück...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>%1 Reset finished!</source>
        <translation>%1-Reset abgeschlossen!</translation>
    </message>
</context>
<context>
    <name>TWiFiScanModel</name>
    <message>
        <source>%1 (not visible!)</source>
        <translation>%1 (nicht sichtbar!)</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>No Wi-Fi found!</source>
        <translation>Kein WLAN gefunden!</translation>
    </message>
</context>
<context>
    <name>TWiFiStationPage</name>
    <message>
        <source>not connected!</source>
        <translation>nicht verbunden!</translation>
    </message>
    <message>
        <source>Wi-Fi network name</source>
        <translation>WLAN-Name</translation>
    </message>
    <message>
        <source>Wi-Fi password</source>
        <translation>WLAN-Passwort</translation>
    </message>
</context>
<context>
    <name>WiFiModuleRules</name>
    <message>
        <source>Wi-Fi network name</source>
        <translation>WLAN-Name</translation>
    </message>
    <message>
        <source>Wi-Fi password</source>
        <translation>WLAN-Passwort</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>The Wi-Fi network name is empty.</source>
        <translation>Der WLAN-Name ist leer.</translation>
    </message>
    <message>
        <source>The Wi-Fi password is empty.</source>
        <translation>Das WLAN-Passwort ist leer.</translation>
    </message>
</context>
</TS>
