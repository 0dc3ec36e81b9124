#include "forming/ui/ShearingForm.h"

#include "forming/core/Shearing.h"
#include "platform/core/Database.h"

#include <QComboBox>

using namespace forming;

std::optional<MaterialValues> ShearingForm::chosenMaterial() const {
    return findMaterial(database::main(), dcbMaterial()->currentText());
}

QString ShearingForm::materialValuesLine(const MaterialValues& material) const {
    return shearing::sheetLine(material);
}
