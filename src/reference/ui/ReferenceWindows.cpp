#include "reference/ui/ReferenceWindows.h"

#include "platform/ui/WindowRegistry.h"
#include "reference/ui/DesignPageWindows.h"
#include "reference/ui/LimitsWindows.h"
#include "reference/ui/MaterialViewWindows.h"
#include "reference/ui/ReferencePageWindows.h"
#include "reference/ui/ToolsMenuWindows.h"
#include "reference/ui/frmToolingMaterials.h"

void registerReferenceWindows(WindowRegistry& registry) {
    // Each part of the tooling reference registers its windows here.
    Q_UNUSED(registry);
    registerToolsMenuWindows(registry);
    registerMaterialViewWindows(registry);
    registerReferencePages(registry);
    registerDesignPages(registry);
    registerLimitsWindows(registry);
    registerToolingMaterialWindows(registry);
}
