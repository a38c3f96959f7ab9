<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DiagnosticsVerdict</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Nicht OK</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>PA-Fail</source>
        <translation>PA-Fehler</translation>
    </message>
</context>
<context>
    <name>DiagnosticsWiring</name>
    <message>
        <source>Commissioning report</source>
        <translation>Inbetriebnahmeprotokoll</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Report written to %1</source>
        <translation>Protokoll gespeichert unter %1</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
</context>
<context>
    <name>MessengerWiring</name>
    <message>
        <source>Remove from buddies</source>
        <translation>Von der Buddy-Liste entfernen</translation>
    </message>
    <message>
        <source>Add to buddies</source>
        <translation>Zur Buddy-Liste hinzufügen</translation>
    </message>
</context>
<context>
    <name>Styles</name>
    <message>
        <source>Refused: not allowed in this field.</source>
        <translation>Abgelehnt: in diesem Feld nicht erlaubt.</translation>
    </message>
</context>
<context>
    <name>TAdminTab</name>
    <message>
        <source>Scrolling stopped: double-click the terminal to resume.</source>
        <translation>Bildlauf angehalten: Doppelklick ins Terminal setzt ihn fort.</translation>
    </message>
    <message>
        <source>Double-click the terminal to stop or resume scrolling.</source>
        <translation>Doppelklick ins Terminal hält den Bildlauf an oder setzt ihn fort.</translation>
    </message>
</context>
<context>
    <name>TAlarmMark</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>TAnchorTab</name>
    <message>
        <source>( %1 feet )</source>
        <translation>( %1 Fuß )</translation>
    </message>
</context>
<context>
    <name>TBuddiesTab</name>
    <message>
        <source>Vessels you follow. Add them here by MMSI, or with &quot;Add to buddies&quot; in the ship list or on the map.</source>
        <translation>Schiffe, denen Sie folgen. Fügen Sie sie hier per MMSI hinzu oder mit „Zur Buddy-Liste hinzufügen“ in der Schiffsliste oder auf der Karte.</translation>
    </message>
    <message>
        <source>MMSI (9 digits)</source>
        <translation>MMSI (9 Ziffern)</translation>
    </message>
    <message>
        <source>MMSI of the new buddy</source>
        <translation>MMSI des neuen Buddys</translation>
    </message>
    <message>
        <source>Name of the new buddy</source>
        <translation>Name des neuen Buddys</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Buddies</source>
        <translation>Buddys</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>Auf der Karte zeigen</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Name (optional)</translation>
    </message>
    <message>
        <source>An MMSI has 9 digits.</source>
        <translation>Eine MMSI hat 9 Ziffern.</translation>
    </message>
    <message>
        <source>%1 is a buddy already.</source>
        <translation>%1 ist schon ein Buddy.</translation>
    </message>
    <message>
        <source>%1 could not be added.</source>
        <translation>%1 konnte nicht hinzugefügt werden.</translation>
    </message>
</context>
<context>
    <name>TCloudTab</name>
    <message>
        <source>SABLO Cloud Communication: on</source>
        <translation>SABLO-Cloud-Kommunikation: ein</translation>
    </message>
    <message>
        <source>SABLO Cloud Communication: off</source>
        <translation>SABLO-Cloud-Kommunikation: aus</translation>
    </message>
</context>
<context>
    <name>TConnectionPage</name>
    <message>
        <source>connect</source>
        <translation>verbinden</translation>
    </message>
    <message>
        <source>please wait...</source>
        <translation>bitte warten...</translation>
    </message>
    <message>
        <source>Cancel connecting</source>
        <translation>Verbindungsaufbau abbrechen</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>trennen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
</context>
<context>
    <name>TCpaTab</name>
    <message>
        <source>meter ( %1 )</source>
        <translation>Meter ( %1 )</translation>
    </message>
</context>
<context>
    <name>TDiagGnssTab</name>
    <message>
        <source>GPS-Satellites</source>
        <translation>GPS-Satelliten</translation>
    </message>
    <message>
        <source>SNR / dB</source>
        <translation>SNR / dB</translation>
    </message>
    <message>
        <source>GNSS-Antenna-Status = ?</source>
        <translation>GNSS-Antennenstatus = ?</translation>
    </message>
    <message>
        <source>GNSS-Antenna-Power = ?</source>
        <translation>GNSS-Antennenversorgung = ?</translation>
    </message>
