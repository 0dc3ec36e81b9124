#pragma once

#include "forming/core/LoadRow.h"

#include <QString>
#include <QStringList>

namespace forming {

// Where the die values sit in a LoadRow: dc1..dc7 from element 9, sc1..sc5 from element 16.
inline constexpr int kFirstDoubleDieElement = 9;
inline constexpr int kDoubleDieElementCount = 7;
inline constexpr int kFirstSingleDieElement = 16;
inline constexpr int kSingleDieElementCount = 5;

// A double-cased die form's stored values: the four diameter texts as typed and the three
// material indices (elements 9 D1, 10 D2, 11 D3, 12 D4, 13 insert, 14 sleeve, 15 case).
struct DoubleDieState {
    QString D1, D2, D3, D4;
    int insert = 0;
    int sleeve = 0;
    int dieCase = 0;

    bool operator==(const DoubleDieState&) const = default;
};

// A single-cased die form's stored values (elements 16 D1, 17 D2, 18 D4, 19 insert, 20 case).
struct SingleDieState {
    QString D1, D2, D4;
    int insert = 0;
    int dieCase = 0;

    bool operator==(const SingleDieState&) const = default;
};

// The state after the restore from a row (a list row or the product's srno 0 row): each
// diameter as stored when its box could hold it as typed (digits and points; an absent value
// reads as ""), otherwise ""; each material index when its element is an exact whole number
// within its group, otherwise (an empty element too) `current` keeps its choice.
// `unreadable`, when given, receives one line for each stored value that was left out, naming
// the value, what is stored and what is shown instead.
DoubleDieState restoreDoubleDie(const LoadRow& row, DoubleDieState current = {},
                                QStringList* unreadable = nullptr);
SingleDieState restoreSingleDie(const LoadRow& row, SingleDieState current = {},
                                QStringList* unreadable = nullptr);

// What closing the form writes back: the texts as typed, the indices as text, in element
// order (7 values for elements 9..15, 5 values for elements 16..20).
QStringList storeDoubleDie(const DoubleDieState& state);
QStringList storeSingleDie(const SingleDieState& state);

// Writes stored values into a row from `firstElement` on.
void putDieValues(LoadRow& row, int firstElement, const QStringList& values);

} // namespace forming
