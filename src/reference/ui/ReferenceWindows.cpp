#include "ReferenceWindows.h"

#include "DesignPageWindows.h"
#include "LimitsWindows.h"
#include "MaterialViewWindows.h"
#include "ReferencePageWindows.h"
#include "ToolsMenuWindows.h"
#include "WindowRegistry.h"
#include "frmToolingMaterials.h"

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
