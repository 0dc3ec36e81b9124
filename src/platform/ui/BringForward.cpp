#include "platform/ui/BringForward.h"

#include <QApplication>
#include <QWidget>

void bringForward(QWidget* mainWindow) {
    if (mainWindow->isMinimized())
        mainWindow->setWindowState(mainWindow->windowState() & ~Qt::WindowMinimized);
    mainWindow->show();
    mainWindow->raise();
    mainWindow->activateWindow();
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != mainWindow) {
        modal->raise();
        modal->activateWindow();
    }
}
