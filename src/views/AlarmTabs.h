#pragma once

#include "app/pages/AlarmPages.h"

#include <QWidget>
#include <memory>

namespace Ui {
class CpaTab;
class AnchorTab;
} // namespace Ui
class QLabel;
class QSpinBox;

/// The CPA tab (`TabItem_CPA`).
class TCpaTab : public QWidget {
    Q_OBJECT
public:
    explicit TCpaTab(TCpaPage& page, QWidget* parent = nullptr);
    ~TCpaTab() override;

    Ui::CpaTab& form() { return *ui; }
    TCpaInput Input() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void show();
    void showMiles();
    QSpinBox* box(TAlarmField field) const;

    std::unique_ptr<Ui::CpaTab> ui;
    TCpaPage& m_page;
    bool m_filling = false;
};

/// The Anchor tab (`TabItem_Anchor`).
class TAnchorTab : public QWidget {
    Q_OBJECT
public:
    explicit TAnchorTab(TAnchorPage& page, QWidget* parent = nullptr);
    ~TAnchorTab() override;

    Ui::AnchorTab& form() { return *ui; }
    QString Radius() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void show();

    std::unique_ptr<Ui::AnchorTab> ui;
    TAnchorPage& m_page;
    bool m_filling = false;
};

/// The status bar mark of an alarm: "✔" in green while it is on, "✖" in orange while off.
void BindAlarmMark(QLabel* mark, TAlarmPageBase& page);
/// The mark's name in words for its state, in the language installed.
void NameAlarmMark(QLabel* mark);
