/*
 * Shows what loading a saved configuration would change on the connected transponder, and runs the
 * restore. The page owns the plan and the programming. The dialog redraws the comparison table,
 * the group list and the MMSI fields whenever the page reports a new plan, and it sends MMSI
 * typing back to the page through replan. It collects the page's per-group, skipped and finished
 * reports into m_results, which the result label shows one per line. Popup resets this state for a
 * file just loaded and opens the dialog window-modal; closing cancels any restore under way.
 */
#include "views/RestoreDialog.h"

#include "app/config/ConfigPage.h"
#include "app/config/ConfigSource.h"
#include "ui_RestoreDialog.h"
#include "views/CloudTab.h"
#include "views/RestoreModel.h"
#include "views/Styles.h"

#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSignalBlocker>

TRestoreDialog::TRestoreDialog(TConfigPage& page, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::RestoreDialog>()), m_page(page) {
    ui->setupUi(this);
    setWindowModality(Qt::WindowModal);
    m_model = new TRestoreModel(this);
    ui->Table_Restore_Settings->setModel(m_model);
    ui->Table_Restore_Settings->verticalHeader()->hide();
    // The comparison takes the room: the setting's name whole, the two values wrapped into
    // their row rather than cut, every header whole.
    QHeaderView* header = ui->Table_Restore_Settings->horizontalHeader();
    // All columns share the width except the first, which is as wide as the longest setting name.
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setTextElideMode(Qt::ElideNone);
    // The widest header caption plus 24 pixels of room, so no header is cut short; changeEvent
    // measures it again when the language changes.
    header->setMinimumSectionSize(
        header->fontMetrics().horizontalAdvance(tr("On the transponder")) + 24);
    // The comparison gets the room, but never more than the screen has.
    QSize size(940, 680);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.95);
    resize(size);
    ui->Table_Restore_Settings->setSelectionMode(QAbstractItemView::NoSelection);
    ui->Table_Restore_Settings->setWordWrap(true);
    ui->Table_Restore_Settings->setTextElideMode(Qt::ElideNone);
    ui->Table_Restore_Settings->verticalHeader()->setSectionResizeMode(
        QHeaderView::ResizeToContents);

    connect(&m_page, &TConfigPage::planChanged, this, &TRestoreDialog::showPlan);
    // The MMSI can be programmed only once: it is typed twice, as on Basic Setup.
    connect(ui->Edit_Restore_Mmsi, &QLineEdit::textEdited, this, &TRestoreDialog::replan);
    connect(ui->Edit_Restore_MmsiRepeat, &QLineEdit::textEdited, this, &TRestoreDialog::replan);
    m_consent = new TConsentWindow(this);
    // The page asks for consent to the cloud terms through this window, and the window's decision
    // goes back to the page.
    connect(&m_page, &TConfigPage::consentRequested, m_consent, &TConsentWindow::Popup);
    connect(m_consent, &TConsentWindow::decided, &m_page, &TConfigPage::ConsentGiven);
    connect(&m_page, &TConfigPage::groupSkipped, this,
            [this](TConfigGroup group, const QString& why) {
                // Skipped groups join the same result list as finished ones, each with the page's
                // reason.
                m_results << tr("%1: %2").arg(ConfigGroupTitle(group), why);
                ui->Label_Restore_Result->setText(m_results.join(u'\n'));
            });
    ui->Button_Restore_Restart->hide();
    connect(ui->Button_Restore_Restart, &QPushButton::clicked, this, [this] {
        // The button hides once used, so the restart is asked for only once per restore.
        m_page.RestartModule();
        ui->Button_Restore_Restart->hide();
        m_results << tr("The Wi-Fi module restarts now.");
        ui->Label_Restore_Result->setText(m_results.join(u'\n'));
    });
    connect(ui->Button_Restore_Program, &QPushButton::clicked, this, [this] {
        m_results.clear();
        // Close stays usable: closing while the groups are programmed stops the restore.
        ui->Label_Restore_Result->setText(tr("Programming..."));
        ui->Button_Restore_Program->setEnabled(false);
        ui->AniIndicator_Restore->setRunning(true);
        // When the page starts programming, its finished signal later stops the indicator. When it
        // refuses, the indicator stops here and the label says whether nothing was programmed or
        // no transponder is connected.
        if (m_page.Program(ChosenGroups())) return;
        ui->AniIndicator_Restore->setRunning(false);
        ui->Label_Restore_Result->setText(
            m_page.Connected() ? tr("Nothing was programmed.")
                               : tr("Connect a transponder to program its settings."));
    });
    connect(ui->Button_Restore_Close, &QPushButton::clicked, this, &TRestoreDialog::reject);
    connect(ui->List_Restore_Groups, &QListWidget::itemChanged, this, [this] {
        // Checks the Program button again each time a tick changes: a group must be chosen, the
        // MMSI accepted, a transponder connected and no restore running.
        const TRestorePlan& plan = m_page.Plan();
        ui->Button_Restore_Program->setEnabled(!ChosenGroups().isEmpty() &&
                                               plan.mmsiError.isEmpty() && m_page.Connected() &&
                                               !m_page.isProgramming());
    });
    connect(&m_page, &TConfigPage::groupFinished, this, [this](TConfigGroup group, bool ok) {
        // A group the transponder did not confirm is reported as failed; the GNSS group is only
        // sent when the tool disconnects, so its success reads differently from the others.
        const QString outcome = !ok ? tr("FAILED, the transponder did not confirm it")
                                : group == TConfigGroup::Gnss
                                    ? tr("goes to the transponder when the tool disconnects")
                                    : tr("programmed and read back");
        m_results << tr("%1: %2").arg(ConfigGroupTitle(group), outcome);
        ui->Label_Restore_Result->setText(m_results.join(u'\n'));
    });
    connect(&m_page, &TConfigPage::finished, this, [this](bool ok) {
        const QString interruption = m_page.Interruption();
        // An interruption reported by the page takes the place of the complete or incomplete line.
        m_results << (!interruption.isEmpty() ? interruption
                      : ok                    ? tr("Restore complete.")
                                              : tr("Restore incomplete: see the groups above."));
        ui->AniIndicator_Restore->setRunning(false);
        ui->Button_Restore_Close->setEnabled(true);
        // As on the Wi-Fi and cloud tabs: the module applies the change after a restart.
        if (m_page.RestartOffered()) {
            // The tabs' question, its line breaks as a label shows them.
            m_results << tr("WiFi settings saved.\rA restart is required to apply the changes!"
                            "\r\rRestart WiFi now?\r(Otherwise, it will restart automatically "
                            "when the tool disconnects.)")
                             .replace(u'\r', u'\n');
            ui->Button_Restore_Restart->show();
        }
        // Asks the page for a fresh plan from the MMSI fields as they stand; the results are
        // written after it, so they are what the label shows last.
        replan();
        ui->Label_Restore_Result->setText(m_results.join(u'\n'));
    });
}

