#include "workbench/ui/LibraryWindows.h"

#include "platform/ui/WindowNames.h"
#include "platform/ui/WindowRegistry.h"
#include "workbench/ui/frmLibrary.h"
#include "workbench/ui/frmMain.h"

void registerLibraryWindows(WindowRegistry& registry) {
    // The library shows the main window's pop-up menus: it opens only inside it.
    registry.add(windowNames::frmLibrary, WindowRegistry::Kind::MdiChild,
                 [&registry]() -> QWidget* {
                     auto* mainWindow = qobject_cast<frmMain*>(registry.owner());
                     return mainWindow ? new frmLibrary(mainWindow) : nullptr;
                 });
}
