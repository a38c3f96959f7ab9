/*
 * Shows the GNSS page's data: position and time labels, the receiver's interference report, and a
 * bar chart of satellite signal strengths built here in code. The page's signals drive each part:
 * changed goes to show, hardwareChanged to showHardware, chartLayoutChanged to rebuildChart when
 * bars come or go, and chartValuesChanged to updateBars through a single-shot timer. rebuildChart
 * resets the bar set to the page's count and ends in updateBars, which in turn falls back to
 * rebuildChart when the counts differ. The second tab stays hidden until Alt with a right click on
 * the first tab.
 */
#include "views/DiagGnssTab.h"

#include "app/pages/GnssPage.h"
#include "ui_DiagGnssTab.h"
#include "views/Lamp.h"
#include "views/Styles.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QValueAxis>

namespace {

// updateBars rounds the strongest SNR up to a multiple of 10 and never goes below this value. For
// example, 47 gives 50, so the top stays 60; 63 gives 70.
constexpr int kSnrTop = 60; // dB-Hz: the axis grows when a satellite is stronger

} // namespace

TDiagGnssTab::TDiagGnssTab(TGnssPage& page, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::DiagGnssTab>()), m_page(page) {
    ui->setupUi(this);

    // The chart view takes ownership of the chart, and the chart takes ownership of the series and
    // axes added to it.
    auto* chart = new QChart;
    chart->setObjectName(QStringLiteral("Chart_GPS_Sats"));
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    m_series = new QBarSeries;
    m_series->setObjectName(QStringLiteral("Series_GPS_Sats"));
    m_series->setLabelsVisible(true);
    m_series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    m_series->setBarWidth(0.7);
    m_bars = new QBarSet(QString());
    m_bars->setColor(QColor::fromRgba(ToneArgb(TTone::Grey)));
    m_bars->setBorderColor(Qt::transparent);
    // Satellites used in the fix lately are drawn as "selected" bars in blue.
    m_bars->setSelectedColor(QColor::fromRgba(ToneArgb(TTone::Blue)));
    m_bars->setLabelColor(QColor(0x14, 0x21, 0x2E));
    m_series->append(m_bars);
    chart->addSeries(m_series);
    m_axis = new QBarCategoryAxis;
    m_axis->setLabelsAngle(-90);
    chart->addAxis(m_axis, Qt::AlignBottom);
    m_series->attachAxis(m_axis);
    m_snrAxis = new QValueAxis;
    m_snrAxis->setRange(0, kSnrTop);
    m_snrAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(m_snrAxis, Qt::AlignLeft);
    m_series->attachAxis(m_snrAxis);
    m_chartView = new QChartView(chart, ui->TabItem_GNSS_Sats);
    m_chartView->setObjectName(QStringLiteral("ChartView_GPS_Sats"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumHeight(220);
    ui->TabItem_GNSS_Sats->layout()->addWidget(m_chartView);

    // The hidden tab and its gesture.
    ui->TabControl_GNSS->setTabVisible(1, false);
    // Only the tab bar is watched; eventFilter checks which object the event is for.
    ui->TabControl_GNSS->tabBar()->installEventFilter(this);

    connect(&page, &TGnssPage::changed, this, &TDiagGnssTab::show);
    connect(&page, &TGnssPage::hardwareChanged, this, &TDiagGnssTab::showHardware);
    connect(&page, &TGnssPage::chartLayoutChanged, this, &TDiagGnssTab::rebuildChart);
    m_barsPending.setSingleShot(true);
    m_barsPending.setInterval(250);
    connect(&m_barsPending, &QTimer::timeout, this, &TDiagGnssTab::updateBars);
    // A value change starts the timer only when it is idle, so a burst of changes within 250 ms
    // ends in a single updateBars; restarting it each time would keep postponing the update during
    // a steady stream.
    connect(&page, &TGnssPage::chartValuesChanged, this, [this] {
        if (!m_barsPending.isActive()) m_barsPending.start();
    });
    // The radio buttons show the receiver's verdict; a click does not change it.
    for (QRadioButton* radio : {ui->RadioButton_ITFM_OK, ui->RadioButton_ITFM_Warning,
                                ui->RadioButton_ITFM_Critical, ui->RadioButton_ITFM_Unknown})
        connect(radio, &QRadioButton::clicked, this, &TDiagGnssTab::showHardware);
    connect(&page, &TGnssPage::beep, this, [] { QApplication::beep(); });
    // Every view is drawn once from the page's current state before any signal arrives.
    show();
    showHardware();
    showChartTitles();
    rebuildChart();
}

void TDiagGnssTab::showChartTitles() {
    m_chartView->chart()->setTitle(tr("GPS-Satellites"));
    m_snrAxis->setTitleText(tr("SNR / dB"));
}

void TDiagGnssTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    RetranslateForm(this, [this] { ui->retranslateUi(this); });
    show();
    showHardware();
    showChartTitles();
}

TDiagGnssTab::~TDiagGnssTab() = default;

bool TDiagGnssTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->TabControl_GNSS->tabBar() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const int tab = ui->TabControl_GNSS->tabBar()->tabAt(press->position().toPoint());
        // An Alt right-button press on tab 0 reveals tab 1 and tells the page; nothing here hides
        // it again.
        if (tab == 0 && press->button() == Qt::RightButton &&
            press->modifiers() == Qt::AltModifier) {
            ui->TabControl_GNSS->setTabVisible(1, true);
            m_page.SetMonitorVisible(true);
        }
    }
    // The press is never consumed and still reaches the tab bar.
    return QWidget::eventFilter(watched, event);
}

