<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AisFormat</name>
    <message>
        <source>%1 knots</source>
        <translation>%1 kn</translation>
    </message>
    <message>
        <source>Jan.</source>
        <translation>Jan.</translation>
    </message>
    <message>
        <source>Feb.</source>
        <translation>Feb.</translation>
    </message>
    <message>
        <source>Mar.</source>
        <translation>März</translation>
    </message>
    <message>
        <source>Apr.</source>
        <translation>Apr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun.</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Jul.</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>Aug.</source>
        <translation>Aug.</translation>
    </message>
    <message>
        <source>Sep.</source>
        <translation>Sep.</translation>
    </message>
    <message>
        <source>Oct.</source>
        <translation>Okt.</translation>
    </message>
    <message>
        <source>Nov.</source>
        <translation>Nov.</translation>
    </message>
    <message>
        <source>Dec.</source>
        <translation>Dez.</translation>
    </message>
</context>
<context>
    <name>AisTerms</name>
    <message>
        <source>under way using engine</source>
        <translation>in Fahrt mit Maschine</translation>
    </message>
    <message>
        <source>at anchor</source>
        <translation>vor Anker</translation>
    </message>
    <message>
        <source>not under command</source>
        <translation>manövrierunfähig</translation>
    </message>
    <message>
        <source>restricted manoeuvrability</source>
        <translation>manövrierbehindert</translation>
    </message>
    <message>
        <source>constrained by her draught</source>
        <translation>tiefgangbehindert</translation>
    </message>
    <message>
        <source>moored</source>
        <translation>festgemacht</translation>
    </message>
    <message>
        <source>aground</source>
        <translation>auf Grund gelaufen</translation>
    </message>
    <message>
        <source>engaged in fishing</source>
        <translation>fischend</translation>
    </message>
    <message>
        <source>under way sailing</source>
        <translation>in Fahrt unter Segel</translation>
    </message>
    <message>
        <source>not specified</source>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <source>SART ACTIVE</source>
        <translation>SART AKTIV</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>GLONASS</source>
        <translation>GLONASS</translation>
    </message>
    <message>
        <source>GPS/GLONASS</source>
        <translation>GPS/GLONASS</translation>
    </message>
    <message>
        <source>Loran-C</source>
        <translation>Loran-C</translation>
    </message>
    <message>
        <source>Chayka</source>
        <translation>Tschaika</translation>
    </message>
    <message>
        <source>Integr. Nav. System</source>
        <translation>Integr. Navigationssystem</translation>
    </message>
    <message>
        <source>Supervised</source>
        <translation>Vermessen</translation>
    </message>
    <message>
        <source>Galileo</source>
        <translation>Galileo</translation>
    </message>
    <message>
        <source>Vessel</source>
        <translation>Fahrzeug</translation>
    </message>
    <message>
        <source>WIG</source>
        <translation>Bodeneffektfahrzeug (WIG)</translation>
    </message>
    <message>
        <source>Vessel Fishing</source>
        <translation>Fischereifahrzeug</translation>
    </message>
    <message>
        <source>Vessel Towing</source>
        <translation>Schleppverband</translation>
    </message>
    <message>
        <source>Vessel Towing &gt; 200m</source>
        <translation>Schleppverband &gt; 200 m</translation>
    </message>
    <message>
        <source>Vessel in Underwater Operations</source>
        <translation>Fahrzeug bei Unterwasserarbeiten</translation>
    </message>
    <message>
        <source>Vessel in Diving Operations</source>
        <translation>Fahrzeug bei Taucharbeiten</translation>
    </message>
    <message>
        <source>Vessel in Military Operation</source>
        <translation>Fahrzeug im militärischen Einsatz</translation>
    </message>
    <message>
        <source>Sailing Vessel</source>
        <translation>Segelfahrzeug</translation>
    </message>
    <message>
        <source>Pleasure Craft</source>
        <translation>Sportboot</translation>
    </message>
    <message>
        <source>High Speed Craft</source>
        <translation>Hochgeschwindigkeitsfahrzeug</translation>
    </message>
    <message>
        <source>Pilot Vessel</source>
        <translation>Lotsenfahrzeug</translation>
    </message>
    <message>
        <source>SAR Vessel</source>
        <translation>SAR-Fahrzeug</translation>
    </message>
    <message>
        <source>Tug</source>
        <translation>Schlepper</translation>
    </message>
    <message>
        <source>Port Tender</source>
        <translation>Hafentender</translation>
    </message>
    <message>
        <source>Vessel with anti-pollution fac.</source>
        <translation>Fahrzeug zur Schadstoffbekämpfung</translation>
    </message>
    <message>
        <source>Law enforcement Vessel</source>
        <translation>Behördenfahrzeug</translation>
    </message>
    <message>
        <source>Local Vessel</source>
        <translation>Örtliches Fahrzeug</translation>
    </message>
    <message>
        <source>Medical Transport</source>
        <translation>Sanitätstransport</translation>
    </message>
    <message>
        <source>Ships according RR Resol. No. 18</source>
        <translation>Schiff nach RR-Resolution Nr. 18</translation>
    </message>
    <message>
        <source>Passenger Ship</source>
        <translation>Fahrgastschiff</translation>
    </message>
    <message>
        <source>Cargo Ship</source>
        <translation>Frachtschiff</translation>
    </message>
    <message>
        <source>Cargo Ship with dangerous goods</source>
        <translation>Frachtschiff mit Gefahrgut</translation>
    </message>
    <message>
        <source>Tanker</source>
        <translation>Tanker</translation>
    </message>
    <message>
        <source>Tanker with dangerous goods</source>
        <translation>Tanker mit Gefahrgut</translation>
    </message>
    <message>
        <source>Unknown Vessel</source>
        <translation>Unbekanntes Fahrzeug</translation>
    </message>
    <message>
        <source>DGLL Vessel</source>
        <translation>DGLL-Fahrzeug</translation>
    </message>
    <message>
        <source>SAR Aircraft</source>
        <translation>SAR-Luftfahrzeug</translation>
    </message>
