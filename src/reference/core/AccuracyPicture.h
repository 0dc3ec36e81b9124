#pragma once

#include "reference/core/PictureTable.h"

class QPainter;

// The accuracy that cold forging normally reaches on a product's dimensions, as a table of
// dimension, sketch and tolerance. 603 x 1111 pixels at 96 dpi.
namespace accuracyPicture {

inline constexpr QSize kSize(603, 1111);

PictureTable table();
void paint(QPainter& p);

} // namespace accuracyPicture
