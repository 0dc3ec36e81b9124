#include "ShapeCatalogue.h"

#include "Numbers.h"

#include <cmath>
#include <initializer_list>

namespace volume {

QString fieldColumn(Field f) {
    switch (f) {
    case Field::D1:
        return QStringLiteral("d1");
    case Field::D2:
        return QStringLiteral("d2");
    case Field::Height:
        return QStringLiteral("height");
    case Field::Radius:
        return QStringLiteral("radius");
    case Field::Angle:
        return QStringLiteral("angle");
    case Field::Volume:
        return QStringLiteral("volume");
    }
    return {};
}

bool isCavity(const QString& part) {
    return part.endsWith(QLatin1Char('+')) || part.endsWith(QLatin1Char('-'));
}

static double arcDenominator(double x) {
    if (std::isnan(x) || std::fabs(x) > 1)
        throw AppError::invalidProcedureCall();
    const double d = std::sqrt(-x * x + 1);
    if (d == 0)
        throw AppError::divisionByZero();
    return d;
}

double ArcSin(double x) {
    return std::atan(x / arcDenominator(x));
}

double ArcCos(double x) {
    return std::atan(-x / arcDenominator(x)) + 2 * std::atan(1.0);
}

namespace {

using msg::Icon;
using Kind = CalcResult::Kind;

const QString kIncorrectValue = QStringLiteral("Incorrect Value");

CalcResult withKind(Kind kind, const Working& w) {
    CalcResult r;
    r.kind = kind;
    r.working = w;
    return r;
}

CalcResult failed(const Working& w, const QString& text, const QString& title, Icon icon,
                  std::initializer_list<Field> nulls) {
    CalcResult r = withKind(Kind::CheckFailed, w);
    r.message = ShapeMessage{text, title, icon};
    for (Field f : nulls)
        r.writes.append({f, std::nullopt});
    return r;
}

CalcResult errorResult(const Working& w, const AppError& e) {
    CalcResult r = withKind(Kind::Error, w);
    r.error = e;
    return r;
}

// Infinity comes from an overflow (and may have turned later values into NaN); NaN alone from
// an invalid operation.
std::optional<AppError> notFinite(std::initializer_list<double> values) {
    bool nan = false;
    for (double v : values) {
        if (std::isinf(v))
            return AppError::overflow();
        nan = nan || std::isnan(v);
    }
    if (nan)
        return AppError::invalidProcedureCall();
    return std::nullopt;
}

double sq(double x) {
    return x * x;
}

// Names shared by the formulas: end radii a, b; smaller and larger end radius rs, rl;
// the difference of the diameters delta.
struct Ends {
    double a, b, rs, rl, delta;
    Ends(double d1, double d2)
        : a(d1 / 2), b(d2 / 2), rs(d1 < d2 ? d1 / 2 : d2 / 2), rl(d1 < d2 ? d2 / 2 : d1 / 2),
          delta(std::fabs(d2 - d1)) {}
};

// Computes V (and derives a dimension) into w. Returns a result only when the routine ends
// before the write-back (skip or failed check).
std::optional<CalcResult> computeVolume(Working& w) {
    const QString& code = w.code;
    const double D1 = w.d1, D2 = w.d2;
    double& H = w.height;
    double& R = w.radius;
    double& N = w.angle; // radians here
    double& V = w.volume;
    const Ends e(D1, D2);
    auto skipped = [&] { return withKind(Kind::Skipped, w); };

    if (code == QLatin1String("B") || code == QLatin1String("C") || code == QLatin1String("H") ||
        code == QLatin1String("S")) {
        if (D1 == 0 || H == 0)
            return skipped();
        if (code == QLatin1String("B"))
            V = 0.929 * D1 * D1 * H;
        else if (code == QLatin1String("C"))
            V = kPi * sq(D1 / 2) * H;
        else if (code == QLatin1String("H"))
            V = (std::sqrt(3.0) / 2) * D1 * D1 * H;
        else
            V = D1 * D1 * H;
        return std::nullopt;
    }

    if (code == QLatin1String("R")) {
        if (D1 == 0 || D2 == 0 || H == 0)
            return skipped();
        V = D1 * D2 * H;
        return std::nullopt;
    }

    if (code == QLatin1String("E")) {
        if (D1 == 0 || D2 == 0 || H == 0)
            return skipped();
        if (D1 >= D2)
            return failed(w, QStringLiteral("D2 > D1 is required"), {}, Icon::None,
                          {Field::Volume});
        V = D1 * (D2 - D1) * H + kPi * sq(D1 / 2) * H;
        return std::nullopt;
    }

    if (code == QLatin1String("G")) {
        if (D1 == 0 || D2 == 0 || H == 0)
            return skipped();
        auto bad = [&] {
            return failed(w, QStringLiteral("D2 < D1 / 2 is required"), kIncorrectValue,
                          Icon::Critical, {Field::Volume});
        };
        if (D2 >= D1 / 2)
            return bad();
        const double inner = sq(D1 / 2) - D2 * D2;
        if (inner < 0)
            return bad();
        const double half = std::atan(std::sqrt(inner) / D2);
        // A flat at a negative distance would give a negative half-angle.
        if (!(half > 0))
            return bad();
        N = half;
        V = H * ((kPi - N) * sq(D1 / 2) + std::sqrt(inner) * D2);
        return std::nullopt;
    }

    if (code == QLatin1String("L")) {
        if (D1 == 0 || D2 == 0 || H == 0)
            return skipped();
        auto bad = [&] {
            return failed(w, QStringLiteral("D2 > D1 is required"), kIncorrectValue, Icon::Critical,
                          {Field::Volume});
        };
        if (D2 <= D1)
            return bad();
        const double inner = D2 * D2 - D1 * D1;
        if (!(inner > 0))
            return bad();
        V = ((D2 * D2 / 2) * std::atan(D1 / std::sqrt(inner)) + D1 * std::sqrt(inner / 4)) * H;
        return std::nullopt;
    }

    if (code == QLatin1String("N")) {
        if (D1 == 0 && D2 == 0)
            return skipped();
        if (std::fabs(D1 - D2) < 0.0000001)
            return failed(w, QStringLiteral("D1 & D2 cannot be equal"), kIncorrectValue,
                          Icon::Critical, {Field::Volume});
        if (H == 0 && N == 0)
            return skipped();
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
        V = (kPi / 3) * (e.rl * e.rl * (H + x) - e.rs * e.rs * x);
        return std::nullopt;
    }

    if (code == QLatin1String("O")) {
        if (D1 == 0 || D2 == 0 || R == 0 || H == 0)
            return skipped();
        auto badRadius = [&] {
            return failed(w, QStringLiteral("R < Max(D1/2,D2/2) is required"), {}, Icon::Critical,
                          {Field::Radius, Field::Volume});
        };
        if (R >= D1 / 2 || R >= D2 / 2)
            return badRadius();
        if (H < e.delta / 2)
            return failed(w, QStringLiteral("H > Abs(D2-D1)/2 is required"), {}, Icon::Critical,
                          {Field::Radius, Field::Volume});
        N = 2 * std::atan((e.delta / 2) / H);
        // re: radius of the cylinder with the frustum's volume; the flat cuts it at R.
        const double re = std::sqrt((e.a * e.a + e.a * e.b + e.b * e.b) / 3);
        const double inner = re * re - R * R;
        if (inner < 0) // only with negative values typed
            return badRadius();
        const double theta = std::atan(std::sqrt(inner) / R);
        V = H * ((kPi - theta) * re * re + std::sqrt(inner) * R);
        return std::nullopt;
    }

    const bool zone = code == QLatin1String("D") || code == QLatin1String("T");
    const bool bulge = code == QLatin1String("W") || code == QLatin1String("Z");
    const bool arc = code == QLatin1String("X") || code == QLatin1String("Y");
    if (!zone && !bulge && !arc)
        return std::nullopt; // not a catalogue code: V goes back unchanged

    if (D1 == 0 || D2 == 0 || (H == 0 && R == 0))
        return skipped();
    const bool radiusGiven = H == 0;

    struct Check {
        QString text;
        QString title;
        Icon icon;
    };
    Check radiusCheck, heightCheck;
    if (code == QLatin1String("D")) {
        radiusCheck = {QStringLiteral("R >= MAX(D2/2,D1/2) is required"), {}, Icon::Critical};
        heightCheck = {
            QStringLiteral("H < Sqrt(Abs((D2/2)^2-(D1/2)^2)) is required"), {}, Icon::Critical};
    } else if (code == QLatin1String("T")) {
        radiusCheck = {QStringLiteral("R > MAX(D1/2,D2/2) is required"), {}, Icon::None};
        heightCheck = {QStringLiteral("Height not valid"), {}, Icon::None};
    } else if (code == QLatin1String("W")) {
        radiusCheck = {QStringLiteral("R >= Abs(D2 - D1)/2 is required"), {}, Icon::None};
        heightCheck = {QStringLiteral("H > Abs(D2-D1)/2 is required"), {}, Icon::None};
    } else if (code == QLatin1String("X")) {
        radiusCheck = {QStringLiteral("R > Abs((D2-D1)/2) is required"), {}, Icon::None};
        heightCheck = {QStringLiteral("H < Abs((D2-D1)/2) is required"), {}, Icon::Critical};
    } else if (code == QLatin1String("Y")) {
        radiusCheck = {QStringLiteral("R > Abs((D2-D1)/2) is required"), {}, Icon::Critical};
        heightCheck = {QStringLiteral("H < Abs((D2-D1)/2) is required"), {}, Icon::Critical};
    } else { // Z: two blanks before "is"
        radiusCheck = {QStringLiteral("R > Abs(D2 - D1) / 2  is required"), kIncorrectValue,
                       Icon::Critical};
        heightCheck = {QStringLiteral("H > Abs(D2 - D1) / 2  is required"), kIncorrectValue,
                       Icon::Critical};
    }
    // Every refusal of the branch that ran, the stated check or a domain guard, shows the
    // same message.
    auto bad = [&] {
        const Check& c = radiusGiven ? radiusCheck : heightCheck;
        return failed(w, c.text, c.title, c.icon, {Field::Radius, Field::Height, Field::Volume});
    };

    const double a = e.a, b = e.b, delta = e.delta;
    if (zone) {
        if (radiusGiven) {
            const bool refused = code == QLatin1String("D") ? (R < D1 / 2 || R < D2 / 2)
                                                            : (R <= D1 / 2 || R <= D2 / 2);
            if (refused)
                return bad();
            const double s1 = R * R - D1 * D1 / 4;
            const double s2 = R * R - D2 * D2 / 4;
            if (s1 < 0 || s2 < 0) // only with negative values typed
                return bad();
            H = code == QLatin1String("D") ? std::fabs(std::sqrt(s1) - std::sqrt(s2))
                                           : std::sqrt(s1) + std::sqrt(s2);
        } else {
            const double limit = std::sqrt(std::fabs(b * b - a * a));
            const bool refused = code == QLatin1String("D") ? H >= limit : H < limit;
            if (refused)
                return bad();
            R = std::sqrt(sq((b * b - a * a - H * H) / (2 * H)) + b * b);
        }
        V = 0.5236 * H * (3 * D1 * D1 / 4 + 3 * D2 * D2 / 4 + H * H);
        return std::nullopt;
    }

    if (bulge) {
        if (radiusGiven) {
            const bool refused = code == QLatin1String("W") ? R < delta / 2 : R <= delta / 2;
            if (refused)
                return bad();
            H = std::sqrt((R - delta / 4) * delta);
        } else {
            if (H <= delta / 2 || delta == 0)
                return bad();
            R = delta / 4 + H * H / delta;
        }
        // Equal diameters give H = 0 and a division by zero below.
        if (!(H > 0) || delta == 0)
            return bad();
        const double rs = e.rs, rl = e.rl;
        if (code == QLatin1String("W")) {
            // Distance of the arc's centre from the axis, kept in single precision; the arc
            // radius rl - c equals R only up to that rounding, so near H = delta/2 the root
            // below can turn negative and the ArcSin argument pass 1. An argument of exactly 1
            // (R = delta/2: the arc is a quarter circle) is ArcSin's own division by zero.
            const double c = numbers::toSingle((rs + rl) / 2 - H * H / (2 * (rl - rs)));
            const double arcR = rl - c;
            const double inner = arcR * arcR - H * H;
            if (!(inner >= 0) || !(std::fabs(H / arcR) <= 1))
                return bad();
            V = kPi * ((2 * c * c + rl * rl - 2 * rl * c) * H - H * H * H / 3 +
                       2 * c * ((H / 2) * std::sqrt(inner) + (arcR * arcR / 2) * ArcSin(H / arcR)));
        } else {
            // Distance of the arc's centre from the axis, single precision as for W.
            const double c = numbers::toSingle((H * H / 2) / (rl - rs) + (rs + rl) / 2);
            const double arcR = c - rs;
            const double inner = arcR * arcR - H * H;
            if (!(inner > 0) || !(std::fabs(H / (rs - c)) < 1))
                return bad();
            V = kPi *
                (H * (c * c + arcR * arcR) -
                 2 * c * ((H / 2) * std::sqrt(inner) - (arcR * arcR / 2) * ArcSin(H / (rs - c))) -
                 H * H * H / 3);
        }
        return std::nullopt;
    }

    // X and Y
    const double halfDiff = (D2 - D1) / 2;
    if (radiusGiven) {
        if (R <= delta / 2)
            return bad();
        H = R - std::sqrt(R * R - halfDiff * halfDiff);
    } else {
        if (H >= delta / 2)
            return bad();
        R = H / 2 + (sq(D2 - D1) / 8) / H;
    }
    // R comes out negative for a negative typed height, which would need ArcSin beyond 1.
    if (H < 0 || !(R > 0))
        return bad();
    if (code == QLatin1String("X")) {
        // H comes out 0 when R dwarfs D2 - D1 (or they are equal), and a tiny H makes R dwarf
        // H: the argument is then exactly 1, ArcSin's own division by zero.
        const double x = (R - H) / R;
        const double inner = R * R - (R - H) * (R - H);
        if (!(std::fabs(x) <= 1) || inner < 0)
            return bad();
        const double rs = e.rs;
        V = kPi *
            (H * (rs * rs + R * R) +
             2 * rs *
                 (kPi * R * R / 4 - ((R - H) / 2) * std::sqrt(inner) - (R * R / 2) * ArcSin(x)) -
             R * R * R / 3 + (R - H) * (R - H) * (R - H) / 3);
    } else {
        if (!(H > 0))
            return bad();
        const double x = (H - R) / R;
        const double inner = R * R - (H - R) * (H - R);
        if (!(std::fabs(x) < 1) || inner < 0)
            return bad();
        const double rl = e.rl;
        V = kPi *
            (rl * rl * H + R * H * H - H * H * H / 3 -
             2 * rl *
                 (((H - R) / 2) * std::sqrt(inner) + (R * R / 2) * ArcSin(x) + kPi * R * R / 4));
    }
    return std::nullopt;
}

} // namespace

CalcResult Calc_Volume(const Working& in, const QString& cavity) {
    Working w = in;
    w.angle = w.angle * kPi / 180;
    try {
        if (std::optional<CalcResult> ended = computeVolume(w))
            return *ended;
    } catch (const AppError& e) {
        return errorResult(w, e);
    }

    if (cavity.isNull())
        return errorResult(w, AppError::invalidUseOfNull());
    if (isCavity(cavity))
        w.volume = -1 * w.volume;
    w.angle = w.angle * 180 / kPi;
    if (auto err = notFinite({w.d1, w.d2, w.height, w.radius, w.angle, w.volume}))
        return errorResult(w, *err);

    CalcResult r = withKind(Kind::Done, w);
    auto put = [&](Field f, double v) {
        if (v != 0)
            r.writes.append({f, v});
    };
    put(Field::Radius, w.radius);
    put(Field::Height, w.height);
    put(Field::D1, w.d1);
    put(Field::D2, w.d2);
    put(Field::Angle, w.angle);
    r.writes.append({Field::Volume, w.volume});
    return r;
}

namespace {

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

} // namespace

namespace {

CalcResult solveDimension(const Working& in) {
    Working w = in;
    if (w.volume == 0)
        return withKind(Kind::Done, w);

    const double absV = numbers::toSingle(std::fabs(w.volume));
    if (auto err = notFinite({absV}))
        return errorResult(w, *err);
    w.angle = w.angle * kPi / 180;

    const QString& code = w.code;
    const double D1 = w.d1, D2 = w.d2, H = w.height, R = w.radius;
    const Ends e(D1, D2);
    auto skipped = [&] { return withKind(Kind::Skipped, w); };

    // The shapes solved by one division: height = |V| / cross-section area.
    std::optional<double> height;
    if (code == QLatin1String("B")) {
        if (!(H == 0 && D1 != 0))
            return skipped();
        height = (absV / 0.929) / (D1 * D1);
    } else if (code == QLatin1String("C")) {
        if (!(H == 0 && D1 != 0))
            return skipped();
        height = ((absV * 4) / kPi) / (D1 * D1);
    } else if (code == QLatin1String("H")) {
        if (!(H == 0 && D1 != 0))
            return skipped();
        height = ((2 * absV) / std::sqrt(3.0)) / (D1 * D1);
    } else if (code == QLatin1String("R")) {
        if (!(H == 0 && D1 != 0 && D2 != 0))
            return skipped();
        height = (absV / D1) / D2;
    } else if (code == QLatin1String("S")) {
        if (!(D1 != 0 && H == 0))
            return skipped();
        height = absV / (D1 * D1);
    } else if (code == QLatin1String("E")) {
        if (!(H == 0 && D1 != 0 && D2 != 0))
            return skipped();
        if (D2 <= D1)
            return failed(w, QStringLiteral("D2 > D1 is required"), QStringLiteral("Error"),
                          Icon::Critical, {Field::Volume});
        height = absV / (D1 * (D2 - D1) + kPi * sq(D1 / 2));
    } else if (code == QLatin1String("G")) {
        if (!(H == 0 && D1 != 0 && D2 != 0))
            return skipped();
        auto bad = [&] {
            return failed(w, QStringLiteral("D2 < D1/2 is required"), {}, Icon::Critical,
                          {Field::Volume});
        };
        if (D2 >= D1 / 2)
            return bad();
        const double inner = sq(D1 / 2) - D2 * D2;
        if (inner < 0)
            return bad();
        height =
            absV / ((kPi - std::atan(std::sqrt(inner) / D2)) * sq(D1 / 2) + D2 * std::sqrt(inner));
    } else if (code == QLatin1String("L")) {
        if (!(D1 != 0 && D2 != 0 && H == 0))
            return skipped();
        auto bad = [&] {
            return failed(w, QStringLiteral("D2 > D1 is required"), {}, Icon::Critical,
                          {Field::Volume});
        };
        if (D2 <= D1)
            return bad();
        const double inner = D2 * D2 - D1 * D1;
        if (!(inner > 0))
            return bad();
        height =
            absV / ((D2 * D2 / 2) * std::atan(D1 / std::sqrt(inner)) + D1 * std::sqrt(inner / 4));
    }
    if (height) {
        if (auto refused = refuseHeight(w, *height))
            return *refused;
        CalcResult r = withKind(Kind::Done, w);
        r.writes.append({Field::Height, *height});
        return r;
    }

    if (code == QLatin1String("D")) {
        // A height already in the row is replaced.
        if (!(D1 != 0 && D2 != 0))
            return skipped();
        // The zone's volume makes H the real root of H^3 + pH - q = 0 (Cardano), with the
        // cube root taken as the power 0.3333.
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
        if (!(h > 0) || h >= std::sqrt(std::fabs(e.b * e.b - e.a * e.a)))
            return incorrectInput(w);
        const double r = std::sqrt(sq((e.b * e.b - e.a * e.a - h * h) / (2 * h)) + e.b * e.b);
        if (auto err = notFinite({r}))
            return errorResult(w, *err);
        CalcResult res = withKind(Kind::Done, w);
        res.writes = {{Field::Height, h}, {Field::Radius, r}};
        return res;
    }

    if (code == QLatin1String("N")) {
        if (!(D1 != 0 && D2 != 0))
            return skipped();
        if (std::fabs(D1 - D2) < 0.0000001)
            return failed(w, QStringLiteral("D1 & D2 cannot be equal"), kIncorrectValue,
                          Icon::Critical, {Field::Volume});
        const double h =
            (3 * absV * (e.rl - e.rs)) / (kPi * (e.rl * e.rl * e.rl - e.rs * e.rs * e.rs));
        w.height = h;
        if (auto refused = refuseHeight(w, h))
            return *refused;
        w.angle = 2 * std::atan((e.delta / 2) / h);
        CalcResult res = withKind(Kind::Done, w);
        res.writes = {{Field::Height, h}, {Field::Angle, w.angle * 180 / kPi}};
        return res;
    }

    if (code == QLatin1String("O")) {
        if (!(D1 != 0 && D2 != 0 && R != 0))
            return skipped();
        auto badRadius = [&] {
            return failed(w, QStringLiteral("R < Max(D1/2,D2/2) is required"), {}, Icon::Critical,
                          {Field::Volume});
        };
        if (R >= D1 / 2 || R >= D2 / 2)
            return badRadius();
        const double re = std::sqrt((e.a * e.a + e.a * e.b + e.b * e.b) / 3);
        const double inner = re * re - R * R;
        if (inner < 0)
            return badRadius();
        const double theta = std::atan(std::sqrt(inner) / R);
        const double h = absV / ((kPi - theta) * re * re + R * std::sqrt(inner));
        w.height = h;
        if (auto refused = refuseHeight(w, h))
            return *refused;
        w.angle = 2 * std::atan((e.delta / 2) / h) * 180 / kPi;
        CalcResult res = withKind(Kind::Done, w);
        res.writes = {{Field::Height, h}, {Field::Angle, w.angle}};
        return res;
    }

    CalcResult r = withKind(Kind::Unsolvable, w);
    r.message = ShapeMessage{
        QStringLiteral("Can't calculate missing dimension for this shape"), {}, Icon::None};
    return r;
}

} // namespace

CalcResult Calc_Dimen(const Working& in) {
    // The row is taken over before anything is computed, so an error keeps the cascade.
    CalcResult r = solveDimension(in);
    r.errorKeepsCascade = r.kind == Kind::Error;
    return r;
}

} // namespace volume