</context>
<context>
    <name>CommandSet</name>
    <message>
        <source>The %1 must not contain %2.</source>
        <translation>Das Feld „%1“ darf %2 nicht enthalten.</translation>
    </message>
    <message>
        <source>the character &apos;%1&apos;</source>
        <translation>das Zeichen „%1“</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>control characters</source>
        <translation>Steuerzeichen</translation>
    </message>
    <message>
        <source>The %1 must not contain %2: it cannot be sent as 8-bit text.</source>
        <translation>Das Feld „%1“ darf %2 nicht enthalten: Es lässt sich nicht als 8-Bit-Text senden.</translation>
    </message>
    <message>
        <source>call sign</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>ship name</source>
        <translation>Schiffsname</translation>
    </message>
    <message>
        <source>antenna distance A</source>
        <translation>Antennenabstand A</translation>
    </message>
    <message>
        <source>antenna distance B</source>
        <translation>Antennenabstand B</translation>
    </message>
    <message>
        <source>antenna distance C</source>
        <translation>Antennenabstand C</translation>
    </message>
    <message>
        <source>antenna distance D</source>
        <translation>Antennenabstand D</translation>
    </message>
    <message>
        <source>Wi-Fi network name</source>
        <translation>WLAN-Name</translation>
    </message>
    <message>
        <source>Wi-Fi password</source>
        <translation>WLAN-Passwort</translation>
    </message>
    <message>
        <source>access point password</source>
        <translation>Access-Point-Passwort</translation>
    </message>
    <message>
        <source>The item %1 has no setting sentence.</source>
        <translation>Zum Eintrag %1 gibt es keinen Einstellsatz.</translation>
    </message>
    <message>
        <source>Wi-Fi module command</source>
        <translation>WLAN-Modul-Befehl</translation>
    </message>
    <message>
        <source>The Wi-Fi module command must not be longer than 255 characters.</source>
        <translation>Der WLAN-Modul-Befehl darf höchstens 255 Zeichen lang sein.</translation>
    </message>
