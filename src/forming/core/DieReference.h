#pragma once

#include <QString>
#include <optional>

namespace forming {

// The reference diameters the cased-die forms show beside D2 and D3. Each result is the text
// the reference box shows afterwards, or nullopt: keep the box's text (the step was skipped or
// failed: an empty box, a text that is not a number, a result that is not finite).

// Double-cased die, on a change of D1 (and, in the stand-alone form, of D4):
//   D3 ref = (D1 x D4 x D4)^(1/3), D1 and D4 read in single precision, D1 x D4 rounded to
//            single precision, the rest in double;
//   D2 ref = sqrt(D3 ref x D1), the D3 ref read back from its box's text (the new text, or the
//            old one when the first step failed) and D1, both in single precision.
// Nothing happens unless D1 and D4 both hold a non-empty text.
struct DoubleReferenceInput {
    QString D1, D4;
    QString D3Ref; // the text of the D3 reference box before the change
};
struct DoubleReferenceResult {
    std::optional<QString> D3Ref;
    std::optional<QString> D2Ref;
};
DoubleReferenceResult doubleDieReference(const DoubleReferenceInput& input);

// Single-cased die (stand-alone form), on a change of D1 or D4:
//   D2 ref = sqrt(D1 x D4), D1 and D4 read in single precision, product and root in double.
// nullopt unless both hold a non-empty text that reads as a number.
std::optional<QString> singleDieReference(const QString& D1, const QString& D4);

} // namespace forming
