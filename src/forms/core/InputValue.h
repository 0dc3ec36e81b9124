#pragma once

#include <QString>
#include <optional>

namespace forms {

// One typed input box: empty (not given), text that is not a complete number (invalid), or a
// number read in the C locale through single precision (valid). A valid value may be <= 0.
struct InputValue {
    enum State { NotGiven, Invalid, Valid };
    State state = NotGiven;
    double value = 0;

    bool isValid() const { return state == Valid; }
    bool isPositive() const { return state == Valid && value > 0; }
};

// Reads a box's text: digits with at most one decimal point ("12", "12.", ".5", "0") are
// valid; "", blanks only -> NotGiven; ".", "1.2.3", text beyond single precision -> Invalid.
InputValue readInput(const QString& text);

// A stored option element: its index when the text is exactly a whole number 0..count-1,
// otherwise nullopt (the option group keeps its default).
std::optional<int> optionIndex(const QString& element, int count);

} // namespace forms
