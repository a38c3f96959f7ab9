#pragma once

#include <QDialog>
#include <QWidget>
#include <memory>

namespace Ui {
class CloudTab;
class ConsentWindow;
} // namespace Ui
class TCloudPage;
class TKoraController;

/// `Form_WiFi_DatenschutzSablo`: the consent to the cloud transmission. Closing it any other
/// way than "Akzeptieren" declines.
class TConsentWindow : public QDialog {
    Q_OBJECT
public:
    explicit TConsentWindow(QWidget* parent);
    ~TConsentWindow() override;
    Ui::ConsentWindow& form() { return *ui; }
    /// Opens without a nested event loop; `decided` follows once.
    void Popup();

signals:
    void decided(bool accepted);

protected:
    void reject() override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::ConsentWindow> ui;
};

/// The cloud tab (`TabItem_Sablo`).
class TCloudTab : public QWidget {
    Q_OBJECT
public:
    TCloudTab(TKoraController& controller, TCloudPage& page, QWidget* parent = nullptr);
    ~TCloudTab() override;
    Ui::CloudTab& form() { return *ui; }
    TConsentWindow& consentWindow() { return *m_consent; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void showState();

    std::unique_ptr<Ui::CloudTab> ui;
    TKoraController& m_controller;
    TCloudPage& m_page;
    TConsentWindow* m_consent = nullptr;
};
