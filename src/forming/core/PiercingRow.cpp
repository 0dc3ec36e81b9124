#include "PiercingRow.h"

#include "LoadRowElement.h"

namespace forming {

PiercingFormState restorePiercingState(const LoadRow& row, PiercingFormState defaults) {
    PiercingFormState s = std::move(defaults);
    s.D = inputElement(row, 1);
    s.d = inputElement(row, 2);
    s.t = inputElement(row, 3);
    restoreUnlessEmpty(s.material, row, 4);
    return s;
}

OperationInputs storePiercingState(const PiercingFormState& state) {
    return {state.D, state.d, state.t, state.material, {}, {}, {}, {}};
}

} // namespace forming
