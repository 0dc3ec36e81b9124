#include "ExtrusionRow.h"

#include "LoadRowElement.h"

namespace forming {

namespace {

constexpr int kBlankTypes = 3;   // Round, Hex, Square
constexpr int kSectionTypes = 5; // Round, Hex, Square, Bi-Hex, Torx
constexpr int kTorxSection = 4;
constexpr int kOpenSections = 3; // open extrusion offers Round, Hex and Square only

} // namespace

ExtrusionFormState restoreExtrusionState(const QString& code, const LoadRow& row,
                                         ExtrusionFormState defaults) {
    ExtrusionFormState s = std::move(defaults);
    const bool open = code == QLatin1String("oe");
    if (open)
        s.sectionType = 0; // the code's settings select Round before the restore

    s.D = inputElement(row, 1);
    s.d = inputElement(row, 2);
    s.h = inputElement(row, 3);
    restoreUnlessEmpty(s.material, row, 4);
    restoreOption(s.blankType, row, 5, kBlankTypes);
    restoreOption(s.sectionType, row, 6, open ? kOpenSections : kSectionTypes);
    // A stored Torx section brings its size, which stands for d.
    if (!open && inputElement(row, 6) == QString::number(kTorxSection)) {
        s.torx = inputElement(row, 7);
        s.d.clear();
    }
    return s;
}

OperationInputs storeExtrusionState(const ExtrusionFormState& state) {
    return {state.D,
            state.d,
            state.h,
            state.material,
            QString::number(state.blankType),
            QString::number(state.sectionType),
            state.torx,
            QString()};
}

} // namespace forming
