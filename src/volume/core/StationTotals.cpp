#include "volume/core/StationTotals.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace volume {

double cutoffLength(double volume, double wireDia) {
    return (volume * 4 * 7) / (wireDia * wireDia * 22);
}

double stationSum(QList<double> parts) {
    std::sort(parts.begin(), parts.end());
    long double sum = 0;
    for (double p : parts)
        sum += p;
    return static_cast<double>(sum);
}

std::optional<QString> singleText(double v) {
    if (!numbers::singleIfFits(v))
        return std::nullopt;
    return numbers::significant(v, 7);
}

std::optional<TotalsSummary> stationTotals(const QList<double>& volumes,
                                           std::optional<double> density,
                                           std::optional<double> wireDia) {
    const double volume = stationSum(volumes);
    TotalsSummary out;
    const std::optional<QString> v = singleText(volume);
    if (!v)
        return std::nullopt;
    out.volume = *v;
    if (density) {
        const std::optional<QString> w = singleText(volume * *density);
        if (!w)
            return std::nullopt;
        out.weight = *w;
    }
    if (wireDia) {
        const std::optional<QString> c = singleText(cutoffLength(volume, *wireDia));
        if (!c)
            return std::nullopt;
        out.cutoff = *c;
    }
    return out;
}

} // namespace volume
