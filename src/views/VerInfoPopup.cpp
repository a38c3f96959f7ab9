/*
 * A window-modal info dialog that fills its version labels from the controller's read-out answers
 * as they arrive. It also lets the user copy the version text, save or load the configuration
 * through a non-blocking file dialog, pick the language, and switch to a factory-reset question.
 * Popup rebuilds the info view each time it opens. OK, Cancel, Escape and the reset button all
 * close it through done(Accepted), and a successful load hands over to the restore dialog.
 */
#include "views/VerInfoPopup.h"

#include "app/Controller.h"
#include "app/Language.h"
#include "app/config/ConfigPage.h"
#include "app/pages/DeviceInfo.h"
#include "ui_VerInfoPopup.h"
#include "views/RestoreDialog.h"

#include <QClipboard>
#include <QDate>
#include <QFileDialog>
#include <QGuiApplication>
#include <QSettings>

TVerInfoPopup::TVerInfoPopup(TKoraController& controller, TConfigPage& config, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::VerInfoPopup>()), m_controller(controller),
      m_config(config) {
    ui->setupUi(this);
    // The restore dialog hangs off this dialog's parent, not the dialog itself, so it can be shown
    // after this one has closed.
    m_restore = new TRestoreDialog(config, parentWidget());
    connect(ui->Button_Info_SaveConfig, &QPushButton::clicked, this, [this] { chooseFile(true); });
    connect(ui->Button_Info_LoadConfig, &QPushButton::clicked, this, [this] { chooseFile(false); });
    setWindowModality(Qt::WindowModal);
    showModuleCaptions(dgKORA);
    ui->Layout_Info_Language->hide();
    // activated fires on user choices only; the item data is the TLanguage::Choice stored as an
    // int by fillLanguages, saved to the settings before it is applied.
    connect(ui->ComboBox_Language, &QComboBox::activated, this, [this](int index) {
        if (!m_language) return;
        const auto choice =
            static_cast<TLanguage::Choice>(ui->ComboBox_Language->itemData(index).toInt());
        QSettings settings;
        TLanguage::Store(settings, choice);
        m_language->Apply(choice);
    });

    connect(&controller, &TKoraController::answerShown, this, [this](TNMEA_Typ typ) {
        // Each answer type fills only its own labels, so the answers can arrive in any order.
        const TReadoutAnswers& a = m_controller.Answers;
        switch (typ) {
        case nmVER:
            ui->Label_Info_Model_Value->setText(a.Version.PartNo);
            ui->Label_Info_HW_Value->setText(a.Version.HWver);
            ui->Label_Info_FW_P32_Value->setText(a.Version.SWver);
            ui->Label_Info_SN_Value->setText(SerialNumberText(a.Version.SerNo));
            ui->Button_Info_OK->setDefault(true);
            break;
        case nmVERM:
            ui->Label_Info_FW_P24_Value->setText(a.ModuleVersion.sFirmware_P24);
            ui->Label_Info_FW_NINA_Value->setText(a.ModuleVersion.sFirmware_NINA);
            ui->Label_Info_MAC_Value->setText(a.ModuleVersion.sMAC);
            break;
        case nmPRODDATE:
            ui->Label_Info_MFD_Value->setText(ManufacturingDateText(a.ProdDate.DateTimeType));
            break;
        default:
            break;
        }
    });
    connect(&controller, &TKoraController::deviceTypeChanged, this,
            [this](TDeviceGroup group, bool) { showModuleCaptions(group); });
    connect(&controller, &TKoraController::connectionStateChanged, this, [this](int state) {
        // Only connection state 2 acts here: the reset question is put away and the entry to it is
        // offered again.
        if (state != 2) return;
        ui->Layout_Factory_Reset->hide();
        ui->Button_Info_FactoryReset->hide();
        ui->Layout_Info_OnReset->show();
    });

    connect(ui->Button_InfoOnReset, &QPushButton::clicked, this, [this] {
        // The reset view asks one question with two answers: nothing else stays in the way.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 ui->Layout_Info_OnReset, ui->Layout_Info_VerData, ui->Button_Info_Update,
                 ui->Button_Info_Copy, ui->Button_Info_SaveConfig, ui->Button_Info_LoadConfig,
                 ui->CheckBox_Info_IncludePasswords, ui->Layout_Info_Language})
            w->hide();
        ui->Layout_Factory_Reset->show();
        ui->Button_Info_FactoryReset->show();
        // OK reads "Cancel" while the question shows; okClicked and the reset button put "OK"
        // back.
        ui->Button_Info_OK->setText(QStringLiteral("Cancel"));
        ui->Button_Info_OK->setFocus();
        keepWidth();
    });
    connect(ui->Button_Info_FactoryReset, &QPushButton::clicked, this, [this] {
        ui->Button_Info_OK->setText(QStringLiteral("OK"));
        // The dialog closes before factoryResetRequested is emitted, so receivers run with it
        // already gone.
        done(QDialog::Accepted);
        emit factoryResetRequested();
    });
    connect(ui->Button_Info_Update, &QPushButton::clicked, this,
            &TVerInfoPopup::firmwareUpdateRequested);
    connect(ui->Button_Info_Copy, &QPushButton::clicked, this, [this] {
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(VersionText());
    });
    connect(ui->Button_Info_OK, &QPushButton::clicked, this, &TVerInfoPopup::okClicked);
}

