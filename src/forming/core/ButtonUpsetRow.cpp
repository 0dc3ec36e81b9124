#include "ButtonUpsetRow.h"

#include "LoadRowElement.h"

namespace forming {

namespace {

constexpr int kButtonTypes = 3; // Round, Hex, Square

} // namespace

ButtonUpsetFormState restoreButtonUpsetState(const LoadRow& row, ButtonUpsetFormState defaults) {
    ButtonUpsetFormState s = std::move(defaults);
    s.d = inputElement(row, 1);
    s.h = inputElement(row, 2);
    s.D = inputElement(row, 3);
    s.H = inputElement(row, 4);
    s.Hc = inputElement(row, 5);
    restoreUnlessEmpty(s.material, row, 6);
    restoreOption(s.buttonType, row, 7, kButtonTypes);
    return s;
}

OperationInputs storeButtonUpsetState(const ButtonUpsetFormState& state) {
    return {state.d,
            state.h,
            state.D,
            state.H,
            state.Hc,
            state.material,
            QString::number(state.buttonType),
            QString()};
}

} // namespace forming
