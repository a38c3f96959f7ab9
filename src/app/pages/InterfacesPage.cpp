/*
 * Keeps the Interfaces tab's state between the controller and the widgets. The routing grid lives
 * in a TRoutingGridModel, the baud and filter choices live in m_shown, and m_edits records which
 * cells and fields the user changed. Controller signals refresh that state from the transponder's
 * answers, the device type and the connection state, while user edits mark fields and enable Save.
 * Save, and Default once the pop-up's OK confirms it, copy everything into the controller's
 * settings under the settings lock and then start a programming job.
 */
#include "app/pages/InterfacesPage.h"

#include "app/Controller.h"
#include "app/pages/InformationPopup.h"
#include "app/pages/RoutingGridModel.h"
#include "device/SettingsLock.h"

#include <QMutexLocker>
#include <utility>

namespace {

// Ties an answer type to the grid row it fills and to the member of the interface record that
// holds that row's routes; nmMUX fills the third NMEA row.
struct RowAnswer {
    TNMEA_Typ typ;
    int row;
    TNMEA_OUTPUT TNMEA_KORA_Interface::*field;
};
constexpr RowAnswer kRowAnswers[] = {
    {nmNMEA1, rowNMEA1, &TNMEA_KORA_Interface::NMEA1_Output},
    {nmNMEA2, rowNMEA2, &TNMEA_KORA_Interface::NMEA2_Output},
    {nmMUX, rowNMEA3, &TNMEA_KORA_Interface::NMEA3_Output},
    {nmUSB, rowUSB, &TNMEA_KORA_Interface::USB_Output},
    {nmWIFI_CONF, rowWiFi, &TNMEA_KORA_Interface::WIFI_Output},
    {nmAIS_CONF, rowAIS, &TNMEA_KORA_Interface::AIS_Output},
};

// What the user can change on the tab, as numbers for the edits the answers leave alone.
enum EditedField { fieldIo1 = 1, fieldIo2, fieldIo3, fieldFilterNmea, fieldFilterUsbWiFiN2K };
int cellField(int row, int col) {
    return 100 + row * kRoutingCols + col;
}

} // namespace

TInterfacesPage::TInterfacesPage(TKoraController& controller, TInformationPopup& popup,
                                 QObject* parent)
    : QObject(parent), m_controller(controller), m_popup(popup),
      m_edits(controller, TMainPage::Setup, TSetupTab::Interfaces),
      m_model(new TRoutingGridModel(this)) {
    connect(&controller, &TKoraController::answerShown, this,
            [this](TNMEA_Typ typ) { onAnswer(typ); });
    // When the controller stops being busy, Save follows what the edits report, and setSaveEnabled
    // still requires a connected transponder.
    connect(&controller, &TKoraController::busyChanged, this, [this](bool on) {
        if (!on) setSaveEnabled(m_edits.KeepSave());
    });
    // A new device group reshapes the grid; routes on cells that stay free survive, and
    // layoutChanged lets the view redo its labels and the third port.
    connect(&controller, &TKoraController::deviceTypeChanged, this,
            [this](TDeviceGroup group, bool lan) {
                TRoutingGrid grid = m_model->grid();
                LayoutRoutingGrid(grid, group, lan);
                setGrid(grid);
                emit layoutChanged();
            });
    connect(&controller, &TKoraController::connectionStateChanged, this, [this](int state) {
        // Only state 0 acts, resetting the device-dependent cells to free.
        if (state != 0) return;
        TRoutingGrid grid = m_model->grid();
        EmptyDeviceDependentCells(grid);
        setGrid(grid);
    });
    connect(&controller, &TKoraController::pageShownChanged, this, [this](const TPageShown& p) {
        // Once the user chose the GNSS routing here, the row shows that choice.
        if (p.main != TMainPage::Setup || p.setup != TSetupTab::Interfaces) return;
        // program() sets bGPSUserSettingsSet, so before a Save or Default the GNSS row keeps what
        // the answers showed.
        if (!m_controller.bGPSUserSettingsSet) return;
        TRoutingGrid grid = m_model->grid();
        ShowGpsRow(grid, m_controller.GPSUserSettings);
        setGrid(grid);
    });
    // Default only asks; the routes change in applyDefaults once the pop-up reports OK.
    connect(&popup, &TInformationPopup::interfaceDefaultsConfirmed, this,
            &TInterfacesPage::applyDefaults);
}

