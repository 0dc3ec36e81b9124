#include "FlangeTrimmingRow.h"

#include "LoadRowElement.h"
#include "TrimmingCalc.h"

namespace forming {

FlangeTrimmingFormState restoreFlangeTrimmingState(const LoadRow& row,
                                                   FlangeTrimmingFormState defaults) {
    FlangeTrimmingFormState s = std::move(defaults);
    s.d = inputElement(row, 1);
    s.D = inputElement(row, 2);
    s.h = inputElement(row, 3);
    s.H = inputElement(row, 4);
    restoreUnlessEmpty(s.material, row, 5);
    restoreOption(s.section, row, 6, kFlangeTrimmingSections);
    return s;
}

OperationInputs storeFlangeTrimmingState(const FlangeTrimmingFormState& state) {
    return {state.d,   state.D,  state.h, state.H, state.material, QString::number(state.section),
            QString(), QString()};
}

} // namespace forming
