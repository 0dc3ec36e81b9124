#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace twips {

double pixelsPerTwip() {
    double dpi = 96.0;
    if (auto* screen = QGuiApplication::primaryScreen())
        dpi = screen->logicalDotsPerInchX();
    if (!(dpi > 0))
        dpi = 96.0;
    return dpi / 1440.0;
}

int toPixels(double t) { return static_cast<int>(std::lround(t * pixelsPerTwip())); }

double fromPixels(int pixels) { return pixels / pixelsPerTwip(); }

QRect toPixels(double left, double top, double width, double height) {
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

} // namespace twips
