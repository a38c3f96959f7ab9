#include "app/config/ConfigPage.h"

#include "app/Controller.h"
#include "app/config/ConfigRestore.h"
#include "app/config/ConfigSource.h"

#include <QFile>
#include <QSaveFile>

TConfigPage::TConfigPage(TKoraController& controller, QObject* parent)
    : QObject(parent), m_controller(controller), m_restore(new TConfigRestore(controller, this)) {
    connect(m_restore, &TConfigRestore::groupStarted, this, &TConfigPage::groupStarted);
    connect(m_restore, &TConfigRestore::groupFinished, this, &TConfigPage::groupFinished);
    connect(m_restore, &TConfigRestore::finished, this, [this](bool success) {
        // A lost link has already set the disconnected state and its lock.
        if (m_controller.KORA_Connected) m_controller.SetBusy(false);
        emit finished(success);
    });
}

TConfigDevice TConfigPage::Unit() const {
    return ConfigDeviceOf(m_controller);
}

bool TConfigPage::SaveTo(const QString& path, QString& message) {
    if (!m_controller.KORA_Connected) {
        message = QStringLiteral("Connect a transponder to save its configuration.");
        return false;
    }
    const QByteArray text = WriteConfigFile(Unit(), ConfigSourceOf(m_controller), QDateTime::currentDateTimeUtc());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        message = QStringLiteral("The configuration could not be saved to %1: %2")
                      .arg(path, out.errorString());
        return false;
    }
    message = QStringLiteral("The configuration of %1 was saved to %2.").arg(ConfigDeviceText(Unit()), path);
    return true;
}

bool TConfigPage::Load(const QString& path, QString& error) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1 could not be read: %2").arg(path, in.errorString());
        return false;
    }
    TConfigFile file;
    if (!ReadConfigFile(in.readAll(), file, error)) return false;
    m_file = file;
    m_path = path;
    Replan({});
    return true;
}

void TConfigPage::Replan(const QString& typedMmsi) {
    m_plan = MakeRestorePlan(m_file, ConfigSourceOf(m_controller), m_controller.KORA_Setting, m_controller.DeviceType,
                             m_controller.DeviceLAN, typedMmsi);
    emit planChanged();
}

bool TConfigPage::MmsiUnset() const {
    return m_controller.Answers.MMSI.sMMSI == u"000000000";
}

bool TConfigPage::isProgramming() const {
    return m_restore->isRunning();
}

bool TConfigPage::Program(const QList<TConfigGroup>& chosen) {
    if (chosen.isEmpty() || m_restore->isRunning() || !m_controller.KORA_Connected ||
        !m_plan.mmsiError.isEmpty())
        return false;
    m_controller.SetBusy(true);
    m_restore->Run(m_plan, chosen);
    return true;
}

void TConfigPage::Cancel() {
    m_restore->Cancel();
}

QString TConfigPage::Interruption() const {
    return m_restore->Interruption();
}

bool TConfigPage::Connected() const {
    return m_controller.KORA_Connected;
}
