#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>

namespace Ui {
class DiagGnssTab;
}
class TGnssPage;
class QChartView;
class QBarSet;
class QBarSeries;
class QBarCategoryAxis;
class QValueAxis;

/// The GNSS tab of the Diagnostics page: values, the satellite chart and the hidden
/// "Diagnostic" tab with the receiver's hardware report (right button with Alt on "Satellites").
class TDiagGnssTab : public QWidget {
    Q_OBJECT
public:
    explicit TDiagGnssTab(TGnssPage& page, QWidget* parent = nullptr);
    ~TDiagGnssTab() override;

    Ui::DiagGnssTab& form() { return *ui; }
    QBarSet* satelliteBars() const { return m_bars; }
    QBarCategoryAxis* satelliteAxis() const { return m_axis; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showChartTitles();
    void show();
    void showHardware();
    void rebuildChart();
    void updateBars();

    std::unique_ptr<Ui::DiagGnssTab> ui;
    TGnssPage& m_page;
    QChartView* m_chartView = nullptr;
    QBarSeries* m_series = nullptr;
    QBarSet* m_bars = nullptr;
    QBarCategoryAxis* m_axis = nullptr;
    QValueAxis* m_snrAxis = nullptr;
    /// New signal strengths reach the chart at most four times a second: the receiver lists its
    /// satellites in several sentences a second, and every change makes the chart lay out anew.
    QTimer m_barsPending;
};
