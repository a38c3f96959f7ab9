/*
 * Binds the Basic Setup form and its repeat-MMSI pop-up to the static data page. Each line edit
 * reports user edits to the page by field. The ship name and call sign also send every key press
 * through the page's TextKey check. Save hands the page a TStaticDataInput read from all controls.
 * The page answers with signals: shownChanged with a bit set of fields to refill, fieldRefused and
 * fieldAccepted for the error look, and repeatMmsiRequested, which opens the pop-up. The pop-up's
 * OK text goes back to the page with the current input; the page's answer closes the pop-up or
 * shows the mismatch.
 */
#include "views/BaseInputPage.h"

#include "app/pages/StaticDataPage.h"
#include "device/KoraSetting.h"
#include "ui_BaseInputPage.h"
#include "ui_RepeatMmsiPopup.h"
#include "views/Styles.h"
#include "views/SvgIcon.h"

#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>

// --- the repeat pop-up -------------------------------------------------------------------------

TRepeatMmsiPopup::TRepeatMmsiPopup(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::RepeatMmsiPopup>()) {
    ui->setupUi(this);
    // Window-modal blocks input to the parent window only, not to other top-level windows.
    setWindowModality(Qt::WindowModal);
    connect(ui->Button_BaseInput_RepeatMMSI_OK, &QPushButton::clicked, this,
            [this] { emit okClicked(ui->Edit_BaseInput_RepeatMMSI->text()); });
    connect(ui->Button_BaseInput_RepeatMMSI_Cancel, &QPushButton::clicked, this,
            &TRepeatMmsiPopup::reject);
    connect(ui->Edit_BaseInput_RepeatMMSI, &QLineEdit::textEdited, this, [this] {
        // Typing again ends the shake and the error look at once, but the error label stays until
        // the next Popup().
        StopShake(ui->Edit_BaseInput_RepeatMMSI);
        SetStyleName(ui->Edit_BaseInput_RepeatMMSI, QStringLiteral("editstyle"));
    });
}

TRepeatMmsiPopup::~TRepeatMmsiPopup() = default;

void TRepeatMmsiPopup::Popup() {
    // Each opening resets the look and hides a label left from an earlier mismatch; the edit's
    // text is cleared only in reject().
    SetStyleName(ui->Edit_BaseInput_RepeatMMSI, QStringLiteral("editstyle"));
    ui->Label_BaseInput_RepeatMMSI_Error->hide();
    // As the default button, OK is pressed by Enter in the edit.
    ui->Button_BaseInput_RepeatMMSI_OK->setDefault(true);
    open();
    ui->Edit_BaseInput_RepeatMMSI->setFocus();
}

void TRepeatMmsiPopup::ShowMismatch() {
    ui->Label_BaseInput_RepeatMMSI_Error->show();
    SetStyleName(ui->Edit_BaseInput_RepeatMMSI, QStringLiteral("editstyle_Error"));
    // The shake's reason is the error label's text, so it is in the current language.
    Shake(ui->Edit_BaseInput_RepeatMMSI, ui->Label_BaseInput_RepeatMMSI_Error->text());
    ui->Edit_BaseInput_RepeatMMSI->setFocus();
}

void TRepeatMmsiPopup::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateForm(this, [this] { ui->retranslateUi(this); });
}

void TRepeatMmsiPopup::reject() {
    // Clearing on cancel makes the next opening start with an empty edit.
    ui->Edit_BaseInput_RepeatMMSI->clear();
    QDialog::reject();
}

// --- the page ----------------------------------------------------------------------------------

TBaseInputPage::TBaseInputPage(TStaticDataPage& page, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::BaseInputPage>()), m_page(page) {
    ui->setupUi(this);
    // The pop-up is parented to the page, so Qt deletes it with the page; m_repeat does not own
    // it.
    m_repeat = new TRepeatMmsiPopup(this);
    ui->ComboBox_BaseInput_VesselType->addItems(TKORA_Setting::Shown(m_page.VesselTypes()));
    // Index -1 leaves no ship type chosen until the page fills one or the user picks one.
    ui->ComboBox_BaseInput_VesselType->setCurrentIndex(-1);

    for (TStaticField field :
         {TStaticField::MMSI, TStaticField::ShipName, TStaticField::CallSign, TStaticField::A,
          TStaticField::B, TStaticField::C, TStaticField::D}) {
        // The cast holds for these seven fields because fieldWidget returns line edits for them;
        // VesselType, a combo box, is left out of the loop.
        auto* edit = static_cast<QLineEdit*>(fieldWidget(field));
        // textEdited fires only for user edits, not for setText, so show() refilling the edits is
        // not reported to the page.
        connect(edit, &QLineEdit::textEdited, &m_page, [this, field] { m_page.Edited(field); });
    }
    // Pasted text passes no key filter; Save checks it.
    ui->Edit_BaseInput_ShipName->installEventFilter(this);
    // Both edits share this tab as their filter; eventFilter tells them apart by the watched
    // object.
    ui->Edit_BaseInput_CallSign->installEventFilter(this);
    // activated fires only when the user chooses, so setCurrentIndex in show() is not reported as
    // an edit.
    connect(ui->ComboBox_BaseInput_VesselType, &QComboBox::activated, &m_page,
            [this] { m_page.Edited(TStaticField::VesselType); });

    connect(ui->Button_BaseInput_Save, &QPushButton::clicked, this,
            [this] { m_page.Save(Input()); });
    connect(&m_page, &TStaticDataPage::saveEnabledChanged, ui->Button_BaseInput_Save,
            &QPushButton::setEnabled);
    connect(&m_page, &TStaticDataPage::shownChanged, this,
            [this](TStaticFields fields) { show(m_page.Shown(), fields); });
    connect(&m_page, &TStaticDataPage::fieldRefused, this, [this](TStaticField field) {
        QWidget* w = fieldWidget(field);
        // fieldWidget gives null for None, so nothing is marked.
        if (!w) return;
        SetStyleName(w, QStringLiteral("editstyle_Error"));
        Shake(w);
    });
    connect(&m_page, &TStaticDataPage::fieldAccepted, this, [this](TStaticField field) {
        // The accepted field loses any shake still running before it gets its plain look back.
        QWidget* w = fieldWidget(field);
        StopShake(w);
        SetStyleName(w, QStringLiteral("editstyle"));
    });
    connect(&m_page, &TStaticDataPage::repeatMmsiRequested, m_repeat, &TRepeatMmsiPopup::Popup);
    connect(m_repeat, &TRepeatMmsiPopup::okClicked, this, [this](const QString& repeated) {
        // RepeatOk gets the repeated text together with the whole current input, so the MMSI
        // compared is the one in the edit at that moment.
        if (m_page.RepeatOk(repeated, Input()))
            m_repeat->accept();
        else
            m_repeat->ShowMismatch();
    });
}

