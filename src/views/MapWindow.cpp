/*
 * A top-level window around the chart view that ties it to the map page. Toolbar buttons call the
 * page or the view, and the page's signals recentre the view and refresh the activity icon and the
 * target box. A label laid over the chart's top right corner shows the lines for the selected
 * target, and its box is given to the view as a covered area so names keep clear. On show the
 * window chooses the opening camera from the page's state; on hide it hands the camera back to the
 * page for the next show.
 */
#include "views/MapWindow.h"

#include "app/pages/MapPage.h"
#include "map/Coastline.h"
#include "ui_MapWindow.h"
#include "views/MapView.h"
#include "views/Styles.h"
#include "views/SvgIcon.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMutexLocker>

namespace {
/// The own ship, once found, is shown at a harbour scale.
constexpr double kOwnShipZoom = 12.0;
} // namespace

TMapWindow::TMapWindow(TMapPage& page, TCoastline& coastline, QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::MapWindow>()), m_page(page) {
    ui->setupUi(this);
    QFile sheet(QStringLiteral(":/targets.qss"));
    // The style sheet is applied only if the resource opens; otherwise the window keeps its
    // default look.
    if (sheet.open(QIODevice::ReadOnly)) setStyleSheet(QString::fromUtf8(sheet.readAll()));
    setWindowIcon(SvgIcon(QStringLiteral("kora-tool")));
    ui->MapView1->SetPage(&page);
    ui->MapView1->SetCoastline(&coastline);
    // Made checkable so that toggled carries the grid state to the view.
    ui->SpeedButton_MapType->setCheckable(true);
    ui->SpeedButton_MapType->setToolTip(tr("Grid of latitude and longitude, and a scale"));

    // Back closes the window first, then emits leftMap.
    connect(ui->Button_BackMap, &QToolButton::clicked, this, [this] {
        close();
        emit leftMap();
    });
    connect(ui->SpeedButton_Center, &QToolButton::clicked, this, [this] { m_page.CenterClick(); });
    connect(ui->SpeedButton_Moving, &QToolButton::clicked, this, [this] { m_page.MovingClick(); });
    connect(&page, &TMapPage::movingFilterChanged, this,
            [this] { ui->SpeedButton_Moving->setText(m_page.MovingButtonText()); });
    connect(ui->SpeedButton_Refresh, &QToolButton::clicked, this, [this] {
        // The refresh flag is set while holding the page's marker-list mutex.
        const QMutexLocker lock(&m_page.CriticalSect_MarkerList());
        m_page.SetRefreshAll(true);
    });
    connect(ui->SpeedButton_MapType, &QToolButton::toggled, this, [this](bool grid) {
        ui->MapView1->SetMapType(grid ? TMapView::TMapType::Grid : TMapView::TMapType::Normal);
    });
    connect(ui->Button_ZoomIn, &QToolButton::clicked, this, [this] { ui->MapView1->ZoomBy(1); });
    connect(ui->Button_ZoomOut, &QToolButton::clicked, this, [this] { ui->MapView1->ZoomBy(-1); });
    // The fitted view is used only while the zoom is below 12 and no camera was remembered; in
    // every other case the view is only recentred.
    connect(&page, &TMapPage::centerOn, this, [this](double lat, double lon) {
        // The first own position on a map still showing the world opens the harbour view;
        // later (the centre button) the user's zoom stays.
        if (ui->MapView1->Zoom() < kOwnShipZoom && !m_page.CameraRemembered())
            fitAround(lat, lon);
        else
            ui->MapView1->CenterOn(lat, lon);
    });
    // Every markers update refreshes both the activity icon and the target box, since the selected
    // target's data may have changed.
    connect(&page, &TMapPage::markersChanged, this, &TMapWindow::showActivity);
    connect(&page, &TMapPage::markersChanged, this, &TMapWindow::showTargetInfo);

    m_info = new QLabel(ui->MapView1);
    m_info->setObjectName(QStringLiteral("Label_Map_TargetInfo"));
    m_info->setTextFormat(Qt::PlainText);
    m_info->setStyleSheet(QStringLiteral(
        "QLabel { background: rgba(255,255,255,235); color: #1B2A38; border: 1px solid #6F8AA3;"
        " border-radius: 4px; padding: 6px 8px; }"));
    m_info->hide();
    // Needed so that the box moves when the chart is resized.
    ui->MapView1->installEventFilter(this); // the box keeps to the chart's top right corner
    // A click on water passes -1, which clears the selection and hides the box; targetClicked is
    // emitted only for a real target.
    connect(ui->MapView1, &TMapView::markerClicked, this, [this](std::int32_t mmsi) {
        m_page.MarkerClick(mmsi);
        ui->MapView1->SetSelected(mmsi);
        showTargetInfo();
        if (mmsi >= 0) emit targetClicked(mmsi);
    });
    showActivity();
}

