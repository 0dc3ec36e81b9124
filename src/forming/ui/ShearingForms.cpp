#include "ShearingForms.h"

#include "OperationForms.h"
#include "frmCutOff.h"
#include "frmPiercing.h"

void registerShearingForms() {
    operationForms::registerForm({QStringLiteral("pi")}, [] { return new frmPiercing(); });
    operationForms::registerForm({QStringLiteral("cu")}, [] { return new frmCutOff(); });
}
