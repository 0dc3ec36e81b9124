#pragma once

#include <QList>
#include <QPoint>
#include <QSize>

// Cascading windows: each one a step further right and down than the one below it, starting
// again at the top left when a window would reach past the area's bottom or right edge.
// Windows are moved only; their sizes are given to find where a column must start again.
namespace cascade {

struct Input {
    QSize area;           // the visible part of the area that holds the windows, in pixels
    QList<QSize> windows; // outer sizes, from the bottom of the stack to the top
    int step = 0;         // offset between neighbours, in pixels (a title bar's height)
};

// Top-left corners of the windows, in the order given.
QList<QPoint> positions(const Input& in);

} // namespace cascade
