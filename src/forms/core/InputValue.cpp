#include "InputValue.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace forming {

InputValue readInput(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    // Digits with at most one decimal point and at least one digit: "12", "12.", ".5".
    static const QRegularExpression number(QStringLiteral(R"(^(\d+\.?\d*|\.\d+)$)"));
    InputValue invalid;
    invalid.state = InputValue::Invalid;
    if (!number.match(t).hasMatch())
        return invalid;
    bool ok = false;
    const double wide = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(wide) || wide > std::numeric_limits<float>::max())
        return invalid;
    // Boxes hold single-precision numbers; the arithmetic after this is double.
    return {InputValue::Valid, static_cast<double>(static_cast<float>(wide))};
}

std::optional<int> optionIndex(const QString& element, int count) {
    bool ok = false;
    const int index = element.toInt(&ok);
    // Only the exact text of an index: no blanks, signs, leading zeros or decimals.
    if (!ok || index < 0 || index >= count || QString::number(index) != element)
        return std::nullopt;
    return index;
}

} // namespace forming
