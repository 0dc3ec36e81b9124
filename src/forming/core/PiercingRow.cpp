#include "forming/core/PiercingRow.h"

#include "forming/core/InputFields.h"

namespace forming {

namespace {

const InputFields<PiercingFormState>& fields() {
    using S = PiercingFormState;
    static const InputFields<S> table =
        InputFields<S>().text(&S::D).text(&S::d).text(&S::t).textUnlessEmpty(&S::material);
    return table;
}

} // namespace

PiercingFormState restorePiercingState(const LoadRow& row, PiercingFormState defaults) {
    return fields().restore(row, std::move(defaults));
}

OperationInputs storePiercingState(const PiercingFormState& state) {
    return fields().store(state);
}

} // namespace forming
