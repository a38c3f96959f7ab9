/*
 * Keeps the ship list window's state in step with the controller's clock. Each shipListUpdated
 * pass refreshes the CPA note and the selected target's information. It then either copies the
 * store's sorted items or, while the user holds the list or views a target, keeps the list as
 * drawn. The hold is passed to the store through ShipListHeld, so the store skips clean-up and
 * sorting while drawn row positions must stay valid, and to the map through SetStopUpdate. Row or
 * marker clicks select a target by MMSI, bring the information area forward and centre the map;
 * endHold undoes this.
 */
#include "app/pages/ShipListPage.h"

#include "ais/RxLists.h"
#include "app/Controller.h"
#include "app/pages/MapPage.h"

#include <QMutexLocker>

TShipListPage::TShipListPage(TKoraController& controller, TMapPage& map, QObject* parent)
    : QObject(parent), m_controller(controller), m_map(map) {
    connect(&controller, &TKoraController::shipListUpdated, this, &TShipListPage::UpdateRxDataForm);
    // The data link counts as active while FDataLinkTimeOut is non-negative; the activity
    // indicator moves only then.
    connect(&controller, &TKoraController::clockTicked, this,
            [this] { m_dataLinkActive = m_controller.FDataLinkTimeOut >= 0; });
    // The store starts in the order of the initial sort step, so the first drawn list matches
    // Sort().
    controller.RxLists().SetSortParam(Sort().Param);
    updateHeld();
}

// Called after every change to m_infoInFront or m_holdTimer, so the store's flag never lags behind
// the page.
void TShipListPage::updateHeld() {
    // The store's next pass skips clean-up and sorting while positions must stay valid.
    m_controller.ShipListHeld.store(m_infoInFront || m_holdTimer > 0);
}

void TShipListPage::refreshCpaNote() {
    // Alarms end when the own position goes; the list says why instead of going quiet.
    QString note = CpaUnavailableText(m_controller.RxLists().OwnPosition());
    // No signal is sent when the text is unchanged.
    if (note == m_cpaNote) return;
    m_cpaNote = std::move(note);
    emit cpaNoteChanged();
}

void TShipListPage::UpdateRxDataForm() {
    refreshCpaNote();
    // The indicator flips between 0 and 25 once per pass, so it moves only while passes arrive
    // over an active link.
    const auto rock = [this] {
        if (!m_dataLinkActive) return;
        m_activityAngle = m_activityAngle == 0 ? 25 : 0;
        emit activityChanged();
    };
    // The information area refreshes on every pass, even while the list is held.
    UpdateTargetInfo();
    if (m_infoInFront) {
        rock();
    } else if (m_holdTimer <= 0) {
        rock();
        m_items = m_controller.RxLists().SortedItems();
        m_itemsOrder = m_controller.RxLists().SortParam();
        emit listChanged();
        m_map.SetStopUpdate(false);
    } else {
        --m_holdTimer;
        m_map.SetStopUpdate(true);
    }
    updateHeld();
}

std::int32_t TShipListPage::UpdateTargetInfo() {
    // When nothing is selected or the target has left the store, m_info is left untouched and
    // keeps its last content.
    if (m_selectMmsi == -1) return -1;
    const std::optional<TRxLists::TTargetAt> at = m_controller.RxLists().TargetOf(m_selectMmsi);
    if (!at) return -1;
    refreshCpaNote();
    m_info = MakeTargetInfo(at->Item, at->Target);
    // A target without a CPA shows the reason from the note, if there is one, rather than a dash.
    if (at->Item.Cpa < 0 && !m_cpaNote.isEmpty()) m_info->Cpa = m_cpaNote;
    emit targetInfoChanged();
    return at->Item.MMSI;
}

void TShipListPage::SortClick() {
    // Steps round the five sort steps, from 4 (CPA up) back to 0.
    m_sortIndex = (m_sortIndex + 1) % int(SortCycle.size());
    m_controller.RxLists().SetSortParam(Sort().Param);
    // Dropping the hold lets the next pass draw the new order at once.
    m_holdTimer = 0;
    updateHeld();
    emit sortChanged();
}

void TShipListPage::ItemClick(int row) {
    m_select = row;
    // The row is recorded even when it is rejected as out of range or empty-named.
    if (row < 0 || row >= m_items.size() || m_items.at(row).Name.isEmpty()) return;
    // The row as drawn names the target; a store pass since may have moved it elsewhere.
    m_selectMmsi = m_items.at(row).MMSI;
    m_infoInFront = true;
    updateHeld();
    emit paneRequested(false);
    const std::int32_t m = UpdateTargetInfo();
    // The map's clicked marker is cleared so that a later FormActivate does not take it for a new
    // click.
    m_map.SetClickTarget(-1);
    if (m == -1) return; // the list changed since it was drawn
    // The map is centred only if the store still holds the target's position.
    if (const auto t = m_controller.RxLists().Target(m)) m_map.ShowTarget(t->Lat, t->Lon);
}

void TShipListPage::ListTouched() {
    m_holdTimer = HoldTicks;
    updateHeld();
}

void TShipListPage::OpenListPane() {
    endHold();
}

void TShipListPage::endHold() {
    m_infoInFront = false;
    m_holdTimer = 0;
    updateHeld();
    m_map.SetStopUpdate(false);
    emit paneRequested(true);
}

void TShipListPage::FormShow() {
    m_map.SetClickTarget(-1);
}

void TShipListPage::InitForm() {
    m_select = -1;
    m_selectMmsi = -1;
    endHold();
}

void TShipListPage::FormHide() {
    endHold();
}

bool TShipListPage::FormActivate() {
    const std::int32_t clicked = m_map.ClickTarget();
    // Without a clicked marker the list pane opens and true is returned, unless the information
    // area is in front.
    if (clicked == -1) {
        if (!m_infoInFront) OpenListPane();
        return !m_infoInFront;
    }
    // The marker's position in the store's current sort order, or -1; a marker no longer listed is
    // simply forgotten.
    const qsizetype k = m_controller.RxLists().IndexOfSort(clicked);
    if (k >= 0) {
        m_select = int(k);
        m_selectMmsi = clicked;
        m_infoInFront = true;
        updateHeld();
        emit paneRequested(false);
        UpdateTargetInfo();
        if (const auto t = m_controller.RxLists().Target(clicked)) m_map.ShowTarget(t->Lat, t->Lon);
    }
    m_map.SetClickTarget(-1);
    return false;
}

void TShipListPage::MapClick() {
    m_map.SetZoomToTarget(false);
    emit mapRequested();
}

void TShipListPage::MapTgtClick() {
    m_map.SetZoomToTarget(true);
    emit mapRequested();
}
