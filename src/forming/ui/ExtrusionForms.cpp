#include "forming/ui/ExtrusionForms.h"

#include "forming/ui/OperationForms.h"
#include "forming/ui/frmTrap_Ext_Forw.h"

void registerExtrusionForms() {
    operationForms::registerForm(
        {QStringLiteral("oe"), QStringLiteral("te"), QStringLiteral("be"), QStringLiteral("fe")},
        [] { return new frmTrap_Ext_Forw(); });
}
