#include "forming/ui/ShearingForms.h"

#include "forming/ui/OperationForms.h"
#include "forming/ui/frmCutOff.h"
#include "forming/ui/frmPiercing.h"

void registerShearingForms() {
    operationForms::registerForm({QStringLiteral("pi")}, [] { return new frmPiercing(); });
    operationForms::registerForm({QStringLiteral("cu")}, [] { return new frmCutOff(); });
}