TVerInfoPopup::~TVerInfoPopup() = default;

void TVerInfoPopup::showModuleCaptions(TDeviceGroup group) {
    const TModuleCaptions captions = ModuleCaptionsFor(group);
    ui->Label_Info_FW_P24->setText(captions.firmwareP24);
    ui->Label_Info_FW_NINA->setText(captions.firmwareNina);
    ui->Label_Info_MAC->setText(captions.mac);
    // Lines without a caption take no room.
    for (QLabel* l : {ui->Label_Info_FW_P24, ui->Label_Info_FW_P24_Value, ui->Label_Info_FW_NINA,
                      ui->Label_Info_FW_NINA_Value, ui->Label_Info_MAC, ui->Label_Info_MAC_Value})
        l->setVisible(!captions.mac.isEmpty());
}

// The reset branch may have hidden parts of the view, so each opening shows them again; save,
// load, passwords and the reset entry appear only while connected.
void TVerInfoPopup::Popup() {
    ui->Layout_Info_VerData->show();
    ui->Layout_Factory_Reset->hide();
    ui->Button_Info_FactoryReset->hide();
    ui->Button_Info_Copy->show();
    ui->Layout_Info_Language->setVisible(m_language != nullptr);
    ui->Button_Info_OK->setText(QStringLiteral("OK"));
    ui->Layout_Info_OnReset->setVisible(m_controller.KORA_Connected);
    ui->Button_Info_SaveConfig->setVisible(m_controller.KORA_Connected);
    ui->Button_Info_LoadConfig->setVisible(m_controller.KORA_Connected);
    ui->CheckBox_Info_IncludePasswords->setVisible(m_controller.KORA_Connected);
    setWindowOpacity(1.0);
    adjustSize();
    // open() returns at once and, with the window modality set in the constructor, blocks only the
    // parent window.
    open();
    ui->Button_Info_OK->setFocus();
}

void TVerInfoPopup::keepWidth() {
    // The wrapped question gets its height for the width the pop-up already has: shrinking to
    // the smallest width would cut the buttons.
    const int width = qMax(this->width(), minimumWidth());
    // The layout is activated first so the height for the width counts the parts just shown and
    // hidden.
    layout()->activate();
    // At 420 pixels wide, with a layout height of 260 for that width and a minimum height of 200,
    // the dialog becomes 420×260.
    resize(width,
           qMax(layout()->totalHeightForWidth(width), layout()->totalMinimumSize().height()));
}