TRestoreDialog::~TRestoreDialog() = default;

void TRestoreDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    RetranslateForm(this, [this] { ui->retranslateUi(this); });
    // The comparison and the groups in the new language; the results so far stay as written.
    QHeaderView* header = ui->Table_Restore_Settings->horizontalHeader();
    header->setMinimumSectionSize(
        header->fontMetrics().horizontalAdvance(tr("On the transponder")) + 24);
    // A hidden dialog needs no redraw now, because the next Popup draws the plan anyway.
    if (isVisible()) showPlan();
}

void TRestoreDialog::Popup() {
    // Clears what a previous file left behind: the results, both MMSI entries and the restart
    // offer.
    m_results.clear();
    ui->Label_Restore_Result->clear();
    ui->Edit_Restore_Mmsi->clear();
    ui->Edit_Restore_MmsiRepeat->clear();
    ui->Button_Restore_Restart->hide();
    ui->Button_Restore_Close->setEnabled(true);
    showPlan();
    // open shows the dialog window-modal and returns at once, without a nested event loop.
    open();
    ui->Table_Restore_Settings->setFocus();
}

void TRestoreDialog::replan() {
    // Both entries go to the page trimmed; the page checks them and reports the outcome in the
    // plan's MMSI error fields, which showPlan reads.
    m_page.Replan(ui->Edit_Restore_Mmsi->text().trimmed(),
                  ui->Edit_Restore_MmsiRepeat->text().trimmed());
}

