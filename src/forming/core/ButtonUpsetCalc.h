#pragma once

#include "forming/core/Materials.h"

#include <QPair>
#include <QString>
#include <QVector>
#include <optional>

namespace forming {

// What the button-upsetting form's Calculate reads. d, h, D, H and Hc are the box texts as
// typed; buttonType is the "Button (Head) Type" index (0 Round, 1 Hex, 2 Square), material the
// chosen material's row. Hc is read only for "eb" and "fb", the button type only for "eb":
// the other codes take Round.
struct ButtonUpsetInput {
    QString code; // "ob", "eb" or "fb"
    QString d, h, D, H, Hc;
    int buttonType = 0;
    std::optional<MaterialValues> material;
};

// The eight results; each is empty when an input it reads is missing or breaks a rule.
struct ButtonUpsetResult {
    std::optional<double> strain;        // phi = ln(h/H)
    std::optional<double> yieldStress;   // mean flow stress kfm, N/mm2
    std::optional<double> ratio;         // D / H
    std::optional<double> upsetRatio;    // h / d
    std::optional<double> upsetRate;     // (1 - H/h) * 100
    std::optional<double> punchPressure; // N/mm2, at the end of the stroke
    std::optional<double> load;          // tonnes
    std::optional<double> energy;        // J
    QString firstBrokenRule;             // message a click shows; empty when all rules hold
    QString limitNote;                   // shown on a click after the results; may be empty
    QVector<QPair<QString, QString>> constantsUsed; // name, value text, for the printed sheet
};

ButtonUpsetResult calculateButtonUpset(const ButtonUpsetInput& input);

// I(phi) = integral from 0 to phi of t^n e^(1.5 t) dt, the friction share of the upsetting
// work, summed as its power series. Expects phi >= 0 and n >= 0.
double upsetFrictionIntegral(double phi, double n);

} // namespace forming
