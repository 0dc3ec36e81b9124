#include "forming/core/TrimmingRow.h"

#include "forming/core/InputFields.h"
#include "forming/core/TrimmingCalc.h"

namespace forming {

namespace {

constexpr int kFElement = 7;

const InputFields<TrimmingFormState>& fields() {
    using S = TrimmingFormState;
    static const InputFields<S> table = InputFields<S>()
                                            .text(&S::d)
                                            .text(&S::D)
                                            .text(&S::h)
                                            .textUnlessEmpty(&S::W)
                                            .textUnlessEmpty(&S::material)
                                            .option(&S::section, kTrimmingSections)
                                            .storedOnly(&S::F);
    return table;
}

} // namespace

TrimmingFormState restoreTrimmingState(const LoadRow& row, TrimmingFormState defaults) {
    TrimmingFormState s = fields().restore(row, std::move(defaults));
    // Only the D-shape uses F; any other section leaves the F box empty.
    s.F = s.section == static_cast<int>(TrimmingSection::DShape) ? inputElement(row, kFElement)
                                                                 : QString();
    return s;
}

OperationInputs storeTrimmingState(const TrimmingFormState& state) {
    return fields().store(state);
}

} // namespace forming
