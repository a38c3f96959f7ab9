/*
 * Binds the CPA and Anchor tabs to their alarm pages, and the status bar marks to the pages' mark
 * signal. Each tab passes box edits, switch clicks, Save and every key press to its page. The page
 * answers through signals: shownChanged refills the boxes and the switch, hintChanged the hint
 * row, and fieldRefused and fieldAccepted the error look. While a tab writes the page's values
 * into a box, m_filling is set so the resulting valueChanged is not reported as an edit. A box the
 * user changed is left as typed when the page refreshes.
 */
#include "views/AlarmTabs.h"

#include "ui_AnchorTab.h"
#include "ui_CpaTab.h"
#include "views/Styles.h"
#include "views/SvgIcon.h"
#include "views/ToggleSwitch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The state label takes the warning tone only in the Hardware state; any other state clears the
// tone with an empty string.
void showAlarm(const TAlarmView& alarm, TToggleSwitch* sw, QLabel* state) {
    sw->setOn(alarm.switchOn);
    sw->setEnabled(alarm.switchEnabled);
    state->setText(AlarmStateText(alarm.state));
    SetStyleProperty(state, "tone",
                     alarm.state == TAlarmState::Hardware ? QStringLiteral("warning") : QString());
}

void showHint(const TInputHint& hint, QWidget* row, QLabel* text) {
    row->setVisible(hint.visible);
    text->setText(hint.text);
}

/// Key presses reach the spin box's edit; test drivers send them to the box itself.
void watchKeys(QSpinBox* box, QObject* filter) {
    box->installEventFilter(filter);
    // The inner line edit is found at run time; if the box has none, only the box itself is
    // watched.
    if (auto* edit = box->findChild<QLineEdit*>()) edit->installEventFilter(filter);
}

void markField(QWidget* w, bool refused, const QString& reason = {}) {
    if (!w) return;
    // A refused field gets the error style and shakes with the reason; an accepted one first stops
    // a shake still running, then gets the plain style back.
    if (refused) {
        SetStyleName(w, QStringLiteral("numberboxstyle_Error"));
        Shake(w, reason);
    } else {
        StopShake(w);
        SetStyleName(w, QStringLiteral("numberboxstyle"));
    }
}

/// The box takes any number it can hold, so a value outside the tab's range stays as typed and
/// the tab names the range at Save; a box limited to the range would put the last good value
/// back when it loses the focus, and Save would program that instead.
void acceptAnyNumber(QSpinBox* box) {
    // Only the lower bound is lowered to 0; the maximum stays as the form sets it.
    box->setMinimum(0);
}

void showPicture(QLabel* picture, const char* name) {
    // The SVG is drawn at the label's current size and pixel ratio, which is why the tabs call
    // this from showEvent, once the label is laid out.
    picture->setPixmap(SvgPixmap(QString::fromLatin1(name), picture->size(),
                                 picture->devicePixelRatioF()));
}

} // namespace

// --- CPA ---------------------------------------------------------------------------------------

TCpaTab::TCpaTab(TCpaPage& page, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::CpaTab>()), m_page(page) {
    ui->setupUi(this);
    // Both boxes share one handler; the captured field tells the page which box changed. The miles
    // label is refreshed on every change, even while show() fills the boxes.
    for (TAlarmField f : {TAlarmField::Cpa, TAlarmField::Tcpa}) {
        QSpinBox* b = box(f);
        watchKeys(b, this);
        acceptAnyNumber(b);
        connect(b, &QSpinBox::valueChanged, this, [this, f] {
            showMiles();
            // While show() writes the page's values, m_filling is true and the page is not told,
            // so only changes made by the user count as edits.
            if (!m_filling) m_page.Edited(f);
        });
    }
    connect(ui->Rectangle_SetupCPA_Activate_SwitchOverlay, &QAbstractButton::clicked, this,
            [this] { m_page.SwitchClicked(Input()); });
    connect(ui->Button_SetupCPA_Save, &QPushButton::clicked, this,
            [this] { m_page.Save(Input()); });
    connect(&m_page, &TCpaPage::saveEnabledChanged, ui->Button_SetupCPA_Save,
            &QPushButton::setEnabled);
    connect(&m_page, &TCpaPage::shownChanged, this, &TCpaTab::show);
    connect(&m_page, &TCpaPage::hintChanged, this, [this] {
        showHint(m_page.Hint(), ui->Layout_SetupCPA_InputHint, ui->Label_SetupCPA_InputHint);
    });
    connect(&m_page, &TCpaPage::fieldRefused, this, [this](TAlarmField f) {
        // The refused box shakes with the hint text as its reason, then takes the focus.
        markField(box(f), true, m_page.Hint().text);
        if (QSpinBox* b = box(f)) b->setFocus();
    });
    connect(&m_page, &TCpaPage::fieldAccepted, this,
            [this](TAlarmField f) { markField(box(f), false); });
    // The first fill and hint are drawn here because the page's signals only report later changes.
    show();
    showHint(m_page.Hint(), ui->Layout_SetupCPA_InputHint, ui->Label_SetupCPA_InputHint);
}

