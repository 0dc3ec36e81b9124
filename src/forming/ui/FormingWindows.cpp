#include "FormingWindows.h"

#include "ButtonUpsetForms.h"
#include "CurrentProduct.h"
#include "DieWindows.h"
#include "ExtrusionForms.h"
#include "ShearingForms.h"
#include "SquareUpForms.h"
#include "TrimmingForms.h"
#include "WindowNames.h"
#include "WindowRegistry.h"
#include "frmPressure_Load.h"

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
