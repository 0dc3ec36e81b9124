#pragma once

// Integrals under a circular arc, which the solids of revolution with an arc side are made of.
// They take the true angle (not 22/7): they stand for the arc itself, and the volume formulas
// multiply them by the sheet's pi outside.
namespace volume {

// Half of the circular segment of height h cut from a circle of radius r: the area between the
// arc and the radius through its end, over the last h of that radius,
//   S = (r^2/2) acos((r - h)/r) - ((r - h)/2) sqrt(r^2 - (r - h)^2),   0 <= h <= r.
// The two terms nearly cancel for a gentle arc (h much smaller than r); there the difference
// is taken from its series, so S keeps full relative precision for any h/r.
double halfSegmentArea(double r, double h);

// The integrals over 0 <= z <= t of the sag s(z) = k - sqrt(k^2 - z^2) of a circle of radius k,
// its distance from the tangent at z = 0, and of the sag's square. A solid whose side is such an
// arc, with radius r0 where the arc is parallel to the axis, holds pi times the integral of
// (r0 -+ s)^2 = r0^2 t -+ 2 r0 ofSag + ofSquare. Both keep full relative precision however
// gentle the arc (k many times t), where k - sqrt(k^2 - z^2) itself would cancel. A t beyond k
// by rounding counts the sag as k there.
struct SagIntegrals {
    double ofSag = 0;
    double ofSquare = 0;
};
SagIntegrals sagIntegrals(double k, double t);

} // namespace volume
