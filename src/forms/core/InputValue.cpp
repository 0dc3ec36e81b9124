#include "forms/core/InputValue.h"

#include "platform/core/Numbers.h"

namespace forms {

InputValue readInput(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    const std::optional<double> wide = numbers::parse(t, numbers::Grammar::Plain);
    // Boxes hold single-precision numbers; the arithmetic after this is double.
    const std::optional<float> single = wide ? numbers::singleIfFits(*wide) : std::nullopt;
    if (!single)
        return {InputValue::Invalid, 0};
    return {InputValue::Valid, static_cast<double>(*single)};
}

std::optional<int> optionIndex(const QString& element, int count) {
    bool ok = false;
    const int index = element.toInt(&ok);
    // Only the exact text of an index: no blanks, signs, leading zeros or decimals.
    if (!ok || index < 0 || index >= count || QString::number(index) != element)
        return std::nullopt;
    return index;
}

} // namespace forms
