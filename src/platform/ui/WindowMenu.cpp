#include "platform/ui/WindowMenu.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>

namespace windowMenu {

Entries find(const QMdiSubWindow* frame) {
    Entries found;
    const QMenu* menu = frame->systemMenu();
    if (!menu)
        return found;
    // Entries that do what a title-bar button does carry its picture.
    QList<QAction*> buttons;
    QList<QAction*> plain;
    for (QAction* entry : menu->actions()) {
        if (entry->isSeparator())
            continue;
        if (!entry->icon().isNull())
            buttons << entry;
        else if (!entry->isCheckable())
            plain << entry;
    }
    if (!buttons.isEmpty())
        found.close = buttons.takeLast();
    found.state = buttons;
    if (plain.size() == 2)
        found.size = plain[1];
    return found;
}

} // namespace windowMenu
