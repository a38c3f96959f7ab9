/*
 * Provides styling helpers: the application palette and style sheet, the properties the style
 * sheet keys on, a refusal shake with its spoken reason, and a retranslation that keeps texts set
 * at run time. A shake is a QPropertyAnimation child named kShakeName that moves the widget around
 * its position and deletes itself when done. StopShake finds the animation by that name, puts the
 * widget back, and restores the accessible description saved under kPlainDescription.
 */
#include "views/Styles.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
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
    // An unchanged description is skipped so assistive tools get no needless change event.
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
    // The window's own light palette under the style sheet: a dark desktop palette would
    // otherwise show through wherever the sheet sets no colour.
    constexpr QRgb ink = 0x14212E, page = 0xEEF2F6, field = 0xFFFFFF, grey = 0x7A8896,
                   blue = 0x0B5CAD;
    static constexpr struct {
        QPalette::ColorRole role;
        QRgb colour;
    } kRoles[] = {
        {QPalette::Base, field},           {QPalette::AlternateBase, 0xF4F7FA},
        {QPalette::Text, ink},             {QPalette::WindowText, ink},
        {QPalette::ButtonText, blue},      {QPalette::Button, field},
        {QPalette::Highlight, blue},       {QPalette::HighlightedText, field},
        {QPalette::ToolTipBase, 0xFFFBEB}, {QPalette::ToolTipText, ink},
        {QPalette::PlaceholderText, grey}, {QPalette::Link, blue},
        {QPalette::BrightText, field},
    };
    // Starts from a palette built from the text and window colours, then overrides the listed
    // roles.
    QPalette palette{QColor(ink), QColor(page)};
    for (const auto& r : kRoles)
        palette.setColor(r.role, QColor(r.colour));
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(grey));
    app.setPalette(palette);
    QFile sheet(QStringLiteral(":/kora.qss"));
    if (sheet.open(QIODevice::ReadOnly)) app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

void SetStyleProperty(QWidget* widget, const char* name, const QVariant& value) {
    if (!widget || widget->property(name) == value) return;
    widget->setProperty(name, value);
    // A style sheet reads dynamic properties only when the widget is polished, hence the unpolish
    // and polish.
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
    // A valid saved description means a shake replaced the original. It is restored once and the
    // property is cleared.
    if (plain.isValid()) {
        setDescription(widget, plain.toString());
        widget->setProperty(kPlainDescription, QVariant());
    }
    if (QPropertyAnimation* running = runningShake(widget)) {
        // The widget goes back to the position stored at the start, not to where the stopped
        // animation left it.
        const QPoint home = running->property("home").toPoint();
        running->stop();
        delete running;
        widget->move(home);
    }
}

void Shake(QWidget* widget, const QString& reason) {
    if (!widget) return;
    // Any running shake ends first, so home is the resting position and not a shaken one.
    StopShake(widget);
    widget->setProperty(kPlainDescription, widget->accessibleDescription());
    setDescription(widget, reason.isEmpty() ? QCoreApplication::translate(
                                                  "Styles", "Refused: not allowed in this field.")

                                            : reason);
    const QPoint home = widget->pos();
    auto* animation = new QPropertyAnimation(widget, "pos", widget);
    animation->setObjectName(kShakeName);
    animation->setProperty("home", home);
    animation->setDuration(kShakeMs);
    animation->setStartValue(home);
    const qreal steps[] = {0.15, 0.35, 0.55, 0.75, 0.9};
    for (int i = 0; i < 5; ++i) {
        // Offsets alternate in sign and shrink each step. With integer division they are 6, -4, 3,
        // -2 and 1 pixels.
        const int dx = (i % 2 == 0 ? 1 : -1) * kShakeAmplitude * (5 - i) / 5;
        animation->setKeyValueAt(steps[i], home + QPoint(dx, 0));
    }
    animation->setEndValue(home);
    QObject::connect(animation, &QPropertyAnimation::finished, animation,
                     &QObject::deleteLater);
    animation->start();
}

void RetranslateForm(QWidget* root, const std::function<void()>& retranslate) {
    QList<std::pair<QLabel*, QString>> labels;
    // Records each label and button that shows text before retranslate runs.
    for (QLabel* l : root->findChildren<QLabel*>())
        if (!l->text().isEmpty()) labels.append({l, l->text()});
    QList<std::pair<QAbstractButton*, QString>> buttons;
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (!b->text().isEmpty()) buttons.append({b, b->text()});
    retranslate();
    // Text that retranslate emptied is put back, and any non-empty text it set is kept.
    for (const auto& [label, text] : labels)
        if (label->text().isEmpty()) label->setText(text);
    for (const auto& [button, text] : buttons)
        if (button->text().isEmpty()) button->setText(text);
}
