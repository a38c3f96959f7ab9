/*
 * Binds the Interfaces tab to TInterfacesPage. A delegate paints each routing cell by the kind its
 * model reports. The constructor fixes the grid's geometry and spans the last row for two filter
 * combo boxes. Cell clicks, Space/Return/Enter on the current cell and combo choices all go to the
 * page, with Input() collecting the combo indices. The page's signals drive show(), which writes
 * the indices back, and applyLayout().
 */
#include "views/InterfacesTab.h"

#include "app/pages/RoutingGridModel.h"
#include "ui_InterfacesTab.h"
#include "views/Styles.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>

namespace {

// Height of every grid row, header excluded. Also used to compute the grid's fixed height.
constexpr int kRowHeight = 32;
// Fixed width of the name column, and the cap on the port columns' minimum width.
constexpr int kNameColumnWidth = 150;

} // namespace

// Paints a routing cell by its kind; cells without a KindRole value get the default painting. The
// Absent fill is drawn first. A focus frame takes precedence over the hover fill, and Absent and
// Mandatory cells get no hover fill. Routed text is bold at 1.25 times the size (10 pt becomes
// 12.5 pt). Mandatory text is bold in its own ink, Absent text is dimmed, and Free keeps the
// default ink. save() and restore() keep the font and pen from leaking into the next cell.
void TRoutingCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const QVariant kind = index.data(TRoutingGridModel::KindRole);
    if (!kind.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const auto cell = TRouteCell(kind.toInt());
    painter->save();
    const QRect r = option.rect;
    if (cell == TRouteCell::Absent) painter->fillRect(r, QColor(0xDD, 0xE3, 0xE9));
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(QColor(0x0B, 0x5C, 0xAD), 2));
        painter->drawRect(r.adjusted(1, 1, -2, -2));
    } else if (option.state & QStyle::State_MouseOver && cell != TRouteCell::Absent &&
               cell != TRouteCell::Mandatory) {
        painter->fillRect(r, QColor(0xE8, 0xF1, 0xFB));
    }
    QFont font = option.font;
    QColor ink(0x1E, 0x7F, 0x34);
    switch (cell) {
    case TRouteCell::Routed:
        font.setPointSizeF(font.pointSizeF() * 1.25);
        font.setBold(true);
        break;
    case TRouteCell::Mandatory:
        font.setBold(true);
        ink = QColor(0x4A, 0x59, 0x68);
        break;
    case TRouteCell::Absent:
        ink = QColor(0x8A, 0x97, 0xA4);
        break;
    case TRouteCell::Free:
        break;
    }
    painter->setFont(font);
    painter->setPen(ink);
    painter->drawText(r, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

TInterfacesTab::TInterfacesTab(TInterfacesPage& page, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::InterfacesTab>()), m_page(page) {
    ui->setupUi(this);
    QTableView* grid = ui->StringGrid_SetupInterfaces_IO;
    grid->setModel(&page.model());
    // The delegate is parented to the grid and deleted with it.
    grid->setItemDelegate(new TRoutingCellDelegate(grid));
    // Mouse tracking lets hover states reach the delegate while the mouse moves without a button
    // pressed.
    grid->setMouseTracking(true);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    QHeaderView* header = grid->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    // Port columns share the stretch; column 0 holds the names at a fixed width.
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->resizeSection(0, kNameColumnWidth);
    header->setHighlightSections(false);
    // The port columns share the width, but never below their titles: on a small window the
    // grid scrolls instead of cutting "NMEA 1" to "MEA".
    const auto fitTitles = [header, model = &page.model()] {
        QFont bold = header->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        int widest = 0;
        for (int c = 1; c < model->columnCount(); ++c)
            widest = std::max(
                widest, metrics.horizontalAdvance(
                            model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()));
        header->setMinimumSectionSize(std::min(widest + 20, kNameColumnWidth));
    };
    fitTitles();
    connect(&page.model(), &QAbstractItemModel::modelReset, this, fitTitles);
    connect(&page.model(), &QAbstractItemModel::headerDataChanged, this, fitTitles);
    // One extra row for the filter lists, plus the header and 4 pixels. With 5 routing rows this
    // gives 6 × 32 = 192, plus the header and 4.
    grid->setFixedHeight(kRowHeight * (kRoutingRows + 1) + header->sizeHint().height() + 4);

    // The filter lists stand on the last row: the first under the NMEA ports, the second under
    // N2K, USB and Wi-Fi.
    const int filterRow = TRoutingGridModel::FilterRow;
    // The +1 skips the name column. Each span covers three port columns, and the combo box sits in
    // the span's first cell.
    grid->setSpan(filterRow, 1 + colNMEA1, 1, 3);
    grid->setSpan(filterRow, 1 + colN2K, 1, 3);
    // List 0 belongs to NMEA and list 1 to USB, Wi-Fi and N2K; changeEvent relies on the same
    // numbering.
    ui->ComboBox_DFilt_NMEA->addItems(page.FilterItems(0));
    ui->ComboBox_DFilt_USB_WiFi_N2K->addItems(page.FilterItems(1));
    grid->setIndexWidget(page.model().index(filterRow, 1 + colNMEA1), ui->ComboBox_DFilt_NMEA);
    grid->setIndexWidget(page.model().index(filterRow, 1 + colN2K),
                         ui->ComboBox_DFilt_USB_WiFi_N2K);
    // The filter lets keys on the grid toggle cells as a click does.
    grid->installEventFilter(this);

    connect(grid, &QTableView::clicked, this, [this](const QModelIndex& index) {
        m_page.CellClicked(TRoutingGridModel::routingRow(index),
                           TRoutingGridModel::routingCol(index));
    });
    // activated fires only on a user choice, not on setCurrentIndex in show(), so redrawing does
    // not report an edit. Every edit sends the whole input.
    for (QComboBox* box : {ui->ComboBox_SetupInterfaces_IO1, ui->ComboBox_SetupInterfaces_IO2,
                           ui->ComboBox_SetupInterfaces_IO3, ui->ComboBox_DFilt_NMEA,
                           ui->ComboBox_DFilt_USB_WiFi_N2K})
        connect(box, &QComboBox::activated, this, [this] { m_page.Edited(Input()); });
    connect(ui->Button_SetupInterfaces_Save, &QPushButton::clicked, this,
            [this] { m_page.Save(Input()); });
    connect(ui->Button_SetupInterfaces_Default, &QPushButton::clicked, &m_page,
            &TInterfacesPage::Default);
    connect(&m_page, &TInterfacesPage::saveEnabledChanged, ui->Button_SetupInterfaces_Save,
            &QPushButton::setEnabled);
    connect(&m_page, &TInterfacesPage::shownChanged, this, [this] { show(m_page.Shown()); });
    connect(&m_page, &TInterfacesPage::layoutChanged, this, &TInterfacesTab::applyLayout);
    // The first values and layout are applied here, since the page's signals only cover later
    // changes.
    show(m_page.Shown());
    applyLayout();
}

TInterfacesTab::~TInterfacesTab() = default;

void TInterfacesTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    RetranslateForm(this, [this] { ui->retranslateUi(this); });
    // The filter choices in the new language, the chosen ones kept; the grid's captions are
    // asked for again when it paints.
    for (int which : {0, 1}) {
        QComboBox* box = which == 0 ? ui->ComboBox_DFilt_NMEA : ui->ComboBox_DFilt_USB_WiFi_N2K;
        const QStringList items = m_page.FilterItems(which);
        // Texts are replaced in place by index, so the current choice survives. Only as many items
        // as both lists have are renamed.
        for (int i = 0; i < box->count() && i < items.size(); ++i)
            box->setItemText(i, items.at(i));
    }
    QTableView* grid = ui->StringGrid_SetupInterfaces_IO;
    // The header and cell viewports are repainted so the model's captions are asked for again in
    // the new language.
    grid->horizontalHeader()->viewport()->update();
    grid->verticalHeader()->viewport()->update();
    grid->viewport()->update();
    applyLayout();
}

