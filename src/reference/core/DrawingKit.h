#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QString>

class QPainter;

// Small pieces of engineering drawing used by the reference sketches: sections with 45°
// hatching, centre lines, dimension lines with arrows and their letters, and motion arrows.
// Coordinates are pixels of a 96 dpi picture.
namespace drawingKit {

// A sectioned area: hatched at 45° and outlined with the thick outline pen.
void section(QPainter& p, const QPolygonF& area, double spacing = 6.0);
// A visible outline that is not cut (a surface seen beyond the section).
void outline(QPainter& p, const QPolygonF& area);
// A long-dash-dot centre line.
void centreLine(QPainter& p, QPointF from, QPointF to);
// A thin extension line from the part towards its dimension line.
void extension(QPainter& p, QPointF from, QPointF to);
// A dimension line with arrowheads at both ends and its letter beside the middle.
void dimension(QPainter& p, QPointF from, QPointF to, const QString& letter);
// A motion arrow (a punch stroke, the direction of flow).
void motion(QPainter& p, QPointF from, QPointF to);
// A free face: a surface that no tool touches, marked by a wavy line just outside it.
void freeFace(QPainter& p, QPointF from, QPointF to);
// A short text in the sketch font, centred on a point.
void note(QPainter& p, QPointF centre, const QString& text, bool bold = false);

} // namespace drawingKit
