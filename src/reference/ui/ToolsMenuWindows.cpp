#include "reference/ui/ToolsMenuWindows.h"

#include "platform/ui/WindowNames.h"
#include "platform/ui/WindowRegistry.h"
#include "reference/ui/frmColdForgingToolsMenu.h"
#include "reference/ui/frmSingleTaperInsert.h"

void registerToolsMenuWindows(WindowRegistry& registry) {
    registry.add(windowNames::frmColdForgingToolsMenu, WindowRegistry::Kind::MdiChild,
                 [] { return new frmColdForgingToolsMenu(); });
    registry.add(windowNames::frmSingleTaperInsert, WindowRegistry::Kind::MdiChild,
                 [] { return new frmSingleTaperInsert(); });
}
