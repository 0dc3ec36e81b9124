#pragma once

#include "forming/core/Materials.h"

#include <QPair>
#include <QString>
#include <QVector>
#include <optional>

namespace forming {

// The trimming sections of the "Trimming Section Type" group, by option index.
enum class TrimmingSection { Round = 0, Hex = 1, Square = 2, BiHex = 3, DShape = 4 };
inline constexpr int kTrimmingSections = 5;
// The flange-trimming form offers Hex (0) and Bi-Hex (1) only.
inline constexpr int kFlangeTrimmingSections = 2;

// What the trimming form's Calculate reads: d, D, F, h as typed (F only for the D-shape; the
// relief width W enters no result), the section, the chosen material's row.
struct TrimmingInput {
    QString d, D, F, h;
    TrimmingSection section = TrimmingSection::Round;
    std::optional<MaterialValues> material;
};

// What the flange-trimming form's Calculate reads: d, D, the flange height h and the head
// height H as typed; bihex: the Bi-Hex section (otherwise Hex).
struct FlangeTrimmingInput {
    QString d, D, h, H;
    bool bihex = false;
    std::optional<MaterialValues> material;
};

// The two results of either form; each is empty while an input it reads is missing or breaks a
// rule (both read every input, so both need every rule).
struct TrimmingResult {
    std::optional<double> trimmedLength; // L_s, mm (shown on the printed sheet only)
    std::optional<double> load;          // tonnes
    std::optional<double> energy;        // J
    QString firstBrokenRule;             // message a click shows; empty when all rules hold
    QVector<QPair<QString, QString>> constantsUsed; // name, value text, for the printed sheet
};

TrimmingResult calculateTrimming(const TrimmingInput& input);
TrimmingResult calculateFlangeTrimming(const FlangeTrimmingInput& input);

} // namespace forming
