/*
 * Shows the ship list page in a window of its own. The page computes the list, count, sort step,
 * target details and activity angle and emits a signal for each; the window's show methods read
 * them back and write them into the designer form. User actions in the form go straight to the
 * page's click and touch handlers. Show, hide, activation and language events are forwarded so the
 * page knows when the window is in use. The list goes through a TShipListModel and is painted by a
 * TShipListDelegate.
 */
#include "views/ShipListWindow.h"

#include "app/pages/ShipListPage.h"
#include "ui_ShipListWindow.h"
#include "views/ShipListModel.h"
#include "views/Styles.h"
#include "views/SvgIcon.h"
#include "views/TargetPictures.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

QString LoadSheet() {
    QFile sheet(QStringLiteral(":/targets.qss"));
    // If the resource cannot be opened, the window gets an empty sheet.
    return sheet.open(QIODevice::ReadOnly) ? QString::fromUtf8(sheet.readAll()) : QString();
}

} // namespace

TShipListWindow::TShipListWindow(TShipListPage& page, QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::ShipListWindow>()), m_page(page) {
    ui->setupUi(this);
    setStyleSheet(LoadSheet());
    setWindowIcon(SvgIcon(QStringLiteral("kora-tool")));
    m_model = new TShipListModel(this);
    ui->ListView_Rx->setModel(m_model);
    // The delegate is parented to the list view, which deletes it.
    ui->ListView_Rx->setItemDelegate(new TShipListDelegate(ui->ListView_Rx));
    ui->Button_Map->setIcon(SvgIcon(QStringLiteral("map")));
    ui->Button_MapTgt->setIcon(SvgIcon(QStringLiteral("map")));
    ui->Button_RxMaster->setIcon(SvgIcon(QStringLiteral("list"), QColor(0xE8, 0xEE, 0xF4)));
    ui->Memo_Tgt_Details->setLineWrapMode(QPlainTextEdit::NoWrap);
    ui->Label1->setBuddy(ui->Memo_Tgt_Details);

    connect(&page, &TShipListPage::listChanged, this, &TShipListWindow::showList);
    connect(&page, &TShipListPage::cpaNoteChanged, this, &TShipListWindow::showCpaNote);
    connect(&page, &TShipListPage::targetInfoChanged, this, &TShipListWindow::showTargetInfo);
    connect(&page, &TShipListPage::sortChanged, this, &TShipListWindow::showSort);
    connect(&page, &TShipListPage::activityChanged, this, &TShipListWindow::showActivity);
    // The page decides which pane to show. Focus moves either to the list or to the button that
    // leads back to it.
    connect(&page, &TShipListPage::paneRequested, this, [this](bool listPane) {
        ui->Stack_RxData->setCurrentWidget(listPane ? ui->MultiView_RxData : ui->Panel_TargetInfo);
        (listPane ? static_cast<QWidget*>(ui->ListView_Rx) : ui->Button_RxMaster)->setFocus();
    });

    // clicked covers the mouse and activated covers keyboard activation. Both pass the row, which
    // is the index into the page's items.
    connect(ui->ListView_Rx, &QListView::clicked, this,
            [this](const QModelIndex& index) { m_page.ItemClick(index.row()); });
    connect(ui->ListView_Rx, &QListView::activated, this,
            [this](const QModelIndex& index) { m_page.ItemClick(index.row()); });
    // Pressing or scrolling the list tells the page that the user is working with it.
    connect(ui->ListView_Rx, &QListView::pressed, this, [this] { m_page.ListTouched(); });
    connect(ui->ListView_Rx->verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this] { m_page.ListTouched(); });
    connect(ui->SpeedButton_Sort, &QToolButton::clicked, this, [this] { m_page.SortClick(); });
    connect(ui->Button_RxMaster, &QToolButton::clicked, this, [this] { m_page.OpenListPane(); });
    connect(ui->Button_Map, &QPushButton::clicked, this, [this] { m_page.MapClick(); });
    connect(ui->Button_MapTgt, &QPushButton::clicked, this, [this] { m_page.MapTgtClick(); });

    // The form is filled once from the page's current state, because the signals report only later
    // changes.
    showSort();
    showList();
    showCpaNote();
    showActivity();
}

TShipListWindow::~TShipListWindow() = default;

bool TShipListWindow::ListPaneShown() const {
    return ui->Stack_RxData->currentWidget() == ui->MultiView_RxData;
}

void TShipListWindow::showList() {
    ui->Label_AISObjectsRx->setText(m_page.CountText());
    // The items and their order are passed together, because the model's detail text depends on
    // the order.
    m_model->SetItems(m_page.Items(), m_page.ItemsOrder());
}

