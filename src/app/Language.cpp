#include "app/Language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <QTranslator>

Q_LOGGING_CATEGORY(lcLanguage, "kora.language")

namespace {

const QString kSettingsKey = QStringLiteral("ui/language");

} // namespace

const std::vector<TLanguage::TChoiceInfo>& TLanguage::Choices() {
    // The names of the languages are written in their own language, so a user who cannot read
    // the current one still finds theirs. "System" is translated like any other text.
    static const std::vector<TChoiceInfo> choices = {
        {Choice::System, "system", QT_TRANSLATE_NOOP("TLanguage", "System")},
        {Choice::English, "en", "English"},
        {Choice::German, "de", "Deutsch"},
    };
    return choices;
}

bool TLanguage::FromKey(const QString& key, Choice* choice) {
    for (const TChoiceInfo& info : Choices()) {
        if (key == QLatin1String(info.key)) {
            *choice = info.choice;
            return true;
        }
    }
    return false;
}

QString TLanguage::Key(Choice choice) {
    for (const TChoiceInfo& info : Choices())
        if (info.choice == choice) return QLatin1String(info.key);
    return QStringLiteral("system");
}

TLanguage::TLanguage(QObject* parent, QString qmDirectory)
    : QObject(parent), m_qmDirectory(std::move(qmDirectory)) {}

TLanguage::~TLanguage() { Remove(); }

TLanguage::Choice TLanguage::Stored(QSettings& settings) {
    Choice choice = Choice::System;
    FromKey(settings.value(kSettingsKey).toString(), &choice);
    return choice;
}

void TLanguage::Store(QSettings& settings, Choice choice) { settings.setValue(kSettingsKey, Key(choice)); }

TLanguage::Choice TLanguage::Resolve(Choice choice, const QLocale& system) {
    if (choice != Choice::System) return choice;
    // The first language the user's desktop asks for that the tool speaks.
    for (const QString& name : system.uiLanguages()) {
        if (name.startsWith(QLatin1String("de"))) return Choice::German;
        if (name.startsWith(QLatin1String("en"))) return Choice::English;
    }
    return Choice::English;
}

void TLanguage::Remove() {
    for (const auto& translator : m_installed) QCoreApplication::removeTranslator(translator.get());
    m_installed.clear();
}

bool TLanguage::Apply(Choice choice, const QLocale& system) {
    const Choice resolved = Resolve(choice, system);
    const bool hadTranslators = !m_installed.empty();
    Remove();
    bool ok = true;
    if (resolved == Choice::German) {
        // Qt's own texts first (standard buttons, file dialogs), then ours, which win where both
        // translate the same text.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            m_installed.push_back(std::move(qt));
        else
            qCInfo(lcLanguage) << "Qt's German texts are not installed; standard buttons stay English";
        auto own = std::make_unique<QTranslator>();
        if (own->load(QStringLiteral("kora-tool_de"), m_qmDirectory)) {
            m_installed.push_back(std::move(own));
        } else {
            qCWarning(lcLanguage) << "no German texts in" << m_qmDirectory;
            ok = false;
        }
        for (const auto& translator : m_installed) QCoreApplication::installTranslator(translator.get());
    }
    // Numbers and dates follow the language; with the system's choice, the system's locale
    // (a German desktop with English texts keeps its decimal comma).
    if (choice == Choice::System)
        QLocale::setDefault(system);
    else if (resolved == Choice::German && ok)
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    else
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    m_current = ok ? resolved : Choice::English;
    m_chosen = choice;
    // Without translators to install or remove Qt sends no LanguageChange; a change of locale
    // alone still has to redraw the numbers.
    if (!hadTranslators && m_installed.empty() && QCoreApplication::instance()) {
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
    }
    emit changed(m_current);
    return ok;
}
