#pragma once

#include <QImage>
#include <QRegion>

// The pixels in which two pictures of the same size and format differ, as a few rectangles:
// rows that differ are taken together in bands from the leftmost to the rightmost difference,
// and bands fewer than `joinRows` rows apart become one. Pictures that cannot be compared
// (different sizes or formats, or a null one) differ everywhere in `after`.
QRegion changedPixels(const QImage& before, const QImage& after, int joinRows = 8);
