#include "forming/core/ButtonUpsetRow.h"

#include "forming/core/InputFields.h"

namespace forming {

namespace {

constexpr int kButtonTypes = 3; // Round, Hex, Square

const InputFields<ButtonUpsetFormState>& fields() {
    using S = ButtonUpsetFormState;
    static const InputFields<S> table = InputFields<S>()
                                            .text(&S::d)
                                            .text(&S::h)
                                            .text(&S::D)
                                            .text(&S::H)
                                            .text(&S::Hc)
                                            .textUnlessEmpty(&S::material)
                                            .option(&S::buttonType, kButtonTypes);
    return table;
}

} // namespace

ButtonUpsetFormState restoreButtonUpsetState(const LoadRow& row, ButtonUpsetFormState defaults) {
    return fields().restore(row, std::move(defaults));
}

OperationInputs storeButtonUpsetState(const ButtonUpsetFormState& state) {
    return fields().store(state);
}

} // namespace forming
