#include "volume/core/ShapeCatalogue.h"

#include "platform/core/Numbers.h"
#include "volume/core/ShapeResults.h"
#include "volume/core/ShapeTable.h"

#include <cmath>

namespace volume {

namespace {

// Per field, in the order of Field: its column in shape_data, its name in messages, its working
// value.
struct FieldInfo {
    const char* column;
    const char* label;
    double Working::*value;
};
constexpr FieldInfo kFields[] = {
    {"d1", "Diameter 1", &Working::d1},     {"d2", "Diameter 2", &Working::d2},
    {"height", "Height", &Working::height}, {"radius", "Radius", &Working::radius},
    {"angle", "Angle", &Working::angle},    {"volume", "Volume", &Working::volume},
};

const FieldInfo& info(Field f) {
    return kFields[static_cast<int>(f)];
}

} // namespace

QString fieldColumn(Field f) {
    return QString::fromLatin1(info(f).column);
}

QString fieldLabel(Field f) {
    return QString::fromLatin1(info(f).label);
}

double valueOf(const Working& w, Field f) {
    return w.*info(f).value;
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

using Kind = CalcResult::Kind;

CalcResult Calc_Volume(const Working& in, const QString& cavity) {
    Working w = in;
    w.angle = w.angle * kPi / 180;
    // A code outside the catalogue writes its volume back unchanged.
    const ShapeEntry* shape = findShape(w.code);
    try {
        if (shape)
            if (std::optional<CalcResult> ended = shape->volume(w))
                return *ended;
    } catch (const AppError& e) {
        return errorResult(w, e);
    }

    if (cavity.isNull())
        return errorResult(w, AppError::invalidUseOfNull());
    w.angle = w.angle * 180 / kPi;
    if (auto err = notFinite({w.d1, w.d2, w.height, w.radius, w.angle, w.volume}))
        return errorResult(w, *err);
    // A solid holds more than nothing: a computed volume that is not above 0 (from dimensions
    // typed below 0) is an error, never a part that takes volume away or a cavity that adds it.
    if (shape && !(w.volume > 0))
        return errorResult(w, AppError::invalidProcedureCall());
    if (isCavity(cavity))
        w.volume = -1 * w.volume;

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

static CalcResult solveDimension(const Working& in) {
    Working w = in;
    if (w.volume == 0)
        return withKind(Kind::Done, w);

    const double absV = numbers::toSingle(std::fabs(w.volume));
    if (auto err = notFinite({absV}))
        return errorResult(w, *err);
    w.angle = w.angle * kPi / 180;

    const ShapeEntry* shape = findShape(w.code);
    if (!shape || !shape->solve) {
        CalcResult r = withKind(Kind::Unsolvable, w);
        r.message = ShapeMessage{QStringLiteral("Can't calculate missing dimension for this shape"),
                                 {},
                                 msg::Icon::None};
        return r;
    }
    for (Field f : shape->required)
        if (valueOf(w, f) == 0)
            return skipped(w);
    return shape->solve(w, absV);
}

CalcResult Calc_Dimen(const Working& in) {
    // The row is taken over before anything is computed, so an error keeps the cascade.
    CalcResult r = solveDimension(in);
    r.errorKeepsCascade = r.kind == Kind::Error;
    return r;
}

} // namespace volume
