<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ConfigFile</name>
    <message>
        <source>The file is damaged: %1 at character %2.</source>
        <translation>Die Datei ist beschädigt: %1 bei Zeichen %2.</translation>
    </message>
    <message>
        <source>The file is not a kora-tool configuration.</source>
        <translation>Die Datei ist keine kora-tool-Konfiguration.</translation>
    </message>
    <message>
        <source>The file was written by another version of kora-tool (format %1) and cannot be read by this one.</source>
        <translation>Die Datei stammt von einer anderen Version von kora-tool (Format %1) und kann mit dieser nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file holds no settings.</source>
        <translation>Die Datei enthält keine Einstellungen.</translation>
    </message>
    <message>
        <source>The file is damaged: the value of &quot;%1&quot; (%2) is not valid.</source>
        <translation>Die Datei ist beschädigt: Der Wert von „%1“ (%2) ist ungültig.</translation>
    </message>
    <message>
        <source>The file cannot be programmed: %1</source>
        <translation>Die Datei kann nicht programmiert werden: %1</translation>
    </message>
</context>
<context>
    <name>ConfigRules</name>
    <message>
        <source>ignored, this transponder has no such route: to %1</source>
        <translation>ignoriert, dieser Transponder hat diese Weiterleitung nicht: nach %1</translation>
    </message>
    <message>
        <source>always routed on this transponder: to %1</source>
        <translation>bei diesem Transponder immer weitergeleitet: nach %1</translation>
    </message>
    <message>
        <source>%1, %2 (%3 m), %4 min</source>
        <translation>%1, %2 (%3 m), %4 min</translation>
    </message>
</context>
<context>
    <name>ConfigSource</name>
    <message>
        <source>%1 (serial number %2, firmware %3)</source>
        <translation>%1 (Seriennummer %2, Firmware %3)</translation>
    </message>
    <message>
        <source>unknown model</source>
        <translation>unbekanntes Modell</translation>
    </message>
</context>
<context>
    <name>ConfigValue</name>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>baud</source>
        <translation>Baud</translation>
    </message>
    <message>
        <source>to</source>
        <translation>nach</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>limit1</source>
        <translation>Grenze 1</translation>
    </message>
    <message>
        <source>limit2</source>
        <translation>Grenze 2</translation>
    </message>
    <message>
        <source>filter1</source>
        <translation>Filter 1</translation>
    </message>
    <message>
        <source>filter2</source>
        <translation>Filter 2</translation>
    </message>
    <message>
        <source>ssid</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>logging</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>rmc</source>
        <translation>RMC</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>JsonStore</name>
    <message>
        <source>not a JSON object</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>not a %1 file</source>
        <translation>keine Datei vom Typ „%1“</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>NotifyRules</name>
    <message>
        <source>%1 nm</source>
        <translation>%1 sm</translation>
    </message>
    <message>
        <source>Buddy %1 is in range</source>
        <translation>Buddy %1 ist in Reichweite</translation>
    </message>
    <message>
        <source>Buddy %1 is in range: %2, bearing %3°</source>
        <translation>Buddy %1 ist in Reichweite: %2, Peilung %3°</translation>
    </message>
</context>
<context>
    <name>RestorePlan</name>
    <message>
        <source>not in the file</source>
        <translation>nicht in der Datei</translation>
    </message>
    <message>
        <source>this transponder has no such setting</source>
        <translation>dieser Transponder hat diese Einstellung nicht</translation>
    </message>
    <message>
        <source>the transponder did not report it</source>
        <translation>vom Transponder nicht gemeldet</translation>
    </message>
    <message>
        <source>(not copied)</source>
        <translation>(nicht übernommen)</translation>
    </message>
    <message>
        <source>typed in: %1</source>
        <translation>eingegeben: %1</translation>
    </message>
    <message>
        <source>the MMSI is only programmed when typed in</source>
        <translation>die MMSI wird nur programmiert, wenn sie eingegeben wird</translation>
    </message>
    <message>
        <source>the transponder&apos;s MMSI is set and cannot change</source>
        <translation>die MMSI des Transponders ist gesetzt und kann nicht mehr geändert werden</translation>
    </message>
    <message>
        <source>Please repeat the MMSI.</source>
        <translation>Bitte die MMSI wiederholen.</translation>
    </message>
    <message>
        <source>needs consent to the cloud terms</source>
        <translation>erfordert die Zustimmung zu den Cloud-Bedingungen</translation>
    </message>
    <message>
        <source>programmed when the tool disconnects</source>
        <translation>wird beim Trennen der Verbindung programmiert</translation>
    </message>
