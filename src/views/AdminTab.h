#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class AdminTab;
}
class TKoraController;
class TAdminMode;

/// The administrator tab: the terminal of everything received and sent, with its scroll lock,
/// and the transmitter test.
class TAdminTab : public QWidget {
    Q_OBJECT
public:
    TAdminTab(TKoraController& controller, TAdminMode& admin, QWidget* parent = nullptr);
    ~TAdminTab() override;
    Ui::AdminTab& form() { return *ui; }
    bool ScrollLocked() const { return m_scrollLock; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showScrollLock();

    void append(const QString& line);

    std::unique_ptr<Ui::AdminTab> ui;
    TKoraController& m_controller;
    bool m_scrollLock = false; ///< `bTerminalScrollLock`
};
