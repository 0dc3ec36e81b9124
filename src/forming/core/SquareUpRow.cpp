#include "forming/core/SquareUpRow.h"

#include "forming/core/InputFields.h"

namespace forming {

namespace {

constexpr int kTypes = 2; // Round, Hex in both groups

const InputFields<SquareUpFormState>& fields() {
    using S = SquareUpFormState;
    static const InputFields<S> table = InputFields<S>()
                                            .text(&S::d)
                                            .text(&S::D)
                                            .text(&S::h)
                                            .textUnlessEmpty(&S::C)
                                            .text(&S::station)
                                            .textUnlessEmpty(&S::material)
                                            .option(&S::blankType, kTypes)
                                            .option(&S::dieSection, kTypes);
    return table;
}

} // namespace

SquareUpFormState restoreSquareUpState(const LoadRow& row, SquareUpFormState defaults) {
    return fields().restore(row, std::move(defaults));
}

OperationInputs storeSquareUpState(const SquareUpFormState& state) {
    return fields().store(state);
}

} // namespace forming
