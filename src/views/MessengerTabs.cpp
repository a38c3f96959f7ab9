/*
 * Builds the widgets of the messenger's Buddies, History and Settings tabs, the notification
 * banner, and the notifier that delivers the messenger's notifications. Each tab reads from and
 * writes to the shared TMessenger: the buddy and history tables get their rows from models built
 * over it, and the settings tab copies TNotifySettings into its controls and writes edits back.
 * After every selection or model change, the buttons are switched on or off again from the
 * messenger's current data. TNotifier listens to the messenger's notify signal and sends each
 * notification to the banner, a beep or a system tray message, as the notification's Ways ask.
 */
#include "views/MessengerTabs.h"

#include "app/messenger/Messenger.h"
#include "app/messenger/MessengerModels.h"
#include "views/SvgIcon.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTableView>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Every messenger table is set up the same way. Only one row can be selected at a time, which the
// tabs rely on when they read the first selected row. The delegate gets the table as its parent,
// so the table deletes it.
QTableView* MakeTable(QAbstractItemModel* model, const QString& name, QWidget* parent) {
    auto* t = new QTableView(parent);
    t->setObjectName(name);
    t->setModel(model);
    t->setItemDelegate(new TMessengerRowDelegate(t));
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setAlternatingRowColors(true);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->setWordWrap(false);
    return t;
}

QPushButton* MakeButton(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

// Starts from the default style and then changes the colour or font by the model's roles. A buddy
// row marked dim is drawn grey. A history row can be red (alert) and bold (strong) at the same
// time, because the two checks are separate. Any other model keeps the default look.
void TMessengerRowDelegate::initStyleOption(QStyleOptionViewItem* option,
                                            const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(TBuddyTableModel::DimRole).toBool() &&
        index.model()->inherits("TBuddyTableModel"))
        option->palette.setColor(QPalette::Text, QColor(0x7A, 0x88, 0x96));
    // The alert and strong roles belong to the history model, so other models return here before
    // those roles are read.
    if (!index.model()->inherits("THistoryTableModel")) return;
    if (index.data(THistoryTableModel::AlertRole).toBool())
        option->palette.setColor(QPalette::Text, QColor(0xC0, 0x1E, 0x1E));
    if (index.data(THistoryTableModel::StrongRole).toBool()) option->font.setBold(true);
}

// --- buddies ------------------------------------------------------------------------------------

