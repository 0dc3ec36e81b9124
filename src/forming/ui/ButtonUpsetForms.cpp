#include "forming/ui/ButtonUpsetForms.h"

#include "forming/ui/OperationForms.h"
#include "forming/ui/frmOpen_But_Upset.h"

void registerButtonUpsetForms() {
    operationForms::registerForm({QStringLiteral("ob"), QStringLiteral("eb"), QStringLiteral("fb")},
                                 [] { return new frmOpen_But_Upset(); });
}
