#pragma once

#include <QString>
#include <optional>

namespace reference {

// What Calculate of the single-taper-insert page reads, as typed: insert bore D1 and case
// outside diameter D4 (optional, read only by the design checks), insert top diameter D2,
// insert length L (mm), taper angle A per side (degrees) and the diametral interference Z
// between insert and case (Z1 or Z3, mm).
struct TaperInsertInput {
    QString D1, D2, D4, L, A, Z;
};

// The insert enters the tapered case bore small end first and stands H proud of the case face
// before it is pressed flush, which makes the interference Z:
//   D21 = D2 - 2 L tan A   (insert outside diameter at the bottom, mm)
//   D22 = D2 - Z           (case inside diameter at the top, mm)
//   H   = Z / (2 tan A)    (set-off before the press fit, mm)
// A result is empty when an input it reads is missing or breaks its rule. The design checks
// D21 > D1 and D22 < D4 never empty a result.
struct TaperInsertResult {
    std::optional<double> D21, D22, H;
    QString firstBrokenRule; // the message a click shows; empty when every rule holds
};

TaperInsertResult calculateTaperInsert(const TaperInsertInput& input);

} // namespace reference