</context>
<context>
    <name>CommissioningReport</name>
    <message>
        <source>SNR / dB</source>
        <translation>SNR / dB</translation>
    </message>
    <message>
        <source>No satellites reported</source>
        <translation>Keine Satelliten gemeldet</translation>
    </message>
    <message>
        <source>Blue: used in the position fix.   Grey: in view, not used.</source>
        <translation>Blau: für die Positionsbestimmung genutzt.   Grau: sichtbar, nicht genutzt.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>AIS transponder commissioning report</source>
        <translation>Inbetriebnahmeprotokoll des AIS-Transponders</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 lässt sich nicht schreiben</translation>
    </message>
    <message>
        <source>Created %1</source>
        <translation>Erstellt %1</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Firmware / hardware</source>
        <translation>Firmware / Hardware</translation>
    </message>
    <message>
        <source>Production date</source>
        <translation>Herstellungsdatum</translation>
    </message>
    <message>
        <source>Configuration as read out</source>
        <translation>Ausgelesene Konfiguration</translation>
    </message>
    <message>
        <source>Supply and VHF antenna</source>
        <translation>Versorgung und UKW-Antenne</translation>
    </message>
    <message>
        <source>Supply voltage idle / transmitting</source>
        <translation>Versorgungsspannung Ruhe / Senden</translation>
    </message>
    <message>
        <source>Forward / reverse power</source>
        <translation>Vorlauf- / Rücklaufleistung</translation>
    </message>
    <message>
        <source>VSWR</source>
        <translation>SWR</translation>
    </message>
    <message>
        <source>Transmitter</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>VHF antenna</source>
        <translation>UKW-Antenne</translation>
    </message>
    <message>
        <source>Internal temperature</source>
        <translation>Innentemperatur</translation>
    </message>
    <message>
        <source>Alarms and texts</source>
        <translation>Alarme und Meldungen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>GNSS</source>
        <translation>GNSS</translation>
    </message>
    <message>
        <source>Position fix</source>
        <translation>Positionsbestimmung (Fix)</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Satellites in view / in use</source>
        <translation>Satelliten sichtbar / genutzt</translation>
    </message>
    <message>
        <source>HDOP / PDOP</source>
        <translation>HDOP / PDOP</translation>
    </message>
    <message>
        <source>Own transmissions and reception</source>
        <translation>Eigene Aussendungen und Empfang</translation>
    </message>
    <message>
        <source>AIS targets received</source>
        <translation>Empfangene AIS-Ziele</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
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
        <source>no listener</source>
        <translation>kein Empfänger</translation>
    </message>
    <message>
        <source>NINA Discover failed, UDP Listener cannot activate!<byte value="xd"/>Error Message: %1</source>
        <translation>NINA-Suche fehlgeschlagen, der UDP-Empfänger lässt sich nicht aktivieren!<byte value="xd"/>Fehlermeldung: %1</translation>
    </message>
    <message>
        <source>Discovery complete</source>
        <translation>Suche abgeschlossen</translation>
    </message>
    <message>
        <source>Data Received from %1: %2</source>
        <translation>Daten empfangen von %1: %2</translation>
    </message>
</context>
<context>
    <name>FlagLookup</name>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgien</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumänien</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Österreich</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrain</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Cayman</source>
        <translation>Kaimaninseln</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Curacao</source>
        <translation>Curaçao</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Zypern</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dänemark</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungarn</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indien</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Luxemburg</source>
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Neuseeland</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norwegen</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Liberia</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>Philipines</source>
        <translation>Philippinen</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Katar</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russland</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudi-Arabien</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Südafrika</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Schweden</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thailand</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Türkei</translation>
    </message>
    <message>
        <source>VAE</source>
        <translation>VAE</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarien</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slowakei</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slowenien</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Kroatien</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechien</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Serbien</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Griechenland</translation>
    </message>
    <message>
        <source>Antigua</source>
        <translation>Antigua</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermuda</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belize</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>St. Kitts und Nevis</translation>
    </message>
    <message>
        <source>Saint Vincent</source>
        <translation>St. Vincent</translation>
    </message>
    <message>
        <source>Virgin Islands</source>
        <translation>Jungferninseln</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolei</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Myanmar</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cookinseln</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesien</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Marshallinseln</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finnland</translation>
    </message>
</context>
<context>
    <name>KoraSetting</name>
    <message>
        <source>30: Fishing Vessel</source>
        <translation>30: Fischereifahrzeug</translation>
    </message>
    <message>
        <source>34: Diving operations</source>
        <translation>34: Taucharbeiten</translation>
    </message>
    <message>
        <source>36: Sailing vessel</source>
        <translation>36: Segelfahrzeug</translation>
    </message>
    <message>
        <source>37: Pleasure craft</source>
        <translation>37: Sportboot</translation>
    </message>
    <message>
        <source>40: High Speed Craft</source>
        <translation>40: Hochgeschwindigkeitsfahrzeug</translation>
    </message>
    <message>
        <source>50: Pilot vessel</source>
        <translation>50: Lotsenfahrzeug</translation>
    </message>
    <message>
        <source>51: Search and rescue vessels</source>
        <translation>51: Such- und Rettungsfahrzeug</translation>
    </message>
    <message>
        <source>52: Tugs</source>
        <translation>52: Schlepper</translation>
    </message>
    <message>
        <source>53: Port tenders</source>
        <translation>53: Hafentender</translation>
    </message>
    <message>
        <source>90: Other type of vessel</source>
        <translation>90: Sonstiges Fahrzeug</translation>
    </message>
    <message>
        <source>no Filter</source>
        <translation>kein Filter</translation>
    </message>
    <message>
        <source>3 nm</source>
        <translation>3 sm</translation>
    </message>
    <message>
        <source>6 nm</source>
        <translation>6 sm</translation>
    </message>
    <message>
        <source>9 nm</source>
        <translation>9 sm</translation>
    </message>
    <message>
        <source>12 nm</source>
        <translation>12 sm</translation>
    </message>
    <message>
        <source>15 nm</source>
        <translation>15 sm</translation>
    </message>
    <message>
        <source>99 nm</source>
        <translation>99 sm</translation>
    </message>