// Returns combo indices, not texts, so the result does not depend on the language.
TInterfacesInput TInterfacesTab::Input() const {
    TInterfacesInput in;
    in.bauds.io1 = ui->ComboBox_SetupInterfaces_IO1->currentIndex();
    in.bauds.io2 = ui->ComboBox_SetupInterfaces_IO2->currentIndex();
    in.bauds.io3 = ui->ComboBox_SetupInterfaces_IO3->currentIndex();
    in.filterNmea = ui->ComboBox_DFilt_NMEA->currentIndex();
    in.filterUsbWiFiN2K = ui->ComboBox_DFilt_USB_WiFi_N2K->currentIndex();
    return in;
}

void TInterfacesTab::show(const TInterfacesInput& shown) {
    ui->ComboBox_SetupInterfaces_IO1->setCurrentIndex(shown.bauds.io1);
    ui->ComboBox_SetupInterfaces_IO2->setCurrentIndex(shown.bauds.io2);
    ui->ComboBox_SetupInterfaces_IO3->setCurrentIndex(shown.bauds.io3);
    ui->ComboBox_DFilt_NMEA->setCurrentIndex(shown.filterNmea);
    ui->ComboBox_DFilt_USB_WiFi_N2K->setCurrentIndex(shown.filterUsbWiFiN2K);
}

void TInterfacesTab::applyLayout() {
    // Either the third port's baud box and label show, or the note on obligatory routings shows,
    // never both.
    const bool third = m_page.ThirdPortBaudVisible();
    ui->ComboBox_SetupInterfaces_IO3->setVisible(third);
    ui->Label_SetupInterfaces_IO3->setVisible(third);
    ui->Label_SetupInterfaces_ObligatoryRoutings->setVisible(!third);
}

bool TInterfacesTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->StringGrid_SetupInterfaces_IO && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Space, Return and Enter toggle the current cell as a click would. Returning true keeps
        // the view from handling them too; other keys pass on.
        if (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
            key->key() == Qt::Key_Enter) {
            const QModelIndex current = ui->StringGrid_SetupInterfaces_IO->currentIndex();
            m_page.CellClicked(TRoutingGridModel::routingRow(current),
                               TRoutingGridModel::routingCol(current));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
