#include "SquareUpRow.h"

#include "InputValue.h"
#include "LoadRowElement.h"

namespace forming {

namespace {

constexpr int kTypes = 2; // Round, Hex in both groups

} // namespace

SquareUpFormState restoreSquareUpState(const LoadRow& row, SquareUpFormState defaults) {
    SquareUpFormState s = std::move(defaults);
    s.d = inputElement(row, 1);
    s.D = inputElement(row, 2);
    s.h = inputElement(row, 3);
    if (!inputElement(row, 4).isEmpty())
        s.C = inputElement(row, 4);
    s.station = inputElement(row, 5);
    if (!inputElement(row, 6).isEmpty())
        s.material = inputElement(row, 6);
    if (const std::optional<int> blank = optionIndex(inputElement(row, 7), kTypes))
        s.blankType = *blank;
    if (const std::optional<int> die = optionIndex(inputElement(row, 8), kTypes))
        s.dieSection = *die;
    return s;
}

OperationInputs storeSquareUpState(const SquareUpFormState& state) {
    return {state.d,
            state.D,
            state.h,
            state.C,
            state.station,
            state.material,
            QString::number(state.blankType),
            QString::number(state.dieSection)};
}

} // namespace forming
