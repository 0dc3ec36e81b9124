#pragma once

#include "forming/core/Materials.h"
#include "forming/ui/OperationForm.h"

#include <optional>

// What the shearing forms (piercing, cut-off, trimming and flange trimming) share: the chosen
// material's row, and the printed sheet's line of the shear values the calculation read.
class ShearingForm : public OperationForm {
    Q_OBJECT
public:
    using OperationForm::OperationForm;

protected:
    // The MATERIAL row of the combo's text; nullopt when the table has none.
    std::optional<forming::MaterialValues> chosenMaterial() const;

    QString materialValuesLine(const forming::MaterialValues& material) const override;
};