TMapWindow::~TMapWindow() = default;

TMapView& TMapWindow::view() {
    return *ui->MapView1;
}

void TMapWindow::showActivity() {
    // The activity image is drawn at the page's present angle and the window's device pixel ratio.
    ui->Image_Conn2->setPixmap(m_activity.pixmap(m_page.ActivityAngle(), devicePixelRatioF()));
}

void TMapWindow::showTargetInfo() {
    const QStringList lines = m_page.TargetInfo(ui->MapView1->Selected());
    // No lines for the selection hide the box and clear the covered area, so names may use that
    // corner again.
    if (lines.isEmpty()) {
        m_info->hide();
        ui->MapView1->SetCoveredBox({});
        return;
    }
    m_info->setText(lines.join(QLatin1Char('\n')));
    m_info->adjustSize();
    // The box is sized to its text and placed 8 px from the chart's top and right edges. The
    // covered area is that box grown by 4 px on each side.
    m_info->move(ui->MapView1->width() - m_info->width() - 8, 8);
    m_info->show();
    m_info->raise();
    ui->MapView1->SetCoveredBox(QRectF(m_info->geometry()).adjusted(-4, -4, 4, 4));
}

void TMapWindow::fitAround(double lat, double lon) {
    ui->MapView1->FitAround(lat, lon, m_page.OpeningPoints(lat, lon));
}

void TMapWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Both flags are read before FormShow is called, and they decide which camera the window opens
    // with.
    const bool toTarget = m_page.ZoomToTarget();
    const bool remembered = m_page.CameraRemembered();
    TMapPage::TCamera camera = m_page.FormShow();
    const auto& own = m_page.OwnMarker();
    if (toTarget) {
        // The chosen target with its neighbours and the own ship, not an empty square.
        fitAround(camera.Lat, camera.Lon);
    } else if (!remembered && own && m_page.CpaNote().isEmpty()) {
        fitAround(own->Item.Lat / 600000.0, own->Item.Lon / 600000.0);
    } else {
        if (camera.Zoom <= 0) camera.Zoom = TMapView::MinZoom; // never centred: the world
        ui->MapView1->SetCamera(camera);
    }
    showTargetInfo();
    // The page is told about activation only after the camera and the box are set.
    m_page.FormActivate();
}

void TMapWindow::hideEvent(QHideEvent* event) {
    // The camera is saved before the base class hides the widget.
    m_page.RememberCamera(ui->MapView1->Camera());
    QWidget::hideEvent(event);
}

bool TMapWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only a resize of the chart, and only while the box is visible, re-places the box; the event
    // is passed on, not consumed.
    if (watched == ui->MapView1 && event->type() == QEvent::Resize && m_info->isVisible())
        showTargetInfo();
    return QWidget::eventFilter(watched, event);
}

void TMapWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Each activation of the window is reported to the page, not only the first.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) m_page.FormActivate();
    if (event->type() != QEvent::LanguageChange) return;
    // The buttons in the new language; the filter's state and the chosen target's box go back.
    RetranslateForm(this, [this] { ui->retranslateUi(this); });
    // Set after the retranslation so that it replaces whatever retranslateUi wrote.
    ui->SpeedButton_MapType->setToolTip(tr("Grid of latitude and longitude, and a scale"));
    ui->SpeedButton_Moving->setText(m_page.MovingButtonText());
    if (m_info->isVisible()) showTargetInfo();
    // Repaints the chart so that its own tr() texts, the notes and the nm unit, appear in the new
    // language.
    ui->MapView1->update();
}
