#pragma once

#include "forming/core/Materials.h"

#include <QPair>
#include <QString>
#include <QVector>
#include <optional>

namespace forming {

// What the square-up form's Calculate reads: the box texts as typed (d the blank, D the die,
// h the blank height, C the constraint coefficient), the "Wire / Blank Type" and "Die Section
// Type" indices (0 Round, 1 Hex) and the chosen material's row. The station number is printed
// only and is not read here.
struct SquareUpInput {
    QString d, D, h, C;
    int blankType = 0;
    int dieSection = 0;
    std::optional<MaterialValues> material;
};

// The four results; each stays empty while an input it reads is missing or breaks a rule.
struct SquareUpResult {
    std::optional<double> pressure;    // punch pressure, N/mm2
    std::optional<double> load;        // tonnes
    std::optional<double> energy;      // J
    std::optional<double> punchTravel; // h - H, mm
    QString firstBrokenRule;           // message a click shows; empty when all rules hold
    QVector<QPair<QString, QString>> constantsUsed; // name, value text, for the printed sheet
};

SquareUpResult calculateSquareUp(const SquareUpInput& input);

} // namespace forming
