/*
 * Lays out the radar tab: the scope on the left and, beside it, a column 270 pixels wide with
 * range buttons, an orientation box, a note, a target count, the target list and a detail label.
 * User actions go directly to the TRadarPage through StepRange, SetOrientation and Select. The
 * page's changed and selectionChanged signals come back to showState and showSelection, which
 * refill the column from the page. m_syncing breaks the loop in which showSelection moves the
 * list's current row and the list would otherwise report that row back as a new selection. Showing
 * and hiding the tab switch the page active and inactive.
 */
#include "views/RadarTab.h"

#include "app/pages/RadarPage.h"
#include "views/RadarView.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Radar;

TRadarTab::TRadarTab(TRadarPage& page, QWidget* parent)
    : QWidget(parent), m_page(page), m_model(new TRadarTargetModel(page, this)),
      m_view(new TRadarView(page, this)) {
    setObjectName(QStringLiteral("TabContent_DiagnosticsRadar"));
    auto* side = new QWidget(this);
    side->setFixedWidth(270);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);

    auto* rangeRow = new QHBoxLayout;
    // Each caption is also stored as a member so that showCaptions can set its text again in a new
    // language.
    auto* rangeCaption = m_rangeCaption = new QLabel(side);
    m_shorter = new QToolButton(side);
    m_shorter->setObjectName(QStringLiteral("Button_DiagnosticsRadar_RangeShorter"));
    // The minus sign is U+2212, not a hyphen, so it matches the "+" on the other button.
    m_shorter->setText(QStringLiteral("\u2212"));
    m_range = new QLabel(side);
    m_range->setObjectName(QStringLiteral("Label_DiagnosticsRadar_Range"));
    m_range->setAlignment(Qt::AlignCenter);
    m_range->setMinimumWidth(70);
    m_longer = new QToolButton(side);
    m_longer->setObjectName(QStringLiteral("Button_DiagnosticsRadar_RangeLonger"));
    m_longer->setText(QStringLiteral("+"));
    rangeRow->addWidget(rangeCaption);
    rangeRow->addStretch();
    rangeRow->addWidget(m_shorter);
    rangeRow->addWidget(m_range);
    rangeRow->addWidget(m_longer);
    column->addLayout(rangeRow);

    auto* orientationRow = new QHBoxLayout;
    auto* orientationCaption = m_orientationCaption = new QLabel(side);
    m_orientation = new QComboBox(side);
    m_orientation->setObjectName(QStringLiteral("ComboBox_DiagnosticsRadar_Orientation"));
    // The three items are empty until showCaptions names them. Their order must match
    // TOrientation, because the index is cast straight to it. They are added before the signal is
    // connected, so filling the box calls no SetOrientation.
    m_orientation->addItems({QString(), QString(), QString()});
    orientationCaption->setBuddy(m_orientation);
    orientationRow->addWidget(orientationCaption);
    orientationRow->addStretch();
    orientationRow->addWidget(m_orientation);
    column->addLayout(orientationRow);

    m_note = new QLabel(side);
    m_note->setObjectName(QStringLiteral("Label_DiagnosticsRadar_Note"));
    m_note->setWordWrap(true);
    m_note->setProperty("tone", QStringLiteral("warning"));
    column->addWidget(m_note);

    m_count = new QLabel(side);
    m_count->setObjectName(QStringLiteral("Label_DiagnosticsRadar_Count"));
    column->addWidget(m_count);
    m_list = new QListView(side);
    m_list->setObjectName(QStringLiteral("ListView_DiagnosticsRadar_Targets"));
    m_list->setModel(m_model);
    // Uniform item sizes let the list skip measuring each row, which matters when many targets are
    // in range.
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setTextElideMode(Qt::ElideRight);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The filter routes the list's key presses through eventFilter first.
    m_list->installEventFilter(this);
    m_count->setBuddy(m_list);
    column->addWidget(m_list, 1);

    m_info = new QLabel(side);
    m_info->setObjectName(QStringLiteral("Label_DiagnosticsRadar_TargetInfo"));
    m_info->setWordWrap(true);
    m_info->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_info->setMinimumHeight(100);
    m_info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(m_info);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addWidget(side);
    setTabOrder(m_view, m_shorter);
    setTabOrder(m_shorter, m_longer);
    setTabOrder(m_longer, m_orientation);
    setTabOrder(m_orientation, m_list);

    connect(m_shorter, &QToolButton::clicked, this, [this] { m_page.StepRange(-1); });
    connect(m_longer, &QToolButton::clicked, this, [this] { m_page.StepRange(1); });
    // The combo index is passed unchecked as a TOrientation.
    connect(m_orientation, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_page.SetOrientation(TOrientation(index)); });
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // An invalid index arrives when the list's current row is cleared. That clearing
                // is not a choice by the user, so it selects nothing.
                if (m_syncing || !current.isValid()) return;
                m_page.Select(current.data(TRadarTargetModel::MmsiRole).toInt());
            });
    connect(&page, &TRadarPage::changed, this, &TRadarTab::showState);
    connect(&page, &TRadarPage::selectionChanged, this, &TRadarTab::showSelection);
    // Captions come before state, so every label has text before the tab is first shown.
    showCaptions();
    showState();
}

