#include "volume/core/FloatTotals.h"

#include "platform/core/Numbers.h"
#include "volume/core/StationTotals.h"

#include <algorithm>
#include <cmath>

namespace volume {

FloatTotalsResult floatTotals(QList<FloatInputRow> rows, std::optional<double> density) {
    std::stable_sort(rows.begin(), rows.end(), [](const FloatInputRow& a, const FloatInputRow& b) {
        if (!a.section_no || !b.section_no)
            return !a.section_no && b.section_no;
        return *a.section_no < *b.section_no;
    });
    const bool haveDensity = density.has_value() && std::isfinite(*density);

    FloatTotalsResult result;
    QList<double> counted; // the sums the totals add
    for (const FloatInputRow& in : rows) {
        FloatRow row;
        if (in.section_no)
            row.section = numbers::general(*in.section_no);
        if (in.volumeSum) {
            if (const std::optional<QString> v = singleText(*in.volumeSum)) {
                row.volume = *v;
                counted.append(*in.volumeSum);
            }
            if (haveDensity)
                row.weight = singleText(*in.volumeSum * *density).value_or(QString());
        }
        result.rows.append(row);
    }
    // The totals are rounded once, as the calculator's own totals are.
    const double total = stationSum(counted);
    result.totalVolume = singleText(total).value_or(QString());
    if (haveDensity)
        result.totalWeight = singleText(total * *density).value_or(QString());
    return result;
}

} // namespace volume
