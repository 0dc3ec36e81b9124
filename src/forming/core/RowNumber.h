#pragma once

#include <QStringView>
#include <optional>

namespace forming {

// The highest row number a tag can carry (rows were counted in 16 bits).
inline constexpr int kMaxRowNumber = 32767;

// A row number written as plain decimal digits ("3", "12"), 0 to kMaxRowNumber; nullopt for
// anything else: empty text, signs, blanks, points, leading zeros ("03"), too large a number.
std::optional<int> rowNumberFromText(QStringView text);

} // namespace forming
