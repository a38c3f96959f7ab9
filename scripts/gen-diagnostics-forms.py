# Writes the Designer forms of the Diagnostics tabs (run once; the .ui files are the source).
import html
def esc(s): return html.escape(s, quote=False)
def label(name, text="", extra=""):
    return f'''<widget class="QLabel" name="{name}"><property name="text"><string>{esc(text)}</string></property>{extra}</widget>'''
VALUE = '<property name="strong" stdset="0"><bool>true</bool></property><property name="textInteractionFlags"><set>Qt::TextSelectableByMouse</set></property>'
def grid(layoutname, rows, col=0):
    out=[f'<layout class="QGridLayout" name="{layoutname}"><property name="horizontalSpacing"><number>14</number></property><property name="verticalSpacing"><number>6</number></property>']
    for i,(cap,name) in enumerate(rows):
        capname = name.replace("_Value","").replace("Label_","Label_Caption_",1) if name.endswith("_Value") else name.replace("Label_","Label_Caption_",1)
        out.append(f'<item row="{i}" column="0">{label(capname, cap)}</item>')
        out.append(f'<item row="{i}" column="1">{label(name, "", VALUE)}</item>')
    out.append(f'<item row="0" column="2"><spacer name="Spacer_{layoutname}"><property name="orientation"><enum>Qt::Horizontal</enum></property></spacer></item>')
    out.append('</layout>')
    return "".join(out)
def group(name, title, inner):
    return f'<widget class="QGroupBox" name="{name}"><property name="title"><string>{esc(title)}</string></property><layout class="QVBoxLayout" name="Layout_{name}">{"".join("<item>"+i+"</item>" for i in inner)}</layout></widget>'
def ui(cls, body, comment):
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<!-- {comment} -->
<ui version="4.0">
 <class>{cls}</class>
 <widget class="QWidget" name="{cls}">
  {body}
 </widget>
 <resources/>
 <connections/>