TCpaTab::~TCpaTab() = default;

TCpaInput TCpaTab::Input() const {
    // cleanText() is the box's text without prefix, suffix or surrounding spaces, so the page gets
    // the typed number as text.
    return {ui->NumberBox_SetupCPA_CPA->cleanText(), ui->NumberBox_SetupCPA_tCPA->cleanText()};
}

QSpinBox* TCpaTab::box(TAlarmField field) const {
    if (field == TAlarmField::Cpa) return ui->NumberBox_SetupCPA_CPA;
    if (field == TAlarmField::Tcpa) return ui->NumberBox_SetupCPA_tCPA;
    // Any other field, such as Radius, has no box on this tab; markField returns at once on null.
    return nullptr;
}

void TCpaTab::show() {
    showAlarm(m_page.Alarm(), ui->Switch_SetupCPA_Activate, ui->Label_SetupCPA_Activate);
    const TCpaInput& shown = m_page.Shown();
    // Each entry holds a reference into the page's shown copy, so the loop reads the page's
    // current texts without copying them.
    const struct {
        TAlarmField field;
        const QString& text;
    } boxes[] = {{TAlarmField::Cpa, shown.cpaMeters}, {TAlarmField::Tcpa, shown.tcpaMinutes}};
    for (const auto& b : boxes) {
        // A box the user changed keeps what the user typed, error look included.
        if (m_page.UserChanged(b.field)) continue;
        // An empty shown text leaves the box's value as it is, but its error look is still cleared
        // below.
        m_filling = true;
        if (!b.text.isEmpty()) box(b.field)->setValue(b.text.toInt());
        m_filling = false;
        markField(box(b.field), false);
    }
    showMiles();
}

// The unit label is rebuilt from the box's value on each change, so the miles follow what is
// typed, not what was saved.
void TCpaTab::showMiles() {
    // The page programs metres; the ship list and the alarm speak in nautical miles.
    ui->Label_SetupCPA_CPA_Unit->setText(
        tr("meter ( %1 )").arg(CpaMilesText(ui->NumberBox_SetupCPA_CPA->value())));
}

void TCpaTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    // retranslateUi sets the labels back to the form's texts, so show() and the hint are drawn
    // again from the page in the new language.
    RetranslateForm(this, [this] { ui->retranslateUi(this); });
    show();
    showHint(m_page.Hint(), ui->Layout_SetupCPA_InputHint, ui->Label_SetupCPA_InputHint);
}

void TCpaTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The picture is drawn each time the tab is shown, at the size and ratio the label has then.
    showPicture(ui->Image_SetupCPA, "cpa-alarm");
}

bool TCpaTab::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses are judged; every other event goes on to QWidget.
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The watched object is the tCPA box or its inner line edit, whose parent is the box; anything
    // else counts as the CPA box.
    const bool tcpa = watched == ui->NumberBox_SetupCPA_tCPA ||
                      watched->parent() == ui->NumberBox_SetupCPA_tCPA;
    const TKeyCheck check = m_page.NumberKey(tcpa ? TAlarmField::Tcpa : TAlarmField::Cpa,
                                             key->key(), key->text(), key->modifiers());
    // The filter returns true to swallow a key, so a key the page refuses never reaches the box.
    return !check.accepted;
}

// --- Anchor ------------------------------------------------------------------------------------

