#include "reference/core/DesignFormat.h"

#include "platform/core/Numbers.h"

#include <cmath>

namespace reference::design {

QString formatValue(double value, Format format) {
    switch (format) {
    case Format::Length:
    case Format::Percent:
        return numbers::fixed(value, 2);
    case Format::Angle: {
        // From 2^52 up every double is whole, and its halves would not fit an integer.
        if (std::fabs(value) >= 4503599627370496.0)
            return numbers::fixed(value, 0);
        // Half steps of the value are whole steps of its double, and doubling is exact.
        const QString halves = numbers::fixed(2 * value, 0);
        if (halves.isEmpty())
            return {};
        const qlonglong n = halves.toLongLong();
        const qlonglong whole = n / 2;
        if (n % 2 == 0)
            return QString::number(whole);
        // -1 halves is "-0.5": the integer division drops the sign of the whole part.
        return (n < 0 && whole == 0 ? QStringLiteral("-0") : QString::number(whole)) +
               QStringLiteral(".5");
    }
    case Format::Text:
        return {};
    }
    return {};
}

} // namespace reference::design
