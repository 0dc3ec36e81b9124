#include "ShapeRow.h"

namespace volume {

const std::optional<double>* ShapeRow::number(Column c) const {
    switch (c) {
    case Diameter1: return &d1;
    case Diameter2: return &d2;
    case Height: return &height;
    case Radius: return &radius;
    case Angle: return &angle;
    case Volume: return &volume;
    default: return nullptr;
    }
}

std::optional<double>* ShapeRow::number(Column c) {
    return const_cast<std::optional<double>*>(std::as_const(*this).number(c));
}

} // namespace volume
