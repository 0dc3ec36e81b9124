#include "platform/ui/EnterPressesButton.h"

#include "platform/ui/AppWideFilter.h"
#include "platform/ui/KeyboardFocus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

void EnterPressesButton::install() {
    installAppWideFilter<EnterPressesButton>(QLatin1String("EnterPressesButton"));
}

bool EnterPressesButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!keyboardFocus::isPlainKey(*key, {Qt::Key_Return, Qt::Key_Enter}))
        return false;
    // A picture button takes Enter as it takes Space.
    auto* button = qobject_cast<QAbstractButton*>(watched);
    auto* push = qobject_cast<QPushButton*>(watched);
    if (!push && !qobject_cast<QToolButton*>(watched))
        return false;
    if (!button->hasFocus() || !button->isEnabled() ||
        (push && (push->autoDefault() || push->isDefault())))
        return false;
    button->click();
    return true;
}
