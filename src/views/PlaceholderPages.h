#pragma once

// The pages made of tabs: the Setup page, the Diagnostics page and the Messenger page, each a
// form with its tabs. A tab shows a short line until its own form is put in (SetTabContent).

#include "app/PageShown.h"

#include <QTabWidget>
#include <QWidget>
#include <memory>

/// Replaces the placeholder line of a tab page by `content`.
void SetTabPageContent(QTabWidget* tabs, int index, QWidget* content);

namespace Ui {
class SetupPage;
class DiagnosticsPage;
class MessengerPage;
} // namespace Ui

class TSetupPage : public QWidget {
    Q_OBJECT
public:
    explicit TSetupPage(QWidget* parent = nullptr);
    ~TSetupPage() override;
    QTabWidget* tabs() const;
    /// Puts the form of a tab in place of its placeholder line; the tab owns it.
    void SetTabContent(TSetupTab tab, QWidget* content);
    /// The module tab speaks of LAN (KoraS with a LAN module) or of Wi-Fi.
    void SetModuleLan(bool lan);

protected:
    void changeEvent(QEvent* event) override;

private:
    void showModuleTabText();
    std::unique_ptr<Ui::SetupPage> ui;
    bool m_moduleLan = false;
};

class TDiagnosticsPage : public QWidget {
    Q_OBJECT
public:
    explicit TDiagnosticsPage(QWidget* parent = nullptr);
    ~TDiagnosticsPage() override;
    QTabWidget* tabs() const;
    void SetTabContent(TDiagTab tab, QWidget* content);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::DiagnosticsPage> ui;
};

class TMessengerPage : public QWidget {
    Q_OBJECT
public:
    enum TTab { Buddies, History, Settings };

    explicit TMessengerPage(QWidget* parent = nullptr);
    ~TMessengerPage() override;
    QTabWidget* tabs() const;
    void SetTabContent(TTab tab, QWidget* content);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::MessengerPage> ui;
};
