#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class DiagStatusTab;
class MainForm;
} // namespace Ui
class TDiagnosticsStatusPage;
class QLabel;
class QTreeView;

/// The Status tab of the Diagnostics page: the page object's values and lists.
class TDiagStatusTab : public QWidget {
    Q_OBJECT
public:
    explicit TDiagStatusTab(TDiagnosticsStatusPage& page, QWidget* parent = nullptr);
    ~TDiagStatusTab() override;

    Ui::DiagStatusTab& form() { return *ui; }

signals:
    /// "Commissioning report…" was clicked.
    void reportRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void show();
    void bindList(QTreeView* view, bool texts);

    std::unique_ptr<Ui::DiagStatusTab> ui;
    TDiagnosticsStatusPage& m_page;
};

/// The lamp panel and the device status of the status bar follow the page's lamp report.
void BindLampPanel(Ui::MainForm& form, TDiagnosticsStatusPage& page);
