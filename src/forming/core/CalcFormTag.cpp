#include "forming/core/CalcFormTag.h"

#include "forming/core/CalcTypes.h"
#include "forming/core/RowNumber.h"

namespace forming {

std::optional<CalcFormTag> CalcFormTag::parse(const QString& tag) {
    const QString code = tag.left(2);
    if (!isCalcTypeCode(code))
        return std::nullopt;
    const std::optional<int> row = rowNumberFromText(QStringView(tag).mid(2));
    if (!row || *row < 1)
        return std::nullopt;
    return CalcFormTag{code, *row};
}

} // namespace forming
