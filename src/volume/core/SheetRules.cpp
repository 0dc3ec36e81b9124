#include "volume/core/SheetRules.h"

#include <QString>

namespace volume::rules {

namespace {

bool codeIn(const std::optional<QString>& code, const char* codes) {
    return code && code->size() == 1 && QLatin1String(codes).contains(code->front());
}

} // namespace

bool columnEditable(Column column, const std::optional<QString>& code) {
    if (column == Volume || !code)
        return true;
    if (codeIn(code, "BCHS"))
        return column == Diameter1 || column == Height;
    if (codeIn(code, "EGLR"))
        return column < Radius;
    if (codeIn(code, "DOTWXYZ"))
        return column != Angle;
    if (codeIn(code, "N"))
        return column != Radius;
    return true;
}

bool editMayStart(Column column, QChar key, const std::optional<QString>& code) {
    if (key == QLatin1Char('\b'))
        return true;
    if (column >= Diameter1) {
        if (key.isNull() || !QStringLiteral("1234567890.-").contains(key))
            return false;
        return columnEditable(column, code);
    }
    if (column == Part || column == Code)
        return key.isNull() || !QStringLiteral("1234567890. ").contains(key);
    return !key.isNull() && QStringLiteral("1234567890").contains(key);
}

bool editKeyMayStart(Column column, const std::optional<QString>& code) {
    return column < Diameter1 || columnEditable(column, code);
}

Advance afterEdit(Column column, const ShapeRow& row) {
    if (row.volume || column == Volume)
        return {true, -1};
    switch (column) {
    case Section:
        return {false, Part};
    case Part:
        return {false, Code};
    case Code:
        return {false, row.code ? int(Diameter1) : -1};
    case Diameter1:
        return {false, codeIn(row.code, "BCHS") ? int(Height) : int(Diameter2)};
    case Diameter2:
        return {false, codeIn(row.code, "BCHS") ? -1 : int(Height)};
    case Height:
        return {false, codeIn(row.code, "O") ? int(Radius) : -1};
    default:
        return {};
    }
}

EntryOrder entryOrder(int currentColumn, const ShapeRow* row) {
    EntryOrder order;
    if (!row || !row->section_no) {
        order.column = currentColumn != Section ? Section : -1;
        return order;
    }
    if (currentColumn >= Code && !row->cavity) {
        order.column = Part;
        return order;
    }
    if (row->code) {
        order.shownCode = row->code;
        order.showCodeList = currentColumn == Code;
        return order;
    }
    if (currentColumn > Code)
        order.column = Code;
    order.showCodeList = true;
    return order;
}

} // namespace volume::rules
