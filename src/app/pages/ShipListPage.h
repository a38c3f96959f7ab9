#pragma once

#include "app/pages/ShipListRules.h"

#include <QList>
#include <QObject>
#include <optional>

class TKoraController;
class TMapPage;

/// The ship list window without its widgets: the list as last drawn, the selected target's
/// information, the sort order, the hold timer and the hand-over to the map. Redraws after each
/// store pass of the clock (shipListUpdated).
class TShipListPage : public QObject {
    Q_OBJECT
public:
    TShipListPage(TKoraController& controller, TMapPage& map, QObject* parent = nullptr);

    /// Redraws held back after the user touched the list.
    static constexpr int HoldTicks = 2;

    // --- what the window shows -----------------------------------------------------------------
    const QList<TShipSortListItem>& Items() const { return m_items; }
    /// The order the items were sorted in when they were drawn.
    TSortParam ItemsOrder() const { return m_itemsOrder; }
    /// Why there is no CPA at all ("No own position: CPA not available"), or empty. Kept
    /// current on every redraw, also while the list is held.
    const QString& CpaNote() const { return m_cpaNote; }
    QString CountText() const { return ShipListCountText(m_items.size()); }
    const std::optional<TTargetInfo>& TargetInfo() const { return m_info; }
    const TSortStep& Sort() const { return SortCycle[std::size_t(m_sortIndex)]; }
    int SortIndex() const { return m_sortIndex; }
    int ActivityAngle() const { return m_activityAngle; }

    int Fidx_ListViewSelect() const { return m_select; }
    /// The MMSI of the target whose information is shown, or -1.
    std::int32_t SelectedMMSI() const { return m_selectMmsi; }
    bool IsVisibleTargetInfo() const { return m_infoInFront; }
    int ListViewHoldTimer() const { return m_holdTimer; }
    bool DataLinkActive() const { return m_dataLinkActive; }

    // --- events ---------------------------------------------------------------------------------
    /// Once per clock tick, after the store's pass.
    void UpdateRxDataForm();
    /// The sort button: the next order of the cycle; shows after the next pass.
    void SortClick();
    /// A row was chosen (click or Enter): the information area comes to the front with the
    /// target the row shows, even when the store has re-sorted since the list was drawn.
    void ItemClick(int row);
    /// The user scrolled or touched the list: it stays unchanged for HoldTicks redraws.
    void ListTouched();
    /// The list pane opens again.
    void OpenListPane();
    /// The window shows, or is activated; returns whether the list pane is to open (no marker
    /// of the map was clicked meanwhile).
    void FormShow();
    bool FormActivate();
    /// The window shows: nothing selected, the list pane in front.
    void InitForm();
    /// The window hides (closed or minimised): the information area and any hold end, so the
    /// store's clean-up runs again.
    void FormHide();
    /// The "Map" buttons: the map window shows, centred on the selected target or not.
    void MapClick();
    void MapTgtClick();

signals:
    void listChanged();
    void cpaNoteChanged();
    void targetInfoChanged();
    void sortChanged();
    /// Bring the list pane (true) or the information area (false) to the front.
    void paneRequested(bool listPane);
    void mapRequested();
    void activityChanged();

private:
    /// Fills the information area from the selected target; its MMSI, or -1 when it is gone.
    std::int32_t UpdateTargetInfo();
    /// Ends the information area and the hold; the list pane comes to the front.
    void endHold();
    void updateHeld();
    void refreshCpaNote();

    TKoraController& m_controller;
    TMapPage& m_map;
    QList<TShipSortListItem> m_items;
    TSortParam m_itemsOrder = spDistanceUp;
    QString m_cpaNote;
    std::optional<TTargetInfo> m_info;
    int m_sortIndex = SortCycleStart;
    int m_select = -1;
    std::int32_t m_selectMmsi = -1;
    bool m_infoInFront = false;
    int m_holdTimer = 0;
    bool m_dataLinkActive = false;
    int m_activityAngle = 0;
};
