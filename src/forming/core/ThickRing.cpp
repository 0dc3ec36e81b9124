#include "forming/core/ThickRing.h"

namespace forming {

// Lame thick-cylinder equations, plane stress (Timoshenko, "Strength of Materials", part II).

double boreDisplacement(const ThickRing& r, double pBore, double pOutside) {
    const double a2 = r.a * r.a, b2 = r.b * r.b;
    return r.a * (pBore * ((1 - r.nu) * a2 + (1 + r.nu) * b2) - 2 * pOutside * b2) /
           (r.E * (b2 - a2));
}

double outsideDisplacement(const ThickRing& r, double pBore, double pOutside) {
    const double a2 = r.a * r.a, b2 = r.b * r.b;
    return r.b * (2 * pBore * a2 - pOutside * ((1 - r.nu) * b2 + (1 + r.nu) * a2)) /
           (r.E * (b2 - a2));
}

double boreHoopStress(const ThickRing& r, double pBore, double pOutside) {
    const double a2 = r.a * r.a, b2 = r.b * r.b;
    return (pBore * (a2 + b2) - 2 * pOutside * b2) / (b2 - a2);
}

} // namespace forming
