#pragma once

#include <QString>
#include <array>

namespace forming {

// One row of a product's list of forming operations, as text: element 0 the operation code,
// 1 to 8 the operation's inputs (v1..v8), 9 to 15 the double-cased die values (dc1..dc7),
// 16 to 20 the single-cased die values (sc1..sc5). Absent values are "".
inline constexpr int kLoadRowSize = 21;
inline constexpr int kFirstInput = 1;
inline constexpr int kInputCount = 8;
using LoadRow = std::array<QString, kLoadRowSize>;

// The inputs v1..v8 of a row (elements 1 to 8).
using OperationInputs = std::array<QString, kInputCount>;

} // namespace forming