</context>
<context>
    <name>SafetyFlag</name>
    <message>
        <source>SART ACTIVE</source>
        <translation>SART AKTIV</translation>
    </message>
    <message>
        <source>SART TEST</source>
        <translation>SART-TEST</translation>
    </message>
    <message>
        <source>MOB ACTIVE</source>
        <translation>MOB AKTIV</translation>
    </message>
    <message>
        <source>MOB TEST</source>
        <translation>MOB-TEST</translation>
    </message>
    <message>
        <source>EPIRB ACTIVE</source>
        <translation>EPIRB AKTIV</translation>
    </message>
    <message>
        <source>EPIRB TEST</source>
        <translation>EPIRB-TEST</translation>
    </message>
</context>
<context>
    <name>TBuddyList</name>
    <message>
        <source>The buddy list %1 could not be read (%2). It was kept as %3; the list starts empty.</source>
        <translation>Die Buddy-Liste %1 konnte nicht gelesen werden (%2). Sie wurde als %3 aufbewahrt; die Liste beginnt leer.</translation>
    </message>
    <message>
        <source>The buddy list %1 could not be read (%2). It is left as it is and changes are not saved.</source>
        <translation>Die Buddy-Liste %1 konnte nicht gelesen werden (%2). Sie bleibt, wie sie ist, und Änderungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The buddy list could not be saved to %1: %2</source>
        <translation>Die Buddy-Liste konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>TBuddyTableModel</name>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>gerade eben</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>vor %1 min</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation>vor %1 h</translation>
    </message>
    <message>
        <source>in range</source>
        <translation>in Reichweite</translation>
    </message>
    <message>
        <source>away</source>
        <translation>außer Reichweite</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>MMSI</source>
        <translation>MMSI</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Bearing</source>
        <translation>Peilung</translation>
    </message>
    <message>
        <source>SOG</source>
        <translation>SOG</translation>
    </message>
    <message>
        <source>COG</source>
        <translation>COG</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Zuletzt gesehen</translation>
    </message>
</context>
<context>
    <name>TConfigField</name>
    <message>
        <source>MMSI</source>
        <translation>MMSI</translation>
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
        <source>Vessel type</source>
        <translation>Schiffstyp</translation>
    </message>
    <message>
        <source>GPS antenna position A, B, C, D (m)</source>
        <translation>Position der GPS-Antenne A, B, C, D (m)</translation>
    </message>
    <message>
        <source>NMEA 1 port</source>
        <translation>NMEA-Schnittstelle 1</translation>
    </message>
    <message>
        <source>NMEA 2 port</source>
        <translation>NMEA-Schnittstelle 2</translation>
    </message>
    <message>
        <source>NMEA 3 port</source>
        <translation>NMEA-Schnittstelle 3</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>AIS</source>
        <translation>AIS</translation>
    </message>
    <message>
        <source>GNSS sentences</source>
        <translation>GNSS-Datensätze</translation>
    </message>
    <message>
        <source>Target distance filters</source>
        <translation>Entfernungsfilter für Ziele</translation>
    </message>
    <message>
        <source>Transmitter off (silent mode)</source>
        <translation>Sender aus (Stiller Modus)</translation>
    </message>
    <message>
        <source>Alarm sentences</source>
        <translation>Alarm-Datensätze</translation>
    </message>
    <message>
        <source>Long-range AIS</source>
        <translation>Long-Range-AIS</translation>
    </message>
    <message>
        <source>CPA alarm</source>
        <translation>CPA-Alarm</translation>
    </message>
    <message>
        <source>Anchor watch (on, radius m)</source>
        <translation>Ankeralarm (ein, Radius m)</translation>
    </message>
    <message>
        <source>SD card use</source>
        <translation>Nutzung der SD-Karte</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Wi-Fi network (name, password)</source>
        <translation>WLAN-Netz (Name, Passwort)</translation>
    </message>
    <message>
        <source>Access point password</source>
        <translation>Passwort des Access Points</translation>
    </message>
    <message>
        <source>Cloud service</source>
        <translation>Cloud-Dienst</translation>
    </message>
</context>
<context>
    <name>TConfigGroup</name>
    <message>
        <source>Static data</source>
        <translation>Statische Daten</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>Schnittstellen</translation>
    </message>
    <message>
        <source>GNSS routing</source>
        <translation>GNSS-Weiterleitung</translation>
    </message>
    <message>
        <source>AIS transmitter</source>
        <translation>AIS-Sender</translation>
    </message>
    <message>
        <source>CPA and anchor alarms</source>
        <translation>CPA- und Ankeralarm</translation>
    </message>
    <message>
        <source>SD card</source>
        <translation>SD-Karte</translation>
    </message>
    <message>
        <source>Wi-Fi module</source>
        <translation>WLAN-Modul</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
