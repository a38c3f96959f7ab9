#include "views/Styles.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QPropertyAnimation>
#include <QStyle>
#include <QStyleFactory>
#include <QVariant>
#include <QWidget>

namespace {

constexpr int kShakeMs = 200;
constexpr int kShakeAmplitude = 6;
constexpr const char* kShakeName = "shakeAnimation";
constexpr const char* kPlainDescription = "plainAccessibleDescription";

void setDescription(QWidget* widget, const QString& text) {
    if (widget->accessibleDescription() == text) return;
    widget->setAccessibleDescription(text);
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

QPropertyAnimation* runningShake(QWidget* widget) {
    return widget->findChild<QPropertyAnimation*>(kShakeName, Qt::FindDirectChildrenOnly);
}

} // namespace

void ApplyWindowLook(QApplication& app) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QColor ink(0x14, 0x21, 0x2E);
    const QColor page(0xEE, 0xF2, 0xF6);
    const QColor field(0xFF, 0xFF, 0xFF);
    const QColor grey(0x7A, 0x88, 0x96);
    QPalette palette(ink, page);
    palette.setColor(QPalette::Base, field);
    palette.setColor(QPalette::AlternateBase, QColor(0xF4, 0xF7, 0xFA));
    palette.setColor(QPalette::Text, ink);
    palette.setColor(QPalette::WindowText, ink);
    palette.setColor(QPalette::ButtonText, QColor(0x0B, 0x5C, 0xAD));
    palette.setColor(QPalette::Button, field);
    palette.setColor(QPalette::Highlight, QColor(0x0B, 0x5C, 0xAD));
    palette.setColor(QPalette::HighlightedText, field);
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFB, 0xEB));
    palette.setColor(QPalette::ToolTipText, ink);
    palette.setColor(QPalette::PlaceholderText, grey);
    palette.setColor(QPalette::Link, QColor(0x0B, 0x5C, 0xAD));
    palette.setColor(QPalette::BrightText, field);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, grey);
    app.setPalette(palette);
    QFile sheet(QStringLiteral(":/kora.qss"));
    if (sheet.open(QIODevice::ReadOnly)) app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

void SetStyleProperty(QWidget* widget, const char* name, const QVariant& value) {
    if (!widget || widget->property(name) == value) return;
    widget->setProperty(name, value);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

void SetStyleName(QWidget* widget, const QString& name) {
    SetStyleProperty(widget, "styleName", name);
}

QString StyleName(const QWidget* widget) {
    return widget ? widget->property("styleName").toString() : QString();
}

void StopShake(QWidget* widget) {
    if (!widget) return;
    const QVariant plain = widget->property(kPlainDescription);
    if (plain.isValid()) {
        setDescription(widget, plain.toString());
        widget->setProperty(kPlainDescription, QVariant());
    }
    if (QPropertyAnimation* running = runningShake(widget)) {
        const QPoint home = running->property("home").toPoint();
        running->stop();
        delete running;
        widget->move(home);
    }
}

void Shake(QWidget* widget, const QString& reason) {
    if (!widget) return;
    StopShake(widget);
    widget->setProperty(kPlainDescription, widget->accessibleDescription());
    setDescription(widget, reason.isEmpty()
                               ? QStringLiteral("Refused: not allowed in this field.")
                               : reason);
    const QPoint home = widget->pos();
    auto* animation = new QPropertyAnimation(widget, "pos", widget);
    animation->setObjectName(kShakeName);
    animation->setProperty("home", home);
    animation->setDuration(kShakeMs);
    animation->setStartValue(home);
    const qreal steps[] = {0.15, 0.35, 0.55, 0.75, 0.9};
    for (int i = 0; i < 5; ++i) {
        const int dx = (i % 2 == 0 ? 1 : -1) * kShakeAmplitude * (5 - i) / 5;
        animation->setKeyValueAt(steps[i], home + QPoint(dx, 0));
    }
    animation->setEndValue(home);
    QObject::connect(animation, &QPropertyAnimation::finished, animation,
                     &QObject::deleteLater);
    animation->start();
}
