#pragma once

#include "forming/core/Materials.h"

#include <QString>
#include <optional>

namespace forming {

// The wire's section on the cut-off form, by option index.
enum class CutOffSection { Round = 0, Hex = 1 };
inline constexpr int kCutOffSections = 2;

// What the cut-off form's Calculate reads: the wire or blank diameter (or width across flats)
// d as typed, its section and the chosen material's row.
struct CutOffInput {
    QString d;
    CutOffSection section = CutOffSection::Round;
    std::optional<MaterialValues> material;
};

struct CutOffResult {
    std::optional<double> load; // tonnes
    QString firstBrokenRule;    // message a click shows; empty when all rules hold
};

CutOffResult calculateCutOff(const CutOffInput& input);

// The load is shown in tonnes with two decimals, the format "0.00".
inline constexpr int kCutOffLoadDecimals = 2;

} // namespace forming