</ui>
'''
def vbox(name, items, margins=12, spacing=10):
    m="".join(f'<property name="{k}Margin"><number>{margins}</number></property>' for k in ("left","top","right","bottom"))
    return f'<layout class="QVBoxLayout" name="{name}">{m}<property name="spacing"><number>{spacing}</number></property>{"".join("<item>"+i+"</item>" for i in items)}</layout>'
def hbox(name, items, spacing=10):
    return f'<layout class="QHBoxLayout" name="{name}"><property name="spacing"><number>{spacing}</number></property>{"".join("<item>"+i+"</item>" for i in items)}</layout>'
def table(name, acc):
    return f'<widget class="QTreeView" name="{name}"><property name="rootIsDecorated"><bool>false</bool></property><property name="uniformRowHeights"><bool>true</bool></property><property name="itemsExpandable"><bool>false</bool></property><property name="accessibleName"><string>{acc}</string></property><property name="selectionBehavior"><enum>QAbstractItemView::SelectRows</enum></property><property name="selectionMode"><enum>QAbstractItemView::SingleSelection</enum></property><property name="editTriggers"><set>QAbstractItemView::NoEditTriggers</set></property><property name="alternatingRowColors"><bool>true</bool></property><property name="mouseTracking"><bool>true</bool></property></widget>'
def button(name, text, acc=None):
    return f'<widget class="QPushButton" name="{name}"><property name="text"><string>{esc(text)}</string></property><property name="accessibleName"><string>{esc(acc or text)}</string></property></widget>'
def stretch(name, orient="Vertical"):
    return f'<spacer name="{name}"><property name="orientation"><enum>Qt::{orient}</enum></property></spacer>'

P="Label_DiagnosticsStatus_"
trx = group("GroupBox_DiagnosticsStatus_TRX","TRX Status",[grid("Grid_DiagnosticsStatus_TRX",[
 ("Valid MMSI",P+"ValidMMSI_Value"),("GNSS Position Fix",P+"GNSSFIX_Value"),("Receiver",P+"Receiver_Value"),
 ("Transmitter",P+"Transmitter_Value"),("VHF-Antenna",P+"Ant_Status")])])
hw = group("GroupBox_DiagnosticsStatus_Hardware","Hardware Status",[grid("Grid_DiagnosticsStatus_Hardware",[
 ("Supply Voltage (Idle)",P+"SupplyIdle_Value"),("Supply Voltage (TX)",P+"SupplyTX_Value"),("TX Forward power",P+"TXForward_Value"),
 ("TX Reverse Power",P+"TXReverse_Value"),("VSWR Rating",P+"VSWR_Value"),("internal Temperature",P+"Temp_Value")])])
usbnote = lambda n: label(n, "USB power only: the transponder's radio is off, it raises no alarms.", '<property name="wordWrap"><bool>true</bool></property><property name="hint" stdset="0"><bool>true</bool></property><property name="visible"><bool>false</bool></property>')
err = group("GroupBox_DiagnosticsStatus_Error","Error Messages",[table("StringGrid_DiagnosticsStatus_Error","Error messages"), usbnote("Label_DiagnosticsStatus_ErrorUSB")])
warn = group("GroupBox_DiagnosticsStatus_Warning","Warning Messages",[table("StringGrid_DiagnosticsStatus_Warning","Warning messages"), usbnote("Label_DiagnosticsStatus_WarningUSB")])
details = label("Label_DiagnosticsStatus_Details","Point at or select a message to see what it means and what to check first.",'<property name="wordWrap"><bool>true</bool></property><property name="hint" stdset="0"><bool>true</bool></property>')
bottom = hbox("Layout_DiagnosticsStatus_Bottom",[details, button("Button_DiagnosticsStatus_Report","Commissioning report…","Write commissioning report")])
body = vbox("Layout_DiagStatusTab",[hbox("Layout_DiagnosticsStatus_Top",[trx,hw]), hbox("Layout_DiagnosticsStatus_Lists",[err,warn]), bottom])
open("src/views/forms/DiagStatusTab.ui","w").write(ui("DiagStatusTab",body,"The Status tab of the Diagnostics page."))

G="Label_DiagnosticsGNSS_"
gnss = group("GroupBox_DiagnosticsGNSS_Status","GNSS Status",[hbox("Layout_DiagnosticsGNSS_Status",[
 grid("Grid_DiagnosticsGNSS_Left",[("Latitude",G+"Lat_Value"),("Longitude",G+"Lon_Value"),("Course over ground",G+"COG_Value"),("Speed over ground",G+"SOG_Value"),("UTC-Time",G+"UTCTime_Value")]),
 grid("Grid_DiagnosticsGNSS_Right",[("Local-Time",G+"LocalTime_Value"),("Satellites in view",G+"SatView_Value"),("Satellites in use",G+"SatUse_Value"),("PDOP",G+"PDOP_Value"),("HDOP (< 2.5 good )",G+"HDOP_Value")])])])
def radio(name,text): return f'<widget class="QRadioButton" name="{name}"><property name="text"><string>{esc(text)}</string></property><property name="accessibleName"><string>{esc(text)}</string></property></widget>'
def progress(name, acc): return f'<widget class="QProgressBar" name="{name}"><property name="maximum"><number>100</number></property><property name="value"><number>0</number></property><property name="textVisible"><bool>false</bool></property><property name="accessibleName"><string>{acc}</string></property></widget>'
itfm = group("GroupBox_GNSS_ITFM","Interference-Monitor",[hbox("Layout_GNSS_ITFM",[
  vbox("Layout_GNSS_ITFM_Radios",[radio("RadioButton_ITFM_OK","OK - No significant jamming"),radio("RadioButton_ITFM_Warning","Warning - Jamming but fix OK"),radio("RadioButton_ITFM_Critical","Critical - Strong jamming no fix"),radio("RadioButton_ITFM_Unknown","Unknown")],0,4),
  '<widget class="TLamp" name="Circle_GNSS_ITFM"><property name="minimumSize"><size><width>26</width><height>26</height></size></property></widget>', stretch("Spacer_GNSS_ITFM","Horizontal")])])
monitor = vbox("Layout_TabItem_GNSS_Monitor",[itfm,
  label("Label_GNSS_AntennaStatus","GNSS-Antenna-Status = ?"), label("Label_GNSS_Antenna_Power","GNSS-Antenna-Power = ?"),
  label("Label_GNSS_Noise","Noise-Level = -"), progress("ProgressBar_GNSS_Noise","Noise level"),
  label("Label_GNSS_CW_Jamming","CW-Jamming = 0 %"), progress("ProgressBar_GNSS_CW_Jamming","CW jamming"),
  label("Label_GNSS_AGC","AGC-Value = 0 %"), progress("ProgressBar_GNSS_AGC","AGC value"), stretch("Spacer_GNSS_Monitor")],8,6)
tabs = f'''<widget class="QTabWidget" name="TabControl_GNSS"><property name="currentIndex"><number>0</number></property>
<widget class="QWidget" name="TabItem_GNSS_Sats"><attribute name="title"><string>Satellites</string></attribute><layout class="QVBoxLayout" name="Layout_TabItem_GNSS_Sats"><property name="leftMargin"><number>0</number></property><property name="topMargin"><number>0</number></property><property name="rightMargin"><number>0</number></property><property name="bottomMargin"><number>0</number></property></layout></widget>
<widget class="QWidget" name="TabItem_GNSS_Monitor"><attribute name="title"><string>Diagnostic</string></attribute>{monitor}</widget></widget>'''
body = vbox("Layout_DiagGnssTab",[gnss, tabs])
open("src/views/forms/DiagGnssTab.ui","w").write(ui("DiagGnssTab",body,"The GNSS tab of the Diagnostics page; the chart is put into TabItem_GNSS_Sats in code."))

S="Label_DiagnosticsSent_"
dyn = group("GroupBox_DiagnosticsSent_Dynamic","Dynamic Data",[grid("Grid_DiagnosticsSent_Dynamic",[(c,S+"Dynamic_"+n+"_Value") for c,n in [("MMSI","MMSI"),("Latitude","Lat"),("Longitude","Lon"),("Course over ground","COG"),("Speed over ground","SOG"),("Position Accuracy","PosAcc"),("TX Channel","Channel"),("Last Transmission","LastTransmit")]]), stretch("Spacer_Sent_Dynamic")])
sta = group("GroupBox_DiagnosticsSent_Static","Static Data",[hbox("Layout_DiagnosticsSent_StaticRow",[grid("Grid_DiagnosticsSent_Static",[(c,S+"Static_"+n+"_Value") for c,n in [("MMSI","MMSI"),("Name","ShipName"),("Call Sign","CallSign"),("Vendor ID","VendorID"),("Type of Ship","ShipType"),("TX Channel","Channel"),("Last Transmission","LastTransmit")]]),
  group("GroupBox_DiagnosticsSent_Dimensions","Dimensions",[grid("Grid_DiagnosticsSent_Dimensions",[(c,S+"Static_"+c+"_Value") for c in "ABCD"])])])])
lr = group("GroupBox_DiagnosticsSent_LongrangeAIS","Long-range AIS (Satellite)",[grid("Grid_DiagnosticsSent_LongrangeAIS",[(c,S+"LongrangeAIS_"+n+"_Value") for c,n in [("MMSI","MMSI"),("Latitude *","Lat"),("Longitude *","Lon"),("Course over ground *","COG"),("Speed over ground *","SOG"),("TX Channel","Channel"),("Last Transmission","LastTransmit")]]),
  label("Label_DiagnosticsSent_LongrangeAIS_Note","* reduced resolution",'<property name="hint" stdset="0"><bool>true</bool></property>'), stretch("Spacer_Sent_Long")])
body = vbox("Layout_DiagSentTab",[hbox("Layout_DiagnosticsSent_Groups",[dyn,lr]), sta, stretch("Spacer_DiagSentTab")])
open("src/views/forms/DiagSentTab.ui","w").write(ui("DiagSentTab",body,"The Sent Data tab of the Diagnostics page."))

R="Label_DiagnosticsReceived_"
rec = group("GroupBox_DiagnosticsReceived","Received AIS messages",[grid("Grid_DiagnosticsReceived",[("Receiver",R+"Receiver_Value"),("Targets received",R+"Targets_Value")]),
  label(R+"Hint","Every AIS message the transponder receives from other stations is kept in the ship list, with position, course, speed and static data of each target.",'<property name="wordWrap"><bool>true</bool></property><property name="hint" stdset="0"><bool>true</bool></property>'),
  hbox("Layout_DiagnosticsReceived_Button",[button("Button_DiagnosticsReiceved_Shiplist","Open Shiplist"), stretch("Spacer_Received_Button","Horizontal")])])
body = vbox("Layout_DiagReceivedTab",[rec, stretch("Spacer_DiagReceivedTab")])
open("src/views/forms/DiagReceivedTab.ui","w").write(ui("DiagReceivedTab",body,"The Received Data tab of the Diagnostics page."))
