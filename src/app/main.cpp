#include "forming/ui/FormingWindows.h"
#include "platform/core/MessageService.h"
#include "platform/core/SingleInstance.h"
#include "platform/ui/BringForward.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/QtMessageService.h"
#include "platform/ui/ResourceIcons.h"
#include "platform/ui/StartupWarmUp.h"
#include "platform/ui/WindowRegistry.h"
#include "printing/ui/PrintingWindows.h"
#include "reference/ui/ReferenceWindows.h"
#include "volume/ui/VolumeWindows.h"
#include "workbench/core/MainDatabase.h"
#include "workbench/core/ManualInstaller.h"
#include "workbench/ui/LibraryWindows.h"
#include "workbench/ui/frmMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolvaster"));
    QApplication::setOrganizationName(QStringLiteral("Tolvaster"));
    QApplication::setWindowIcon(programIcon());
    applyProgramStyle();
    installKeyboardRules();

    // A second start brings the running program forward and ends.
    SingleInstance instance;
    if (!instance.isFirst()) {
        instance.askFirstToComeForward();
        return 0;
    }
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
        QObject::connect(&instance, &SingleInstance::comeForwardAsked, &mainWindow,
                         [&mainWindow] { bringForward(&mainWindow); });
        // Said once, before anything can be edited: edits made now cannot be saved.
        if (const QString notice = mainDatabase::readOnlyNotice(); !notice.isEmpty())
            msg::show(notice, msg::kAppTitle, msg::Icon::Exclamation);
        result = QApplication::exec();
    }
    mainDatabase::close();
    return result;
}
