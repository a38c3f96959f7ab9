/*
 * Builds the sharing group box and keeps it in step with a TSharingControl in both directions.
 * Each widget's edit calls one setter on the control, and the control's changed signal calls
 * refresh, which rewrites every widget from the control's settings and texts. While refresh writes
 * the checkboxes, the spin box and the combo box, it blocks their signals, so showing a value is
 * not sent back as a user choice. Captions are kept apart in showTexts, so a language change can
 * set them again before refresh.
 */
#include "views/SharingPanel.h"

#include "share/SharingControl.h"
#include "views/Styles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

TSharingPanel::TSharingPanel(TSharingControl& sharing, QWidget* parent)
    : QGroupBox(parent), m_sharing(sharing) {
    setObjectName(QStringLiteral("GroupBox_Connection_Share"));
    auto* grid = new QGridLayout(this);

    m_enabled = new QCheckBox(this);
    m_enabled->setObjectName(QStringLiteral("CheckBox_Connection_Share"));
    m_port = new QSpinBox(this);
    m_port->setObjectName(QStringLiteral("NumberBox_Connection_SharePort"));
    // The spin box offers only ports inside the control's limits. With no arrow buttons, a port is
    // typed and sent when editing finishes.
    m_port->setRange(TSharingControl::kMinPort, TSharingControl::kMaxPort);
    m_port->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_filter = new QComboBox(this);
    m_filter->setObjectName(QStringLiteral("ComboBox_Connection_ShareFilter"));
    // Each item carries its filter's enum value as data, so the choice is read back with
    // currentData and found again with findData. showTexts names the items by position, so this
    // order must match its indexes 0 to 2.
    m_filter->addItem(QString(), int(TShareFilter::All));
    m_filter->addItem(QString(), int(TShareFilter::Ais));
    m_filter->addItem(QString(), int(TShareFilter::Gnss));
    m_network = new QCheckBox(this);
    m_network->setObjectName(QStringLiteral("CheckBox_Connection_ShareNetwork"));
    m_proprietary = new QCheckBox(this);
    m_proprietary->setObjectName(QStringLiteral("CheckBox_Connection_ShareProprietary"));
    auto* udpLabel = m_udpLabel = new QLabel(this);
    m_udp = new QLineEdit(this);
    m_udp->setObjectName(QStringLiteral("Edit_Connection_ShareUdp"));
    udpLabel->setBuddy(m_udp);
    m_exposure = new QLabel(this);
    m_exposure->setObjectName(QStringLiteral("Label_Connection_ShareExposure"));
    m_exposure->setWordWrap(true);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("Label_Connection_ShareStatus"));
    m_status->setWordWrap(true);
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("Label_Connection_ShareError"));
    m_error->setWordWrap(true);
    // The tone property lets the style sheet colour the error label. SetStyleProperty repolishes
    // the label so the colour takes effect.
    SetStyleProperty(m_error, "tone", QStringLiteral("error"));

    // Two narrow columns, so that another panel fits beside this one.
    auto* filterLabel = m_filterLabel = new QLabel(this);
    filterLabel->setBuddy(m_filter);
    grid->addWidget(m_enabled, 0, 0);
    grid->addWidget(m_port, 0, 1);
    grid->addWidget(filterLabel, 1, 0);
    grid->addWidget(m_filter, 1, 1);
    grid->addWidget(udpLabel, 2, 0);
    grid->addWidget(m_udp, 2, 1);
    grid->addWidget(m_network, 3, 0, 1, 2);
    grid->addWidget(m_proprietary, 4, 0, 1, 2);
    grid->addWidget(m_exposure, 5, 0, 1, 2);
    grid->addWidget(m_status, 6, 0, 1, 2);
    grid->addWidget(m_error, 7, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    // toggled also fires when refresh calls setChecked, which is why refresh blocks this box's
    // signals.
    connect(m_enabled, &QCheckBox::toggled, this, [this](bool on) { m_sharing.SetEnabled(on); });
    connect(m_port, &QSpinBox::editingFinished, this, [this] {
        // Sends the port only when it differs from the stored one, so leaving the field unchanged
        // calls nothing.
        if (m_port->value() != m_sharing.Settings().port) m_sharing.SetPort(m_port->value());
    });
    // activated fires only on a user choice, not when refresh calls setCurrentIndex.
    connect(m_filter, &QComboBox::activated, this,
            [this] { m_sharing.SetFilter(TShareFilter(m_filter->currentData().toInt())); });
    connect(m_network, &QCheckBox::toggled, this, [this](bool on) { m_sharing.SetOnNetwork(on); });
    connect(m_proprietary, &QCheckBox::toggled, this,
            [this](bool on) { m_sharing.SetWithProprietary(on); });
    connect(m_udp, &QLineEdit::editingFinished, this, [this] {
        // Compares the trimmed text with the stored target, so adding only spaces sends nothing.
        // The untrimmed text is what gets passed on.
        if (m_udp->text().trimmed() != m_sharing.Settings().udpTarget)
            m_sharing.SetUdpTarget(m_udp->text());
    });
    // Every change in the control, including the ones this panel causes, comes back through
    // refresh.
    connect(&m_sharing, &TSharingControl::changed, this, &TSharingPanel::refresh);
    showTexts();
    refresh();
}

