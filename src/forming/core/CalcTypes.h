#pragma once

#include <QString>
#include <span>

namespace forming {

// One kind of forming operation that the calculation list offers.
struct CalcType {
    const char* caption;
    const char* code; // the operation code stored in LOAD_PRESS
};

// The twelve calculation types in the order the list offers them.
std::span<const CalcType> calcTypes();

// The type's caption for a stored code; empty for a code that is none of the twelve ("mu",
// a code written by another program).
QString captionOf(const QString& code);
bool isCalcTypeCode(const QString& code);

} // namespace forming