const TRoutingGrid& TInterfacesPage::grid() const {
    return m_model->grid();
}

QStringList TInterfacesPage::FilterItems(int list) const {
    const TKORA_Setting& s = m_controller.KORA_Setting;
    // List 0 takes the first target range, any other value takes the second.
    QStringList items =
        TKORA_Setting::Shown(list == 0 ? s.TargetRange1() : s.TargetRange2());
    // The transponder's "no limit" has no range of its own; it is offered so that a unit set
    // that way keeps its setting when the page is saved.
    items << tr("no limit");
    return items;
}

bool TInterfacesPage::ThirdPortBaudVisible() const {
    return !m_model->grid().thirdIsLan();
}

void TInterfacesPage::setGrid(const TRoutingGrid& grid) {
    m_model->setGrid(grid);
}

void TInterfacesPage::setSaveEnabled(bool on) {
    on = on && m_controller.KORA_Connected; // nothing is saved without a transponder
    // Emits only on a real change, so repeated calls with the same state stay silent.
    if (m_saveEnabled == on) return;
    m_saveEnabled = on;
    emit saveEnabledChanged(on);
}

void TInterfacesPage::showAnswerGrid(TRoutingGrid answered) {
    // The answered grid arrives by value; held cells are overwritten with what the model shows
    // now, so a late answer cannot undo a click the user made.
    const TRoutingGrid& now = m_model->grid();
    for (int row = 0; row < kRoutingRows; ++row)
        for (int col = 0; col < kRoutingCols; ++col)
            if (m_edits.Held(cellField(row, col))) answered.at(row, col) = now.at(row, col);
    setGrid(answered);
}

void TInterfacesPage::onAnswer(int typ) {
    const TNMEA_KORA_Interface& i = m_controller.syInterf_KORA;
    TRoutingGrid grid = m_model->grid();
    // An answer fills its own row and list, except what the user changed since the tab was shown.
    const auto take = [this](int field, int& shown, int reported) {
        if (!m_edits.Held(field)) shown = reported;
    };
    // The first matching row answer fills its row, the three NMEA answers also carry their port's
    // baud code, and the return skips the GNSS and filter cases below.
    for (const RowAnswer& a : kRowAnswers) {
        if (a.typ != typ) continue;
        const TNMEA_OUTPUT& out = i.*a.field;
        ShowRoutingRow(grid, a.row, out);
        const int baud = int(out.baudRate);
        if (typ == nmNMEA1) take(fieldIo1, m_shown.bauds.io1, baud);
        if (typ == nmNMEA2) take(fieldIo2, m_shown.bauds.io2, baud);
        if (typ == nmMUX) take(fieldIo3, m_shown.bauds.io3, baud);
        showAnswerGrid(grid);
        emit shownChanged();
        return;
    }
    // The GNSS answer changes only the grid, so no shownChanged is sent; the filter answer changes
    // only the two list indexes, each through DistanceFilterIndex.
    if (typ == nmGPSCONF) {
        ShowGpsRow(grid, i.GPS_Output);
        showAnswerGrid(grid);
    } else if (typ == nmNDFILT) {
        take(fieldFilterNmea, m_shown.filterNmea, DistanceFilterIndex(i.DistFilt.DistFlt1_Limit));
        take(fieldFilterUsbWiFiN2K, m_shown.filterUsbWiFiN2K,
             DistanceFilterIndex(i.DistFilt.DistFlt2_Limit));
        emit shownChanged();
    }
}

bool TInterfacesPage::CellClicked(int row, int col) {
    TRoutingGrid grid = m_model->grid();
    // Absent, mandatory or out-of-range cells leave the grid, the edits and Save untouched.
    if (!ToggleRoute(grid, row, col)) return false;
    setGrid(grid);
    m_edits.Mark(cellField(row, col));
    setSaveEnabled(true);
    return true;
}