</context>
<context>
    <name>TFlashTab</name>
    <message>
        <source>logging</source>
        <translation>Aufzeichnung läuft</translation>
    </message>
    <message>
        <source>no logging</source>
        <translation>keine Aufzeichnung</translation>
    </message>
</context>
<context>
    <name>THistoryTab</name>
    <message>
        <source>Safety messages received</source>
        <translation>Empfangene Sicherheitsmeldungen</translation>
    </message>
    <message>
        <source>Show sender on map</source>
        <translation>Absender auf der Karte zeigen</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exportieren…</translation>
    </message>
    <message>
        <source>No safety messages received yet. Safety broadcasts and texts addressed to this ship appear here.</source>
        <translation>Noch keine Sicherheitsmeldungen empfangen. Sicherheitsmeldungen an alle und Texte an dieses Schiff erscheinen hier.</translation>
    </message>
    <message>
        <source>%1 safety messages (the newest %2 are kept).</source>
        <translation>%1 Sicherheitsmeldungen (die neuesten %2 werden aufbewahrt).</translation>
    </message>
    <message>
        <source>Export safety messages</source>
        <translation>Sicherheitsmeldungen exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The safety messages could not be written to %1: %2</source>
        <translation>Die Sicherheitsmeldungen konnten nicht nach %1 geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TInformationPopupDialog</name>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>✉ %1 new</source>
        <translation>✉ %1 neu</translation>
    </message>
    <message>
        <source>Messenger</source>
        <translation>Messenger</translation>
    </message>
    <message numerus="yes">
        <source>Messenger, %n unread safety messages</source>
        <translation>
            <numerusform>Messenger, %n ungelesene Sicherheitsmeldung</numerusform>
            <numerusform>Messenger, %n ungelesene Sicherheitsmeldungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinde...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Cloud service state not known</source>
        <translation>Zustand des Cloud-Dienstes unbekannt</translation>
    </message>
    <message>
        <source>Cloud not connected</source>
        <translation>Cloud nicht verbunden</translation>
    </message>
    <message>
        <source>Cloud service on</source>
        <translation>Cloud-Dienst ein</translation>
    </message>
    <message>
        <source>Cloud service off</source>
        <translation>Cloud-Dienst aus</translation>
    </message>
    <message>
        <source>Cloud state hidden</source>
        <translation>Cloud-Zustand ausgeblendet</translation>
    </message>
    <message>
        <source>Cloud connected</source>
        <translation>Cloud verbunden</translation>
    </message>
</context>
<context>
    <name>TMapView</name>
    <message>
        <source>%1 nm</source>
        <translation>%1 sm</translation>
    </message>
    <message>
        <source>Not for navigation</source>
        <translation>Nicht zur Navigation</translation>
    </message>
</context>
<context>
    <name>TMapWindow</name>
    <message>
        <source>Grid of latitude and longitude, and a scale</source>
        <translation>Gitter der Breiten- und Längengrade, mit Maßstab</translation>
    </message>
