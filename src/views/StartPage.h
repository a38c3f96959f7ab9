#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class StartPage;
}

/// The start page: the picture and the way to the Connection page.
class TStartPage : public QWidget {
    Q_OBJECT
public:
    explicit TStartPage(QWidget* parent = nullptr);
    ~TStartPage() override;

signals:
    void connectRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::StartPage> ui;
};
