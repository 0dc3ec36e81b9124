#pragma once

// Plane areas under a circular arc, which the solids of revolution with an arc side integrate.
// Both take the true angle (not 22/7): they stand for the arc itself, and the volume formulas
// multiply them by the sheet's pi outside.
namespace volume {

// Half of the circular segment of height h cut from a circle of radius r: the area between the
// arc and the radius through its end, over the last h of that radius,
//   S = (r^2/2) acos((r - h)/r) - ((r - h)/2) sqrt(r^2 - (r - h)^2),   0 <= h <= r.
// The two terms nearly cancel for a gentle arc (h much smaller than r); there the difference
// is taken from its series, so S keeps full relative precision for any h/r.
double halfSegmentArea(double r, double h);

// The area under a circle of radius r between its centre line and a parallel at distance t,
//   A = (t/2) sqrt(r^2 - t^2) + (r^2/2) asin(t/r),   0 <= t <= r.
// A t beyond r by rounding counts as r: the quarter circle.
double stripArea(double r, double t);

} // namespace volume
