#include "reference/ui/MaterialViewWindows.h"

#include "platform/ui/WindowRegistry.h"
#include "reference/ui/frmMaterialCarbide.h"
#include "reference/ui/frmMaterialView.h"

void registerMaterialViewWindows(WindowRegistry& registry) {
    registry.add(QString::fromLatin1(materialWindows::frmMaterialView),
                 WindowRegistry::Kind::TopLevel, [] { return new frmMaterialView(); });
    registry.add(QString::fromLatin1(materialWindows::frmMaterialViewNew),
                 WindowRegistry::Kind::TopLevel, [] { return new frmMaterialViewNew(); });
    registry.add(QString::fromLatin1(materialWindows::frmMaterialCarbide),
                 WindowRegistry::Kind::TopLevel, [] { return new frmMaterialCarbide(); });
}
