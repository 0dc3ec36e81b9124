#include "CutOffRow.h"

#include "CutOffCalc.h"
#include "InputValue.h"
#include "LoadRowElement.h"

namespace forming {

CutOffFormState restoreCutOffState(const LoadRow& row, CutOffFormState defaults) {
    CutOffFormState s = std::move(defaults);
    s.d = inputElement(row, 1);
    if (!inputElement(row, 2).isEmpty())
        s.material = inputElement(row, 2);
    if (const std::optional<int> section = optionIndex(inputElement(row, 3), kCutOffSections))
        s.section = *section;
    return s;
}

OperationInputs storeCutOffState(const CutOffFormState& state) {
    return {state.d, state.material, QString::number(state.section), {}, {}, {}, {}, {}};
}

} // namespace forming
