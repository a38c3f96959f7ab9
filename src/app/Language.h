#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QSettings;
class QTranslator;

/// The language of the window: the system's, or one the user chose on the Info/Update pop-up.
/// Applying it installs the translators (the tool's own texts and Qt's standard buttons) and makes
/// the matching locale the default, so numbers and dates shown to a person follow it. Texts sent
/// to the transponder and written to files never go through it.
class TLanguage : public QObject {
    Q_OBJECT
public:
    enum class Choice { System, English, German };
    struct TChoiceInfo {
        Choice choice;
        const char* key;  ///< kept in the settings and accepted by --lang
        const char* name; ///< as offered in the language list, in its own language
    };
    static const std::vector<TChoiceInfo>& Choices();
    static bool FromKey(const QString& key, Choice* choice);
    static QString Key(Choice choice);

    /// `qmDirectory`: where kora-tool_de.qm is; the default is the copy built into the program.
    explicit TLanguage(QObject* parent = nullptr, QString qmDirectory = QStringLiteral(":/i18n"));
    ~TLanguage() override;

    /// The choice kept in the settings ("ui/language"); System when none or an unknown one is kept.
    static Choice Stored(QSettings& settings);
    static void Store(QSettings& settings, Choice choice);

    /// Installs the translators for `choice` (replacing the ones it installed before) and sets the
    /// default locale. Qt then sends every widget a LanguageChange event. False, with the window
    /// left in English, when the German texts could not be loaded.
    bool Apply(Choice choice, const QLocale& system = QLocale::system());
    /// What the window speaks now (English or German) and what the user chose (maybe System).
    Choice Current() const { return m_current; }
    Choice Chosen() const { return m_chosen; }
    /// German or English: what `choice` comes to on a system with `system` as its locale.
    static Choice Resolve(Choice choice, const QLocale& system);

signals:
    void changed(TLanguage::Choice choice);

private:
    void Remove();
    QString m_qmDirectory;
    Choice m_current = Choice::English;
    Choice m_chosen = Choice::System;
    std::vector<std::unique_ptr<QTranslator>> m_installed;
};
