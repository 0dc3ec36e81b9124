#include "forming/core/CutOffRow.h"

#include "forming/core/CutOffCalc.h"
#include "forming/core/InputFields.h"

namespace forming {

namespace {

const InputFields<CutOffFormState>& fields() {
    using S = CutOffFormState;
    static const InputFields<S> table = InputFields<S>()
                                            .text(&S::d)
                                            .textUnlessEmpty(&S::material)
                                            .option(&S::section, kCutOffSections);
    return table;
}

} // namespace

CutOffFormState restoreCutOffState(const LoadRow& row, CutOffFormState defaults) {
    return fields().restore(row, std::move(defaults));
}

OperationInputs storeCutOffState(const CutOffFormState& state) {
    return fields().store(state);
}

} // namespace forming
