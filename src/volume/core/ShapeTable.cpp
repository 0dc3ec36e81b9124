#include "volume/core/ShapeTable.h"

#include "platform/core/Numbers.h"
#include "volume/core/ArcAreas.h"
#include "volume/core/OutlinePen.h"
#include "volume/core/ShapeResults.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace volume {

namespace {

using msg::Icon;
using Kind = CalcResult::Kind;

double sq(double x) {
    return x * x;
}

// True when one of the values is 0, the empty field of a row.
bool anyEmpty(std::initializer_list<double> values) {
    for (double v : values)
        if (v == 0)
            return true;
    return false;
}

// Names shared by the formulas: end radii a, b; smaller and larger end radius rs, rl;
// the difference of the diameters delta.
struct Ends {
    double a, b, rs, rl, delta;
    explicit Ends(const Working& w)
        : a(w.d1 / 2), b(w.d2 / 2), rs(w.d1 < w.d2 ? w.d1 / 2 : w.d2 / 2),
          rl(w.d1 < w.d2 ? w.d2 / 2 : w.d1 / 2), delta(std::fabs(w.d2 - w.d1)) {}
};

// The outline's square root, refusing a negative argument.
double root(double x) {
    if (!(x >= 0))
        throw AppError::invalidProcedureCall();
    return std::sqrt(x);
}

// The outline's a / b, failing where the division has no value: x / 0 and 0 / 0.
double divide(double a, double b) {
    if (b == 0)
        throw a == 0 ? AppError::overflow() : AppError::divisionByZero();
    return a / b;
}

CalcResult incorrectInput(const Working& w) {
    return failed(w, QStringLiteral("Incorrect input values"), {}, Icon::None, {Field::Volume});
}

// Checks a derived height before it is written: an overflow is an error, anything not above 0
// is refused.
std::optional<CalcResult> refuseHeight(const Working& w, double h) {
    if (auto err = notFinite({h}))
        return errorResult(w, *err);
    if (!(h > 0))
        return incorrectInput(w);
    return std::nullopt;
}

// The height found by one division: height = |V| / cross-section area.
CalcResult heightFound(const Working& w, double h) {
    if (auto refused = refuseHeight(w, h))
        return *refused;
    CalcResult r = withKind(Kind::Done, w);
    r.writes.append({Field::Height, h});
    return r;
}

// ---- Prisms of one cross-section: B, C, H, S, R, E, G and L ----------------------------------

std::optional<CalcResult> volumeB(Working& w) {
    if (anyEmpty({w.d1, w.height}))
        return skipped(w);
    w.volume = 0.929 * w.d1 * w.d1 * w.height;
    return std::nullopt;
}

CalcResult solveB(Working& w, double absV) {
    if (w.height != 0)
        return skipped(w);
    return heightFound(w, (absV / 0.929) / (w.d1 * w.d1));
}

void outlineB(Working& w, OutlinePen& pen) {
    for (double k : {1.0, 1.154, 0.732, 0.577})
        pen.box(k * w.d1);
}

std::optional<CalcResult> volumeC(Working& w) {
    if (anyEmpty({w.d1, w.height}))
        return skipped(w);
    w.volume = kPi * sq(w.d1 / 2) * w.height;
    return std::nullopt;
}

CalcResult solveC(Working& w, double absV) {
    if (w.height != 0)
        return skipped(w);
    return heightFound(w, ((absV * 4) / kPi) / (w.d1 * w.d1));
}

// C and S: one box D1 wide.
void outlineBoxD1(Working& w, OutlinePen& pen) {
    pen.box(w.d1);
}

std::optional<CalcResult> volumeH(Working& w) {
    if (anyEmpty({w.d1, w.height}))
        return skipped(w);
    w.volume = (std::sqrt(3.0) / 2) * w.d1 * w.d1 * w.height;
    return std::nullopt;
}

CalcResult solveH(Working& w, double absV) {
    if (w.height != 0)
        return skipped(w);
    return heightFound(w, ((2 * absV) / std::sqrt(3.0)) / (w.d1 * w.d1));
}

void outlineH(Working& w, OutlinePen& pen) {
    const double t = std::tan(kPi * 30 / 180) * w.d1 / 2;
    pen.box(w.d1 / 2 + 2 * t);
    pen.box(w.d1 / 2);
}

std::optional<CalcResult> volumeS(Working& w) {
    if (anyEmpty({w.d1, w.height}))
        return skipped(w);
    w.volume = w.d1 * w.d1 * w.height;
    return std::nullopt;
}

CalcResult solveS(Working& w, double absV) {
    if (w.height != 0)
        return skipped(w);
    return heightFound(w, absV / (w.d1 * w.d1));
}

std::optional<CalcResult> volumeR(Working& w) {
    if (anyEmpty({w.d1, w.d2, w.height}))
        return skipped(w);
    w.volume = w.d1 * w.d2 * w.height;
    return std::nullopt;
}

CalcResult solveR(Working& w, double absV) {
    if (w.height != 0)
        return skipped(w);
    return heightFound(w, (absV / w.d1) / w.d2);
}

void outlineR(Working& w, OutlinePen& pen) {
    pen.box(w.d2);
}

std::optional<CalcResult> volumeE(Working& w) {
    const double D1 = w.d1, D2 = w.d2, H = w.height;
    if (anyEmpty({D1, D2, H}))
        return skipped(w);
    if (D1 >= D2)
        return failed(w, QStringLiteral("D2 > D1 is required"), {}, Icon::None, {Field::Volume});
    w.volume = D1 * (D2 - D1) * H + kPi * sq(D1 / 2) * H;
    return std::nullopt;
}

CalcResult solveE(Working& w, double absV) {
    const double D1 = w.d1, D2 = w.d2;
    if (w.height != 0)
        return skipped(w);
    if (D2 <= D1)
        return failed(w, QStringLiteral("D2 > D1 is required"), QStringLiteral("Error"),
                      Icon::Critical, {Field::Volume});
    return heightFound(w, absV / (D1 * (D2 - D1) + kPi * sq(D1 / 2)));
}

void outlineE(Working& w, OutlinePen& pen) {
    pen.box(w.d2);
    pen.box(w.d1);
}

// G: the square of half the flat's width, (D1/2)^2 - D2^2; nullopt where the flat misses
// the circle.
std::optional<double> halfChordSquared(const Working& w) {
    if (w.d2 >= w.d1 / 2)
        return std::nullopt;
    const double inner = sq(w.d1 / 2) - w.d2 * w.d2;
    if (inner < 0)
        return std::nullopt;
    return inner;
}

std::optional<CalcResult> volumeG(Working& w) {
    const double D1 = w.d1, D2 = w.d2, H = w.height;
    if (anyEmpty({D1, D2, H}))
        return skipped(w);
    auto bad = [&] {
        return failed(w, QStringLiteral("D2 < D1 / 2 is required"), kIncorrectValue, Icon::Critical,
                      {Field::Volume});
    };
    const std::optional<double> inner = halfChordSquared(w);
    if (!inner)
        return bad();
    const double half = std::atan(std::sqrt(*inner) / D2);
    // A flat at a negative distance would give a negative half-angle.
    if (!(half > 0))
        return bad();
    w.angle = half;
    w.volume = H * ((kPi - w.angle) * sq(D1 / 2) + std::sqrt(*inner) * D2);
    return std::nullopt;
}

CalcResult solveG(Working& w, double absV) {
    const double D1 = w.d1, D2 = w.d2;
    if (w.height != 0)
        return skipped(w);
    const std::optional<double> inner = halfChordSquared(w);
    if (!inner)
        return failed(w, QStringLiteral("D2 < D1/2 is required"), {}, Icon::Critical,
                      {Field::Volume});
    return heightFound(w, absV / ((kPi - std::atan(std::sqrt(*inner) / D2)) * sq(D1 / 2) +
                                  D2 * std::sqrt(*inner)));
}

void outlineG(Working& w, OutlinePen& pen) {
    pen.box(w.d1);
    pen.box(root(w.d1 * w.d1 - 4 * w.d2 * w.d2));
}

// L: the cross-section of a cylinder D2 with two flats D1 apart; nullopt where the flats do not
// cut the circle.
std::optional<double> twoFlatsArea(const Working& w) {
    const double D1 = w.d1, D2 = w.d2;
    if (D2 <= D1)
        return std::nullopt;
    const double inner = D2 * D2 - D1 * D1;
    if (!(inner > 0))
        return std::nullopt;
    return (D2 * D2 / 2) * std::atan(D1 / std::sqrt(inner)) + D1 * std::sqrt(inner / 4);
}

std::optional<CalcResult> volumeL(Working& w) {
    if (anyEmpty({w.d1, w.d2, w.height}))
        return skipped(w);
    const std::optional<double> area = twoFlatsArea(w);
    if (!area)
        return failed(w, QStringLiteral("D2 > D1 is required"), kIncorrectValue, Icon::Critical,
                      {Field::Volume});
    w.volume = *area * w.height;
    return std::nullopt;
}

CalcResult solveL(Working& w, double absV) {
    if (w.height != 0)
        return skipped(w);
    const std::optional<double> area = twoFlatsArea(w);
    if (!area)
        return failed(w, QStringLiteral("D2 > D1 is required"), {}, Icon::Critical,
                      {Field::Volume});
    return heightFound(w, absV / *area);
}

void outlineL(Working& w, OutlinePen& pen) {
    const double v = std::cos(ArcSin(divide(w.d1, w.d2))) * w.d2 / 2;
    pen.box(w.d2);
    pen.box(2 * v);
}

// ---- Frustums: N and O --------------------------------------------------------------------

std::optional<CalcResult> equalEnds(const Working& w) {
    if (std::fabs(w.d1 - w.d2) < 0.0000001)
        return failed(w, QStringLiteral("D1 & D2 cannot be equal"), kIncorrectValue, Icon::Critical,
                      {Field::Volume});
    return std::nullopt;
}

std::optional<CalcResult> volumeN(Working& w) {
    double& H = w.height;
    double& N = w.angle; // radians here
    const Ends e(w);
    if (w.d1 == 0 && w.d2 == 0)
        return skipped(w);
    if (auto equal = equalEnds(w))
        return equal;
    if (H == 0 && N == 0)
        return skipped(w);
    auto bad = [&] {
        return failed(w, QStringLiteral("0 < N < 180 is required"), {}, Icon::Critical,
                      {Field::Height, Field::Angle, Field::Volume});
    };
    auto angleOk = [&] { return N > 0 && N < kPi; };
    if (N == 0) {
        N = 2 * std::atan((e.delta / 2) / H);
        if (!angleOk())
            return bad();
    } else {
        if (!angleOk())
            return bad();
        H = e.delta / (2 * std::tan(N / 2));
        // 22/7 is larger than the true half-turn: an angle above about 179.93 degrees
        // passes the check above yet lands past it, where the tangent turns negative.
        if (!(H > 0))
            return bad();
    }
    const double x = e.rs * H / (e.rl - e.rs);
    w.volume = (kPi / 3) * (e.rl * e.rl * (H + x) - e.rs * e.rs * x);
    return std::nullopt;
}

CalcResult solveN(Working& w, double absV) {
    const Ends e(w);
    if (auto equal = equalEnds(w))
        return *equal;
    const double h = (3 * absV * (e.rl - e.rs)) / (kPi * (e.rl * e.rl * e.rl - e.rs * e.rs * e.rs));
    w.height = h;
    if (auto refused = refuseHeight(w, h))
        return *refused;
    w.angle = 2 * std::atan((e.delta / 2) / h);
    CalcResult res = withKind(Kind::Done, w);
    res.writes = {{Field::Height, h}, {Field::Angle, w.angle * 180 / kPi}};
    return res;
}

void outlineN(Working& w, OutlinePen& pen) {
    const double D1 = w.d1, D2 = w.d2, h = w.height, s = pen.s();
    pen.across(D1, pen.y());
    pen.step((D2 - D1) / 2 * s, h * s);
    pen.step(-D2 * s, 0);
    pen.step((D2 - D1) / 2 * s, -h * s);
}

// O: re is the radius of the cylinder with the frustum's volume, which the flat cuts at R;
// inner = re^2 - R^2. nullopt where the flat lies outside an end or outside that cylinder.
struct FlatCut {
    double re, inner;
};
std::optional<FlatCut> flatCut(const Working& w) {
    const double R = w.radius;
    if (R >= w.d1 / 2 || R >= w.d2 / 2)
        return std::nullopt;
    const Ends e(w);
    const double re = std::sqrt((e.a * e.a + e.a * e.b + e.b * e.b) / 3);
    const double inner = re * re - R * R;
    if (inner < 0) // only with negative values typed
        return std::nullopt;
    return FlatCut{re, inner};
}

// The flat cuts both ends: R is below the smaller half-diameter.
const QString kFlatInside = QStringLiteral("R < Min(D1/2,D2/2) is required");

std::optional<CalcResult> volumeO(Working& w) {
    const double H = w.height, R = w.radius;
    const Ends e(w);
    if (anyEmpty({w.d1, w.d2, R, H}))
        return skipped(w);
    auto badRadius = [&] {
        return failed(w, kFlatInside, {}, Icon::Critical, {Field::Radius, Field::Volume});
    };
    if (R >= w.d1 / 2 || R >= w.d2 / 2)
        return badRadius();
    if (H < e.delta / 2)
        return failed(w, QStringLiteral("H > Abs(D2-D1)/2 is required"), {}, Icon::Critical,
                      {Field::Radius, Field::Volume});
    w.angle = 2 * std::atan((e.delta / 2) / H);
    const std::optional<FlatCut> cut = flatCut(w);
    if (!cut)
        return badRadius();
    const double theta = std::atan(std::sqrt(cut->inner) / R);
    w.volume = H * ((kPi - theta) * cut->re * cut->re + std::sqrt(cut->inner) * R);
    return std::nullopt;
}

CalcResult solveO(Working& w, double absV) {
    const double R = w.radius;
    const Ends e(w);
    const std::optional<FlatCut> cut = flatCut(w);
    if (!cut)
        return failed(w, kFlatInside, {}, Icon::Critical, {Field::Volume});
    const double theta = std::atan(std::sqrt(cut->inner) / R);
    const double h = absV / ((kPi - theta) * cut->re * cut->re + R * std::sqrt(cut->inner));
    w.height = h;
    if (auto refused = refuseHeight(w, h))
        return *refused;
    w.angle = 2 * std::atan((e.delta / 2) / h) * 180 / kPi;
    CalcResult res = withKind(Kind::Done, w);
    res.writes = {{Field::Height, h}, {Field::Angle, w.angle}};
    return res;
}

void outlineO(Working& w, OutlinePen& pen) {
    const double D1 = w.d1, D2 = w.d2, R = w.radius;
    const double s = pen.s(), xc = pen.xc(), y = pen.y(), yb = pen.bottom();
    pen.ends(D1, D2);
    pen.line(xc + D1 / 2 * s, y, xc + D2 / 2 * s, yb);
    pen.line(xc - D1 / 2 * s, y, xc - D2 / 2 * s, yb);
    const double w1 = root(sq(D1 / 2) - R * R);
    const double w2 = root(sq(D2 / 2) - R * R);
    pen.line(xc + w1 * s, y, xc + w2 * s, yb);
    pen.line(xc - w1 * s, y, xc - w2 * s, yb);
}

// ---- Arc-sided solids: D, T, W, X, Y and Z --------------------------------------------------

// The messages of the two branches: the radius given (H = 0), or the height given.
struct SideChecks {
    ShapeMessage radiusGiven;
    ShapeMessage heightGiven;
};

// Either H or R is given; with both, H is kept and R derived again. `size` derives the other
// one and sets V, and returns false where the dimensions are refused: every refusal of the
// branch that ran, the stated check or a domain guard, shows that branch's message and nulls
// radius, height and volume.
std::optional<CalcResult> arcSided(Working& w, const SideChecks& checks,
                                   bool (*size)(Working& w, bool radiusGiven)) {
    if (w.d1 == 0 || w.d2 == 0 || (w.height == 0 && w.radius == 0))
        return skipped(w);
    const bool radiusGiven = w.height == 0;
    if (size(w, radiusGiven))
        return std::nullopt;
    const ShapeMessage& m = radiusGiven ? checks.radiusGiven : checks.heightGiven;
    return failed(w, m.text, m.title, m.icon, {Field::Radius, Field::Height, Field::Volume});
}

// D and T, zones of a sphere. The distances of the end planes from the sphere's centre;
// nullopt where R is below an end radius (only with negative values typed).
std::optional<std::pair<double, double>> zoneLegs(const Working& w) {
    const double R = w.radius;
    const double s1 = R * R - w.d1 * w.d1 / 4;
    const double s2 = R * R - w.d2 * w.d2 / 4;
    if (s1 < 0 || s2 < 0)
        return std::nullopt;
    return std::pair{std::sqrt(s1), std::sqrt(s2)};
}

// The height at which a zone through the two ends would hold the sphere's centre.
double zoneLimit(const Ends& e) {
    return std::sqrt(std::fabs(e.b * e.b - e.a * e.a));
}

double zoneRadius(const Ends& e, double H) {
    return std::sqrt(sq((e.b * e.b - e.a * e.a - H * H) / (2 * H)) + e.b * e.b);
}

double zoneVolume(const Working& w) {
    const double D1 = w.d1, D2 = w.d2, H = w.height;
    return 0.5236 * H * (3 * D1 * D1 / 4 + 3 * D2 * D2 / 4 + H * H);
}

std::optional<CalcResult> volumeD(Working& w) {
    static const SideChecks checks{
        {QStringLiteral("R >= MAX(D2/2,D1/2) is required"), {}, Icon::Critical},
        {QStringLiteral("H < Sqrt(Abs((D2/2)^2-(D1/2)^2)) is required"), {}, Icon::Critical}};
    return arcSided(w, checks, [](Working& w, bool radiusGiven) {
        const Ends e(w);
        if (radiusGiven) {
            if (w.radius < w.d1 / 2 || w.radius < w.d2 / 2)
                return false;
            const auto legs = zoneLegs(w);
            if (!legs)
                return false;
            w.height = std::fabs(legs->first - legs->second);
            // Equal diameters leave no zone between them.
            if (!(w.height > 0))
                return false;
        } else {
            if (w.height >= zoneLimit(e))
                return false;
            w.radius = zoneRadius(e, w.height);
        }
        w.volume = zoneVolume(w);
        return true;
    });
}

// H^3 + pH - q = 0 for the zone's volume, solved by Cardano with the cube root taken as the
// power 0.3333. A height already in the row is replaced.
CalcResult solveD(Working& w, double absV) {
    const double D1 = w.d1, D2 = w.d2;
    const Ends e(w);
    const double p = 3 * (D1 * D1 + D2 * D2) / 4;
    const double q = absV / 0.5236;
    const double s = q / 2 + std::sqrt(q * q / 4 + p * p * p / 27);
    const double u = numbers::toSingle(std::pow(s, 0.3333));
    if (auto err = notFinite({s, u}))
        return errorResult(w, *err);
    if (!(u > 0))
        return incorrectInput(w);
    w.height = u - (p / 3) / u;
    const double h = w.height;
    if (auto err = notFinite({h}))
        return errorResult(w, *err);
    // The 0.3333 power undershoots the root, so a small volume gives a height below 0.
    if (!(h > 0) || h >= zoneLimit(e))
        return incorrectInput(w);
    const double r = zoneRadius(e, h);
    if (auto err = notFinite({r}))
        return errorResult(w, *err);
    CalcResult res = withKind(Kind::Done, w);
    res.writes = {{Field::Height, h}, {Field::Radius, r}};
    return res;
}

void outlineD(Working& w, OutlinePen& pen) {
    // The dome computes everything, its bottom included, from a radius and a height nudged up
    // by 0.0001; the caller keeps the nudged values.
    w.radius += 0.0001;
    w.height += 0.0001;
    const double D1 = w.d1, D2 = w.d2, h = w.height, R = w.radius;
    const double s = pen.s(), xc = pen.xc(), y = pen.y();
    pen.ends(D1, D2);
    if (D1 < D2) {
        const double v = root(R * R - sq(D2 / 2));
        const double cy = y + (h + v) * s;
        const double top = ArcSin(divide(h + v, R));
        const double side = ArcSin(divide(D2 / 2, R));
        pen.arc(xc, cy, R, kPi / 2 - side, top);
        pen.arc(xc, cy, R, kPi - top, kPi / 2 + side);
    } else {
        const double v = root(R * R - sq(D1 / 2));
        const double cy = y - v * s;
        const double bottom = ArcSin(divide(h + v, R));
        const double side = ArcSin(divide(D1 / 2, R));
        pen.arc(xc, cy, R, 3 * kPi / 2 - side, kPi + bottom);
        pen.arc(xc, cy, R, 2 * kPi - bottom, 3 * kPi / 2 + side);
    }
}

std::optional<CalcResult> volumeT(Working& w) {
    static const SideChecks checks{
        {QStringLiteral("R > MAX(D1/2,D2/2) is required"), {}, Icon::None},
        {QStringLiteral("Height not valid"), {}, Icon::None}};
    return arcSided(w, checks, [](Working& w, bool radiusGiven) {
        const Ends e(w);
        if (radiusGiven) {
            if (w.radius <= w.d1 / 2 || w.radius <= w.d2 / 2)
                return false;
            const auto legs = zoneLegs(w);
            if (!legs)
                return false;
            w.height = legs->first + legs->second;
        } else {
            if (w.height < zoneLimit(e))
                return false;
            w.radius = zoneRadius(e, w.height);
        }
        w.volume = zoneVolume(w);
        return true;
    });
}

void outlineT(Working& w, OutlinePen& pen) {
    const double D1 = w.d1, D2 = w.d2, R = w.radius;
    const double s = pen.s(), xc = pen.xc(), y = pen.y();
    pen.ends(D1, D2);
    const double v = root(R * R - sq(D1 / 2));
    const double cy = y + v * s;
    const double lower = ArcSin(divide(D2 / 2, R));
    const double upper = ArcSin(divide(D1 / 2, R));
    pen.arc(xc, cy, R, 3 * kPi / 2 + lower, kPi / 2 - upper);
    pen.arc(xc, cy, R, kPi / 2 + upper, 3 * kPi / 2 - lower);
}

// W and Z, whose arc meets one end parallel to the axis: derives H from R or R from H, and
// refuses what leaves no arc. `radiusRefused` is the shape's own check of a given radius.
bool bulgeSize(Working& w, const Ends& e, bool radiusGiven, bool radiusRefused) {
    double& H = w.height;
    double& R = w.radius;
    const double delta = e.delta;
    if (radiusGiven) {
        if (radiusRefused)
            return false;
        H = std::sqrt((R - delta / 4) * delta);
    } else {
        if (H <= delta / 2 || delta == 0)
            return false;
        R = delta / 4 + H * H / delta;
    }
    // Equal diameters give H = 0 and a division by zero in the volume.
    return H > 0 && delta != 0;
}

std::optional<CalcResult> volumeW(Working& w) {
    static const SideChecks checks{
        {QStringLiteral("R >= Abs(D2 - D1)/2 is required"), {}, Icon::None},
        {QStringLiteral("H > Abs(D2-D1)/2 is required"), {}, Icon::None}};
    return arcSided(w, checks, [](Working& w, bool radiusGiven) {
        const Ends e(w);
        if (!bulgeSize(w, e, radiusGiven, w.radius < e.delta / 2))
            return false;
        const double H = w.height, rs = e.rs, rl = e.rl;
        // Distance of the arc's centre from the axis, kept in single precision. The arc radius
        // rl - c is R only up to that rounding, so a height at or near delta/2 (a quarter circle)
        // may pass it by rounding; the sag then stays at the arc radius beyond it.
        const double c = numbers::toSingle((rs + rl) / 2 - H * H / (2 * (rl - rs)));
        const double arcR = rl - c;
        if (!(arcR > 0))
            return false;
        // The side is rl - s(z), s the arc's sag below its tangent at the larger end.
        const SagIntegrals sag = sagIntegrals(arcR, H);
        w.volume = kPi * (rl * rl * H - 2 * rl * sag.ofSag + sag.ofSquare);
        return true;
    });
}

// Whether the arc of radius R over a side of height h bulges less than a hundredth of a pixel
// from its chord at scale s. Such a side is drawn as its chord: an arc that flat has its centre
// beyond what single precision places, and a sweep the painter's whole sixteenths of a degree
// round to nothing.
bool drawnStraight(double h, double R, double s) {
    const double pixelTwips = 15;
    return h * h / (8 * R) * s < pixelTwips / 100;
}

// The two sides as straight lines from the top corners (D1 wide) to the bottom ones (D2 wide).
void straightSides(double D1, double D2, OutlinePen& pen) {
    const double s = pen.s(), xc = pen.xc(), y = pen.y(), yb = pen.bottom();
    pen.line(xc - D1 / 2 * s, y, xc - D2 / 2 * s, yb);
    pen.line(xc + D1 / 2 * s, y, xc + D2 / 2 * s, yb);
}

void outlineW(Working& w, OutlinePen& pen) {
    const double D1 = w.d1, D2 = w.d2, h = w.height, R = w.radius;
    const double s = pen.s(), xc = pen.xc(), y = pen.y(), yb = pen.bottom();
    pen.ends(D1, D2);
    if (drawnStraight(h, R, s)) {
        straightSides(D1, D2, pen);
        return;
    }
    if (D1 < D2) {
        const double a = ArcSin(divide(h, R));
        pen.arc(xc + (D2 / 2 - R) * s, yb, R, 0, a);
        pen.arc(xc - (D2 / 2 - R) * s, yb, R, kPi - a, kPi);
    } else {
        const double c = ArcCos(divide(h, R));
        pen.arc(xc - (D1 / 2 - R) * s, y, R, kPi, 3 * kPi / 2 - c);
        pen.arc(xc + (D1 / 2 - R) * s, y, R, 3 * kPi / 2 + c, 0);
    }
}

std::optional<CalcResult> volumeZ(Working& w) {
    // Two blanks before "is".
    static const SideChecks checks{
        {QStringLiteral("R > Abs(D2 - D1) / 2  is required"), kIncorrectValue, Icon::Critical},
        {QStringLiteral("H > Abs(D2 - D1) / 2  is required"), kIncorrectValue, Icon::Critical}};
    return arcSided(w, checks, [](Working& w, bool radiusGiven) {
        const Ends e(w);
        if (!bulgeSize(w, e, radiusGiven, w.radius <= e.delta / 2))
            return false;
        const double H = w.height, rs = e.rs, rl = e.rl;
        // Distance of the arc's centre from the axis, single precision as for W.
        const double c = numbers::toSingle((H * H / 2) / (rl - rs) + (rs + rl) / 2);
        const double arcR = c - rs;
        if (!(arcR > 0))
            return false;
        // The side is rs + s(z), s the arc's sag from its tangent at the smaller end.
        const SagIntegrals sag = sagIntegrals(arcR, H);
        w.volume = kPi * (rs * rs * H + 2 * rs * sag.ofSag + sag.ofSquare);
        return true;
    });
}

void outlineZ(Working& w, OutlinePen& pen) {
    const double D1 = w.d1, D2 = w.d2, h = w.height, R = w.radius;
    const double s = pen.s(), xc = pen.xc(), y = pen.y(), yb = pen.bottom();
    pen.ends(D1, D2);
    if (drawnStraight(h, R, s)) {
        straightSides(D1, D2, pen);
        return;
    }
    const double c = ArcCos(divide(h, R));
    if (D1 < D2) {
        pen.arc(xc + (D1 / 2 + R) * s, y, R, kPi, 3 * kPi / 2 - c);
        pen.arc(xc - (D1 / 2 + R) * s, y, R, 3 * kPi / 2 + c, 0);
    } else {
        pen.arc(xc + (D2 / 2 + R) * s, yb, R, kPi / 2 + c, kPi);
        pen.arc(xc - (D2 / 2 + R) * s, yb, R, 0, kPi / 2 - c);
    }
}

// X and Y, whose arc is tangent to one end at its edge: derives H from R or R from H. With
// h = |D2 - D1|/2 the arc rises h over the height, so h^2 = H (2R - H).
bool tangentSize(Working& w, const Ends& e, bool radiusGiven) {
    double& H = w.height;
    double& R = w.radius;
    const double h = e.delta / 2;
    if (radiusGiven) {
        if (R <= h)
            return false;
        // R - sqrt(R^2 - h^2) without the cancellation of a large R.
        H = h * h / (R + std::sqrt(R - h) * std::sqrt(R + h));
    } else {
        if (H >= h)
            return false;
        R = H / 2 + (h * h / 2) / H;
    }
    // Equal diameters leave no height; a negative typed height gives a negative radius.
    return H > 0 && R > 0;
}

std::optional<CalcResult> volumeX(Working& w) {
    static const SideChecks checks{
        {QStringLiteral("R > Abs((D2-D1)/2) is required"), {}, Icon::None},
        {QStringLiteral("H < Abs((D2-D1)/2) is required"), {}, Icon::Critical}};
    return arcSided(w, checks, [](Working& w, bool radiusGiven) {
        const Ends e(w);
        if (!tangentSize(w, e, radiusGiven))
            return false;
        const double H = w.height, R = w.radius, rs = e.rs;
        // The side is rs + g(z) at z from the smaller end, g^2 = z (2R - z): the solid is
        // pi (H rs^2 + the integral of g^2 + 2 rs S), S the integral of g.
        w.volume = kPi * (H * rs * rs + H * H * (R - H / 3) + 2 * rs * halfSegmentArea(R, H));
        return true;
    });
}

void outlineX(Working& w, OutlinePen& pen) {
    const double D1 = w.d1, D2 = w.d2, h = w.height, R = w.radius;
    const double s = pen.s(), xc = pen.xc(), y = pen.y();
    pen.ends(D1, D2);
    const double c = ArcCos(divide(R - h, R));
    if (D1 < D2) {
        pen.arc(xc + D1 / 2 * s, y + R * s, R, kPi / 2 - c, kPi / 2);
        pen.arc(xc - D1 / 2 * s, y + R * s, R, kPi / 2, kPi / 2 + c);
    } else {
        pen.arc(xc + D2 / 2 * s, y - (R - h) * s, R, 3 * kPi / 2, 3 * kPi / 2 + c);
        pen.arc(xc - D2 / 2 * s, y - (R - h) * s, R, 3 * kPi / 2 - c, 3 * kPi / 2);
    }
}

std::optional<CalcResult> volumeY(Working& w) {
    static const SideChecks checks{
        {QStringLiteral("R > Abs((D2-D1)/2) is required"), {}, Icon::Critical},
        {QStringLiteral("H < Abs((D2-D1)/2) is required"), {}, Icon::Critical}};
    return arcSided(w, checks, [](Working& w, bool radiusGiven) {
        const Ends e(w);
        if (!tangentSize(w, e, radiusGiven))
            return false;
        const double H = w.height, R = w.radius, rl = e.rl;
        // The side is rl - g(z), g as for X: pi (H rl^2 + the integral of g^2 - 2 rl S).
        w.volume = kPi * (rl * rl * H + H * H * (R - H / 3) - 2 * rl * halfSegmentArea(R, H));
        return true;
    });
}

void outlineY(Working& w, OutlinePen& pen) {
    const double D1 = w.d1, D2 = w.d2, h = w.height, R = w.radius;
    const double s = pen.s(), xc = pen.xc(), y = pen.y();
    pen.ends(D1, D2);
    const double c = ArcCos(divide(R - h, R));
    if (D1 < D2) {
        pen.arc(xc + D2 / 2 * s, y - (R - h) * s, R, 3 * kPi / 2 - c, 3 * kPi / 2);
        pen.arc(xc - D2 / 2 * s, y - (R - h) * s, R, 3 * kPi / 2, 3 * kPi / 2 + c);
    } else {
        pen.arc(xc + D1 / 2 * s, y + R * s, R, kPi / 2, kPi / 2 + c);
        pen.arc(xc - D1 / 2 * s, y + R * s, R, kPi / 2 - c, kPi / 2);
    }
}

} // namespace