</context>
<context>
    <name>TMessengerSettingsTab</name>
    <message>
        <source>Notify me when</source>
        <translation>Benachrichtigen, wenn</translation>
    </message>
    <message>
        <source>a buddy comes into range after being away</source>
        <translation>ein Buddy nach einer Abwesenheit wieder in Reichweite kommt</translation>
    </message>
    <message>
        <source>Away for at least</source>
        <translation>Abwesend für mindestens</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>a safety message arrives (broadcast or to this ship)</source>
        <translation>eine Sicherheitsmeldung eintrifft (an alle oder an dieses Schiff)</translation>
    </message>
    <message>
        <source>an AIS-SART, MOB or EPIRB device is active</source>
        <translation>ein AIS-SART-, MOB- oder EPIRB-Gerät aktiv ist</translation>
    </message>
    <message>
        <source>a CPA alarm begins</source>
        <translation>ein CPA-Alarm beginnt</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Wie</translation>
    </message>
    <message>
        <source>desktop notification</source>
        <translation>Desktop-Benachrichtigung</translation>
    </message>
    <message>
        <source>desktop notification (this desktop has no notification area)</source>
        <translation>Desktop-Benachrichtigung (dieser Desktop hat keinen Benachrichtigungsbereich)</translation>
    </message>
    <message>
        <source>a sound</source>
        <translation>ein Ton</translation>
    </message>
    <message>
        <source>a banner in this window</source>
        <translation>ein Banner in diesem Fenster</translation>
    </message>
    <message>
        <source>Quiet hours</source>
        <translation>Ruhezeiten</translation>
    </message>
    <message>
        <source>no sound and no desktop notification from</source>
        <translation>kein Ton und keine Desktop-Benachrichtigung von</translation>
    </message>
    <message>
        <source>Quiet hours from</source>
        <translation>Ruhezeit von</translation>
    </message>
    <message>
        <source>Quiet hours until</source>
        <translation>Ruhezeit bis</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>An active AIS-SART, MOB or EPIRB always notifies; the banner shows every notification.</source>
        <translation>Ein aktives AIS-SART-, MOB- oder EPIRB-Gerät meldet sich immer; das Banner zeigt jede Benachrichtigung.</translation>
    </message>
</context>
<context>
    <name>TNotifyBanner</name>
    <message>
        <source>Close the notification</source>
        <translation>Benachrichtigung schließen</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Benachrichtigung</translation>
    </message>
</context>
<context>
    <name>TPortBox</name>
    <message>
        <source>e.g. 8080</source>
        <translation>z. B. 8080</translation>
    </message>
</context>
<context>
    <name>TRadarTab</name>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Shorter range</source>
        <translation>Kleinerer Bereich</translation>
    </message>
    <message>
        <source>Shorter range (-)</source>
        <translation>Kleinerer Bereich (-)</translation>
    </message>
    <message>
        <source>Longer range</source>
        <translation>Größerer Bereich</translation>
    </message>
    <message>
        <source>Longer range (+)</source>
        <translation>Größerer Bereich (+)</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>North up</source>
        <translation>Nord oben</translation>
    </message>
    <message>
        <source>Course up</source>
        <translation>Kurs oben</translation>
    </message>
    <message>
        <source>Head up</source>
        <translation>Voraus oben</translation>
    </message>
    <message>
        <source>Targets in range</source>
        <translation>Ziele im Bereich</translation>
    </message>
    <message>
        <source>Selected target</source>
        <translation>Gewähltes Ziel</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Bereich %1</translation>
    </message>
    <message>
        <source>Targets in range: %1</source>
        <translation>Ziele im Bereich: %1</translation>
    </message>
    <message>
        <source>Click a target or pick it in the list.</source>
        <translation>Ein Ziel anklicken oder in der Liste wählen.</translation>
    </message>
    <message>
        <source>The selected target is no longer shown.</source>
        <translation>Das gewählte Ziel wird nicht mehr angezeigt.</translation>
    </message>
</context>
<context>
    <name>TRadarView</name>
    <message>
        <source>Radar scope</source>
        <translation>Radarbild</translation>
    </message>
    <message>
        <source>Range %1, %2 targets in range</source>
        <translation>Bereich %1, %2 Ziele im Bereich</translation>
    </message>
    <message>
        <source>Range %1. %2</source>
        <translation>Bereich %1. %2</translation>
    </message>
    <message>
        <source>North up</source>
        <translation>Nord oben</translation>
    </message>
    <message>
        <source>Course up</source>
        <translation>Kurs oben</translation>
    </message>
    <message>
        <source>Head up</source>
        <translation>Voraus oben</translation>
    </message>
    <message>
        <source>Range %1, rings %2</source>
        <translation>Bereich %1, Ringe %2</translation>
    </message>
    <message>
        <source>Vectors %1 min</source>
        <translation>Vektoren %1 min</translation>
    </message>
    <message>
        <source>Not for navigation</source>
        <translation>Nicht zur Navigation</translation>
    </message>
    <message>
        <source>SART ACTIVE</source>
        <translation>SART AKTIV</translation>
    </message>
    <message>
        <source>SART TEST</source>
        <translation>SART-TEST</translation>
    </message>
