#pragma once

#include "app/PageShown.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <deque>

class TKoraController;

/// The destructive questions: what OK ("Format", "Reset") carries out.
enum class TPopupQuestion { None, Format, ModuleReset, InterfaceDefaults };

/// What the information pop-up shows, in the window's language.
struct TPopupView {
    QString title = QCoreApplication::translate("TInformationPopup", "Information");
    QString text;
    QString okCaption = QCoreApplication::translate("TInformationPopup", "OK");
    QString secondCaption = QCoreApplication::translate("TInformationPopup", "No");
    bool error = false;        ///< an error message (title "Error!")
    bool secondButton = false; ///< "No": the pop-up asks a question
    bool password = false;     ///< the administrator password entry
    /// A destructive question: OK names the action, "Cancel" is the default button and what
    /// Escape and the close box mean.
    TPopupQuestion question = TPopupQuestion::None;

    bool operator==(const TPopupView&) const = default;
};

/// Shows a pop-up. The window's presenter is a dialog that does not block the event loop; tests
/// may put a recorder in its place.
class IPopupPresenter {
public:
    virtual ~IPopupPresenter() = default;
    virtual void present(const TPopupView& view) = 0;
    virtual void dismiss() = 0;
};

/// The one message and question pop-up of the main window: it turns the controller's messages
/// into what the pop-up shows (a few of them become questions, depending on the page and the
/// pending confirmation) and tells what OK confirms. Messages that arrive while one is shown
/// wait their turn, so none is lost.
class TInformationPopup : public QObject {
    Q_OBJECT
public:
    explicit TInformationPopup(TKoraController& controller, QObject* parent = nullptr);

    void setPresenter(IPopupPresenter* presenter) { m_presenter = presenter; }

    /// Opens the pop-up with a title and a text (queued behind one that is open). The two
    /// common titles, "Information" and "Error!", may be given in English: every pop-up passes
    /// here, so they are put into the window's language here.
    void Show(const QString& title, const QString& text);
    /// Asks before something that cannot be undone: OK carries `action` as its caption, the
    /// second button is "Cancel" and is the default.
    void AskDestructive(const QString& text, const QString& action, TPopupQuestion question);
    /// Opens the password question of the administrator activation.
    void AskPassword(const QString& title, const QString& text);
    /// OK ("Yes"), with the text of the password entry.
    void Ok(const QString& password = {});
    /// The second button ("No").
    void Cancel();

    bool isOpen() const { return m_open; }
    const TPopupView& view() const { return m_view; }
    /// Every pop-up shown so far, oldest first (the connection log of what the user was told).
    const QList<TPopupView>& shown() const { return m_shown; }

signals:
    void opened(const TPopupView& view);
    void closed();
    // What OK confirmed; the pages that asked carry it out.
    void moduleResetConfirmed();
    void formatConfirmed();
    void wifiRestartConfirmed();
    void interfaceDefaultsConfirmed();
    void adminPasswordEntered(const QString& password);

private:
    void open(TPopupView view);
    void close();

    TKoraController& m_controller;
    IPopupPresenter* m_presenter = nullptr;
    TPopupView m_view;
    bool m_open = false;
    bool m_restartQuestion = false;
    std::deque<TPopupView> m_waiting;
    QList<TPopupView> m_shown;
};
