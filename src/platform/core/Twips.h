#pragma once

#include <QRect>

// Window positions and layout are kept in twips (1/1440 inch).
namespace twips {

double pixelsPerTwip();  // logical DPI / 1440
int toPixels(double twips);
double fromPixels(int pixels);
QRect toPixels(double left, double top, double width, double height);

} // namespace twips