void TRestoreDialog::showPlan() {
    const TRestorePlan& plan = m_page.Plan();
    m_model->setPlan(plan);
    ui->Table_Restore_Settings->resizeRowsToContents();

    QString source =
        tr("File %1, saved %2 from %3.\nTransponder: %4.")
            .arg(QFileInfo(m_page.FilePath()).fileName(),
                 m_page.File().saved.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                 ConfigDeviceText(m_page.File().device), ConfigDeviceText(m_page.Unit()));
    // Compares the model group of the file's device with that of the connected unit.
    if (m_page.File().device.group != m_page.Unit().group)
        source += tr("\nThe file comes from another model: only the settings this "
                     "transponder has are programmed.");
    ui->Label_Restore_Source->setText(source);

    // Keep the user's ticks across a new comparison; new groups start ticked.
    QList<TConfigGroup> unticked;
    // Collects the groups the user unticked before the list is rebuilt; any other group, including
    // one new to this plan, comes back ticked.
    for (int i = 0; i < ui->List_Restore_Groups->count(); ++i) {
        const QListWidgetItem* item = ui->List_Restore_Groups->item(i);
        if (item->checkState() == Qt::Unchecked) unticked << TConfigGroup(item->data(Qt::UserRole).toInt());
    }
    // Blocks itemChanged while items are added, so the Program button is not checked for each one;
    // it is set once at the end.
    const QSignalBlocker block(ui->List_Restore_Groups);
    ui->List_Restore_Groups->clear();
    for (const auto& job : plan.jobs) {
        auto* item = new QListWidgetItem(ConfigGroupTitle(job.first), ui->List_Restore_Groups);
        // The group value is stored in the item so ChosenGroups can read it back, whatever
        // language the title is in.
        item->setData(Qt::UserRole, int(job.first));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(unticked.contains(job.first) ? Qt::Unchecked : Qt::Checked);
    }
    // The list is as high as its groups, no more: the room stays with the comparison.
    QListWidget* groups = ui->List_Restore_Groups;
    const int rows = qMax(1, groups->count());
    // The row height is at least the font height plus 4, whatever the first row's hint is.
    const int rowHeight = qMax(groups->sizeHintForRow(0), groups->fontMetrics().height() + 4);
    // For example, 3 groups of 20 pixels in a 1-pixel frame give 3*20+2+4 = 66; at 8 such groups
    // the sum, 166, passes the 150 cap and the list stops growing.
    groups->setFixedHeight(qMin(150, rows * rowHeight + 2 * groups->frameWidth() + 4));
    // The MMSI entries appear only when the page reports that the transponder has no MMSI set.
    const bool mmsi = m_page.MmsiUnset();
    ui->Label_Restore_Mmsi->setVisible(mmsi);
    ui->Edit_Restore_Mmsi->setVisible(mmsi);
    ui->Label_Restore_MmsiRepeat->setVisible(mmsi);
    ui->Edit_Restore_MmsiRepeat->setVisible(mmsi);
    ui->Label_Restore_MmsiHint->setVisible(mmsi);
    // A missing or differing second entry marks the second edit; a refused MMSI the first.
    const bool repeatWrong = plan.mmsiRepeatError;
    // Only one edit is marked: a repeat error takes precedence, and the first edit stays normal.
    const bool firstWrong = !plan.mmsiError.isEmpty() && !repeatWrong;
    SetStyleName(ui->Edit_Restore_Mmsi,
                 firstWrong ? QStringLiteral("editstyle_Error") : QStringLiteral("editstyle"));
    SetStyleName(ui->Edit_Restore_MmsiRepeat,
                 repeatWrong && !ui->Edit_Restore_MmsiRepeat->text().isEmpty()
                     ? QStringLiteral("editstyle_Error")
                     : QStringLiteral("editstyle"));
    // An MMSI error takes the result label; the nothing-to-program note appears only while no
    // restore results are shown.
    if (!plan.mmsiError.isEmpty())
        ui->Label_Restore_Result->setText(plan.mmsiError);
    else if (!plan.hasChanges() && m_results.isEmpty())
        ui->Label_Restore_Result->setText(
            tr("Nothing to program: the transponder holds the file's settings."));
    // Unlike the tick handler, this checks that the plan has changes at all rather than that a
    // group is ticked.
    ui->Button_Restore_Program->setEnabled(plan.hasChanges() && plan.mmsiError.isEmpty() &&
                                           m_page.Connected() && !m_page.isProgramming());
}

QList<TConfigGroup> TRestoreDialog::ChosenGroups() const {
    QList<TConfigGroup> chosen;
    for (int i = 0; i < ui->List_Restore_Groups->count(); ++i) {
        const QListWidgetItem* item = ui->List_Restore_Groups->item(i);
        // Only fully checked items count.
        if (item->checkState() == Qt::Checked) chosen << TConfigGroup(item->data(Qt::UserRole).toInt());
    }
    return chosen;
}

void TRestoreDialog::reject() {
    // Closing never waits for the transponder: a restore that runs stops with the group it is at.
    ui->AniIndicator_Restore->setRunning(false);
    // Used by the Close button and by Escape; the page is cancelled before the dialog hides.
    m_page.Cancel();
    QDialog::reject();
}
