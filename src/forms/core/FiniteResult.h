#pragma once

#include <cmath>
#include <optional>

namespace forms {

// A computed result as the forms show it: the value when it is a finite number, otherwise
// nothing (a result box is never NaN or infinite).
inline std::optional<double> finite(double v) {
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

} // namespace forms
