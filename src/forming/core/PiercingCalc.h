#pragma once

#include "forming/core/Materials.h"

#include <QPair>
#include <QString>
#include <QVector>
#include <optional>

namespace forming {

// What the piercing form's Calculate reads: the outer diameter D (optional: it enters only the
// rule d < D), the piercing diameter d and the scrap thickness t as typed, and the chosen
// material's row.
struct PiercingInput {
    QString D, d, t;
    std::optional<MaterialValues> material;
};

// The three results; all read d, t and the material, so each needs every rule.
struct PiercingResult {
    std::optional<double> pinPressure; // N/mm2
    std::optional<double> load;        // tonnes
    std::optional<double> energy;      // J
    QString firstBrokenRule;           // message a click shows; empty when all rules hold
    QVector<QPair<QString, QString>> constantsUsed; // name, value text, for the printed sheet
};

PiercingResult calculatePiercing(const PiercingInput& input);

} // namespace forming
