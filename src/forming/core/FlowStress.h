#pragma once

namespace forming {

// Hollomon flow curve kf = K * max(phi, phi_y)^n, N/mm2 (the yield strain phi_y keeps kf > 0 at
// phi = 0). Expects K > 0, 0 <= n < 1.
double flowStress(double K, double n, double phi);

// Mean flow stress over the strain path 0..phi: kfm = K * max(phi, phi_y)^n / (1 + n).
double meanFlowStress(double K, double n, double phi);

// Shape factor of an extruded section of area A and perimeter U:
// rho = U / (2 sqrt(pi A)) clamped to [1, SHAPE_RATIO_MAX]; Kx = 0.98 + 0.02 rho^2.25.
// A round section gives rho = 1 and is taken as exactly 1.
double shapeFactor(double area, double perimeter);

} // namespace forming
