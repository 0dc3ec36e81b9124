#pragma once

#include "LoadRow.h"

namespace forming {

// Input v1..v8 of a row by its number (1..8), as the restore rules of the forms name them.
inline const QString& inputElement(const LoadRow& row, int number) {
    return row[kFirstInput - 1 + number];
}

} // namespace forming
