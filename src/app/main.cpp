#include "FormingWindows.h"
#include "LibraryWindows.h"
#include "MainDatabase.h"
#include "ManualInstaller.h"
#include "MessageService.h"
#include "PrintingWindows.h"
#include "ProgramStyle.h"
#include "QtMessageService.h"
#include "ReferenceWindows.h"
#include "ResourceIcons.h"
#include "SingleInstance.h"
#include "StartupWarmUp.h"
#include "VolumeWindows.h"
#include "WindowRegistry.h"
#include "frmMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolvaster"));
    QApplication::setOrganizationName(QStringLiteral("Tolvaster"));
    QApplication::setWindowIcon(programIcon());
    applyProgramStyle();

    // A second start ends at once, silently.
    SingleInstance instance;
    if (!instance.isFirst())
        return 0;
    const StartupWarmUp warmUp;

    QtMessageService messages;
    msg::install(&messages);

    try {
        mainDatabase::open();
    } catch (const AppError& e) {
        msg::show(e.description(), msg::kAppTitle, msg::Icon::Critical);
        return 1;
    }
    manualInstaller::install();

    registerLibraryWindows(WindowRegistry::instance());
    registerVolumeWindows(WindowRegistry::instance());
    registerFormingWindows(WindowRegistry::instance());
    registerReferenceWindows(WindowRegistry::instance());
    registerPrintingWindows(WindowRegistry::instance());

    int result = 0;
    {
        frmMain mainWindow;
        mainWindow.showMaximized();
        // Said once, before anything can be edited: edits made now cannot be saved.
        if (const QString notice = mainDatabase::readOnlyNotice(); !notice.isEmpty())
            msg::show(notice, msg::kAppTitle, msg::Icon::Exclamation);
        result = QApplication::exec();
    }
    mainDatabase::close();
    return result;
}