void TRadarTab::showCaptions() {
    m_rangeCaption->setText(tr("Range"));
    m_shorter->setAccessibleName(tr("Shorter range"));
    m_shorter->setToolTip(tr("Shorter range (-)"));
    m_longer->setAccessibleName(tr("Longer range"));
    m_longer->setToolTip(tr("Longer range (+)"));
    m_orientationCaption->setText(tr("Orientation"));
    // Same order as the combo items: North up, Course up, Head up.
    const QString orientations[] = {tr("North up"), tr("Course up"), tr("Head up")};
    for (int i = 0; i < 3; ++i)
        m_orientation->setItemText(i, orientations[i]);
    m_list->setAccessibleName(tr("Targets in range"));
    m_info->setAccessibleName(tr("Selected target"));
}

void TRadarTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    showCaptions();
    showState();
    // The list is repainted so its rows are drawn again with whatever text the model returns now.
    m_list->viewport()->update();
}

void TRadarTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The page hears when the tab comes on screen and when it leaves.
    m_page.SetActive(true);
}

void TRadarTab::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_page.SetActive(false);
}

bool TRadarTab::eventFilter(QObject* watched, QEvent* event) {
    // The range keys work in the list too, instead of starting a search there.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Equal is accepted with Key_Plus because "+" is often the shifted "=" key. Other keys
        // fall through to the base filter.
        if (key == Qt::Key_Plus || key == Qt::Key_Equal) {
            m_page.StepRange(1);
            return true;
        }
        if (key == Qt::Key_Minus) {
            m_page.StepRange(-1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TRadarTab::showState() {
    m_range->setText(RangeText(m_page.Range().RangeNm));
    m_range->setAccessibleName(tr("Range %1").arg(m_range->text()));
    // The buttons grey out at the ends of Ranges. For example, with five ranges, index 0 disables
    // the shorter button and index 4 disables the longer one.
    m_shorter->setEnabled(m_page.RangeIndex() > 0);
    m_longer->setEnabled(m_page.RangeIndex() < int(Ranges.size()) - 1);
    // Without an own position, the lost-position text takes the place of the orientation note. An
    // empty note hides the label, so it takes no room.
    const QString note =
        m_page.OwnPositionKnown() ? m_page.OrientationNote() : TRadarPage::OwnLostText();
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
    m_count->setText(tr("Targets in range: %1").arg(m_page.InRangeCount()));
    // The count and details refresh together, since a change of range can take the selected target
    // out of the list.
    showSelection();
}

void TRadarTab::showSelection() {
    const std::int32_t mmsi = m_page.Selected();
    const std::optional<TRadarTargetInfo> info = m_page.InfoOf(mmsi);
    // A negative MMSI means nothing is selected. The scope's hit test returns -1 when a click
    // lands on no target.
    if (mmsi < 0)
        m_info->setText(tr("Click a target or pick it in the list."));
    else if (!info)
        m_info->setText(tr("The selected target is no longer shown."));
    else {
        QStringList lines = info->Lines();
        // Lines() must return at least one line. The first is made bold, and the text is
        // HTML-escaped so characters such as < or & in a name show literally.
        lines[0] = QStringLiteral("<b>%1</b>").arg(lines[0].toHtmlEscaped());
        if (info->CpaAlarm)
            lines.last() = QStringLiteral("<span style=\"color:#D32F2F\">%1</span>")
                               .arg(lines.last().toHtmlEscaped());
        m_info->setText(lines.join(QStringLiteral("<br>")));
        // Screen readers get the plain lines joined by commas, without the markup.
        m_info->setAccessibleDescription(info->Lines().join(QStringLiteral(", ")));
    }
    // The list follows a selection made on the scope.
    const int row = m_model->RowOf(mmsi);
    const QModelIndex current = m_list->currentIndex();
    // The guard stops the currentChanged handler from calling Select again. For example, a click
    // on the scope calls Select, then selectionChanged fires, then this call moves the list, and
    // the handler ignores the move.
    if (row >= 0 && (!current.isValid() || current.row() != row)) {
        m_syncing = true;
        m_list->setCurrentIndex(m_model->index(row));
        m_syncing = false;
    } else if (row < 0 && current.isValid()) {
        m_syncing = true;
        m_list->clearSelection();
        m_list->setCurrentIndex({});
        m_syncing = false;
    }
}
