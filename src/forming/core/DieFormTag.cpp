#include "DieFormTag.h"

#include "RowNumber.h"

namespace forming {

std::optional<DieFormTag> DieFormTag::parse(const QString& tag) {
    const qsizetype comma = tag.indexOf(QLatin1Char(','));
    if (comma < 0)
        return std::nullopt;
    const std::optional<int> row = rowNumberFromText(QStringView(tag).left(comma));
    if (!row)
        return std::nullopt;
    return DieFormTag{*row, tag.mid(comma + 1)};
}

} // namespace forming
