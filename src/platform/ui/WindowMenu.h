#pragma once

#include <QList>

class QAction;
class QMdiSubWindow;

// The entries of the window menu a QMdiSubWindow builds, found by what they do rather than by
// their text, which a translated Qt changes.
namespace windowMenu {

struct Entries {
    // Restore, Minimize and Maximize: they carry the pictures of the title-bar buttons that do
    // the same.
    QList<QAction*> state;
    // Size: of the two plain entries that start moving or sizing the frame from the keyboard,
    // Qt lists Move first.
    QAction* size = nullptr;
    // Close: Qt lists it last, after the separator, with the close button's picture.
    QAction* close = nullptr;
};

Entries find(const QMdiSubWindow* frame);

} // namespace windowMenu
