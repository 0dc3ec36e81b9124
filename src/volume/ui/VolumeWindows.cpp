#include "VolumeWindows.h"

#include "WindowRegistry.h"
#include "frmFloat.h"
#include "frmVolume.h"

void registerVolumeWindows(WindowRegistry& registry) {
    WindowOptions sizable;
    sizable.fixedBorder = false;
    sizable.maximised = true;
    registry.add(
        QStringLiteral("frmVolume"), WindowRegistry::Kind::MdiChild,
        []() -> QWidget* { return frmVolume::productCanOpen() ? new frmVolume() : nullptr; },
        sizable);
    WindowOptions floating;
    floating.fixedBorder = false;
    registry.add(
        QStringLiteral("frmFloat"), WindowRegistry::Kind::Owned, [] { return new frmFloat(); },
        floating);
}
