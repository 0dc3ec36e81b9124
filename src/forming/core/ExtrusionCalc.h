#pragma once

#include "forming/core/Materials.h"
#include "forming/core/Torx.h"

#include <QPair>
#include <QString>
#include <QVector>
#include <optional>

namespace forming {

// What the extrusion form's Calculate reads. D, d and h are the box texts as typed;
// blankType is the "Blank Type" index (0 Round, 1 Hex, 2 Square), sectionType the
// "Extruded Section Type" index (0 Round, 1 Hex, 2 Square, 3 Bi-Hex, 4 Torx).
// torx is the chosen size's row (only read for section 4), material the chosen material's row.
struct ExtrusionInput {
    QString code; // "oe", "te", "be" or "fe"
    QString D, d, h;
    int blankType = 0;
    int sectionType = 0;
    std::optional<TorxSize> torx;
    std::optional<MaterialValues> material;
};

// The seven results; each is empty when an input it reads is missing or breaks a rule.
struct ExtrusionResult {
    std::optional<double> reductionRatio; // %
    std::optional<double> strain;         // phi
    std::optional<double> yieldStress;    // mean flow stress kfm, N/mm2
    std::optional<double> punchPressure;  // N/mm2 ("oe", "te", "fe")
    std::optional<double> pinPressure;    // N/mm2 ("be", "fe")
    std::optional<double> load;           // tonnes
    std::optional<double> energy;         // J
    QString firstBrokenRule;              // message a click shows; empty when all rules hold
    QString limitNote;                    // shown on a click after the results; may be empty
    QVector<QPair<QString, QString>> constantsUsed; // name, value text, for the printed sheet
};

ExtrusionResult calculateExtrusion(const ExtrusionInput& input);

} // namespace forming