TBuddiesTab::TBuddiesTab(TMessenger& messenger, QWidget* parent)
    : QWidget(parent), m_messenger(messenger) {
    setObjectName(QStringLiteral("Form_Messenger_Buddies"));
    auto* layout = new QVBoxLayout(this);
    // The intro text is set in showTexts, so the same call covers both the first fill and a
    // language change.
    auto* intro = m_intro = new QLabel(this);
    intro->setWordWrap(true);
    intro->setProperty("hint", true);
    layout->addWidget(intro);

    auto* addRow = new QHBoxLayout;
    m_mmsi = new QLineEdit(this);
    m_mmsi->setObjectName(QStringLiteral("Edit_Messenger_BuddyMMSI"));
    // The validator accepts only digits, up to nine of them. It also accepts a shorter or empty
    // string while typing, so add() still has to check the number with ParseMMSI.
    m_mmsi->setMaxLength(9);
    m_mmsi->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), m_mmsi));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Edit_Messenger_BuddyName"));
    m_add = MakeButton(QString(), QStringLiteral("Button_Messenger_AddBuddy"), this);
    addRow->addWidget(m_mmsi, 1);
    addRow->addWidget(m_name, 2);
    addRow->addWidget(m_add);
    layout->addLayout(addRow);
    // The error label stays hidden until add() fails. It is hidden again as soon as the MMSI text
    // changes.
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("Label_Messenger_BuddyError"));
    m_error->setProperty("tone", QStringLiteral("error"));
    m_error->hide();
    layout->addWidget(m_error);

    m_model = new TBuddyTableModel(messenger, this);
    m_table = MakeTable(m_model, QStringLiteral("Grid_Messenger_Buddies"), this);
    // A name can be edited in place by double-clicking or with the edit key. The Rename button
    // opens the same editor.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    layout->addWidget(m_table, 1);

    auto* buttons = new QHBoxLayout;
    m_rename = MakeButton(QString(), QStringLiteral("Button_Messenger_RenameBuddy"), this);
    m_remove = MakeButton(QString(), QStringLiteral("Button_Messenger_RemoveBuddy"), this);
    m_map = MakeButton(QString(), QStringLiteral("Button_Messenger_BuddyMap"), this);
    buttons->addWidget(m_rename);
    buttons->addWidget(m_remove);
    buttons->addStretch();
    buttons->addWidget(m_map);
    layout->addLayout(buttons);

    // A selected MMSI of 0 means no row is selected, so Rename and Remove are greyed out. "Show on
    // map" is enabled only if the selected buddy's row in BuddyRows() says InRange. If no row has
    // that MMSI, the button stays off.
    const auto updateButtons = [this] {
        const std::int32_t mmsi = selectedMmsi();
        m_rename->setEnabled(mmsi != 0);
        m_remove->setEnabled(mmsi != 0);
        bool inRange = false;
        for (const TBuddyRow& r : m_messenger.BuddyRows())
            if (r.MMSI == mmsi) inRange = r.InRange;
        m_map->setEnabled(inRange);
    };
    connect(m_add, &QPushButton::clicked, this, &TBuddiesTab::add);
    connect(m_mmsi, &QLineEdit::returnPressed, this, &TBuddiesTab::add);
    connect(m_name, &QLineEdit::returnPressed, this, &TBuddiesTab::add);
    connect(m_mmsi, &QLineEdit::textChanged, m_error, &QLabel::hide);
    // A target the store knows offers its name.
    connect(m_mmsi, &QLineEdit::textChanged, this, &TBuddiesTab::showNamePlaceholder);
    // The buttons are re-checked when the selection changes and when the model resets or changes
    // its data. A buddy coming into or leaving range changes the map button without any click.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, updateButtons);
    connect(m_model, &QAbstractItemModel::modelReset, this, updateButtons);
    connect(m_model, &QAbstractItemModel::dataChanged, this, updateButtons);
    connect(m_remove, &QPushButton::clicked, this, [this] {
        if (const std::int32_t mmsi = selectedMmsi()) m_messenger.RemoveBuddy(mmsi);
    });
    connect(m_rename, &QPushButton::clicked, this, [this] {
        const QModelIndex current = m_table->currentIndex();
        // Edits the name column of the current row, whichever column was clicked. With no current
        // index, nothing happens.
        if (current.isValid())
            m_table->edit(m_model->index(current.row(), TBuddyTableModel::ColName));
    });
    connect(m_map, &QPushButton::clicked, this, [this] {
        if (const std::int32_t mmsi = selectedMmsi()) emit showOnMap(mmsi);
    });
    // The first run sets the buttons for the empty selection. showTexts has to come after every
    // widget is built, because it touches all of them.
    updateButtons();
    showTexts();
}

void TBuddiesTab::showTexts() {
    m_intro->setText(tr("Vessels you follow. Add them here by MMSI, or with "
                        "\"Add to buddies\" in the ship list or on the map."));
    m_mmsi->setPlaceholderText(tr("MMSI (9 digits)"));
    m_mmsi->setAccessibleName(tr("MMSI of the new buddy"));
    m_name->setAccessibleName(tr("Name of the new buddy"));
    showNamePlaceholder();
    m_add->setText(tr("Add"));
    m_table->setAccessibleName(tr("Buddies"));
    m_rename->setText(tr("Rename…"));
    m_remove->setText(tr("Remove"));
    m_map->setText(tr("Show on map"));
}

// With no valid MMSI, or a number the store has no name for, the generic placeholder is shown. For
// example, typing the nine digits of a ship the store has named shows that name in grey.
void TBuddiesTab::showNamePlaceholder() {
    // A target the store knows offers its name.
    const auto mmsi = TBuddyList::ParseMMSI(m_mmsi->text());
    const QString known = mmsi ? m_messenger.StoreName(*mmsi) : QString();
    m_name->setPlaceholderText(known.isEmpty() ? tr("Name (optional)") : known);
}

void TBuddiesTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    showTexts();
    // The header and the cells are repainted so that text from the models' translated headers and
    // data is drawn again.
    m_table->horizontalHeader()->viewport()->update();
    m_table->viewport()->update();
}