TAnchorTab::TAnchorTab(TAnchorPage& page, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::AnchorTab>()), m_page(page) {
    ui->setupUi(this);
    QSpinBox* radius = ui->NumberBox_SetupAnchor_Meter;
    watchKeys(radius, this);
    acceptAnyNumber(radius);
    // Unlike the CPA handler, the feet label is updated only for the user's own edits; when show()
    // fills the box, the feet come from the page's FeetText instead.
    connect(radius, &QSpinBox::valueChanged, this, [this](int meters) {
        if (m_filling) return;
        ui->Label_SetupAnchor_Feet->setText(tr("( %1 feet )").arg(AnchorFeetText(meters)));
        m_page.Edited(TAlarmField::Radius);
    });
    connect(ui->Rectangle_SetupAnchor_Activate_SwitchOverlay, &QAbstractButton::clicked, this,
            [this] { m_page.SwitchClicked(Radius()); });
    connect(ui->Button_SetupAnchor_Save, &QPushButton::clicked, this,
            [this] { m_page.Save(Radius()); });
    connect(&m_page, &TAnchorPage::saveEnabledChanged, ui->Button_SetupAnchor_Save,
            &QPushButton::setEnabled);
    connect(&m_page, &TAnchorPage::shownChanged, this, &TAnchorTab::show);
    connect(&m_page, &TAnchorPage::hintChanged, this, [this] {
        showHint(m_page.Hint(), ui->Layout_SetupAnchor_InputHint, ui->Label_SetupAnchor_InputHint);
    });
    // The tab has a single box, so the field argument is not read.
    connect(&m_page, &TAnchorPage::fieldRefused, this, [this](TAlarmField) {
        markField(ui->NumberBox_SetupAnchor_Meter, true, m_page.Hint().text);
        ui->NumberBox_SetupAnchor_Meter->setFocus();
    });
    connect(&m_page, &TAnchorPage::fieldAccepted, this,
            [this](TAlarmField) { markField(ui->NumberBox_SetupAnchor_Meter, false); });
    show();
    showHint(m_page.Hint(), ui->Layout_SetupAnchor_InputHint, ui->Label_SetupAnchor_InputHint);
}

TAnchorTab::~TAnchorTab() = default;

QString TAnchorTab::Radius() const {
    return ui->NumberBox_SetupAnchor_Meter->cleanText();
}

void TAnchorTab::show() {
    showAlarm(m_page.Alarm(), ui->Switch_SetupAnchor_Activate, ui->Label_SetupAnchor_Activate);
    // The radius the user changed stays as typed, with its feet unless it was refused.
    if (m_page.UserChanged(TAlarmField::Radius)) {
        // For a radius the user changed, only an empty FeetText acts: the feet label is cleared,
        // so a refused value shows no feet; otherwise the feet set while typing stay.
        if (m_page.FeetText().isEmpty()) ui->Label_SetupAnchor_Feet->clear();
        return;
    }
    m_filling = true;
    if (!m_page.RadiusShown().isEmpty())
        ui->NumberBox_SetupAnchor_Meter->setValue(m_page.RadiusShown().toInt());
    m_filling = false;
    ui->Label_SetupAnchor_Feet->setText(m_page.FeetText());
    // The error look is cleared only when the page gives feet text; with an empty FeetText the box
    // keeps whatever look it had.
    if (!m_page.FeetText().isEmpty()) markField(ui->NumberBox_SetupAnchor_Meter, false);
}

void TAnchorTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    // As on the CPA tab, the switch label and hint are drawn again after the form's texts are
    // reset.
    RetranslateForm(this, [this] { ui->retranslateUi(this); });
    show();
    showHint(m_page.Hint(), ui->Layout_SetupAnchor_InputHint, ui->Label_SetupAnchor_InputHint);
}

void TAnchorTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    showPicture(ui->Image_SetupAnchor, "anchor-watch");
}

bool TAnchorTab::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Every key goes to the page as a Radius key, whether it was caught on the box or on its line
    // edit.
    const TKeyCheck check =
        m_page.NumberKey(TAlarmField::Radius, key->key(), key->text(), key->modifiers());
    return !check.accepted;
}

// --- status bar --------------------------------------------------------------------------------

void BindAlarmMark(QLabel* mark, TAlarmPageBase& page) {
    // The label is the connection's context, so the connection ends when the label is destroyed.
    QObject::connect(
        &page, &TAlarmPageBase::markChanged, mark, [mark](const QString& text, bool on) {
            mark->setText(text);
            // The state is kept as a dynamic property, so NameAlarmMark can name it again later,
            // for example after a language change, without the page.
            mark->setProperty("markOn", on);
            NameAlarmMark(mark);
            SetStyleProperty(mark, "tone", on ? QStringLiteral("green") : QStringLiteral("orange"));
        });
}

void NameAlarmMark(QLabel* mark) {
    // The mark is a glyph; a screen reader says the state in words.
    const QVariant on = mark->property("markOn");
    // A mark never bound through BindAlarmMark has no markOn property and keeps its accessible
    // name.
    if (!on.isValid()) return;

    // The words are looked up in the "TAlarmMark" context at call time, so they come from the
    // translator installed then.
    mark->setAccessibleName(on.toBool() ? QCoreApplication::translate("TAlarmMark", "On")
                                        : QCoreApplication::translate("TAlarmMark", "Off"));
}
