#pragma once

#include "device/KoraSdStatus.h"

#include <QObject>
#include <QString>

class TKoraController;
class TInformationPopup;

/// What the Flash Memory tab shows.
struct TFlashView {
    bool cardUseKnown = false;
    TKORA_SD_Status cardUse = TKORA_SD_Status::sdLogging;
    bool loggingKnown = false;
    bool logging = false;
    bool cardUseEnabled = false; ///< the two card-use choices (not before the MMSI is set)
    bool formatting = false;
    int progress = 0; ///< 1..100 while formatting

    bool operator==(const TFlashView&) const = default;
};

/// The Flash Memory tab without its widgets: the card use (logging or drive), the logging switch
/// and the format with its question and its timed progress.
class TFlashPage : public QObject {
    Q_OBJECT
public:
    static constexpr int FormatProgressMax = 100;
    static constexpr int FormatProgressStep = 10;

    TFlashPage(TKoraController& controller, TInformationPopup& popup, QObject* parent = nullptr);

    const TFlashView& View() const { return m_view; }
    /// The user chose a card use (`RadioButton_SetupFlash_StorageClick` / `..._LogClick`).
    void CardUseChosen(TKORA_SD_Status use);
    /// The logging switch: programs the opposite of what the unit reported last.
    void LoggingSwitchClicked();
    /// `Button_SetupFlash_FormatClick`.
    void FormatClicked();
    /// Starts a format, or finishes the running one.
    void FormatSDCard();
    /// One tick of the one-second clock.
    void ClockTick();

signals:
    void viewChanged();
    /// The status bar's connection label during and after a format (text and tone).
    void connectionStatus(const QString& text, const QString& tone);

private:
    void onAnswer(int typ);
    void onPageShown();
    void ProgramSDMode(TKORA_SD_Status use);
    void SetFormatting(bool on);
    void changed();

    TKoraController& m_controller;
    TInformationPopup& m_popup;
    TFlashView m_view;
};