std::int32_t TBuddiesTab::selectedMmsi() const {
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    // Because the table allows only single selection, the first selected row is the only one.
    return rows.isEmpty() ? 0 : m_model->MmsiAt(rows.first().row());
}

void TBuddiesTab::add() {
    const auto mmsi = TBuddyList::ParseMMSI(m_mmsi->text());
    QString error;
    // The checks run in order: the number must parse, it must not already be a buddy, and AddBuddy
    // must succeed. Only the first failure is reported.
    if (!mmsi)
        error = tr("An MMSI has 9 digits.");
    else if (m_messenger.IsBuddy(*mmsi))
        error = tr("%1 is a buddy already.").arg(*mmsi);
    else if (!m_messenger.AddBuddy(*mmsi, m_name->text()))
        error = tr("%1 could not be added.").arg(*mmsi);
    if (!error.isEmpty()) {
        m_error->setText(error);
        m_error->show();
        // Focus goes back to the MMSI field so the user can correct it right away.
        m_mmsi->setFocus();
        return;
    }
    m_error->hide();
    // Clearing the MMSI emits textChanged, which hides the error again and resets the name
    // placeholder to the generic text.
    m_mmsi->clear();
    m_name->clear();
    m_mmsi->setFocus();
}

// --- history ------------------------------------------------------------------------------------

THistoryTab::THistoryTab(TMessenger& messenger, QWidget* parent)
    : QWidget(parent), m_messenger(messenger) {
    setObjectName(QStringLiteral("Form_Messenger_History"));
    auto* layout = new QVBoxLayout(this);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("Label_Messenger_HistoryCount"));
    m_count->setProperty("hint", true);
    layout->addWidget(m_count);
    m_model = new THistoryTableModel(messenger, this);
    m_table = MakeTable(m_model, QStringLiteral("Grid_Messenger_History"), this);
    // History rows are read-only. A double-click shows the sender on the map instead of opening an
    // editor.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_table, 1);
    auto* buttons = new QHBoxLayout;
    m_map = MakeButton(QString(), QStringLiteral("Button_Messenger_HistoryMap"), this);
    m_export = MakeButton(QString(), QStringLiteral("Button_Messenger_ExportCsv"), this);
    buttons->addWidget(m_map);
    buttons->addStretch();
    buttons->addWidget(m_export);
    layout->addLayout(buttons);

    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &THistoryTab::updateButtons);
    connect(m_model, &QAbstractItemModel::modelReset, this, &THistoryTab::updateButtons);
    const auto showSender = [this] {
        const QModelIndexList rows = m_table->selectionModel()->selectedRows();
        // EntryAt maps a table row to an index into History().Entries(). A negative value means no
        // entry, and then nothing happens.
        const int k = rows.isEmpty() ? -1 : m_model->EntryAt(rows.first().row());
        if (k < 0) return;
        const TSafetyEntry& e = m_messenger.History().Entries()[k];
        // An entry without a position emits nothing, so neither the button nor a double-click
        // moves the map.
        if (e.HasPosition()) emit showPosition(e.Lat, e.Lon);
    };
    connect(m_map, &QPushButton::clicked, this, showSender);
    connect(m_table, &QTableView::doubleClicked, this, showSender);
    connect(m_export, &QPushButton::clicked, this, &THistoryTab::exportCsv);
    showTexts();
    // updateButtons runs after showTexts and also fills the count label on the first show.
    updateButtons();
}

void THistoryTab::showTexts() {
    m_table->setAccessibleName(tr("Safety messages received"));
    m_map->setText(tr("Show sender on map"));
    m_export->setText(tr("Export CSV…"));
}

void THistoryTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    showTexts();
    // updateButtons is called here as well, because the count label's text is translated there and
    // not in showTexts.
    updateButtons();
    m_table->horizontalHeader()->viewport()->update();
    m_table->viewport()->update();
}