void TVerInfoPopup::chooseFile(bool save) {
    // Not exec(): the window goes on while the user looks for the file.
    auto* dialog = new QFileDialog(this, save ? QStringLiteral("Save configuration")
                                              : QStringLiteral("Load configuration"));
    // The file dialog deletes itself on close, so each call makes a new one.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setNameFilters({QStringLiteral("Kora configuration (*.json)"),
                            QStringLiteral("All files (*)")});
    dialog->setDefaultSuffix(QStringLiteral("json"));
    if (save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        const TNMEA_VER& v = m_controller.Answers.Version;
        // The suggested name joins kora, the part number, the serial number and today's date as
        // eight digits (year, month, day) with hyphens; a name typed without a suffix gets .json.
        dialog->selectFile(QStringLiteral("kora-%1-%2-%3.json")
                               .arg(v.PartNo, v.SerNo,
                                    QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    } else {
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    // fileSelected fires only when the user accepts a file; cancelling runs neither branch.
    connect(dialog, &QFileDialog::fileSelected, this, [this, save](const QString& path) {
        if (save)
            SaveConfiguration(path);
        else
            LoadConfiguration(path);
    });
    dialog->open();
}

void TVerInfoPopup::SaveConfiguration(const QString& path) {
    QString text;
    // SaveTo writes its outcome text in both cases and gets the password checkbox's state.
    const bool ok = m_config.SaveTo(path, text, ui->CheckBox_Info_IncludePasswords->isChecked());
    emit message(ok ? QStringLiteral("Information") : QStringLiteral("Error!"), text);
}

void TVerInfoPopup::LoadConfiguration(const QString& path) {
    QString error;
    if (!m_config.Load(path, error)) {
        // On failure the dialog stays open and the restore dialog is not shown.
        emit message(QStringLiteral("Error!"), error + QStringLiteral(" Nothing was sent."));
        return;
    }
    // Closed before the restore dialog opens, so the two never show at once.
    done(QDialog::Accepted);
    m_restore->Popup();
}

void TVerInfoPopup::ShowUpdateButton(bool on) {
    ui->Button_Info_Update->setVisible(on);
}

QString TVerInfoPopup::VersionText() const {
    QString text;
    // Each line is the caption text, a space, the value text and a newline; a line whose caption
    // is empty is left out.
    const auto line = [&text](const QLabel* caption, const QLabel* value) {
        if (!caption->text().isEmpty()) text += caption->text() + u' ' + value->text() + u'\n';
    };
    line(ui->Label_Info_Model, ui->Label_Info_Model_Value);
    line(ui->Label_Info_SN, ui->Label_Info_SN_Value);
    line(ui->Label_Info_FW_P32, ui->Label_Info_FW_P32_Value);
    line(ui->Label_Info_HW, ui->Label_Info_HW_Value);
    line(ui->Label_Info_MFD, ui->Label_Info_MFD_Value);
    line(ui->Label_Info_FW_P24, ui->Label_Info_FW_P24_Value);
    line(ui->Label_Info_FW_NINA, ui->Label_Info_FW_NINA_Value);
    line(ui->Label_Info_MAC, ui->Label_Info_MAC_Value);
    return text;
}

void TVerInfoPopup::okClicked() {
    // The clipboard is the user's: only the Copy button writes to it.
    done(QDialog::Accepted);
    if (ui->Button_Info_OK->text() == u"Cancel") ui->Button_Info_OK->setText(QStringLiteral("OK"));
    // While disconnected the update button comes back for the next opening.
    if (!m_controller.KORA_Connected) ui->Button_Info_Update->show();
}

void TVerInfoPopup::reject() {
    // Escape and the title bar's close button end here, so the result is Accepted, not Rejected.
    okClicked();
}

void TVerInfoPopup::SetLanguage(TLanguage* language) {
    m_language = language;
    // A null language hides the row and leaves the box empty.
    ui->Layout_Info_Language->setVisible(language != nullptr);
    fillLanguages();
}

void TVerInfoPopup::fillLanguages() {
    QComboBox* box = ui->ComboBox_Language;
    // The box's signals are blocked while it is cleared and refilled, so rebuilding triggers no
    // handler.
    const QSignalBlocker quiet(box);
    box->clear();
    if (!m_language) return;
    for (const TLanguage::TChoiceInfo& info : TLanguage::Choices()) {
        // Names are translated at fill time, which is why a language change refills the box.
        box->addItem(QCoreApplication::translate("TLanguage", info.name),
                     static_cast<int>(info.choice));
        // The entry for the current choice is selected as it is added.
        if (info.choice == m_language->Chosen()) box->setCurrentIndex(box->count() - 1);
    }
}

void TVerInfoPopup::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) fillLanguages();
}
