#pragma once

#include "platform/core/AppError.h"

#include <QList>
#include <QString>
#include <optional>

// The totals of a station as the "Volume:", "Weight:" and "Cutoff:" labels, the totals table
// and the equalizing station's window show them. Every one of them comes from the same sum,
// rounded once, so that two places never disagree in the last digit.
namespace volume {

// Bar length of a volume for a wire of diameter d (pi = 22/7): V x 4 x 7 / (d^2 x 22), in that
// order.
double cutoffLength(double volume, double wireDia);

// The parts added as one exact-as-possible sum. They are sorted first, so the same parts give
// the same sum, to the last bit, in whatever order and grouping they come.
double stationSum(QList<double> parts);

// A weight, cut-off length or total as shown: rounded once, from its exact value, to the 7
// significant digits of a single-precision value (rounding to single first could move the
// seventh digit). nullopt when it is beyond the single-precision range (or not finite).
std::optional<QString> singleText(double v);

// The three values of a totals line.
enum class TotalValue { Volume, Weight, Cutoff };

// Why a value cannot be shown, naming it: "The weight of section 2 (volume x density) is too
// large to be shown.", or for nullopt "The station's total weight ...".
QString tooLargeToShow(TotalValue value, std::optional<qint16> section = std::nullopt);
// The Overflow error with those words: "Overflow: the weight (volume x density) of section 2 is
// too large to be shown."
AppError overflowOf(TotalValue value, std::optional<qint16> section = std::nullopt);

struct TotalsSummary {
    QString volume;
    QString weight; // empty without a density
    QString cutoff; // empty without a bar/wire diameter
    // The first of the three that is beyond the single-precision range; its text is empty,
    // never a number.
    std::optional<TotalValue> overflowed;
};

// The station's totals from the volumes of its counted parts: the weight and cut-off length are
// those of the summed volume.
TotalsSummary stationTotals(const QList<double>& volumes, std::optional<double> density,
                            std::optional<double> wireDia);

} // namespace volume