void THistoryTab::updateButtons() {
    const int n = int(m_messenger.History().Entries().size());
    // Example: with 3 entries, the label reads "3 safety messages (the newest N are kept)", where
    // N is TSafetyHistory::Limit. With 0 entries it shows the explanation instead, and Export is
    // greyed out.
    m_count->setText(
        n == 0
            ? tr("No safety messages received yet. Safety broadcasts "
                 "and texts addressed to this ship appear here.")
            : tr("%1 safety messages (the newest %2 are kept).").arg(n).arg(TSafetyHistory::Limit));
    m_export->setEnabled(n > 0);
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    const int k = rows.isEmpty() ? -1 : m_model->EntryAt(rows.first().row());
    // Show-on-map needs a selected entry that has a position.
    m_map->setEnabled(k >= 0 && m_messenger.History().Entries()[k].HasPosition());
}

void THistoryTab::exportCsv() {
    // Window-modal and not a nested loop: the window keeps running while the user chooses.
    auto* dialog = new QFileDialog(this, tr("Export safety messages"),
                                   QDir::home().filePath(QStringLiteral("safety-messages.csv")),
                                   tr("CSV files (*.csv)"));
    dialog->setObjectName(QStringLiteral("Dialog_Messenger_ExportCsv"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    // The dialog deletes itself when it closes, so each export creates a new one without leaking.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // fileSelected fires only when the user accepts a file. Cancelling writes nothing and reports
    // nothing.
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
        QString error;
        if (!m_messenger.ExportCsv(path, &error))
            emit m_messenger.problem(
                tr("The safety messages could not be written to %1: %2").arg(path, error));

    });
    dialog->open();
}

// --- settings -----------------------------------------------------------------------------------

TMessengerSettingsTab::TMessengerSettingsTab(TMessenger& messenger, bool trayAvailable,
                                             QWidget* parent)
    : QWidget(parent), m_messenger(messenger), m_trayAvailable(trayAvailable) {
    setObjectName(QStringLiteral("Form_Messenger_Settings"));
    auto* layout = new QVBoxLayout(this);
    // Every check box made here saves the whole form through store() whenever it is toggled.
    const auto box = [this](const char* name) {
        auto* c = new QCheckBox(this);
        c->setObjectName(QString::fromLatin1(name));
        connect(c, &QCheckBox::toggled, this, &TMessengerSettingsTab::store);
        return c;
    };
    auto* events = m_events = new QGroupBox(this);
    auto* ev = new QVBoxLayout(events);
    m_buddy = box("CheckBox_Messenger_BuddyInRange");
    auto* awayRow = new QHBoxLayout;
    auto* awayLabel = m_awayLabel = new QLabel(this);
    m_away = new QSpinBox(this);
    m_away->setObjectName(QStringLiteral("SpinBox_Messenger_AwayMinutes"));
    // Ranges from one minute to a full day (24 × 60 = 1440 minutes).
    m_away->setRange(1, 24 * 60);
    // Makes the label's mnemonic move focus to the spin box.
    awayLabel->setBuddy(m_away);
    connect(m_away, &QSpinBox::valueChanged, this, &TMessengerSettingsTab::store);
    awayRow->addSpacing(24);
    awayRow->addWidget(awayLabel);
    awayRow->addWidget(m_away);
    awayRow->addStretch();
    m_safety = box("CheckBox_Messenger_SafetyMessage");
    m_sart = box("CheckBox_Messenger_SartMob");
    m_cpa = box("CheckBox_Messenger_CpaAlarm");
    ev->addWidget(m_buddy);
    ev->addLayout(awayRow);
    ev->addWidget(m_safety);
    ev->addWidget(m_sart);
    ev->addWidget(m_cpa);
    layout->addWidget(events);

    auto* ways = m_ways = new QGroupBox(this);
    auto* wl = new QVBoxLayout(ways);
    m_desktop = box("CheckBox_Messenger_Desktop");
    // Without a system tray, the desktop option cannot be changed. showTexts explains why on the
    // box itself.
    m_desktop->setEnabled(trayAvailable);
    m_sound = box("CheckBox_Messenger_Sound");
    m_banner = box("CheckBox_Messenger_Banner");
    wl->addWidget(m_desktop);
    wl->addWidget(m_sound);
    wl->addWidget(m_banner);
    layout->addWidget(ways);

    auto* quiet = m_quietBox = new QGroupBox(this);
    auto* ql = new QVBoxLayout(quiet);
    m_quiet = box("CheckBox_Messenger_QuietHours");
    auto* times = new QHBoxLayout;
    m_from = new QTimeEdit(this);
    m_from->setObjectName(QStringLiteral("TimeEdit_Messenger_QuietFrom"));
    m_to = new QTimeEdit(this);
    m_to->setObjectName(QStringLiteral("TimeEdit_Messenger_QuietTo"));
    for (QTimeEdit* t : {m_from, m_to}) {
        t->setDisplayFormat(QStringLiteral("HH:mm"));
        connect(t, &QTimeEdit::timeChanged, this, &TMessengerSettingsTab::store);
    }
    times->addWidget(m_quiet);
    times->addWidget(m_from);
    times->addWidget(m_toLabel = new QLabel(this));
    times->addWidget(m_to);
    times->addStretch();
    ql->addLayout(times);
    auto* note = m_note = new QLabel(this);
    note->setProperty("hint", true);
    note->setWordWrap(true);
    ql->addWidget(note);
    layout->addWidget(quiet);
    layout->addStretch();

    // Settings changed elsewhere are copied back into the controls. showSettings runs last, after
    // every control exists.
    connect(&messenger, &TMessenger::settingsChanged, this, &TMessengerSettingsTab::showSettings);
    showTexts();
    showSettings();
}