void TDiagGnssTab::show() {
    const TGnssPage::TView& v = m_page.view();
    ui->Label_DiagnosticsGNSS_Lat_Value->setText(v.lat);
    ui->Label_DiagnosticsGNSS_Lon_Value->setText(v.lon);
    ui->Label_DiagnosticsGNSS_COG_Value->setText(v.cog);
    ui->Label_DiagnosticsGNSS_SOG_Value->setText(v.sog);
    ui->Label_DiagnosticsGNSS_UTCTime_Value->setText(v.utc);
    ui->Label_DiagnosticsGNSS_LocalTime_Value->setText(v.localTime);
    ui->Label_DiagnosticsGNSS_SatView_Value->setText(v.satsInView);
    ui->Label_DiagnosticsGNSS_SatUse_Value->setText(v.satsInUse);
    ui->Label_DiagnosticsGNSS_PDOP_Value->setText(v.pdop);
    ui->Label_DiagnosticsGNSS_HDOP_Value->setText(v.hdop);
}

void TDiagGnssTab::showHardware() {
    const TGnssPage::THardware& h = m_page.hardware();
    QRadioButton* radios[] = {ui->RadioButton_ITFM_Unknown, ui->RadioButton_ITFM_OK,
                              ui->RadioButton_ITFM_Warning, ui->RadioButton_ITFM_Critical};
    // The Unknown radio (index 0) is used until a report has arrived. Otherwise the interference
    // value is the index, capped at 3: 1 is OK, 2 is Warning, and 3 or more is Critical.
    QRadioButton* shown = radios[h.received ? std::min<int>(h.interference, 3) : 0];
    shown->setChecked(true);
    ui->Label_GNSS_AntennaStatus->setText(h.received ? h.antennaStatus
                                                     : tr("GNSS-Antenna-Status = ?"));
    ui->Label_GNSS_Antenna_Power->setText(h.received ? h.antennaPower
                                                     : tr("GNSS-Antenna-Power = ?"));
    // Until a report arrives, the noise, jamming and AGC texts keep the form's texts; the bars are
    // set in every case.
    if (h.received) {
        ui->Label_GNSS_Noise->setText(h.noise);
        ui->Label_GNSS_CW_Jamming->setText(h.cwJamming);
        ui->Label_GNSS_AGC->setText(h.agc);
    }
    ui->ProgressBar_GNSS_Noise->setValue(h.noiseBar);
    ui->ProgressBar_GNSS_CW_Jamming->setValue(h.cwJammingBar);
    ui->ProgressBar_GNSS_AGC->setValue(h.agcBar);
    ui->Circle_GNSS_ITFM->setColor(h.indicatorLit ? QColor::fromRgba(ToneArgb(TTone::Green))
                                                  : QColor(Qt::black));
    ui->Circle_GNSS_ITFM->setGlow(h.indicatorLit);
}

void TDiagGnssTab::rebuildChart() {
    // Bars came or went: the categories are the satellite numbers, then blank places that keep
    // the width for the satellites in view that have no bar yet.
    const TSatChart& chart = m_page.chart();
    QStringList categories;
    for (const TSatBar& bar : chart.bars())
        categories << bar.label;
    for (int i = int(chart.bars().size()); i < chart.SlotCount(); ++i)
        categories << QString(i - int(chart.bars().size()) + 1, u' ');
    // Every bar is reset to zero; updateBars then fills in the real values.
    m_bars->remove(0, m_bars->count());
    for (std::size_t i = 0; i < chart.bars().size(); ++i)
        m_bars->append(0);
    m_axis->setCategories(categories);
    updateBars();
}

void TDiagGnssTab::updateBars() {
    const auto& bars = m_page.chart().bars();
    // If the page's bar count changed since the last rebuild, the chart is rebuilt, and that calls
    // back here with matching counts.
    if (int(bars.size()) != m_bars->count()) {
        rebuildChart();
        return;
    }
    int top = kSnrTop;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const int index = int(i);
        // Only changed values and selections are written, because each write makes the chart lay
        // out again.
        if (m_bars->at(index) != bars[i].snr) m_bars->replace(index, bars[i].snr);
        if (m_bars->isBarSelected(index) != bars[i].active)
            m_bars->setBarSelected(index, bars[i].active);
        top = std::max(top, (bars[i].snr + 9) / 10 * 10);
    }
    if (m_snrAxis->max() != top) m_snrAxis->setMax(top);
}
