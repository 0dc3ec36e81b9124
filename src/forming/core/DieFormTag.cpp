#include "forming/core/DieFormTag.h"

#include "forming/core/CalcTypes.h"
#include "forming/core/RowNumber.h"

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

QString dieOperationText(int row, const QString& code) {
    QString operation = code == QLatin1String("mu") ? QStringLiteral("Mid Upset") : captionOf(code);
    if (operation.isEmpty())
        operation = code.trimmed();
    if (row < 1)
        return operation;
    const QString rowText = QStringLiteral("Row %1").arg(row);
    return operation.isEmpty() ? rowText : rowText + QStringLiteral(", ") + operation;
}

} // namespace forming