</context>
<context>
    <name>TRecordPanel</name>
    <message>
        <source>Record</source>
        <translation>Aufzeichnen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Recording file</source>
        <translation>Aufzeichnungsdatei</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Choose the recording file</source>
        <translation>Aufzeichnungsdatei wählen</translation>
    </message>
    <message>
        <source>Write every line the transponder sends to the file, with its receive time</source>
        <translation>Jede Zeile, die der Transponder sendet, mit ihrer Empfangszeit in die Datei schreiben</translation>
    </message>
    <message>
        <source>New file every</source>
        <translation>Neue Datei alle</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>New file every, megabytes</source>
        <translation>Neue Datei alle, Megabyte</translation>
    </message>
    <message>
        <source>Record to</source>
        <translation>Aufzeichnen nach</translation>
    </message>
    <message>
        <source>NMEA logs (*.nmea *.txt *.log);;All files (*)</source>
        <translation>NMEA-Protokolle (*.nmea *.txt *.log);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose a file to record to.</source>
        <translation>Wählen Sie eine Datei für die Aufzeichnung.</translation>
    </message>
    <message>
        <source>Cannot record to %1: the folder cannot be created.</source>
        <translation>Aufzeichnung nach %1 nicht möglich: Der Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Recorded %1 lines to %2.</source>
        <translation>%1 Zeilen in %2 aufgezeichnet.</translation>
    </message>
</context>
<context>
    <name>TRestoreDialog</name>
    <message>
        <source>On the transponder</source>
        <translation>Im Transponder</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The Wi-Fi module restarts now.</source>
        <translation>Das WLAN-Modul startet jetzt neu.</translation>
    </message>
    <message>
        <source>Programming...</source>
        <translation>Programmiere...</translation>
    </message>
    <message>
        <source>Nothing was programmed.</source>
        <translation>Es wurde nichts programmiert.</translation>
    </message>
    <message>
        <source>Connect a transponder to program its settings.</source>
        <translation>Verbinden Sie einen Transponder, um seine Einstellungen zu programmieren.</translation>
    </message>
    <message>
        <source>FAILED, the transponder did not confirm it</source>
        <translation>FEHLGESCHLAGEN, der Transponder hat es nicht bestätigt</translation>
    </message>
    <message>
        <source>goes to the transponder when the tool disconnects</source>
        <translation>geht beim Trennen der Verbindung an den Transponder</translation>
    </message>
    <message>
        <source>programmed and read back</source>
        <translation>programmiert und zurückgelesen</translation>
    </message>
    <message>
        <source>Restore complete.</source>
        <translation>Wiederherstellung abgeschlossen.</translation>
    </message>
    <message>
        <source>Restore incomplete: see the groups above.</source>
        <translation>Wiederherstellung unvollständig: siehe die Gruppen oben.</translation>
    </message>
    <message>
        <source>WiFi settings saved.<byte value="xd"/>A restart is required to apply the changes!<byte value="xd"/><byte value="xd"/>Restart WiFi now?<byte value="xd"/>(Otherwise, it will restart automatically when the tool disconnects.)</source>
        <translation>WLAN-Einstellungen gespeichert.<byte value="xd"/>Die Änderungen werden erst nach einem Neustart wirksam!<byte value="xd"/><byte value="xd"/>WLAN jetzt neu starten?<byte value="xd"/>(Sonst startet es beim Trennen der Verbindung von selbst neu.)</translation>
    </message>
    <message>
        <source>File %1, saved %2 from %3.
Transponder: %4.</source>
        <translation>Datei %1, gespeichert am %2 von %3.
Transponder: %4.</translation>
    </message>
    <message>
        <source>
The file comes from another model: only the settings this transponder has are programmed.</source>
        <translation>
Die Datei stammt von einem anderen Modell: Nur die Einstellungen, die dieser Transponder hat, werden programmiert.</translation>
    </message>
    <message>
        <source>Nothing to program: the transponder holds the file&apos;s settings.</source>
        <translation>Nichts zu programmieren: Der Transponder hat bereits die Einstellungen der Datei.</translation>
    </message>
