#include "forming/core/DieReference.h"

#include "forms/core/InputValue.h"
#include "platform/core/Numbers.h"

#include <cmath>
#include <limits>

namespace forming {

namespace {

// A box's text read as a single-precision number; nullopt for an empty box or a text that is
// not a number.
std::optional<float> readSingle(const QString& text) {
    const forms::InputValue v = forms::readInput(text);
    if (!v.isValid())
        return std::nullopt;
    return static_cast<float>(v.value);
}

// A reference box's text read back as a single-precision number. The box holds what the
// program wrote in the general format, so a large or small value reads in its exponent form
// ("1.23E+16", "1E-05") as well; a value beyond single precision cannot be read.
std::optional<float> readReference(const QString& text) {
    const std::optional<double> v = numbers::parse(text);
    if (!v || std::fabs(*v) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*v);
}

std::optional<QString> shown(double v) {
    if (!std::isfinite(v))
        return std::nullopt;
    return numbers::general(v);
}

} // namespace

DoubleReferenceResult doubleDieReference(const DoubleReferenceInput& input) {
    DoubleReferenceResult r;
    if (input.D1.isEmpty() || input.D4.isEmpty())
        return r;
    const auto d1 = readSingle(input.D1);
    const auto d4 = readSingle(input.D4);

    // D3 ref = (D1 x D4 x D4)^(1/3); the product D1 x D4 is kept in single precision.
    if (d1 && d4) {
        const float d1d4 = *d1 * *d4;
        if (std::isfinite(d1d4))
            r.D3Ref = shown(std::pow(static_cast<double>(d1d4) * *d4, 1.0 / 3.0));
    }

    // D2 ref = sqrt(D3 ref x D1), the D3 reference read back from what its box shows.
    const auto d3Ref = readReference(r.D3Ref.value_or(input.D3Ref));
    if (d1 && d3Ref) {
        const double product = static_cast<double>(*d3Ref) * *d1;
        if (product >= 0)
            r.D2Ref = shown(std::sqrt(product));
    }
    return r;
}

std::optional<QString> singleDieReference(const QString& D1, const QString& D4) {
    const auto d1 = readSingle(D1);
    const auto d4 = readSingle(D4);
    if (!d1 || !d4)
        return std::nullopt;
    const double product = static_cast<double>(*d1) * *d4;
    if (product < 0)
        return std::nullopt;
    return shown(std::sqrt(product));
}

} // namespace forming
