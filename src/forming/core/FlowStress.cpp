#include "forming/core/FlowStress.h"

#include "forming/core/FormingConstants.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace forming {

// Hollomon's flow curve (Groover, "Fundamentals of Modern Manufacturing", metal forming
// fundamentals). The strain is floored at the yield strain so that kf(0) > 0.
double flowStress(double K, double n, double phi) {
    return K * std::pow(std::max(phi, constants::kYieldStrain), n);
}

// Average flow stress over the strain path, Yf = K phi^n / (1 + n) (Groover, same chapter).
double meanFlowStress(double K, double n, double phi) {
    return flowStress(K, n, phi) / (1 + n);
}

// Extrusion shape factor Kx = 0.98 + 0.02 (Cx/Cc)^2.25, where Cx/Cc is the perimeter of the
// section over that of a circle of the same area (Groover, bulk deformation, extrusion; fitted
// for ratios 1 to 6).
double shapeFactor(double area, double perimeter) {
    if (!(area > 0) || !(perimeter > 0))
        return 1.0;
    const double rho = std::clamp(perimeter / (2 * std::sqrt(std::numbers::pi * area)), 1.0,
                                  constants::kShapeRatioMax);
    return 0.98 + 0.02 * std::pow(rho, 2.25);
}

} // namespace forming
