#include "SquareUpForms.h"

#include "CurrentProduct.h"
#include "OperationForms.h"
#include "WindowNames.h"
#include "WindowRegistry.h"
#include "frmMid_Upset.h"
#include "frmSquareUp.h"

void registerSquareUpForms() {
    operationForms::registerForm({QStringLiteral("su")}, [] { return new frmSquareUp(); });
}

void registerMidUpsetWindow(WindowRegistry& registry) {
    registry.add(windowNames::frmMid_Upset, WindowRegistry::Kind::MdiChild, []() -> QWidget* {
        return currentProduct().isOpen() ? new frmMid_Upset() : nullptr;
    });
}
