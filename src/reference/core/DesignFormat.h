#pragma once

#include <QString>

// The fixed display formats of the tool-design pages. Each rounds in two steps: first to the
// 15 significant digits of the general format, then that decimal value half away from zero to
// the shown step. Empty for NaN or infinity; a value that rounds to zero has no minus sign.
namespace reference::design {

enum class Format {
    Length,  // "0.00" mm
    Angle,   // 0.5 degree steps, "0.#" ("12.5", "30")
    Percent, // "0.00"
    Text,    // a text, not a number
};

QString formatValue(double value, Format format);

} // namespace reference::design
