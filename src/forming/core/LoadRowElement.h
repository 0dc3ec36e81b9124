#pragma once

#include "forming/core/LoadRow.h"
#include "forms/core/InputValue.h"

namespace forming {

// Input v1..v8 of a row by its number (1..8), as the restore rules of the forms name them.
inline const QString& inputElement(const LoadRow& row, int number) {
    return row[kFirstInput - 1 + number];
}

// Restores a box that keeps its text (a default, the product's material) when input `number`
// is empty.
inline void restoreUnlessEmpty(QString& box, const LoadRow& row, int number) {
    if (!inputElement(row, number).isEmpty())
        box = inputElement(row, number);
}

// Restores an option group of `count` choices from input `number` when it holds an index
// exactly and within the group; otherwise the choice stays.
inline void restoreOption(int& choice, const LoadRow& row, int number, int count) {
    choice = forms::optionIndex(inputElement(row, number), count).value_or(choice);
}

} // namespace forming
