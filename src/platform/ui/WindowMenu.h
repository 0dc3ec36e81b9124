#pragma once

#include <QList>

class QAction;
class QMdiSubWindow;

// The entries of the window menu a QMdiSubWindow builds, found by what they do rather than by
// their text, which a translated Qt changes.
namespace windowMenu {

// Restore, Minimize and Maximize: they carry the pictures of the title-bar buttons that do
// the same.
QList<QAction*> stateEntries(const QMdiSubWindow* frame);
// Size: of the two plain entries that start moving or sizing the frame from the keyboard,
// Qt lists Move first.
QAction* sizeEntry(const QMdiSubWindow* frame);
// Close: it carries the close button's picture.
QAction* closeEntry(const QMdiSubWindow* frame);

} // namespace windowMenu
