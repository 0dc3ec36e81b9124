#pragma once

#include <QPair>
#include <QString>
#include <QVector>
#include <optional>

namespace forming {

// What the mid-upset form's Calculate reads and its row keeps: the wire or blank diameter d and
// the upset height h, as typed (mm). The form has no material.
struct MidUpsetInput {
    QString d, h;

    bool operator==(const MidUpsetInput&) const = default;
};

// The cone preform of the mid upset: a straight part A of the large diameter D at the die
// face, then a taper B inside the punch from D down to the small diameter d2 at the included
// angle phi. Each result stays empty while an input it reads is missing or breaks a rule.
struct MidUpsetResult {
    std::optional<double> ratio;         // h / d
    std::optional<double> rate;          // shortening in the cone blow, (1 - (A + B) / h) * 100
    std::optional<double> straight;      // A, mm
    std::optional<double> taper;         // B, mm
    std::optional<double> angle;         // phi, degrees
    std::optional<double> smallDiameter; // d2, mm
    std::optional<double> largeDiameter; // D, mm
    QString firstBrokenRule;             // message a click shows; empty when all rules hold
    QString limitNote;                   // shown on a click after the results; may be empty
    QVector<QPair<QString, QString>> constantsUsed; // name, value text, for the printed sheet
};

MidUpsetResult calculateMidUpset(const MidUpsetInput& input);

} // namespace forming
