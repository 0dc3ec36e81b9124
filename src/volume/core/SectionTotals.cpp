#include "SectionTotals.h"

#include "Numbers.h"

#include <cfloat>
#include <cmath>

namespace volume {

namespace {

// A double as single precision; nullopt when it does not fit (an overflow).
std::optional<float> single(double v) {
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX)
        return std::nullopt;
    return static_cast<float>(v);
}

// Adds in single precision; nullopt when the sum overflows.
std::optional<float> addSingle(float total, float x) {
    const float sum = total + x;
    if (!std::isfinite(sum))
        return std::nullopt;
    return sum;
}

} // namespace

TotalsResult Update_Total(const QList<TotalsInputRow>& rows, std::optional<double> density,
                          float wireDia) {
    TotalsResult result;
    const bool haveDensity = density.has_value() && std::isfinite(*density);
    const bool haveWire = std::isfinite(wireDia) && wireDia != 0;

    if (!haveDensity || !haveWire) {
        QString text;
        if (!haveDensity && !haveWire)
            text = QStringLiteral("The product has no density and no bar/wire diameter: weights "
                                  "and cut-off lengths are not shown.");
        else if (!haveDensity)
            text = QStringLiteral("The product has no density: weights are not shown.");
        else
            text = QStringLiteral("The product has no bar/wire diameter: cut-off lengths are "
                                  "not shown.");
        result.notice = ShapeMessage{text, QStringLiteral("Update Total"), msg::Icon::Exclamation};
    }

    // Appends the line of section s with volume v; false (and the error set) on an overflow,
    // keeping the cells filled so far.
    auto emitLine = [&](qint16 s, double v) {
        result.lines.append({QString::number(s), {}, {}, {}});
        TotalsLine& line = result.lines.last();
        if (!std::isfinite(v)) {
            result.error = AppError::overflow();
            return false;
        }
        line.volume = numbers::general(v);
        if (haveDensity) {
            const std::optional<float> weight = single(v * *density);
            if (!weight) {
                result.error = AppError::overflow();
                return false;
            }
            line.weight = numbers::generalSingle(*weight);
        }
        if (haveWire) {
            // The single-precision diameter squared in double; x4, x7 and / in that order.
            const double d = wireDia;
            const std::optional<float> cutoff = single((v * 4 * 7) / (d * d * 22));
            if (!cutoff) {
                result.error = AppError::overflow();
                return false;
            }
            line.cutoff = numbers::generalSingle(*cutoff);
        }
        return true;
    };

    qint16 section = 1;
    double volume = 0;
    for (const TotalsInputRow& row : rows) {
        if (!row.section_no)
            continue;
        if (*row.section_no == section) {
            if (row.volume)
                volume += *row.volume;
            continue;
        }
        if (!emitLine(section, volume))
            return result;
        const std::optional<qint16> next = numbers::toInt16(*row.section_no);
        if (!next) {
            result.error = AppError::overflow();
            return result;
        }
        section = *next;
        volume = row.volume.value_or(0);
    }
    if (!emitLine(section, volume))
        return result;

    // The totals add up the texts as shown, read back in single precision.
    float totalVolume = 0, totalWeight = 0, totalCutoff = 0;
    auto addText = [&](float& total, const QString& text) {
        if (text.isEmpty())
            return true;
        const std::optional<double> parsed = numbers::parse(text);
        const std::optional<float> x = parsed ? single(*parsed) : std::nullopt;
        const std::optional<float> sum = x ? addSingle(total, *x) : std::nullopt;
        if (!sum) {
            result.error = AppError::overflow();
            return false;
        }
        total = *sum;
        return true;
    };
    for (const TotalsLine& line : result.lines) {
        if (!addText(totalVolume, line.volume) || !addText(totalWeight, line.weight) ||
            !addText(totalCutoff, line.cutoff))
            return result;
    }
    result.totals = TotalsSummary{numbers::generalSingle(totalVolume),
                                  haveDensity ? numbers::generalSingle(totalWeight) : QString(),
                                  haveWire ? numbers::generalSingle(totalCutoff) : QString()};
    return result;
}

} // namespace volume
