#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class DiagSentTab;
class DiagReceivedTab;
} // namespace Ui
class TSentDataPage;
class TDiagnosticsStatusPage;
class TKoraController;

/// The Sent Data tab: the own ship's last transmissions.
class TDiagSentTab : public QWidget {
    Q_OBJECT
public:
    explicit TDiagSentTab(TSentDataPage& page, QWidget* parent = nullptr);
    ~TDiagSentTab() override;
    Ui::DiagSentTab& form() { return *ui; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void show();

    std::unique_ptr<Ui::DiagSentTab> ui;
    TSentDataPage& m_page;
};

/// The Received Data tab: the intake of received targets and the way into the ship list.
class TDiagReceivedTab : public QWidget {
    Q_OBJECT
public:
    TDiagReceivedTab(TKoraController& controller, TDiagnosticsStatusPage& status,
                     QWidget* parent = nullptr);
    ~TDiagReceivedTab() override;
    Ui::DiagReceivedTab& form() { return *ui; }

signals:
    /// "Open Shiplist" and "Open Map".
    void shipListRequested();
    void mapRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void show();

    std::unique_ptr<Ui::DiagReceivedTab> ui;
    TKoraController& m_controller;
    TDiagnosticsStatusPage& m_status;
};
