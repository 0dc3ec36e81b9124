#include "volume/core/FloatTotals.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace volume {

namespace {

QString totalText(float total) {
    return std::isfinite(total) ? numbers::generalSingle(total) : QString();
}

} // namespace

FloatTotalsResult floatTotals(QList<FloatInputRow> rows, std::optional<double> density) {
    std::stable_sort(rows.begin(), rows.end(), [](const FloatInputRow& a, const FloatInputRow& b) {
        if (!a.section_no || !b.section_no)
            return !a.section_no && b.section_no;
        return *a.section_no < *b.section_no;
    });
    const bool haveDensity = density.has_value() && std::isfinite(*density);

    FloatTotalsResult result;
    float totalVolume = 0;
    float totalWeight = 0;
    for (const FloatInputRow& in : rows) {
        FloatRow row;
        if (in.section_no)
            row.section = numbers::general(*in.section_no);
        if (in.volumeSum) {
            if (const std::optional<float> v = numbers::singleIfFits(*in.volumeSum)) {
                row.volume = numbers::generalSingle(*v);
                totalVolume = totalVolume + *v;
            }
            if (haveDensity) {
                const double weight = *in.volumeSum * *density;
                if (const std::optional<float> w = numbers::singleIfFits(weight)) {
                    row.weight = numbers::generalSingle(*w);
                    // Past single precision the total is shown empty.
                    totalWeight = numbers::singleIfFits(static_cast<double>(totalWeight) + weight)
                                      .value_or(std::numeric_limits<float>::infinity());
                }
            }
        }
        result.rows.append(row);
    }
    result.totalVolume = totalText(totalVolume);
    result.totalWeight = haveDensity ? totalText(totalWeight) : QString();
    return result;
}

} // namespace volume
