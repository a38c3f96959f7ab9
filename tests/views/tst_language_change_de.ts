<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few German texts for tst_language_change: texts of forms, of code, of a painted and of a
     code-built panel. The product's translation lives in translations/de. -->
<TS version="2.1" language="de_DE">
<context>
    <name>MainForm</name>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
</context>
<context>
    <name>BaseInputPage</name>
    <message>
        <source>Ship Name (20 max)</source>
        <translation>Schiffsname (max. 20)</translation>
    </message>
</context>
<context>
    <name>TConnectionPage</name>
    <message>
        <source>disconnect</source>
        <translation>trennen</translation>
    </message>
</context>
<context>
    <name>TSharingPanel</name>
    <message>
        <source>Share with chart programs</source>
        <translation>Für Kartenprogramme freigeben</translation>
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
    <name>TSetupPage</name>
    <message>
        <source>Wi-Fi</source>
        <translation>WLAN</translation>
    </message>
</context>
</TS>
