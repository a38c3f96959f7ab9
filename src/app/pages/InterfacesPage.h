#pragma once

#include "app/pages/InterfacesRules.h"
#include "app/pages/PageEdits.h"

#include <QObject>
#include <QStringList>

class TKoraController;
class TInformationPopup;
class TRoutingGridModel;

/// What the Interfaces tab shows besides the grid: the port baud rates and the two filters.
struct TInterfacesInput {
    TPortBauds bauds;
    int filterNmea = 0;       ///< index in the first distance filter list
    int filterUsbWiFiN2K = 0; ///< index in the second
    bool operator==(const TInterfacesInput&) const = default;
};

/// The Interfaces tab without its widgets: the routing grid as a model, the baud rates and the
/// distance filters after the transponder's answers, the edits, Save and the Default question.
class TInterfacesPage : public QObject {
    Q_OBJECT
public:
    TInterfacesPage(TKoraController& controller, TInformationPopup& popup,
                    QObject* parent = nullptr);

    TRoutingGridModel& model() { return *m_model; }
    const TRoutingGrid& grid() const;
    const TInterfacesInput& Shown() const { return m_shown; }
    /// The items of the two distance filter lists (the seven ranges and "no limit").
    QStringList FilterItems(int list) const;
    /// The third NMEA port has a baud rate of its own (not on the second generation).
    bool ThirdPortBaudVisible() const;
    bool SaveEnabled() const { return m_saveEnabled; }

    /// A click on a grid cell (grid coordinates); false when the cell does not change.
    bool CellClicked(int row, int col);
    /// A baud rate or a filter list changed (`ComboBox_SetupInterfaces_IO1Change` and the
    /// filter lists' change handlers).
    void Edited(const TInterfacesInput& input);
    /// `Button_SetupInterfaces_SaveClick`.
    void Save(const TInterfacesInput& input);
    /// `Button_SetupInterfaces_DefaultClick`: asks first.
    void Default();

signals:
    void shownChanged();
    void saveEnabledChanged(bool enabled);
    void layoutChanged(); ///< the device group changed the labels and the third port

private:
    void onAnswer(int typ);
    void applyDefaults();
    void program(int firstTickMs);
    void setSaveEnabled(bool on);
    void setGrid(const TRoutingGrid& grid);
    /// Shows an answer's grid, except the cells the user changed since the tab was shown.
    void showAnswerGrid(TRoutingGrid answered);

    TKoraController& m_controller;
    TInformationPopup& m_popup;
    TPageEdits m_edits;
    TRoutingGridModel* m_model = nullptr;
    TInterfacesInput m_shown;
    bool m_saveEnabled = false;
};
