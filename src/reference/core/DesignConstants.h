#pragma once

// The proportions of the eight tool-design pages, in one table. Lengths in mm, angles in
// degrees (included unless marked "per side"). Each entry carries its standing:
//   [S] taken from a public source or from the page's own texts;
//   [D] derived from sourced values or from plain geometry;
//   [R] a rule of thumb chosen here: a tooling designer should review it before relying on it.
// Sources by title: Groover, "Fundamentals of Modern Manufacturing" (bulk deformation);
// US 2013/0333813 A1 "Punch for cold backward extrusion forging"; TEMSA, "Extrusion dies
// without a reduction ring"; ispatguru, "Shearing of Sheet, Strip, and Plate"; MetalForming,
// August 2017, punch-head design; Mate Precision Tooling glossary, "Back Taper".
namespace reference::design {

// Shared helpers ---------------------------------------------------------------------------

// relief(x) = clamp(kReliefFactor * x, kReliefMin, kReliefMax): punch relief per side.
inline constexpr double kReliefFactor = 0.02; // [R]
inline constexpr double kReliefMin = 0.15;    // [S] relief range of the backward-extrusion punch
inline constexpr double kReliefMax = 1.0;     // [S] same source
// guide(W) = W + max(kClearMin, kClearFactor * W); exitD(D0) = D0 + the same clearance.
inline constexpr double kClearFactor = 0.01; // [R]
inline constexpr double kClearMin = 0.05;    // [R]
// landmin(D0) = min(0.15 D0, 1.5); landmax(D0) = min(0.25 D0, 2.0).
inline constexpr double kLandMinFactor = 0.15; // [R]
inline constexpr double kLandMinCap = 1.5;     // [R]
inline constexpr double kLandMaxFactor = 0.25; // [R]
inline constexpr double kLandMaxCap = 2.0;     // [D] the ~2 mm reduction ring (TEMSA)
// Radius at a die entry or bore mouth: max(kMouthRadiusMin, kMouthRadiusFactor * W).
inline constexpr double kMouthRadiusFactor = 0.10; // [R]
inline constexpr double kMouthRadiusMin = 0.3;     // [R]

// The least wire, blank or hole diameter the proportions are written for: below about 0.7 mm
// the least relief and radii above leave a negative relief diameter or a radius wider than the
// tool. Each sizing page requires its basic input to be at least this.
inline constexpr double kLeastSize = 1.0; // [D]

// Cutter and quill (W: wire diameter) ------------------------------------------------------
inline constexpr double kCqGapHard = 0.01;     // [R] A min, hard wire (well under 4-10 % shear gap)
inline constexpr double kCqGapSoft = 0.03;     // [R] A max, soft wire
inline constexpr double kCqLandFactor = 0.10;  // [R] B = max(kCqLandMin, factor * W)
inline constexpr double kCqLandMin = 0.5;      // [R]
inline constexpr double kCqReliefDepth = 0.02; // [R] C = factor * W
inline constexpr double kCqInsertOd = 2.5;     // [R] E = factor * W
inline constexpr double kCqSlotWidth = 0.5;    // [R] J = factor * W
// R = max(kMouthRadiusMin, kMouthRadiusFactor * W); Dq = guide(W); Dc = Dq + clearance.

// Backward-extrusion punches, deep and shallow hole (D: hole diameter) ----------------------
inline constexpr double kBodyFactor = 1.5;            // [R] D3 = factor * D
inline constexpr double kHeadFactor = 1.25;           // [R] D4 = factor * D3
inline constexpr double kDeepPinLength = 3.0;         // [D] H1 <= factor * D (cup depth <= 2-3 d)
inline constexpr double kBodyLength = 1.5;            // [R] H2 = factor * D3
inline constexpr double kHeadThickness = 0.3;         // [R] H3 = factor * D4
inline constexpr double kDeepNoseMin = 120;           // [R] A min
inline constexpr double kDeepNoseMax = 140;           // [R] A max
inline constexpr double kBackTaperMin = 10;           // [R] B min, per side (Mate, "Back Taper")
inline constexpr double kBackTaperMax = 20;           // [R] B max, per side
inline constexpr double kNeckMin = 30;                // [R] C min
inline constexpr double kNeckMax = 60;                // [R] C max
inline constexpr double kHeadChamferMin = 30;         // [R] D min (MetalForming: chamfer the head)
inline constexpr double kHeadChamferMax = 45;         // [R] D max
inline constexpr double kNoseFlat = 0.4;              // [R] X = factor * D
inline constexpr double kRootFillet = 0.25;           // [R] R1 = factor * D
inline constexpr double kLandRadiusFactor = 0.05;     // [R] R2 = max(kLandRadiusMin, factor * D)
inline constexpr double kLandRadiusMin = 0.2;         // [R]
inline constexpr double kShallowFlatMin = 0.5;        // [R] D1 for A 170-150 = factor * D
inline constexpr double kShallowFlatMax = 0.7;        // [R] D1 for A 120 = factor * D
inline constexpr double kShallowLandMinFactor = 0.05; // [R] H min = max(0.3, factor * D)
inline constexpr double kShallowLandMin = 0.3;        // [R]
inline constexpr double kShallowLandMaxFactor = 0.15; // [R] H max = max(0.6, factor * D)
inline constexpr double kShallowLandMax = 0.6;        // [R]
inline constexpr double kShallowPinLength = 1.5;      // [R] H1 <= factor * D
inline constexpr double kShallowCornerMin = 0.05;     // [R] R min = factor * D
inline constexpr double kShallowCornerMax = 0.10;     // [R] R max = factor * D
inline constexpr const char* kShallowNoseFlat = "170-150"; // [S] the page's own D1 labels
inline constexpr const char* kShallowNoseSteep = "120";    // [S] same

// Piercing punch (D: pierced hole) ----------------------------------------------------------
inline constexpr double kPierceLandMin = 0.2;           // [R] H min = factor * D
inline constexpr double kPierceLandMax = 0.3;           // [R] H max = factor * D
inline constexpr double kPierceConeMin = 30;            // [R] A min
inline constexpr double kPierceConeMax = 60;            // [R] A max
inline constexpr double kPierceFilletMin = 0.10;        // [R] R min = factor * D
inline constexpr double kPierceFilletMax = 0.20;        // [R] R max = factor * D
inline constexpr double kPierceHeadFilletFactor = 0.05; // [R] R1 = max(0.5, factor * D3)
inline constexpr double kPierceHeadFilletMin = 0.5;     // [R]
// D2, D3, H1, H2 and R2 follow the extrusion punch's body, head, pin and land rules.

// Open extrusion dies (WO: blank, DO: extruded diameter) -------------------------------------
inline constexpr double kSupportLength = 1.5; // [R] A = factor * WO
inline constexpr double kConeMid = 25;        // [D] C is taken at the middle of X
inline constexpr double kOpenConeMin = 20;    // [D] X min, 10 per side (Groover: 6-20 per side)
inline constexpr double kOpenConeMax = 30;    // [D] X max, 15 per side
inline constexpr double kLeadInChamfer = 15;  // [R] Y per side, under the page's 25 max.
inline constexpr double kExitTaperMin = 20;   // [R] Z min, per side
inline constexpr double kExitTaperMax = 30;   // [S] Z max, per side (Groover: back relief 30)
inline constexpr double kMouthClearMaxFactor = 0.05; // [R] D1 max = WO + max(0.25, f * WO)
inline constexpr double kMouthClearMaxMin = 0.25;    // [R]
inline constexpr double kUnsupportedCone = 25;       // [D] X, the middle of the supported range
inline constexpr double kOpenReductionLimit = 35;    // [S] the page note "30 TO 35 %"

// Trapped extrusion dies ---------------------------------------------------------------------
inline constexpr double kSeamHeight = 0.3;           // [R] C = factor * WO
inline constexpr double kPunchLead = 0.25;           // [R] D = factor * WO
inline constexpr double kLandEntryFactor = 0.05;     // [R] r = max(0.2, factor * DO)
inline constexpr double kLandEntryMin = 0.2;         // [R]
inline constexpr double kBoreCornerFactor = 0.05;    // [R] R1,E = max(0.3, factor * WO)
inline constexpr double kBoreCornerMin = 0.3;        // [R]
inline constexpr double kTrappedConeMin = 30;        // [R] Z min
inline constexpr double kTrappedConeMax = 60;        // [R] Z max
inline constexpr double kTrappedReductionLimit = 75; // [S] the page note "75% MAX."

// Sliding die (DO: outside, dO: hole, J: hole depth) -----------------------------------------
inline constexpr double kCupRatioMin = 0.5;  // [S] limits of deformation: 0.5 D <= d
inline constexpr double kCupRatioMax = 0.85; // [S] d <= 0.85 D
inline constexpr double kCupDepthMax = 3.0;  // [S] J <= 3 d
// S = J (1 - dO^2 / DO^2) follows from volume constancy [D].

} // namespace reference::design
