/*
 * Builds the recording box: a file field with a browse button, an optional size at which to start
 * a new file, and a checkable button with a status line. The controller's received lines go
 * straight to the recorder, whatever this panel shows. The button's toggles call startOrStop,
 * which builds the recorder options. After every start, stop, progress report or failure,
 * showState makes the button, the fields and the status agree with the recorder. After a stop or a
 * failure the file field gets a fresh name, so the next start does not reuse the file just
 * written.
 */
#include "views/RecordPanel.h"

#include "app/Controller.h"
#include "app/Recorder.h"
#include "views/Styles.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolButton>

namespace {

// The folder a first recording goes to: Documents when the platform reports one, otherwise the
// home folder.
QString defaultFolder() {
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return docs.isEmpty() ? QDir::homePath() : docs;
}

// Sets the two style properties that choose the status label's look; strong is off by default, so
// only the recording state is drawn strong.
void setTone(QLabel* label, const char* tone, bool strong = false) {
    SetStyleProperty(label, "strong", strong);
    SetStyleProperty(label, "tone", QString::fromLatin1(tone));
}

} // namespace

TRecordPanel::TRecordPanel(TKoraController& controller, QWidget* parent)
    : QGroupBox(parent), m_recorder(new TRecorder(this)) {
    setObjectName(QStringLiteral("GroupBox_Connection_Record"));
    auto* grid = new QGridLayout(this);

    auto* fileLabel = m_fileLabel = new QLabel;
    m_file =
        new QLineEdit(TRecorder::DefaultFileName(defaultFolder(), QDateTime::currentDateTimeUtc()));
    m_file->setObjectName(QStringLiteral("Edit_Record_File"));
    fileLabel->setBuddy(m_file);
    m_browse = new QToolButton;
    m_browse->setObjectName(QStringLiteral("Button_Record_Browse"));
    m_browse->setText(QStringLiteral("…"));
    m_button = new QPushButton;
    m_button->setObjectName(QStringLiteral("Button_Record_Start"));
    m_button->setCheckable(true);

    m_rotate = new QCheckBox;
    m_rotate->setObjectName(QStringLiteral("CheckBox_Record_Rotate"));
    m_rotateSize = new QSpinBox;
    m_rotateSize->setObjectName(QStringLiteral("NumberBox_Record_RotateSize"));
    // The part size is in megabytes, 1 to 4096, and can only be edited while the box is ticked;
    // showState keeps that rule when it enables the fields again.
    m_rotateSize->setRange(1, 4096);
    m_rotateSize->setValue(100);
    m_rotateSize->setEnabled(false);
    connect(m_rotate, &QCheckBox::toggled, m_rotateSize, &QWidget::setEnabled);

    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("Label_Record_Status"));
    m_status->setWordWrap(true);
    // A long path must not widen the page: the label takes the width it is given.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_status->setMinimumWidth(0);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Narrow enough to sit beside the sharing panel: the file, the part size, then the switch
    // with what it is doing.
    grid->addWidget(fileLabel, 0, 0);
    grid->addWidget(m_file, 0, 1);
    grid->addWidget(m_browse, 0, 2);
    auto* rotateRow = new QHBoxLayout;
    rotateRow->addWidget(m_rotate);
    rotateRow->addWidget(m_rotateSize);
    rotateRow->addStretch(1);
    grid->addLayout(rotateRow, 1, 1, 1, 2);
    auto* stateRow = new QHBoxLayout;
    stateRow->addWidget(m_button);
    stateRow->addWidget(m_status, 1);
    grid->addLayout(stateRow, 2, 0, 1, 3);
    grid->setRowStretch(3, 1); // at the top when the sharing panel beside it is taller
    grid->setColumnStretch(1, 1);

    connect(m_browse, &QToolButton::clicked, this, &TRecordPanel::browse);
    connect(m_button, &QPushButton::toggled, this, &TRecordPanel::startOrStop);
    connect(&controller, &TKoraController::lineReceived, m_recorder, &TRecorder::RecordLine);
    connect(m_recorder, &TRecorder::progress, this, &TRecordPanel::showState);
    // A failure's message stays in the status line until the next start attempt replaces it.
    connect(m_recorder, &TRecorder::failed, this, [this](const QString& message) {
        m_message = message;
        offerNextFile(); // never over what was recorded
        showState();
    });
    showTexts();
    showState();
}

