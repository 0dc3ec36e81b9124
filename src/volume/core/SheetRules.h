#pragma once

#include "volume/core/ShapeRow.h"

#include <QChar>

// How the sheet's grid may be filled: which key may start an edit, where the cursor goes
// after an edit, and the left-to-right entry order of Section, Part and Code.
namespace volume::rules {

// Dimension columns a shape uses (Volume is open for every shape). A row without a code, or
// with an unknown code, may fill every dimension.
bool columnEditable(Column column, const std::optional<QString>& code);

// May an edit of `column` start with this key? `key` is QChar() when the edit starts without
// a key (a mouse click, F2), '\b' for Backspace.
bool editMayStart(Column column, QChar key, const std::optional<QString>& code);
// May the edit key (F2) open `column` for typing? Every column the row's shape uses may be
// opened; the typed value is checked when the edit ends.
bool editKeyMayStart(Column column, const std::optional<QString>& code);

// Where the cursor goes after the edit of `column` has ended.
struct Advance {
    bool nextRow = false; // to column Section of the next row (or the new-row line)
    int column = -1;      // otherwise the column to go to; -1 stays
};
Advance afterEdit(Column column, const ShapeRow& row);

// The entry-order rule, applied whenever the current cell moves.
struct EntryOrder {
    int column = -1; // the column to move to; -1 stays
    bool showCodeList = false;
    std::optional<QString> shownCode; // the code to select in the shape list and show
};
EntryOrder entryOrder(int currentColumn, const ShapeRow* row /* nullptr: new-row line */);

} // namespace volume::rules
