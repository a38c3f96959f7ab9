#include "views/Styles.h"

#include <QPropertyAnimation>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace {

constexpr int kShakeMs = 200;
constexpr int kShakeAmplitude = 6;
constexpr const char* kShakeName = "shakeAnimation";

QPropertyAnimation* runningShake(QWidget* widget) {
    return widget->findChild<QPropertyAnimation*>(kShakeName, Qt::FindDirectChildrenOnly);
}

} // namespace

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
    if (QPropertyAnimation* running = runningShake(widget)) {
        const QPoint home = running->property("home").toPoint();
        running->stop();
        delete running;
        widget->move(home);
    }
}

void Shake(QWidget* widget) {
    if (!widget) return;
    StopShake(widget);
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
