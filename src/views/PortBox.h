#pragma once

#include <QSpinBox>

/// The TCP or UDP port of a Wi-Fi link. The lowest value stands for "no port entered": the box
/// then shows nothing but its placeholder, and an emptied box means that value again.
class TPortBox : public QSpinBox {
    Q_OBJECT
public:
    explicit TPortBox(QWidget* parent = nullptr);

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;
    void changeEvent(QEvent* event) override;
};
