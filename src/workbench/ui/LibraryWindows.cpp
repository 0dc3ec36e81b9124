#include "LibraryWindows.h"

#include "WindowNames.h"
#include "WindowRegistry.h"
#include "frmLibrary.h"
#include "frmMain.h"

void registerLibraryWindows(WindowRegistry& registry) {
    // The library shows the main window's pop-up menus: it opens only inside it.
    registry.add(windowNames::frmLibrary, WindowRegistry::Kind::MdiChild,
                 [&registry]() -> QWidget* {
                     auto* mainWindow = qobject_cast<frmMain*>(registry.owner());
                     return mainWindow ? new frmLibrary(mainWindow) : nullptr;
                 });
}
