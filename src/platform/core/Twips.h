#pragma once

#include <QRect>

// Window positions and layout are kept in twips (1/1440 inch).
namespace twips {

double pixelsPerTwip(); // logical DPI / 1440
int toPixels(double twips);
double fromPixels(int pixels);
QRect toPixels(double left, double top, double width, double height);

} // namespace twips

// Moves (and if need be shrinks) a window rectangle in pixels onto the screen that shows it,
// so that a position saved on a larger or another screen stays reachable.
QRect keptOnScreen(QRect r);
