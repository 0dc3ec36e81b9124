#include "forming/ui/FormingWindows.h"

#include "forming/ui/ButtonUpsetForms.h"
#include "forming/ui/DieWindows.h"
#include "forming/ui/ExtrusionForms.h"
#include "forming/ui/ShearingForms.h"
#include "forming/ui/SquareUpForms.h"
#include "forming/ui/TrimmingForms.h"
#include "forming/ui/frmPressure_Load.h"
#include "platform/ui/WindowNames.h"
#include "platform/ui/WindowRegistry.h"
#include "workbench/core/CurrentProduct.h"

void registerFormingWindows(WindowRegistry& registry) {
    // The list is always some product's list: without a current product it does not open.
    registry.add(windowNames::frmPressure_Load, WindowRegistry::Kind::MdiChild, []() -> QWidget* {
        return currentProduct().isOpen() ? new frmPressure_Load() : nullptr;
    });
    registerExtrusionForms();
    registerSquareUpForms();
    registerMidUpsetWindow(registry);
    registerTrimmingForms();
    registerShearingForms();
    registerButtonUpsetForms();
    registerDieWindows(registry);
}
