#pragma once

// The pages whose tabs get their contents later: the Setup page, the Diagnostics page and the
// Messenger page, each a form with its tabs.

#include <QTabWidget>
#include <QWidget>
#include <memory>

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

private:
    std::unique_ptr<Ui::SetupPage> ui;
};

class TDiagnosticsPage : public QWidget {
    Q_OBJECT
public:
    explicit TDiagnosticsPage(QWidget* parent = nullptr);
    ~TDiagnosticsPage() override;
    QTabWidget* tabs() const;

private:
    std::unique_ptr<Ui::DiagnosticsPage> ui;
};

class TMessengerPage : public QWidget {
    Q_OBJECT
public:
    explicit TMessengerPage(QWidget* parent = nullptr);
    ~TMessengerPage() override;

private:
    std::unique_ptr<Ui::MessengerPage> ui;
};
