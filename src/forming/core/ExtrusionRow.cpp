#include "ExtrusionRow.h"

#include "InputValue.h"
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
    if (!inputElement(row, 4).isEmpty())
        s.material = inputElement(row, 4);
    if (const std::optional<int> blank = optionIndex(inputElement(row, 5), kBlankTypes))
        s.blankType = *blank;
    if (const std::optional<int> section =
            optionIndex(inputElement(row, 6), open ? kOpenSections : kSectionTypes)) {
        // Choosing Torx (a change of selection) empties d: the Torx size stands for it.
        if (*section == kTorxSection && s.sectionType != kTorxSection)
            s.d.clear();
        s.sectionType = *section;
    }
    if (!open && inputElement(row, 6) == QLatin1String("4")) {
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
