#include "FlangeTrimmingRow.h"

#include "InputValue.h"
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
    if (!inputElement(row, 5).isEmpty())
        s.material = inputElement(row, 5);
    if (const std::optional<int> section =
            optionIndex(inputElement(row, 6), kFlangeTrimmingSections))
        s.section = *section;
    return s;
}

OperationInputs storeFlangeTrimmingState(const FlangeTrimmingFormState& state) {
    return {state.d,   state.D,  state.h, state.H, state.material, QString::number(state.section),
            QString(), QString()};
}

} // namespace forming
