#include "CutOffRow.h"

#include "CutOffCalc.h"
#include "LoadRowElement.h"

namespace forming {

CutOffFormState restoreCutOffState(const LoadRow& row, CutOffFormState defaults) {
    CutOffFormState s = std::move(defaults);
    s.d = inputElement(row, 1);
    restoreUnlessEmpty(s.material, row, 2);
    restoreOption(s.section, row, 3, kCutOffSections);
    return s;
}

OperationInputs storeCutOffState(const CutOffFormState& state) {
    return {state.d, state.material, QString::number(state.section), {}, {}, {}, {}, {}};
}

} // namespace forming
