#include "MaterialViewWindows.h"

#include "WindowRegistry.h"
#include "frmMaterialCarbide.h"
#include "frmMaterialView.h"

void registerMaterialViewWindows(WindowRegistry& registry) {
    registry.add(QString::fromLatin1(materialWindows::frmMaterialView),
                 WindowRegistry::Kind::TopLevel, [] { return new frmMaterialView(); });
    registry.add(QString::fromLatin1(materialWindows::frmMaterialViewNew),
                 WindowRegistry::Kind::TopLevel, [] { return new frmMaterialViewNew(); });
    registry.add(QString::fromLatin1(materialWindows::frmMaterialCarbide),
                 WindowRegistry::Kind::TopLevel, [] { return new frmMaterialCarbide(); });
}
