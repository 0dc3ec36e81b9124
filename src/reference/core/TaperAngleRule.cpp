#include "reference/core/TaperAngleRule.h"

#include "forms/core/InputValue.h"

#include <cmath>

namespace reference {

namespace {

struct Band {
    float upper; // the band holds ratios up to and including this bound
    const char* degrees;
};

constexpr float kLowest = 0.5f;
constexpr Band kBands[] = {
    {0.75f, "6 - 8"}, {1.0f, "5 - 6"}, {1.25f, "4 - 5"},
    {1.5f, "3 - 4"},  {1.75f, "2"},    {2.0f, "1.5"},
};
constexpr const char* kAboveBands = "1";

} // namespace

std::optional<QString> recommendedTaperAngle(const QString& lengthText, const QString& topDiaText) {
    const forms::InputValue length = forms::readInput(lengthText);
    const forms::InputValue topDia = forms::readInput(topDiaText);
    if (!length.isValid() || !topDia.isValid() || topDia.value == 0)
        return std::nullopt;
    // Both values are already single-precision numbers; so is their ratio.
    const float ratio = static_cast<float>(length.value) / static_cast<float>(topDia.value);
    if (!std::isfinite(ratio) || ratio < kLowest)
        return std::nullopt;
    for (const Band& band : kBands)
        if (ratio <= band.upper)
            return QString::fromLatin1(band.degrees);
    return QString::fromLatin1(kAboveBands);
}

} // namespace reference