</context>
<context>
    <name>TConfigPage</name>
    <message>
        <source>Connect a transponder to save its configuration.</source>
        <translation>Zum Speichern der Konfiguration bitte einen Transponder verbinden.</translation>
    </message>
    <message>
        <source>The configuration could not be saved to %1: %2</source>
        <translation>Die Konfiguration konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The configuration of %1 was saved to %2.</source>
        <translation>Die Konfiguration von %1 wurde in %2 gespeichert.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>left as it is, the cloud terms were not accepted</source>
        <translation>unverändert, die Cloud-Bedingungen wurden nicht akzeptiert</translation>
    </message>
</context>
<context>
    <name>TConfigRestore</name>
    <message>
        <source>Restore stopped</source>
        <translation>Wiederherstellung abgebrochen</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <source>%1: group %2 was not programmed.</source>
        <translation>%1: Die Gruppe %2 wurde nicht programmiert.</translation>
    </message>
    <message>
        <source>%1: groups %2 were not programmed.</source>
        <translation>%1: Die Gruppen %2 wurden nicht programmiert.</translation>
    </message>
</context>
<context>
    <name>THistoryTableModel</name>
    <message>
        <source>MOB device</source>
        <translation>MOB-Gerät</translation>
    </message>
    <message>
        <source>own ship</source>
        <translation>eigenes Schiff</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>MMSI</source>
        <translation>MMSI</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>TKoraController</name>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Open WiFi-Port.</source>
        <translation>WLAN-Port geöffnet.</translation>
    </message>
    <message>
        <source>Thread started.</source>
        <translation>Empfang gestartet.</translation>
    </message>
    <message>
        <source>Exception while connecting: %1</source>
        <translation>Fehler beim Verbinden: %1</translation>
    </message>
    <message>
        <source>EThread: %1</source>
        <translation>Empfangsfehler: %1</translation>
    </message>
    <message>
        <source>--- Connection successfully established! ---</source>
        <translation>--- Verbindung erfolgreich hergestellt! ---</translation>
    </message>
    <message>
        <source>Connection lost: the settings were not programmed.</source>
        <translation>Verbindung verloren: Die Einstellungen wurden nicht programmiert.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Choose or type a host first</source>
        <translation>Bitte zuerst einen Host wählen oder eingeben</translation>
    </message>
    <message>
        <source>Choose or type a port first</source>
        <translation>Bitte zuerst einen Port wählen oder eingeben</translation>
    </message>
    <message>
        <source>Open COM-Port.</source>
        <translation>COM-Port geöffnet.</translation>
    </message>
    <message>
        <source>Device connected by USB</source>
        <translation>Gerät über USB verbunden</translation>
    </message>
    <message>
        <source>Stop Thread.</source>
        <translation>Empfang wird beendet.</translation>
    </message>
    <message>
        <source>Thread End</source>
        <translation>Empfang beendet</translation>
    </message>
    <message>
        <source>Port closed.</source>
        <translation>Port geschlossen.</translation>
    </message>
    <message>
        <source>Please enter host and port!</source>
        <translation>Bitte Host und Port eingeben!</translation>
    </message>
    <message>
        <source>Already connected. Try again.</source>
        <translation>Bereits verbunden. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>WiFi disconnected.</source>
        <translation>WLAN-Verbindung getrennt.</translation>
    </message>
    <message>
        <source>No Kora devices discovered. Please check if your device is powered and rescan or enter host and port manually!</source>
        <translation>Keine Kora-Geräte gefunden. Bitte prüfen, ob das Gerät Strom hat, und erneut suchen oder Host und Port von Hand eingeben!</translation>
    </message>
    <message>
        <source>%1 is not a valid IP address!</source>
        <translation>%1 ist keine gültige IP-Adresse!</translation>
    </message>
    <message>
        <source>Connection not available.<byte value="xd"/>%1</source>
        <translation>Verbindung nicht verfügbar.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>UDP Server started.</source>
        <translation>UDP-Server gestartet.</translation>
    </message>
    <message>
        <source>1. Requesting &quot;General Configuration&quot; ...</source>
        <translation>1. „Allgemeine Konfiguration“ wird abgefragt ...</translation>
    </message>
    <message>
        <source>2. Requesting &quot;Static Data&quot; ...</source>
        <translation>2. „Statische Daten“ werden abgefragt ...</translation>
    </message>
    <message>
        <source>3. Requesting &quot;Interface Settings&quot; ...</source>
        <translation>3. „Schnittstellen-Einstellungen“ werden abgefragt ...</translation>
    </message>
    <message>
        <source>4. Requesting &quot;WiFi Settings&quot; ...</source>
        <translation>4. „WLAN-Einstellungen“ werden abgefragt ...</translation>
    </message>
    <message>
        <source>Programming successful.</source>
        <translation>Programmierung erfolgreich.</translation>
    </message>
    <message>
        <source>FAIL: Programming failed!</source>
        <translation>FEHLER: Programmierung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Kora is not responding!<byte value="xd"/>
