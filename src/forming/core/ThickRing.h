#pragma once

namespace forming {

// A thick ring of bore radius a and outside radius b (a < b) under the bore pressure pBore and
// the outside pressure pOutside, modulus E, Poisson's ratio nu, plane stress (Lame). Radii in
// mm, pressures and modulus in N/mm2; displacements in mm, positive outwards.
struct ThickRing {
    double a = 0;
    double b = 0;
    double E = 0;
    double nu = 0;
};

// Radial displacement of the bore:
// u = a [pa((1-nu)a^2 + (1+nu)b^2) - 2 pb b^2] / (E (b^2 - a^2)).
double boreDisplacement(const ThickRing& ring, double pBore, double pOutside);

// Radial displacement of the outside surface:
// u = b [2 pa a^2 - pb((1-nu)b^2 + (1+nu)a^2)] / (E (b^2 - a^2)).
double outsideDisplacement(const ThickRing& ring, double pBore, double pOutside);

// Hoop stress at the bore: [pa(a^2 + b^2) - 2 pb b^2] / (b^2 - a^2).
double boreHoopStress(const ThickRing& ring, double pBore, double pOutside);

} // namespace forming
