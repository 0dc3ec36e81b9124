#pragma once

#include "volume/core/ShapeCatalogue.h"
#include "volume/core/ShapeOutline.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <cmath>

Q_DECLARE_METATYPE(volume::Working)
Q_DECLARE_METATYPE(volume::FieldWrite)
Q_DECLARE_METATYPE(volume::Field)
Q_DECLARE_METATYPE(volume::CalcResult::Kind)
Q_DECLARE_METATYPE(msg::Icon)

namespace vt {

using volume::Field;
using volume::FieldWrite;
using volume::Working;
using Writes = QList<FieldWrite>;

inline Working wk(const char* code, double d1, double d2, double height = 0, double radius = 0,
                  double angle = 0, double volume = 0) {
    Working w;
    w.code = QString::fromLatin1(code);
    w.d1 = d1;
    w.d2 = d2;
    w.height = height;
    w.radius = radius;
    w.angle = angle;
    w.volume = volume;
    return w;
}

inline FieldWrite put(Field f, double v) {
    return {f, v};
}
inline FieldWrite null(Field f) {
    return {f, std::nullopt};
}

inline QString describe(const Writes& writes) {
    QStringList parts;
    for (const FieldWrite& w : writes)
        parts << volume::fieldColumn(w.field) + QLatin1Char('=') +
                     (w.value ? QString::number(*w.value, 'g', 17) : QStringLiteral("Null"));
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

inline bool near(double actual, double expected, double relTol) {
    if (!std::isfinite(actual))
        return false;
    return std::fabs(actual - expected) <= relTol * std::max(1.0, std::fabs(expected));
}

// Empty when the writes match field by field, in order, within a relative tolerance.
inline QString writesMismatch(const Writes& actual, const Writes& expected, double relTol) {
    bool same = actual.size() == expected.size();
    for (qsizetype i = 0; same && i < actual.size(); ++i) {
        const FieldWrite& a = actual[i];
        const FieldWrite& e = expected[i];
        same = a.field == e.field && a.value.has_value() == e.value.has_value() &&
               (!e.value || near(*a.value, *e.value, relTol));
    }
    if (same)
        return {};
    return QStringLiteral("writes %1, expected %2").arg(describe(actual), describe(expected));
}

// No coordinate, length or angle of the primitive is NaN or infinite.
inline bool finite(const volume::Primitive& p) {
    for (double v :
         {p.line.x1(), p.line.y1(), p.line.x2(), p.line.y2(), p.box.x(), p.box.y(), p.box.width(),
          p.box.height(), p.centre.x(), p.centre.y(), p.radius, p.startAngle, p.endAngle})
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace vt
