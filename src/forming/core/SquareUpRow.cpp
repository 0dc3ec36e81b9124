#include "SquareUpRow.h"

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
    restoreUnlessEmpty(s.C, row, 4);
    s.station = inputElement(row, 5);
    restoreUnlessEmpty(s.material, row, 6);
    restoreOption(s.blankType, row, 7, kTypes);
    restoreOption(s.dieSection, row, 8, kTypes);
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