void TShipListWindow::showCpaNote() {
    ui->Label_ShipList_CpaNote->setText(m_page.CpaNote());
    ui->Label_ShipList_CpaNote->setVisible(!m_page.CpaNote().isEmpty());
}

void TShipListWindow::showTargetInfo() {
    const auto& info = m_page.TargetInfo();
    // With no target chosen, the information area keeps what it showed last.
    if (!info) return;
    ui->Label_Tgt_Name->setText(info->Name);
    const QString details = info->Details.join(QLatin1Char('\n'));
    // The details are rewritten only when they differ, because setPlainText would reset the memo's
    // scroll and cursor on each refresh.
    if (ui->Memo_Tgt_Details->toPlainText() != details) ui->Memo_Tgt_Details->setPlainText(details);
    ui->ListBoxItem_Tgt_Lat->setText(info->Lat);
    ui->ListBoxItem_Tgt_Lon->setText(info->Lon);
    ui->ListBoxItem_Tgt_Dist->setText(info->Dist);
    ui->ListBoxItem_Tgt_LastRep->setText(info->LastReport);
    ui->ListBoxItem_Tgt_SOG->setText(info->SOG);
    ui->ListBoxItem_Tgt_COG->setText(info->COG);
    ui->ListBoxItem_Tgt_TH->setText(info->TH);
    ui->ListBoxItem_Tgt_Bearing->setText(info->Bearing);
    ui->ListBoxItem_Tgt_CPA->setText(info->CpaAlarm ? tr("%1  – CPA alarm").arg(info->Cpa)
                                                    : info->Cpa);
    // The style sheet uses the alarm property. The widget is repolished only when the value
    // changes, which applies the new look without repolishing on every update.
    if (ui->ListBoxItem_Tgt_CPA->property("alarm").toBool() != info->CpaAlarm) {
        ui->ListBoxItem_Tgt_CPA->setProperty("alarm", info->CpaAlarm);
        ui->ListBoxItem_Tgt_CPA->style()->unpolish(ui->ListBoxItem_Tgt_CPA);
        ui->ListBoxItem_Tgt_CPA->style()->polish(ui->ListBoxItem_Tgt_CPA);
    }
    const qreal dpr = devicePixelRatioF();
    ui->Glyph_Flag->setPixmap(FlagPixmap(info->FlagIdx, 30, dpr));
    // The flag's tool tip is the last detail line, so Details must not be empty whenever FlagIdx
    // is not negative.
    ui->Glyph_Flag->setToolTip(info->FlagIdx >= 0 ? info->Details.back() : QString());
    const QString type = ShipTypePictureName(info->ShipTypeIdx);
    // A ship type with no picture name clears the glyph.
    ui->Glyph_ShipTyp->setPixmap(type.isEmpty() ? QPixmap() : SvgPixmap(type, QSize(50, 50), dpr));
}

void TShipListWindow::showSort() {
    const TSortStep& s = m_page.Sort();
    // The sort orders' names are marked for translation where the cycle is defined.
    const QByteArray text(s.Text.data(), qsizetype(s.Text.size()));
    ui->SpeedButton_Sort->setText(QCoreApplication::translate("ShipListRules", text.constData()));
    ui->SpeedButton_Sort->setIcon(
        SvgIcon(QString::fromLatin1(s.Icon.data(), qsizetype(s.Icon.size()))));
}

void TShipListWindow::showActivity() {
    // Both images get the same frame, drawn at the window's pixel ratio.
    const QPixmap& pm = m_activity.pixmap(m_page.ActivityAngle(), devicePixelRatioF());
    ui->Image_Conn1->setPixmap(pm);
    ui->Image_Conn1b->setPixmap(pm);
}

void TShipListWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // On every show, InitForm runs before FormShow.
    m_page.InitForm();
    m_page.FormShow();
}

void TShipListWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_page.FormHide();
}

void TShipListWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Activation is handled for every event type, so this check must come before the language
    // early return.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) m_page.FormActivate();
    if (event->type() != QEvent::LanguageChange) return;
    // The captions in the new language; the values, the count and the sort order go back on.
    RetranslateForm(this, [this] { ui->retranslateUi(this); });
    showSort();
    showList();
    showCpaNote();
    showTargetInfo();
    // The model rows are repainted so their translated accessible and tool tip texts are read
    // again.
    m_model->Retranslate();
}

void TShipListWindow::keyReleaseEvent(QKeyEvent* event) {
    // Back (or Escape): from the information area to the list, from the list out of the window.
    if (event->key() == Qt::Key_Back || event->key() == Qt::Key_Escape) {
        if (!ListPaneShown())
            m_page.OpenListPane();
        else
            close();
        // Accepting the key stops it from passing on to the parent.
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}
