#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

class TKoraController;
class TInformationPopup;

/// What the AIS-Transmitter tab shows.
struct TTransmitterView {
    bool transmitterOn = true;  ///< the silent-mode switch: on = transmitter on
    bool silentEnabled = true;  ///< false while the hardware switch holds the transmitter off
    bool hardwareLabel = false; ///< "Hardware switch active! Transmitter OFF!"
    QString silentHint;         ///< the hint of `Layout_Silent`
    bool longRangeOn = false;
    QString longRangeText = QCoreApplication::translate("TTransmitterPage", "not active");
    bool alarmsOn = false;
    QString alarmsText = QCoreApplication::translate("TTransmitterPage", "none");
    bool operator==(const TTransmitterView&) const = default;
};

/// The AIS-Transmitter tab without its widgets: silent mode, long-range AIS and alarm sentences.
/// Each switch programs its setting at once and reads it back.
class TTransmitterPage : public QObject {
    Q_OBJECT
public:
    TTransmitterPage(TKoraController& controller, TInformationPopup& popup,
                     QObject* parent = nullptr);

    const TTransmitterView& Shown() const { return m_shown; }

    void SilentClicked();
    void LongRangeClicked();
    void AlarmsClicked();

signals:
    void shownChanged();

private:
    void onAnswer(int typ);
    bool readingOut() const;

    TKoraController& m_controller;
    TInformationPopup& m_popup;
    TTransmitterView m_shown;
};