void TSharingPanel::showTexts() {
    setTitle(tr("Share with chart programs"));
    m_enabled->setText(tr("Share on TCP port"));
    m_enabled->setToolTip(tr("Chart programs (OpenCPN, gpsd, AvNav) read the "
                             "transponder's NMEA 0183 sentences from this port"));
    m_port->setAccessibleName(tr("Sharing port"));
    m_filter->setItemText(0, tr("All sentences"));
    m_filter->setItemText(1, tr("AIS only"));
    m_filter->setItemText(2, tr("GNSS only"));
    m_filter->setAccessibleName(tr("Sentences shared"));
    m_network->setText(tr("Share on the network"));
    m_proprietary->setText(tr("With the unit's own answers"));
    m_proprietary->setToolTip(tr("Also the $PQMR sentences the transponder answers "
                                 "the tool with"));
    m_udpLabel->setText(tr("Also UDP to"));
    m_udp->setPlaceholderText(tr("host:port (optional)"));
    m_filterLabel->setText(tr("Sentences"));
}

void TSharingPanel::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    showTexts();
    refresh();
}

void TSharingPanel::refresh() {
    const TShareSettings& s = m_sharing.Settings();
    {
        // Blocks signals only for this scope. The line edit is left out because it reports only
        // editingFinished, which setText does not emit.
        const QSignalBlocker a(m_enabled), b(m_port), c(m_filter), d(m_network), e(m_proprietary);
        m_enabled->setChecked(m_sharing.Running());
        // A field with focus keeps what the user is typing. A port changed elsewhere shows only on
        // a later refresh after focus has left.
        if (!m_port->hasFocus()) m_port->setValue(s.port);
        // For a filter value with no item, findData returns -1, which clears the combo box's
        // selection.
        m_filter->setCurrentIndex(m_filter->findData(int(s.filter)));
        m_network->setChecked(s.onNetwork);
        m_proprietary->setChecked(s.withProprietary);
    }
    if (!m_udp->hasFocus()) m_udp->setText(s.udpTarget);
    m_exposure->setText(m_sharing.ExposureText());
    // An empty tone drops the warning look while sharing stays off the network.
    SetStyleProperty(m_exposure, "tone", s.onNetwork ? QStringLiteral("warning") : QString());
    m_status->setText(m_sharing.StatusText());
    m_error->setText(m_sharing.ErrorText());
    // With no error text the label is hidden, so it takes no room in the grid.
    m_error->setVisible(!m_sharing.ErrorText().isEmpty());
}
