#include "reference/ui/LimitsWindows.h"

#include "platform/ui/WindowNames.h"
#include "platform/ui/WindowRegistry.h"
#include "reference/ui/frmLimits.h"

void registerLimitsWindows(WindowRegistry& registry) {
    WindowOptions sizable;
    sizable.fixedBorder = false;
    sizable.maximised = true;
    registry.add(
        windowNames::frmLimits, WindowRegistry::Kind::MdiChild, [] { return new frmLimits(); },
        sizable);
}
