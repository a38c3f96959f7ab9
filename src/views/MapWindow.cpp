#include "views/MapWindow.h"

#include "app/pages/MapPage.h"
#include "map/Coastline.h"
#include "ui_MapWindow.h"
#include "views/MapView.h"
#include "views/SvgIcon.h"

#include <QFile>
#include <QMutexLocker>

namespace {
/// The own ship, once found, is shown at a harbour scale.
constexpr double kOwnShipZoom = 12.0;
} // namespace

TMapWindow::TMapWindow(TMapPage& page, TCoastline& coastline, QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::MapWindow>()), m_page(page) {
    ui->setupUi(this);
    QFile sheet(QStringLiteral(":/targets.qss"));
    if (sheet.open(QIODevice::ReadOnly)) setStyleSheet(QString::fromUtf8(sheet.readAll()));
    setWindowIcon(SvgIcon(QStringLiteral("kora-tool")));
    ui->MapView1->SetPage(&page);
    ui->MapView1->SetCoastline(&coastline);
    ui->SpeedButton_MapType->setCheckable(true);
    ui->SpeedButton_MapType->setToolTip(
        QStringLiteral("Grid of latitude and longitude, and a scale"));

    connect(ui->Button_BackMap, &QToolButton::clicked, this, &QWidget::close);
    connect(ui->SpeedButton_Center, &QToolButton::clicked, this, [this] { m_page.CenterClick(); });
    connect(ui->SpeedButton_Moving, &QToolButton::clicked, this, [this] { m_page.MovingClick(); });
    connect(&page, &TMapPage::movingFilterChanged, this,
            [this] { ui->SpeedButton_Moving->setText(m_page.MovingButtonText()); });
    connect(ui->SpeedButton_Refresh, &QToolButton::clicked, this, [this] {
        const QMutexLocker lock(&m_page.CriticalSect_MarkerList());
        m_page.SetRefreshAll(true);
    });
    connect(ui->SpeedButton_MapType, &QToolButton::toggled, this, [this](bool grid) {
        ui->MapView1->SetMapType(grid ? TMapView::TMapType::Grid : TMapView::TMapType::Normal);
    });
    connect(ui->Button_ZoomIn, &QToolButton::clicked, this, [this] { ui->MapView1->ZoomBy(1); });
    connect(ui->Button_ZoomOut, &QToolButton::clicked, this, [this] { ui->MapView1->ZoomBy(-1); });
    connect(&page, &TMapPage::centerOn, this, [this](double lat, double lon) {
        TMapPage::TCamera c{lat, lon, std::max(ui->MapView1->Zoom(), kOwnShipZoom)};
        ui->MapView1->SetCamera(c);
    });
    connect(&page, &TMapPage::markersChanged, this, &TMapWindow::showActivity);
    connect(ui->MapView1, &TMapView::markerClicked, this, [this](std::int32_t mmsi) {
        m_page.MarkerClick(mmsi);
        ui->MapView1->SetSelected(mmsi);
        emit targetClicked(mmsi);
    });
    showActivity();
}

TMapWindow::~TMapWindow() = default;

TMapView& TMapWindow::view() {
    return *ui->MapView1;
}

void TMapWindow::showActivity() {
    ui->Image_Conn2->setPixmap(m_activity.pixmap(m_page.ActivityAngle(), devicePixelRatioF()));
}

void TMapWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    TMapPage::TCamera camera = m_page.FormShow();
    if (camera.Zoom <= 0) camera.Zoom = TMapView::MinZoom; // never centred: the world
    ui->MapView1->SetCamera(camera);
    m_page.FormActivate();
}

void TMapWindow::hideEvent(QHideEvent* event) {
    m_page.RememberCamera(ui->MapView1->Camera());
    QWidget::hideEvent(event);
}

void TMapWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) m_page.FormActivate();
}
