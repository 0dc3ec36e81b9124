#include "volume/core/ArcAreas.h"

#include <algorithm>
#include <cmath>

namespace volume {

namespace {

// x - sin(x) for x in [0, 2 pi]. Below 1 the direct difference loses digits (x^3/6 against x),
// so it is summed as x^3/3! - x^5/5! + x^7/7! - ..., whose terms fall by x^2/20 or more.
double xMinusSin(double x) {
    if (x >= 1)
        return x - std::sin(x);
    const double x2 = x * x;
    double term = x * x2 / 6;
    double sum = 0;
    for (int n = 3; term != 0 && std::fabs(term) > 1e-18 * std::fabs(sum); n += 2) {
        sum += term;
        term *= -x2 / ((n + 1) * (n + 2));
    }
    return sum;
}

// 2 sin(x) - x - sin(x) cos(x) - sin(x)^3 / 3 for x in [0, pi/2], which starts as x^5/20. Below 1
// it is summed from its series: with sin(x)^3 = (3 sin x - sin 3x)/4 the coefficient of
// (-1)^n x^(2n+1)/(2n+1)! is 2 - 4^n + (3^(2n+1) - 3)/12, which vanishes for n = 0 and 1.
double sagSquareInAngle(double x) {
    if (x >= 1) {
        const double s = std::sin(x);
        return 2 * s - x - s * std::cos(x) - s * s * s / 3;
    }
    const double x2 = x * x;
    double power = x * x2 * x2 / 120; // x^5 / 5!
    double four = 16, three = 243;    // 4^n, 3^(2n+1)
    double sum = 0;
    for (int n = 2; power != 0; ++n) {
        const double term = (2 - four + (three - 3) / 12) * power;
        sum += n % 2 ? -term : term;
        if (std::fabs(term) <= 1e-18 * std::fabs(sum))
            break;
        power *= x2 / ((2 * n + 2) * (2 * n + 3));
        four *= 4;
        three *= 9;
    }
    return sum;
}

} // namespace

double halfSegmentArea(double r, double h) {
    // With the half-angle theta of the segment, cos(theta) = (r - h)/r, so
    // S = (r^2/4) (2 theta - sin(2 theta)); 1 - cos(theta) = h/r gives theta from h alone,
    // without the cancellation in r - h.
    const double theta = 2 * std::asin(std::sqrt(std::clamp(h / (2 * r), 0.0, 1.0)));
    return (r / 2) * (r / 2) * xMinusSin(2 * theta);
}

SagIntegrals sagIntegrals(double k, double t) {
    const double within = std::min(t, k);
    const double phi = std::asin(within / k);
    // With z = k sin(u), the sag is k (1 - cos u) and dz = k cos u du:
    //   ofSag    = k^2 (sin phi - sin phi cos phi / 2 - phi / 2)
    //            = (k^2 / 4) ((2 phi - sin 2 phi) - 4 (phi - sin phi)),
    //   ofSquare = k^3 (2 sin phi - phi - sin phi cos phi - sin^3 phi / 3).
    SagIntegrals out;
    out.ofSag = k * k / 4 * (xMinusSin(2 * phi) - 4 * xMinusSin(phi)) + k * (t - within);
    out.ofSquare = k * k * k * sagSquareInAngle(phi) + k * k * (t - within);
    return out;
}

} // namespace volume
