/*
 * Declares the transmitter tab, which owns its generated form and shows a page it holds by
 * reference.
 */
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TransmitterTab;
}
class TTransmitterPage;

/// The AIS-Transmitter tab (`TabItem_AISTransmitter`): three switches bound to the page.
class TTransmitterTab : public QWidget {
    Q_OBJECT
public:
    explicit TTransmitterTab(TTransmitterPage& page, QWidget* parent = nullptr);
    // Defined in the source file, where the form type is complete for unique_ptr to delete.
    ~TTransmitterTab() override;

    Ui::TransmitterTab& form() { return *ui; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void show();

    std::unique_ptr<Ui::TransmitterTab> ui;
    TTransmitterPage& m_page;
};
