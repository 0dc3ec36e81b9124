#include "TrimmingRow.h"

#include "LoadRowElement.h"
#include "TrimmingCalc.h"

namespace forming {

TrimmingFormState restoreTrimmingState(const LoadRow& row, TrimmingFormState defaults) {
    TrimmingFormState s = std::move(defaults);
    s.d = inputElement(row, 1);
    s.D = inputElement(row, 2);
    s.h = inputElement(row, 3);
    restoreUnlessEmpty(s.W, row, 4);
    restoreUnlessEmpty(s.material, row, 5);
    restoreOption(s.section, row, 6, kTrimmingSections);
    // Only the D-shape uses F; any other section leaves the F box empty.
    s.F = s.section == static_cast<int>(TrimmingSection::DShape) ? inputElement(row, 7) : QString();
    return s;
}

OperationInputs storeTrimmingState(const TrimmingFormState& state) {
    return {state.d, state.D,  state.h, state.W, state.material, QString::number(state.section),
            state.F, QString()};
}

} // namespace forming
