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

// The insert is smallest at its front face (D2) and widens towards the back, so a heading load
// drives it deeper into the case instead of out of it. It is pressed in from the back: pushed
// until its taper meets the case's tapered bore, its front face stands H below the case face,
// and pressing it forward by H to the face makes the diametral interference Z:
//   D21 = D2 + 2 L tan A   (insert outside diameter at the back, mm)
//   D22 = D2 - Z           (case inside diameter at the face, mm)
//   H   = Z / (2 tan A)    (set-off below the case face before the press fit, mm)
// A result is empty when an input it reads is missing or breaks its rule, and every result is
// empty while Z >= D2 (no case bore left). The design checks D2 > D1 (the insert's wall at the
// front), D21 < D4 (the case's wall at the back), H < L (the set-off within the insert's
// length) and Z <= 0.01 D2 (an interference a carbide insert survives) never empty a result.
struct TaperInsertResult {
    std::optional<double> D21, D22, H;
    QString firstBrokenRule; // the message a click shows; empty when every rule holds
};

TaperInsertResult calculateTaperInsert(const TaperInsertInput& input);

} // namespace reference
