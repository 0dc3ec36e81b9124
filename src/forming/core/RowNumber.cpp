#include "forming/core/RowNumber.h"

namespace forming {

std::optional<int> rowNumberFromText(QStringView text) {
    if (text.isEmpty() || text.size() > 5)
        return std::nullopt;
    if (text.size() > 1 && text.front() == QLatin1Char('0'))
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    if (value > kMaxRowNumber)
        return std::nullopt;
    return value;
}

} // namespace forming
