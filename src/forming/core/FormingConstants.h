#pragma once

// The named constants of the forming formulas, in one table. Each carries its source; those
// marked "rule of thumb" are chosen here and wait for confirmation against a measured job.
namespace forming::constants {

// Coulomb friction coefficient, lubricated cold forming of steel.
// Source: Groover, "Fundamentals of Modern Manufacturing" (mu ~ 0.1 in cold working).
inline constexpr double kFriction = 0.10;

// Johnson's extrusion strain eps_x = a + b ln r.
// Source: Groover, "Fundamentals of Modern Manufacturing", extrusion.
inline constexpr double kJohnsonA = 0.8;
inline constexpr double kJohnsonB = 1.5;

// Upper clamp of the perimeter ratio of the extrusion shape factor (fitted for 1..6).
// Source: Groover, "Fundamentals of Modern Manufacturing", extrusion.
inline constexpr double kShapeRatioMax = 6.0;

// Mean pressure under a flat punch, in units of the flow stress.
// Source: Tabor, "The Hardness of Metals"; Prandtl and Shield flat-punch solutions.
inline constexpr double kIndentation = 3.0;

// Strain at the onset of yielding; keeps kf above 0 at zero strain.
// Source: Groover, "Fundamentals of Modern Manufacturing", upsetting example.
inline constexpr double kYieldStrain = 0.002;

// Constraint factor of the enclosed part of a head (rule of thumb; the program's own
// "C = 2 to 4, default 2" for a blank constrained in a die).
inline constexpr double kEnclosed = 2.0;

// Mean load over the stroke in units of the peak load, steady-state extrusion (rule of thumb;
// Groover's ram pressure against stroke).
inline constexpr double kMeanLoadExtrusion = 0.9;

// Shearing energy = F * t * penetration (about 0.38 for low-carbon steel).
// Source: public press-tool tutorials on percentage penetration in shearing.
inline constexpr double kPenetration = 0.4;

// Torx area and perimeter against (pi/4) A B and pi A, from a lobe-and-flute model of the
// ISO 10664 nominal sizes (area 0.928..0.977, perimeter 1.015..1.050).
inline constexpr double kTorxArea = 0.94;
inline constexpr double kTorxPerimeter = 1.03;
// B / A of the ISO 10664 nominal sizes (0.711..0.732), used when a TORX row has no B.
inline constexpr double kTorxBOverA = 0.72;

// Cone preform of the mid upset (rules of thumb: no public formula exists; to be confirmed with
// a heading-tool designer). The cone's small end is kConeSmall * d, so that the wire enters it
// freely; its included angle is kConeAngleDeg (10..15 deg); the straight part at the large
// diameter is kConeStraight * d long.
inline constexpr double kConeSmall = 1.02;
inline constexpr double kConeAngleDeg = 12.0;
inline constexpr double kConeStraight = 0.5;

// Safety factor on the die-case allowables (rule of thumb; the tabled strengths already sit at
// or below the grades' proof strength).
inline constexpr double kDieSafety = 1.0;

// Units: metric tonne-force in N, and kgf/mm2 in N/mm2.
inline constexpr double kNewtonPerTonne = 9806.65;
inline constexpr double kNewtonPerKgf = 9.80665;

} // namespace forming::constants
