#include "LimitsWindows.h"

#include "WindowNames.h"
#include "WindowRegistry.h"
#include "frmLimits.h"

void registerLimitsWindows(WindowRegistry& registry) {
    WindowOptions sizable;
    sizable.fixedBorder = false;
    sizable.maximised = true;
    registry.add(
        windowNames::frmLimits, WindowRegistry::Kind::MdiChild, [] { return new frmLimits(); },
        sizable);
}