TBaseInputPage::~TBaseInputPage() = default;

void TBaseInputPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    QLabel* picture = ui->Image_BaseInput_AntennaPos;
    // The picture is drawn at the label's laid-out size and the page's pixel ratio each time the
    // page is shown.
    picture->setPixmap(
        SvgPixmap(QStringLiteral("antenna-position"), picture->size(), devicePixelRatioF()));
}

void TBaseInputPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    RetranslateForm(this, [this] { ui->retranslateUi(this); });
    // The ship types in the new language; the one chosen stays chosen.
    QComboBox* types = ui->ComboBox_BaseInput_VesselType;
    // Only item texts are replaced, so the items and the current index stay. The loop stops at the
    // shorter list; extra items keep their old text.
    const QStringList names = m_page.VesselTypes();
    for (int i = 0; i < types->count() && i < names.size(); ++i)
        types->setItemText(i, names.at(i));
}

TStaticDataInput TBaseInputPage::Input() const {
    TStaticDataInput in;
    in.mmsi = ui->Edit_BaseInput_MMSI->text();
    in.shipName = ui->Edit_BaseInput_ShipName->text();
    in.callSign = ui->Edit_BaseInput_CallSign->text();
    // -1 when no ship type is chosen.
    in.vesselIndex = ui->ComboBox_BaseInput_VesselType->currentIndex();
    in.a = ui->Edit_BaseInput_A->text();
    in.b = ui->Edit_BaseInput_B->text();
    in.c = ui->Edit_BaseInput_C->text();
    in.d = ui->Edit_BaseInput_D->text();
    return in;
}

void TBaseInputPage::show(const TStaticDataInput& shown, TStaticFields fields) {
    const struct {
        TStaticField field;
        const QString& text;
    } edits[] = {{TStaticField::MMSI, shown.mmsi},
                 {TStaticField::ShipName, shown.shipName},
                 {TStaticField::CallSign, shown.callSign},
                 {TStaticField::A, shown.a},
                 {TStaticField::B, shown.b},
                 {TStaticField::C, shown.c},
                 {TStaticField::D, shown.d}};
    for (const auto& e : edits) {
        // fields is a bit set; only edits whose bit is set are touched, so a shownChanged for MMSI
        // alone leaves the other edits as typed.
        if (!(fields & StaticFieldBit(e.field))) continue;
        auto* edit = static_cast<QLineEdit*>(fieldWidget(e.field));
        // An edit that already holds the text is not set again, so its cursor and undo history
        // stay.
        if (edit->text() != e.text) edit->setText(e.text);
    }
    // VesselType is outside the table because it is a combo box, set by index.
    if (fields & StaticFieldBit(TStaticField::VesselType))
        ui->ComboBox_BaseInput_VesselType->setCurrentIndex(shown.vesselIndex);
    // Read-only is set on every call from the page's current MmsiEditable, whichever fields were
    // refilled.
    ui->Edit_BaseInput_MMSI->setReadOnly(!m_page.MmsiEditable());
}

QWidget* TBaseInputPage::fieldWidget(TStaticField field) const {
    switch (field) {
    case TStaticField::MMSI:
        return ui->Edit_BaseInput_MMSI;
    case TStaticField::ShipName:
        return ui->Edit_BaseInput_ShipName;
    case TStaticField::CallSign:
        return ui->Edit_BaseInput_CallSign;
    case TStaticField::VesselType:
        return ui->ComboBox_BaseInput_VesselType;
    case TStaticField::A:
        return ui->Edit_BaseInput_A;
    case TStaticField::B:
        return ui->Edit_BaseInput_B;
    case TStaticField::C:
        return ui->Edit_BaseInput_C;
    case TStaticField::D:
        return ui->Edit_BaseInput_D;
    case TStaticField::None:
        break;
    }
    // None gives null; callers check for it before styling.
    return nullptr;
}

bool TBaseInputPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only the ship name and call sign edits have this filter, so any watched object other than
    // the name edit is the call sign.
    const TStaticField field =
        watched == ui->Edit_BaseInput_ShipName ? TStaticField::ShipName : TStaticField::CallSign;
    const TKeyCheck check = m_page.TextKey(field, key->key(), key->text(), key->modifiers());
    // Returning true swallows the key press, so a character the page refuses is not typed.
    return !check.accepted; // a refused character never reaches the edit
}