const QList<ShapeEntry>& shapeTable() {
    using F = Field;
    static const QList<ShapeEntry> table{
        {'B', {F::D1}, volumeB, solveB, outlineB},
        {'C', {F::D1}, volumeC, solveC, outlineBoxD1},
        {'D', {F::D1, F::D2}, volumeD, solveD, outlineD},
        {'E', {F::D1, F::D2}, volumeE, solveE, outlineE},
        {'G', {F::D1, F::D2}, volumeG, solveG, outlineG},
        {'H', {F::D1}, volumeH, solveH, outlineH},
        {'L', {F::D1, F::D2}, volumeL, solveL, outlineL},
        {'N', {F::D1, F::D2}, volumeN, solveN, outlineN},
        {'O', {F::D1, F::D2, F::Radius}, volumeO, solveO, outlineO},
        {'R', {F::D1, F::D2}, volumeR, solveR, outlineR},
        {'S', {F::D1}, volumeS, solveS, outlineBoxD1},
        {'T', {F::D1, F::D2}, volumeT, nullptr, outlineT},
        {'W', {F::D1, F::D2}, volumeW, nullptr, outlineW},
        {'X', {F::D1, F::D2}, volumeX, nullptr, outlineX},
        {'Y', {F::D1, F::D2}, volumeY, nullptr, outlineY},
        {'Z', {F::D1, F::D2}, volumeZ, nullptr, outlineZ},
    };
    return table;
}

const ShapeEntry* findShape(const QString& code) {
    if (code.size() != 1)
        return nullptr;
    for (const ShapeEntry& entry : shapeTable())
        if (code.front() == QLatin1Char(entry.code))
            return &entry;
    return nullptr;
}

} // namespace volume
