#include "volume/core/ShapeOutline.h"

#include "volume/core/OutlinePen.h"
#include "volume/core/ShapeTable.h"

#include <cmath>
#include <numbers>

namespace volume {

double Primitive::sweep() const {
    double span = endAngle - startAngle;
    if (span < 0)
        span += 2 * std::numbers::pi;
    return span < 0 ? 0 : span;
}

std::optional<AppError> Draw_Shape(Working& dims, const OutlinePlace& at, QList<Primitive>& out) {
    const ShapeEntry* shape = findShape(dims.code);
    if (!shape)
        return std::nullopt;
    OutlinePen pen(at, dims, out);
    try {
        shape->outline(dims, pen);
    } catch (const AppError& e) {
        return e;
    }
    return std::nullopt;
}

} // namespace volume
