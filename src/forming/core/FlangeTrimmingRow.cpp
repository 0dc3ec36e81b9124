#include "forming/core/FlangeTrimmingRow.h"

#include "forming/core/InputFields.h"
#include "forming/core/TrimmingCalc.h"

namespace forming {

namespace {

const InputFields<FlangeTrimmingFormState>& fields() {
    using S = FlangeTrimmingFormState;
    static const InputFields<S> table = InputFields<S>()
                                            .text(&S::d)
                                            .text(&S::D)
                                            .text(&S::h)
                                            .text(&S::H)
                                            .textUnlessEmpty(&S::material)
                                            .option(&S::section, kFlangeTrimmingSections);
    return table;
}

} // namespace

FlangeTrimmingFormState restoreFlangeTrimmingState(const LoadRow& row,
                                                   FlangeTrimmingFormState defaults) {
    return fields().restore(row, std::move(defaults));
}

OperationInputs storeFlangeTrimmingState(const FlangeTrimmingFormState& state) {
    return fields().store(state);
}

} // namespace forming
