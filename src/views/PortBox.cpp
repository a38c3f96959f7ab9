/*
 * Makes a spin box in which the minimum shows as empty text and empty text reads back as the
 * minimum, so that a cleared box is accepted. The placeholder hint is set at construction and
 * again on each language change.
 */
#include "views/PortBox.h"

#include <QEvent>
#include <QLineEdit>

TPortBox::TPortBox(QWidget* parent) : QSpinBox(parent) {
    lineEdit()->setPlaceholderText(tr("e.g. 8080"));
}

void TPortBox::changeEvent(QEvent* event) {
    QSpinBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) lineEdit()->setPlaceholderText(tr("e.g. 8080"));
}

QString TPortBox::textFromValue(int value) const {
    return value <= minimum() ? QString() : QSpinBox::textFromValue(value);
}

int TPortBox::valueFromText(const QString& text) const {
    return text.trimmed().isEmpty() ? minimum() : QSpinBox::valueFromText(text);
}

QValidator::State TPortBox::validate(QString& text, int& pos) const {
    if (text.trimmed().isEmpty()) return QValidator::Acceptable;
    return QSpinBox::validate(text, pos);
}
