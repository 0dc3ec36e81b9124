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

QString tooLargeToShow(TotalValue value, std::optional<qint16> section) {
    QString what;
    switch (value) {
    case TotalValue::Volume:
        what = QStringLiteral("volume");
        break;
    case TotalValue::Weight:
        what = QStringLiteral("weight (volume x density)");
        break;
    case TotalValue::Cutoff:
        what = QStringLiteral("cut-off length (volume / bar cross-section)");
        break;
    }
    const QString whose = section ? QStringLiteral("The %1 of section %2").arg(what).arg(*section)
                                  : QStringLiteral("The station's total %1").arg(what);
    return whose + QStringLiteral(" is too large to be shown.");
}

AppError overflowOf(TotalValue value, std::optional<qint16> section) {
    QString words = tooLargeToShow(value, section);
    words[0] = words[0].toLower();
    return {AppError::Overflow, AppError::overflow().description() + QStringLiteral(": ") + words};
}

TotalsSummary stationTotals(const QList<double>& volumes, std::optional<double> density,
                            std::optional<double> wireDia) {
    const double volume = stationSum(volumes);
    TotalsSummary out;
    // Each text is filled when it fits; the first that does not is named.
    auto fill = [&out](QString& text, TotalValue value, double v) {
        if (const std::optional<QString> shown = singleText(v))
            text = *shown;
        else if (!out.overflowed)
            out.overflowed = value;
    };
    fill(out.volume, TotalValue::Volume, volume);
    if (density)
        fill(out.weight, TotalValue::Weight, volume * *density);
    if (wireDia)
        fill(out.cutoff, TotalValue::Cutoff, cutoffLength(volume, *wireDia));
    return out;
}

} // namespace volume
