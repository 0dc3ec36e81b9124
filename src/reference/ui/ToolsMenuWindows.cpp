#include "ToolsMenuWindows.h"

#include "WindowNames.h"
#include "WindowRegistry.h"
#include "frmColdForgingToolsMenu.h"
#include "frmSingleTaperInsert.h"

void registerToolsMenuWindows(WindowRegistry& registry) {
    registry.add(windowNames::frmColdForgingToolsMenu, WindowRegistry::Kind::MdiChild,
                 [] { return new frmColdForgingToolsMenu(); });
    registry.add(QStringLiteral("frmSingleTaperInsert"), WindowRegistry::Kind::MdiChild,
                 [] { return new frmSingleTaperInsert(); });
}
