/*
 * Shows the start picture scaled to its label, and passes the connect button's click on as
 * connectRequested.
 */
#include "views/StartPage.h"

#include "ui_StartPage.h"
#include "views/Styles.h"
#include "views/SvgIcon.h"

#include <QEvent>

TStartPage::TStartPage(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::StartPage>()) {
    ui->setupUi(this);
    connect(ui->Button_Start_Connect, &QPushButton::clicked, this, &TStartPage::connectRequested);
}

TStartPage::~TStartPage() = default;

void TStartPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateForm(this, [this] { ui->retranslateUi(this); });
}

void TStartPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The picture is drawn again on each resize, at most 900 by 506, at the screen's pixel ratio.
    const QSize box = ui->Image_Start->size().boundedTo(QSize(900, 506));
    ui->Image_Start->setPixmap(SvgPixmap(QStringLiteral("start-screen"), box, devicePixelRatioF()));
}
