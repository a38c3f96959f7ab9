#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class FlashTab;
}
class TFlashPage;
class QButtonGroup;

/// The Flash Memory tab: binds its controls to the page's rules.
class TFlashTab : public QWidget {
    Q_OBJECT
public:
    explicit TFlashTab(TFlashPage& page, QWidget* parent = nullptr);
    ~TFlashTab() override;

    Ui::FlashTab& form() { return *ui; }
    TFlashPage& page() { return m_page; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void show();

    std::unique_ptr<Ui::FlashTab> ui;
    TFlashPage& m_page;
    QButtonGroup* m_cardUse = nullptr;
};