void TMessengerSettingsTab::showTexts() {
    m_events->setTitle(tr("Notify me when"));
    m_buddy->setText(tr("a buddy comes into range after being away"));
    m_awayLabel->setText(tr("Away for at least"));
    m_away->setSuffix(tr(" min"));
    m_safety->setText(tr("a safety message arrives (broadcast or to this ship)"));
    m_sart->setText(tr("an AIS-SART, MOB or EPIRB device is active"));
    m_cpa->setText(tr("a CPA alarm begins"));
    m_ways->setTitle(tr("How"));
    m_desktop->setText(m_trayAvailable ? tr("desktop notification")
                                       : tr("desktop notification (this desktop has no "
                                            "notification area)"));
    m_sound->setText(tr("a sound"));
    m_banner->setText(tr("a banner in this window"));
    m_quietBox->setTitle(tr("Quiet hours"));
    m_quiet->setText(tr("no sound and no desktop notification from"));
    m_from->setAccessibleName(tr("Quiet hours from"));
    m_to->setAccessibleName(tr("Quiet hours until"));
    m_toLabel->setText(tr("to"));
    m_note->setText(tr("An active AIS-SART, MOB or EPIRB always notifies; the "
                       "banner shows every notification."));
}

void TMessengerSettingsTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) showTexts();
}

void TMessengerSettingsTab::showSettings() {
    // m_showing stops store() from running while each setChecked, setTime and setValue below emits
    // its change signal. Without it, the first control set would save a mix of old controls and
    // new values.
    m_showing = true;
    const TNotifySettings& s = m_messenger.Settings();
    m_buddy->setChecked(s.BuddyInRange);
    m_safety->setChecked(s.SafetyMessage);
    m_sart->setChecked(s.SartMob);
    m_cpa->setChecked(s.CpaAlarm);
    // Without a tray the box stays off, and the saved choice stays for a desktop that has one.
    m_desktop->setChecked(s.ViaDesktop && m_desktop->isEnabled());
    m_sound->setChecked(s.ViaSound);
    m_banner->setChecked(s.ViaBanner);
    m_quiet->setChecked(s.QuietHours);
    m_from->setTime(s.QuietFrom);
    m_to->setTime(s.QuietTo);
    m_away->setValue(s.AwayMinutes);
    // The away minutes apply only to the buddy-in-range event, and the quiet times only when quiet
    // hours are on, so those controls follow their switches.
    m_away->setEnabled(s.BuddyInRange);
    m_from->setEnabled(s.QuietHours);
    m_to->setEnabled(s.QuietHours);
    m_showing = false;
}