TRecordPanel::~TRecordPanel() = default;

void TRecordPanel::showTexts() {
    setTitle(tr("Record"));
    m_fileLabel->setText(tr("File"));
    m_file->setAccessibleName(tr("Recording file"));
    m_browse->setToolTip(tr("Choose the file"));
    m_browse->setAccessibleName(tr("Choose the recording file"));
    m_button->setToolTip(tr("Write every line the transponder sends to the file, with "
                            "its receive time"));
    m_rotate->setText(tr("New file every"));
    m_rotateSize->setSuffix(tr(" MB"));
    m_rotateSize->setAccessibleName(tr("New file every, megabytes"));
}

void TRecordPanel::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    showTexts();
    showState();
}

void TRecordPanel::browse() {
    const QString file = QFileDialog::getSaveFileName(
        this, tr("Record to"), m_file->text(), tr("NMEA logs (*.nmea *.txt *.log);;All files (*)"));
    // A cancelled dialog returns an empty name and leaves the field as it was.
    if (!file.isEmpty()) m_file->setText(QDir::toNativeSeparators(file));
}

void TRecordPanel::offerNextFile() {
    // The folder comes from the options of the recording just made, so it follows a folder the
    // user browsed to.
    const QFileInfo last(m_recorder->Options().path);
    m_file->setText(QDir::toNativeSeparators(
        TRecorder::DefaultFileName(last.absolutePath(), QDateTime::currentDateTimeUtc())));
}

void TRecordPanel::startOrStop(bool on) {
    // Switching off stops the recorder and offers a new name, so the next press of the button
    // never writes into the finished file.
    if (!on) {
        m_recorder->Stop();
        offerNextFile();
        showState();
        return;
    }
    TRecorderOptions options;
    options.path = QDir::fromNativeSeparators(m_file->text().trimmed());
    // The cast keeps the product in 64 bits: 100 MB gives 104,857,600 bytes, and 4096 MB gives
    // 4,294,967,296, which is beyond an int.
    if (m_rotate->isChecked()) options.rotateBytes = qint64(m_rotateSize->value()) * 1024 * 1024;
    QString error;
    // The folder is made when missing (a new user's Documents folder).
    if (options.path.isEmpty())
        error = tr("Choose a file to record to.");
    else if (QDir().mkpath(QFileInfo(options.path).absolutePath()))
        m_recorder->Start(options, &error);
    else
        error = tr("Cannot record to %1: the folder cannot be created.")
                    .arg(QDir::toNativeSeparators(options.path));
    // On success the error is empty, which clears a previous failure's message so the status shows
    // the recording instead.
    m_message = error;
    showState();
}

void TRecordPanel::showState() {
    const bool recording = m_recorder->Recording();
    {
        // Without the blocker, setting the check state would emit toggled and call startOrStop
        // again, starting or stopping the recorder from inside the refresh.
        const QSignalBlocker block(m_button);
        m_button->setChecked(recording);
    }
    m_button->setText(recording ? tr("Stop") : tr("Record"));
    m_file->setEnabled(!recording);
    m_browse->setEnabled(!recording);
    m_rotate->setEnabled(!recording);
    // The part size stays locked while recording and otherwise follows the tick box.
    m_rotateSize->setEnabled(!recording && m_rotate->isChecked());
    if (recording) {
        m_status->setText(QStringLiteral("● %1").arg(m_recorder->StatusText()));
        setTone(m_status, "red", true);
    } else if (!m_message.isEmpty()) {
        m_status->setText(m_message);
        setTone(m_status, "error");
    } else {
        // Once lines were written, the status shows their count and the file's bare name; before
        // that it shows the recorder's own status text.
        m_status->setText(m_recorder->Lines() > 0
                              ? tr("Recorded %1 lines to %2.")
                                    .arg(m_recorder->Lines())

                                    .arg(QFileInfo(m_recorder->FileName()).fileName())
                              : m_recorder->StatusText());
        setTone(m_status, "");
    }
    // The tooltip repeats the text, so a path cut short by the narrow label can still be read
    // whole.
    m_status->setToolTip(m_status->text());
}
