#include "ButtonUpsetForms.h"

#include "OperationForms.h"
#include "frmOpen_But_Upset.h"

void registerButtonUpsetForms() {
    operationForms::registerForm({QStringLiteral("ob"), QStringLiteral("eb"), QStringLiteral("fb")},
                                 [] { return new frmOpen_But_Upset(); });
}
