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

} // namespace

double halfSegmentArea(double r, double h) {
    // With the half-angle theta of the segment, cos(theta) = (r - h)/r, so
    // S = (r^2/4) (2 theta - sin(2 theta)); 1 - cos(theta) = h/r gives theta from h alone,
    // without the cancellation in r - h.
    const double theta = 2 * std::asin(std::sqrt(std::clamp(h / (2 * r), 0.0, 1.0)));
    return (r / 2) * (r / 2) * xMinusSin(2 * theta);
}

double stripArea(double r, double t) {
    t = std::min(t, r);
    return (t / 2) * std::sqrt((r - t) * (r + t)) + (r * r / 2) * std::asin(t / r);
}

} // namespace volume