</context>
<context>
    <name>NmeaServer</name>
    <message>
        <source>Port %1 is already in use by another program, so the data cannot be shared there. Choose another port.</source>
        <translation>Port %1 wird schon von einem anderen Programm genutzt, dort lassen sich die Daten nicht freigeben. Wählen Sie einen anderen Port.</translation>
    </message>
    <message>
        <source>The data cannot be shared on port %1: %2</source>
        <translation>Die Daten lassen sich auf Port %1 nicht freigeben: %2</translation>
    </message>
</context>
<context>
    <name>PortUsers</name>
    <message>
        <source>a program</source>
        <translation>ein Programm</translation>
    </message>
</context>
<context>
    <name>RadarGeometry</name>
    <message>
        <source>%1 nm</source>
        <translation>%1 sm</translation>
    </message>
</context>
<context>
    <name>TCoastline</name>
    <message>
        <source>crude</source>
        <translation>grobe</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niedrige</translation>
    </message>
    <message>
        <source>intermediate</source>
        <translation>mittlere</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hohe</translation>
    </message>
    <message>
        <source>full</source>
        <translation>volle</translation>
    </message>
    <message>
        <source>No land shown: this build reads no coastline data (libnetcdf).</source>
        <translation>Kein Land dargestellt: Diese Version liest keine Küstendaten (libnetcdf).</translation>
    </message>
    <message>
        <source>No land shown: install the package gmt-gshhg-low for the coastline.</source>
        <translation>Kein Land dargestellt: Installieren Sie das Paket gmt-gshhg-low für die Küstenlinie.</translation>
    </message>
    <message>
        <source>Coarse coast at this scale: the package %1 gives the %2 coastline.</source>
        <translation>Grobe Küste in diesem Maßstab: Das Paket %1 liefert die Küstenlinie in %2 Auflösung.</translation>
    </message>
</context>
<context>
    <name>TRxLists</name>
    <message>
        <source>Own Ship</source>
        <translation>Eigenes Schiff</translation>
    </message>
    <message>
        <source>Location Sensor</source>
        <translation>Positionssensor</translation>
    </message>
</context>
<context>
    <name>TSharingControl</name>
    <message>
        <source>The port must be between %1 and %2.</source>
        <translation>Der Port muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a UDP destination: write host:port, for example 192.168.1.255:10110.</source>
        <translation>„%1“ ist kein UDP-Ziel: Schreiben Sie Host:Port, zum Beispiel 192.168.1.255:10110.</translation>
    </message>
    <message>
        <source>Not sharing.</source>
        <translation>Keine Freigabe.</translation>
    </message>
    <message>
        <source>Sharing on %1 port %2: %3 %4, %5 lines sent</source>
        <translation>Freigabe auf %1, Port %2: %3 %4, %5 Zeilen gesendet</translation>
    </message>
    <message>
        <source>all interfaces</source>
        <translation>allen Schnittstellen</translation>
    </message>
    <message>
        <source>client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>, %1 lost by slow clients</source>
        <translation>, %1 verloren durch langsame Clients</translation>
    </message>
    <message>
        <source>, %1 stalled %2 disconnected</source>
        <translation>, %1 %2 ohne Reaktion getrennt</translation>
    </message>
    <message>
        <source>Shared on the network: every computer that can reach this one can read the transponder&apos;s data on port %1.</source>
        <translation>Im Netzwerk freigegeben: Jeder Computer, der diesen erreicht, kann die Daten des Transponders auf Port %1 lesen.</translation>
    </message>
    <message>
        <source>Only programs on this computer can connect (localhost).</source>
        <translation>Nur Programme auf diesem Computer können sich verbinden (localhost).</translation>
    </message>
</context>
<context>
    <name>TcpLink</name>
    <message>
        <source>Connect timed out.</source>
        <translation>Zeitüberschreitung beim Verbinden.</translation>
    </message>
    <message>
        <source>Connection closed gracefully.</source>
        <translation>Verbindung ordnungsgemäß geschlossen.</translation>
    </message>
</context>
</TS>
