#include "forming/ui/TrimmingForms.h"

#include "forming/ui/OperationForms.h"
#include "forming/ui/frmTrimming.h"
#include "forming/ui/frmTrimming_Flange.h"

void registerTrimmingForms() {
    operationForms::registerForm({QStringLiteral("tr")}, [] { return new frmTrimming(); });
    operationForms::registerForm({QStringLiteral("tf")}, [] { return new frmTrimming_Flange(); });
}
