#include "volume/ui/VolumeWindows.h"

#include "platform/ui/WindowNames.h"
#include "platform/ui/WindowRegistry.h"
#include "volume/ui/frmFloat.h"
#include "volume/ui/frmVolume.h"

void registerVolumeWindows(WindowRegistry& registry) {
    WindowOptions sizable;
    sizable.fixedBorder = false;
    sizable.maximised = true;
    registry.add(
        windowNames::frmVolume, WindowRegistry::Kind::MdiChild,
        []() -> QWidget* { return frmVolume::productCanOpen() ? new frmVolume() : nullptr; },
        sizable);
    WindowOptions floating;
    floating.fixedBorder = false;
    registry.add(
        windowNames::frmFloat, WindowRegistry::Kind::Owned, [] { return new frmFloat(); },
        floating);
}