</context>
<context>
    <name>TRestoreModel</name>
    <message>
        <source>Will be programmed</source>
        <translation>Wird programmiert</translation>
    </message>
    <message>
        <source>Will be programmed (%1)</source>
        <translation>Wird programmiert (%1)</translation>
    </message>
    <message>
        <source>The same in the file and on the transponder</source>
        <translation>In Datei und Transponder gleich</translation>
    </message>
    <message>
        <source>Left as it is: %1</source>
        <translation>Bleibt unverändert: %1</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>In der Datei</translation>
    </message>
    <message>
        <source>On the transponder</source>
        <translation>Im Transponder</translation>
    </message>
</context>
<context>
    <name>TSetupPage</name>
    <message>
        <source>LAN</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>WLAN</translation>
    </message>
</context>
<context>
    <name>TSharingPanel</name>
    <message>
        <source>Share with chart programs</source>
        <translation>Für Kartenprogramme freigeben</translation>
    </message>
    <message>
        <source>Share on TCP port</source>
        <translation>Freigeben auf TCP-Port</translation>
    </message>
    <message>
        <source>Chart programs (OpenCPN, gpsd, AvNav) read the transponder&apos;s NMEA 0183 sentences from this port</source>
        <translation>Kartenprogramme (OpenCPN, gpsd, AvNav) lesen über diesen Port die NMEA-0183-Sätze des Transponders</translation>
    </message>
    <message>
        <source>Sharing port</source>
        <translation>Freigabe-Port</translation>
    </message>
    <message>
        <source>All sentences</source>
        <translation>Alle Sätze</translation>
    </message>
    <message>
        <source>AIS only</source>
        <translation>Nur AIS</translation>
    </message>
    <message>
        <source>GNSS only</source>
        <translation>Nur GNSS</translation>
    </message>
    <message>
        <source>Sentences shared</source>
        <translation>Freigegebene Sätze</translation>
    </message>
    <message>
        <source>Share on the network</source>
        <translation>Im Netzwerk freigeben</translation>
    </message>
    <message>
        <source>With the unit&apos;s own answers</source>
        <translation>Mit den eigenen Antworten des Geräts</translation>
    </message>
    <message>
        <source>Also the $PQMR sentences the transponder answers the tool with</source>
        <translation>Auch die $PQMR-Sätze, mit denen der Transponder dem Programm antwortet</translation>
    </message>
    <message>
        <source>Also UDP to</source>
        <translation>Auch per UDP an</translation>
    </message>
    <message>
        <source>host:port (optional)</source>
        <translation>Host:Port (optional)</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Sätze</translation>
    </message>
</context>
<context>
    <name>TShipListModel</name>
    <message>
        <source>Buddy %1, %2</source>
        <translation>Buddy %1, %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, CPA alarm</source>
        <translation>%1, CPA-Alarm</translation>
    </message>
    <message>
        <source>CPA alarm: %1</source>
        <translation>CPA-Alarm: %1</translation>
    </message>
    <message>
        <source>CPA %1</source>
        <translation>CPA %1</translation>
    </message>
</context>
<context>
    <name>TShipListWindow</name>
    <message>
        <source>%1  – CPA alarm</source>
        <translation>%1  – CPA-Alarm</translation>
    </message>
</context>
<context>
    <name>TVerInfoPopup</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation>Konfiguration speichern</translation>
    </message>
    <message>
        <source>Load configuration</source>
        <translation>Konfiguration laden</translation>
    </message>
    <message>
        <source>Kora configuration (*.json)</source>
        <translation>Kora-Konfiguration (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>%1 Nothing was sent.</source>
        <translation>%1 Es wurde nichts gesendet.</translation>
    </message>
</context>
<context>
    <name>TWiFiG1Tab</name>
    <message>
        <source>%1 Information</source>
        <translation>%1-Informationen</translation>
    </message>
    <message>
        <source>Reset %1</source>
        <translation>%1 zurücksetzen</translation>
    </message>
    <message>
        <source>%1 Settings of the %2 will be reset into factory state.
Reset can only be done over USB!</source>
        <translation>Die %1-Einstellungen des %2 werden auf den Werkszustand zurückgesetzt.
Das Zurücksetzen ist nur über USB möglich!</translation>
    </message>
</context>
<context>
    <name>TWiFiG2Tab</name>
    <message>
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort zeigen</translation>
    </message>
</context>
</TS>
