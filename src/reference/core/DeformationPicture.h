#pragma once

#include "reference/core/PictureTable.h"

class QPainter;

// The limits of deformation of each cold-forging operation, as a table of operation, sketch and
// limits, with the note on the factors that move the limits. 979 x 1947 pixels at 96 dpi; all
// of it lies in the top 1800 pixels, the part the window shows.
namespace deformationPicture {

inline constexpr QSize kSize(979, 1947);
inline constexpr double kShownHeight = 1800.0;

PictureTable table();
void paint(QPainter& p);

} // namespace deformationPicture