void TMessengerSettingsTab::store() {
    if (m_showing) return;
    // Starts from the messenger's current settings, so any field this form does not show keeps its
    // value.
    TNotifySettings s = m_messenger.Settings();
    s.BuddyInRange = m_buddy->isChecked();
    s.SafetyMessage = m_safety->isChecked();
    s.SartMob = m_sart->isChecked();
    s.CpaAlarm = m_cpa->isChecked();
    // When the desktop box is disabled, its forced-off state is not written, so the saved choice
    // survives.
    if (m_desktop->isEnabled()) s.ViaDesktop = m_desktop->isChecked();
    s.ViaSound = m_sound->isChecked();
    s.ViaBanner = m_banner->isChecked();
    s.QuietHours = m_quiet->isChecked();
    s.QuietFrom = m_from->time();
    s.QuietTo = m_to->time();
    s.AwayMinutes = m_away->value();
    // After saving, the dependent controls are enabled or disabled from the values just stored,
    // the same way showSettings does it.
    m_messenger.SetSettings(s);
    m_away->setEnabled(s.BuddyInRange);
    m_from->setEnabled(s.QuietHours);
    m_to->setEnabled(s.QuietHours);
}

// --- notifications ------------------------------------------------------------------------------

TNotifyBanner::TNotifyBanner(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Banner_Messenger"));
    // The second rule matches only while the alert property is true. It swaps in the red
    // background and border.
    setStyleSheet(
        QStringLiteral("#Banner_Messenger { background: #FFF4D6; border-bottom: 1px solid "
                       "#E0B84A; } #Banner_Messenger[alert=\"true\"] { background: "
                       "#FDE2E2; border-bottom: 1px solid #C62828; }"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 6, 6, 6);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("Label_Messenger_Banner"));
    m_text->setWordWrap(true);
    m_text->setStyleSheet(QStringLiteral("color: #3A2A00; font-weight: 600;"));
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("Button_Messenger_BannerClose"));
    close->setText(QStringLiteral("✕"));
    close->setAccessibleName(tr("Close the notification"));
    close->setAutoRaise(true);
    layout->addWidget(m_text, 1);
    layout->addWidget(close);
    connect(close, &QToolButton::clicked, this, &QWidget::hide);
    setAccessibleName(tr("Notification"));
    // The banner starts hidden. It appears only through Show() and is hidden again by its close
    // button.
    hide();
    // The close button is kept so changeEvent can translate its accessible name again.
    m_close = close;
}

void TNotifyBanner::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    m_close->setAccessibleName(tr("Close the notification"));
    setAccessibleName(tr("Notification"));
}

void TNotifyBanner::Show(const TNotification& n) {
    m_text->setText(n.Text);
    // A SART/MOB notification turns on the alert style. Any other event clears it, so an earlier
    // alert does not carry over.
    setProperty("alert", n.Event == TNotifyEvent::SartMob);
    // Qt style sheets do not re-evaluate a property selector when the property changes.
    // Unpolishing and polishing again applies the alert rule now.
    style()->unpolish(this);
    style()->polish(this);
    show();
}

void TNotifyBanner::mousePressEvent(QMouseEvent* event) {
    // A left-button press anywhere on the frame that reaches this handler emits opened(). The
    // event is then passed on to the base class as usual.
    if (event->button() == Qt::LeftButton) emit opened();
    QFrame::mousePressEvent(event);
}

bool TNotifier::TrayAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

TNotifier::TNotifier(TMessenger& messenger, TNotifyBanner* banner, QObject* parent)
    : QObject(parent), m_banner(banner) {
    connect(&messenger, &TMessenger::notify, this, &TNotifier::give);
}

void TNotifier::give(const TNotification& n) {
    // Every notification is counted, even when none of its ways actually shows anything.
    ++m_count;
    // The banner is optional. With a null banner pointer, the banner way is skipped.
    if (n.Ways.Banner && m_banner) m_banner->Show(n);
    if (n.Ways.Sound) QApplication::beep();
    if (n.Ways.Desktop && TrayAvailable()) {
        // The tray icon is created on the first desktop notification and kept afterwards. It
        // appears in the tray only from then on.
        if (!m_tray) {
            m_tray = new QSystemTrayIcon(SvgIcon(QStringLiteral("kora-tool")), this);
            m_tray->setToolTip(QStringLiteral("kora-tool"));
            m_tray->show();
        }
        // SART/MOB notifications use the critical icon and all others the information icon,
        // matching the banner's alert style.
        m_tray->showMessage(n.Title, n.Text,
                            n.Event == TNotifyEvent::SartMob ? QSystemTrayIcon::Critical
                                                             : QSystemTrayIcon::Information);
    }
}
