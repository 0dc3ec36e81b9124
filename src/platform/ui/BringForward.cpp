#include "platform/ui/BringForward.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace {

// The window that keeps the keyboard while the main window is in front: a modal dialog, or a
// dialog of the main window's own that stands open in front of it (the material dialog, which
// locks its editor without being modal); the newest one when there are several.
QWidget* dialogInFront(QWidget* mainWindow) {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != mainWindow)
        return modal;
    QWidget* found = nullptr;
    for (QDialog* dialog : mainWindow->findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        if (dialog->isWindow() && dialog->isVisible())
            found = dialog;
    return found;
}

} // namespace

void bringForward(QWidget* mainWindow) {
    if (mainWindow->isMinimized())
        mainWindow->setWindowState(mainWindow->windowState() & ~Qt::WindowMinimized);
    mainWindow->show();
    mainWindow->raise();
    mainWindow->activateWindow();
    if (QWidget* dialog = dialogInFront(mainWindow)) {
        dialog->raise();
        dialog->activateWindow();
    }
}
