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
#include <QTimer>

#include <memory>

namespace {

QString notAnsweringText(const QString& folder) {
    return QStringLiteral("A Tolvaster is already running on this data folder, but it does not "
                          "answer:\n%1\n\nIt may be busy, or open on another screen or "
                          "desktop: switch to it, or wait a moment and start Tolvaster again. "
                          "If it has stopped responding, end it (for example from the system "
                          "monitor) and start Tolvaster again.")
        .arg(folder);
}

// This start's hold on the data folder; null when another program holds it, which has then
// been asked to come forward (or the user has been told that it does not answer).
std::unique_ptr<SingleInstance> takeDataFolder(int* exitCode) {
    for (int tries = 0;; ++tries) {
        auto instance = std::make_unique<SingleInstance>();
        if (instance->isFirst())
            return instance;
        const SingleInstance::Answer answer = instance->askFirstToComeForward();
        if (answer == SingleInstance::Answer::CameForward) {
            *exitCode = 0;
            return nullptr;
        }
        // The one that held it has just ended: this start may take the folder itself.
        if (answer == SingleInstance::Answer::Gone && tries == 0)
            continue;
        const QString text = notAnsweringText(instance->folder());
        qWarning("%s", qUtf8Printable(text));
        msg::show(text, msg::kAppTitle, msg::Icon::Exclamation);
        *exitCode = 1;
        return nullptr;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolvaster"));
    QApplication::setOrganizationName(QStringLiteral("Tolvaster"));
    QApplication::setWindowIcon(programIcon());
    applyProgramStyle();
    installKeyboardRules();

    QtMessageService messages;
    msg::install(&messages);

    // A second start on the data folder brings the running program forward and ends.
    int secondStartExit = 0;
    const std::unique_ptr<SingleInstance> instance = takeDataFolder(&secondStartExit);
    if (!instance)
        return secondStartExit;
    const StartupWarmUp warmUp;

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
        QObject::connect(instance.get(), &SingleInstance::comeForwardAsked, &mainWindow,
                         [&mainWindow] { bringForward(&mainWindow); });
        // Opened once the window is on its way to the screen: nothing a second start asks can
        // be done before.
        QTimer::singleShot(0, instance.get(), &SingleInstance::listen);
        // Said once, before anything can be edited: edits made now cannot be saved.
        if (const QString notice = mainDatabase::readOnlyNotice(); !notice.isEmpty())
            msg::show(notice, msg::kAppTitle, msg::Icon::Exclamation);
        result = QApplication::exec();
    }
    mainDatabase::close();
    return result;
}
