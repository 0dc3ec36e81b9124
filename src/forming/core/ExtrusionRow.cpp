#include "forming/core/ExtrusionRow.h"

#include "forming/core/InputFields.h"

namespace forming {

namespace {

constexpr int kBlankTypes = 3;   // Round, Hex, Square
constexpr int kSectionTypes = 5; // Round, Hex, Square, Bi-Hex, Torx
constexpr int kTorxSection = 4;
constexpr int kOpenSections = 3; // open extrusion offers Round, Hex and Square only
constexpr int kSectionElement = 6;
constexpr int kTorxElement = 7;

InputFields<ExtrusionFormState> fields(int sections) {
    using S = ExtrusionFormState;
    return InputFields<S>()
        .text(&S::D)
        .text(&S::d)
        .text(&S::h)
        .textUnlessEmpty(&S::material)
        .option(&S::blankType, kBlankTypes)
        .option(&S::sectionType, sections)
        .storedOnly(&S::torx);
}

} // namespace

ExtrusionFormState restoreExtrusionState(const QString& code, const LoadRow& row,
                                         ExtrusionFormState defaults) {
    const bool open = code == QLatin1String("oe");
    if (open)
        defaults.sectionType = 0; // the code's settings select Round before the restore

    ExtrusionFormState s =
        fields(open ? kOpenSections : kSectionTypes).restore(row, std::move(defaults));
    // A stored Torx section brings its size, which stands for d.
    if (!open && inputElement(row, kSectionElement) == QString::number(kTorxSection)) {
        s.torx = inputElement(row, kTorxElement);
        s.d.clear();
    }
    return s;
}

OperationInputs storeExtrusionState(const ExtrusionFormState& state) {
    return fields(kSectionTypes).store(state);
}

} // namespace forming
