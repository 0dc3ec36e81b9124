#include "TrimmingForms.h"

#include "OperationForms.h"
#include "frmTrimming.h"
#include "frmTrimming_Flange.h"

void registerTrimmingForms() {
    operationForms::registerForm({QStringLiteral("tr")}, [] { return new frmTrimming(); });
    operationForms::registerForm({QStringLiteral("tf")}, [] { return new frmTrimming_Flange(); });
}
