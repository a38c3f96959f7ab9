#pragma once

#include "app/pages/StaticDataPage.h"

#include <QDialog>
#include <QWidget>
#include <memory>

namespace Ui {
class BaseInputPage;
class RepeatMmsiPopup;
} // namespace Ui
class QLineEdit;

/// `Popup_BaseInput_RepeatMMSI`: the MMSI once more before it is programmed for good.
class TRepeatMmsiPopup : public QDialog {
    Q_OBJECT
public:
    explicit TRepeatMmsiPopup(QWidget* parent);
    ~TRepeatMmsiPopup() override;

    Ui::RepeatMmsiPopup& form() { return *ui; }
    /// Opens without a nested event loop, the edit focused and in its plain look.
    void Popup();
    /// The repeated MMSI differs: the pop-up stays open with "MMSI´s do not match!".
    void ShowMismatch();

signals:
    void okClicked(const QString& repeated);

protected:
    void reject() override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::RepeatMmsiPopup> ui;
};

/// The Basic Setup page: binds its controls to the page's rules.
class TBaseInputPage : public QWidget {
    Q_OBJECT
public:
    TBaseInputPage(TStaticDataPage& page, QWidget* parent = nullptr);
    ~TBaseInputPage() override;

    Ui::BaseInputPage& form() { return *ui; }
    TRepeatMmsiPopup& repeatPopup() { return *m_repeat; }
    /// What the page's controls hold.
    TStaticDataInput Input() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void show(const TStaticDataInput& shown, TStaticFields fields);
    QWidget* fieldWidget(TStaticField field) const;

    std::unique_ptr<Ui::BaseInputPage> ui;
    TStaticDataPage& m_page;
    TRepeatMmsiPopup* m_repeat = nullptr;
};
