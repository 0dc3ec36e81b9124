#include "forming/ui/SquareUpForms.h"

#include "forming/ui/OperationForms.h"
#include "forming/ui/frmMid_Upset.h"
#include "forming/ui/frmSquareUp.h"
#include "platform/ui/WindowNames.h"
#include "platform/ui/WindowRegistry.h"
#include "workbench/core/CurrentProduct.h"

void registerSquareUpForms() {
    operationForms::registerForm({QStringLiteral("su")}, [] { return new frmSquareUp(); });
}

void registerMidUpsetWindow(WindowRegistry& registry) {
    registry.add(windowNames::frmMid_Upset, WindowRegistry::Kind::MdiChild, []() -> QWidget* {
        return currentProduct().isOpen() ? new frmMid_Upset() : nullptr;
    });
}