Please try another port</source>
        <translation>Kora antwortet nicht!<byte value="xd"/>
Bitte einen anderen Port versuchen</translation>
    </message>
    <message>
        <source>No or limited information!<byte value="xd"/>
[AIS ship list only.]<byte value="xd"/>
For full function set Output 1 to 38400 baud via USB &amp; Notebook.</source>
        <translation>Keine oder nur eingeschränkte Informationen!<byte value="xd"/>
[Nur die AIS-Schiffsliste.]<byte value="xd"/>
Für den vollen Funktionsumfang Ausgang 1 über USB und Notebook auf 38400 Baud stellen.</translation>
    </message>
    <message>
        <source>No Response. Please check WIFI connection, host and port. Then try again.</source>
        <translation>Keine Antwort. Bitte WLAN-Verbindung, Host und Port prüfen und es dann erneut versuchen.</translation>
    </message>
    <message>
        <source>Device unresponsive. Please terminate App and restart!</source>
        <translation>Das Gerät reagiert nicht. Bitte das Programm beenden und neu starten!</translation>
    </message>
    <message>
        <source>waiting %1, dropped %2</source>
        <translation>wartend %1, verworfen %2</translation>
    </message>
    <message>
        <source>The factory reset could not be sent to the transponder. Please check the connection and try again.</source>
        <translation>Das Zurücksetzen auf Werkseinstellungen konnte nicht an den Transponder gesendet werden. Bitte die Verbindung prüfen und erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>TLanguage</name>
    <message>
        <source>System</source>
        <translation>Systemsprache</translation>
    </message>
</context>
<context>
    <name>TMessenger</name>
    <message>
        <source>The messenger settings %1 could not be read (%2); the defaults apply.</source>
        <translation>Die Messenger-Einstellungen %1 konnten nicht gelesen werden (%2); es gelten die Voreinstellungen.</translation>
    </message>
    <message>
        <source>Buddy in range</source>
        <translation>Buddy in Reichweite</translation>
    </message>
    <message>
        <source>CPA alarm: %1, CPA %2 in %3 min</source>
        <translation>CPA-Alarm: %1, CPA %2 in %3 min</translation>
    </message>
    <message>
        <source>CPA alarm: %1, CPA %2</source>
        <translation>CPA-Alarm: %1, CPA %2</translation>
    </message>
    <message>
        <source>CPA alarm</source>
        <translation>CPA-Alarm</translation>
    </message>
    <message>
        <source>, %1, bearing %2°</source>
        <translation>, %1, Peilung %2°</translation>
    </message>
    <message>
        <source>%1 from %2%3</source>
        <translation>%1 von %2%3</translation>
    </message>
    <message>
        <source>Message to own ship</source>
        <translation>Nachricht an das eigene Schiff</translation>
    </message>
    <message>
        <source>Message from %1%2: %3</source>
        <translation>Nachricht von %1%2: %3</translation>
    </message>
    <message>
        <source>Safety message</source>
        <translation>Sicherheitsmeldung</translation>
    </message>
    <message>
        <source>Safety message from %1%2: %3</source>
        <translation>Sicherheitsmeldung von %1%2: %3</translation>
    </message>
    <message>
        <source>The messenger settings could not be saved to %1: %2</source>
        <translation>Die Messenger-Einstellungen konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>TRecorder</name>
    <message>
        <source>Not recording.</source>
        <translation>Keine Aufzeichnung.</translation>
    </message>
    <message>
        <source>Recording to %1: %2, %3 lines</source>
        <translation>Aufzeichnung in %1: %2, %3 Zeilen</translation>
    </message>
    <message>
        <source>Cannot record to %1: %2</source>
        <translation>Aufzeichnung in %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>Recording stopped: %1 could not be created (%2).</source>
        <translation>Aufzeichnung beendet: %1 konnte nicht angelegt werden (%2).</translation>
    </message>
    <message>
        <source>Recording stopped: %1 could not be written (%2).</source>
        <translation>Aufzeichnung beendet: %1 konnte nicht geschrieben werden (%2).</translation>
    </message>
</context>
<context>
    <name>TSafetyHistory</name>
    <message>
        <source>The message history %1 could not be read (%2). It was kept as %3; the history starts empty.</source>
        <translation>Der Meldungsverlauf %1 konnte nicht gelesen werden (%2). Er wurde als %3 aufbewahrt; der Verlauf beginnt leer.</translation>
    </message>
    <message>
        <source>The message history %1 could not be read (%2). It is left as it is and new messages are not saved.</source>
        <translation>Der Meldungsverlauf %1 konnte nicht gelesen werden (%2). Er bleibt, wie er ist, und neue Meldungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The message history could not be saved to %1: %2</source>
        <translation>Der Meldungsverlauf konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
</TS>