void TInterfacesPage::Edited(const TInterfacesInput& input) {
    // What the read-out selects in the lists is no edit of the user's.
    if (m_controller.Sequencer().ScanProc.InitialScan) return;
    // Only fields that differ from what is shown are marked; m_shown then takes the whole input,
    // so the next call compares against it.
    const std::pair<int, bool> changed[] = {
        {fieldIo1, input.bauds.io1 != m_shown.bauds.io1},
        {fieldIo2, input.bauds.io2 != m_shown.bauds.io2},
        {fieldIo3, input.bauds.io3 != m_shown.bauds.io3},
        {fieldFilterNmea, input.filterNmea != m_shown.filterNmea},
        {fieldFilterUsbWiFiN2K, input.filterUsbWiFiN2K != m_shown.filterUsbWiFiN2K}};
    for (const auto& [field, differs] : changed)
        if (differs) m_edits.Mark(field);
    m_shown = input;
    m_controller.FSettingsEditByUser = true;
    setSaveEnabled(true);
}

void TInterfacesPage::program(int firstTickMs) {
    TKoraController& c = m_controller;
    const TNMEA_DFILT filters =
        CollectDistanceFilters(m_shown.filterNmea, m_shown.filterUsbWiFiN2K);
    {
        // The filter record goes whole into the interface record and field by field into
        // KORA_Setting, and the routing and GPSUserSettings are written under the same lock.
        const QMutexLocker lock(&SettingsLock());
        c.syInterf_KORA.DistFilt = filters;
        TKORA_DFILT& f = c.KORA_Setting.DistFilter;
        f.DistFlt1_Limit = filters.DistFlt1_Limit;
        f.DistFlt2_Limit = filters.DistFlt2_Limit;
        f.DistFltOut1_en = filters.DistFltOut1_en;
        f.DistFltOut2_en = filters.DistFltOut2_en;
        CollectRouting(m_model->grid(), m_shown.bauds, c.KORA_Setting, c.GPSUserSettings);
    }
    // Marks the GNSS user choice as set, which the pageShownChanged handler needs before it shows
    // it.
    c.bGPSUserSettingsSet = true;
    m_edits.Clear();
    using enum TScanReq;
    TReqSet job{REQ_NMEA1, REQ_NMEA2, REQ_USB, REQ_WIFI, REQ_AIS, REQ_NDFILT};
    // The third port's request is left out only on a second-generation unit without LAN.
    if (c.DeviceType != dgKORAS_2G || c.DeviceLAN) job.insert(REQ_MUX);
    c.StartProgramming(job, firstTickMs);
}

void TInterfacesPage::Save(const TInterfacesInput& input) {
    // Without the user edit flag Save does nothing; the flag is dropped before programming, so a
    // second click does nothing until the next edit.
    if (!m_controller.FSettingsEditByUser) return;
    m_controller.FSettingsEditByUser = false;
    m_edits.Withdraw();
    setSaveEnabled(false);
    m_shown = input;
    // Save starts programming with 2000 as firstTickMs, Default with 200.
    program(2000);
}

void TInterfacesPage::Default() {
    // The pending flag is set before asking; applyDefaults clears it when OK confirms.
    m_controller.bInterfaceDefaultPending = true;
    m_popup.AskDestructive(tr("Do you really want to reset all Interface settings to factory "
                              "state?"),
                           tr("Reset"), TPopupQuestion::InterfaceDefaults);
}

void TInterfacesPage::applyDefaults() {
    m_controller.bInterfaceDefaultPending = false;
    // Index 0 programs a disabled filter, and the bauds go back to the values TPortBauds starts
    // with.
    m_shown.filterNmea = 0;
    m_shown.filterUsbWiFiN2K = 0;
    m_shown.bauds = TPortBauds{1, 1, 0};
    TRoutingGrid grid = m_model->grid();
    ApplyDefaultRoutes(grid);
    setGrid(grid);
    emit shownChanged();
    // The defaults are programmed at once, so the edit flag and Save are reset instead of left for
    // the user.
    m_controller.FSettingsEditByUser = false;
    setSaveEnabled(false);
    program(200);
}
