#include "workbench/core/ValueRange.h"

#include "platform/core/Numbers.h"

bool ValueRange::contains(double v) const {
    const bool aboveLow = lowIncluded ? v >= low : v > low;
    const bool belowHigh = highIncluded ? v <= high : v < high;
    return aboveLow && belowHigh;
}

QString ValueRange::words() const {
    const QString lowText = numbers::general(low);
    const QString highText = numbers::general(high);
    QString text;
    if (lowIncluded)
        text = QStringLiteral("from %1 to %2%3")
                   .arg(lowText, highIncluded ? QString() : QStringLiteral("below "), highText);
    else
        text = QStringLiteral("above %1 and %2 %3")
                   .arg(lowText, highIncluded ? QStringLiteral("at most") : QStringLiteral("below"),
                        highText);
    return unit.isEmpty() ? text : text + QLatin1Char(' ') + unit;
}

RangedValue readInRange(const QString& text, const QString& label, const ValueRange& range) {
    const std::optional<double> v = numbers::parse(text);
    if (v && range.contains(*v))
        return {v, {}};
    return {std::nullopt, QStringLiteral("%1 must be a number %2").arg(label, range.words())};
}
