#include "platform/ui/AltKeysTypeNothing.h"

#include "platform/ui/AppWideFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

void AltKeysTypeNothing::install() {
    installAppWideFilter<AltKeysTypeNothing>(QLatin1String("AltKeysTypeNothing"));
}

bool AltKeysTypeNothing::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    // An open menu and the menu bar read their own Alt keys.
    if (qobject_cast<QMenu*>(watched) || qobject_cast<QMenuBar*>(watched))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shortcuts are matched before the key is delivered: what arrives here was not one.
    const Qt::KeyboardModifiers held = key->modifiers();
    if (!held.testFlag(Qt::AltModifier) || held.testFlag(Qt::ControlModifier))
        return false;
    const QString text = key->text();
    return !text.isEmpty() && text.front().isPrint();
}
