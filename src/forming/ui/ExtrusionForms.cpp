#include "ExtrusionForms.h"

#include "OperationForms.h"
#include "frmTrap_Ext_Forw.h"

void registerExtrusionForms() {
    operationForms::registerForm(
        {QStringLiteral("oe"), QStringLiteral("te"), QStringLiteral("be"), QStringLiteral("fe")},
        [] { return new frmTrap_Ext_Forw(); });
}
