#include "ButtonUpsetRow.h"

#include "InputValue.h"

namespace forming {

namespace {

constexpr int kButtonTypes = 3; // Round, Hex, Square

const QString& element(const LoadRow& row, int number) {
    return row[kFirstInput - 1 + number];
}

} // namespace

ButtonUpsetFormState restoreButtonUpsetState(const LoadRow& row, ButtonUpsetFormState defaults) {
    ButtonUpsetFormState s = std::move(defaults);
    s.d = element(row, 1);
    s.h = element(row, 2);
    s.D = element(row, 3);
    s.H = element(row, 4);
    s.Hc = element(row, 5);
    if (!element(row, 6).isEmpty())
        s.material = element(row, 6);
    if (const std::optional<int> type = optionIndex(element(row, 7), kButtonTypes))
        s.buttonType = *type;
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
