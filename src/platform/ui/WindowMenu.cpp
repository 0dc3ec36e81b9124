#include "WindowMenu.h"

#include <QAction>
#include <QImage>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>

namespace windowMenu {

namespace {

QList<QAction*> entries(const QMdiSubWindow* frame) {
    const QMenu* menu = frame->systemMenu();
    return menu ? menu->actions() : QList<QAction*>();
}

// Qt gives an entry the very icon its style has for the button, so the pictures are equal.
bool showsButton(const QAction* entry, const QMdiSubWindow* frame, QStyle::StandardPixmap button) {
    const QSize size(16, 16);
    const QImage picture =
        frame->style()->standardIcon(button, nullptr, frame).pixmap(size).toImage();
    return !picture.isNull() && !entry->icon().isNull() &&
           entry->icon().pixmap(size).toImage() == picture;
}

} // namespace

QList<QAction*> stateEntries(const QMdiSubWindow* frame) {
    QList<QAction*> found;
    for (QAction* entry : entries(frame)) {
        for (auto button : {QStyle::SP_TitleBarNormalButton, QStyle::SP_TitleBarMinButton,
                            QStyle::SP_TitleBarMaxButton}) {
            if (showsButton(entry, frame, button)) {
                found << entry;
                break;
            }
        }
    }
    return found;
}

QAction* sizeEntry(const QMdiSubWindow* frame) {
    QList<QAction*> plain;
    for (QAction* entry : entries(frame))
        if (!entry->isSeparator() && !entry->isCheckable() && entry->icon().isNull())
            plain << entry;
    return plain.size() == 2 ? plain[1] : nullptr;
}

QAction* closeEntry(const QMdiSubWindow* frame) {
    for (QAction* entry : entries(frame))
        if (showsButton(entry, frame, QStyle::SP_TitleBarCloseButton))
            return entry;
    return nullptr;
}

} // namespace windowMenu
