#include "reference/core/AccuracyPicture.h"

#include "reference/core/DrawingKit.h"

#include <QPainter>

namespace accuracyPicture {

namespace dk = drawingKit;

namespace {

QPolygonF box(double x, double y, double w, double h) {
    return QPolygonF(QRectF(x, y, w, h));
}

// A cup in section about the origin: outer width 2*r, height h, bore of half-width b and
// depth k from the top.
QPolygonF cup(double r, double h, double b, double k) {
    const double top = -h / 2.0, bottom = h / 2.0;
    return QPolygonF({{-r, top},
                      {-b, top},
                      {-b, top + k},
                      {b, top + k},
                      {b, top},
                      {r, top},
                      {r, bottom},
                      {-r, bottom}});
}

// A headed blank (bolt blank): head D x 32 over a shank d x 80; the head's rim is a free face.
void outsideDiameter(QPainter& p, const QRectF& cell) {
    p.translate(cell.center());
    const double R = 55, r = 22, head = 32, shank = 78, top = -52;
    dk::section(p, QPolygonF({{-R, top},
                              {R, top},
                              {R, top + head},
                              {r, top + head},
                              {r, top + head + shank},
                              {-r, top + head + shank},
                              {-r, top + head},
                              {-R, top + head}}));
    dk::centreLine(p, {0, top - 10}, {0, top + head + shank + 10});
    dk::freeFace(p, {-R - 6, top + 2}, {-R - 6, top + head - 2});
    dk::freeFace(p, {R + 6, top + 2}, {R + 6, top + head - 2});
    dk::extension(p, {-R, top - 2}, {-R, top - 20});
    dk::extension(p, {R, top - 2}, {R, top - 20});
    dk::dimension(p, {-R, top - 16}, {R, top - 16}, QStringLiteral("D"));
    const double low = top + head + shank;
    dk::extension(p, {-r, low + 2}, {-r, low + 18});
    dk::extension(p, {r, low + 2}, {r, low + 18});
    dk::dimension(p, {-r, low + 14}, {r, low + 14}, QStringLiteral("d"));
    dk::note(p, {R + 18, top + head + 14}, QStringLiteral("free face"));
}

void insideDiameter(QPainter& p, const QRectF& cell) {
    p.translate(cell.center() + QPointF(0, 8));
    const double r = 55, h = 96, b = 34, k = 68;
    dk::section(p, cup(r, h, b, k));
    dk::centreLine(p, {0, -h / 2 - 26}, {0, h / 2 + 10});
    dk::extension(p, {-b, -h / 2 - 2}, {-b, -h / 2 - 22});
    dk::extension(p, {b, -h / 2 - 2}, {b, -h / 2 - 22});
    dk::dimension(p, {-b, -h / 2 - 18}, {b, -h / 2 - 18}, QStringLiteral("d"));
}

// Cup-shaped part: bottom thickness t and height H; the rim is a free face.
void cupHeight(QPainter& p, const QRectF& cell) {
    p.translate(cell.center() + QPointF(-6, 10));
    const double r = 52, h = 100, b = 34, k = 74, top = -h / 2, bottom = h / 2;
    dk::section(p, cup(r, h, b, k));
    dk::centreLine(p, {0, top - 14}, {0, bottom + 10});
    dk::freeFace(p, {-r + 2, top - 6}, {-b - 2, top - 6});
    dk::freeFace(p, {b + 2, top - 6}, {r - 2, top - 6});
    dk::extension(p, {-r - 2, top}, {-r - 30, top});
    dk::extension(p, {-r - 2, bottom}, {-r - 30, bottom});
    dk::dimension(p, {-r - 24, top}, {-r - 24, bottom}, QStringLiteral("H"));
    dk::extension(p, {b - 4, top + k}, {r + 34, top + k});
    dk::extension(p, {r + 2, bottom}, {r + 34, bottom});
    dk::dimension(p, {r + 28, top + k}, {r + 28, bottom}, QStringLiteral("t"));
    dk::note(p, {0, top - 22}, QStringLiteral("free face"));
}

// Flanged part: flange thickness t and height H; the flange's rim is a free face.
void flangeHeight(QPainter& p, const QRectF& cell) {
    p.translate(cell.center() + QPointF(-4, 4));
    const double R = 70, r = 24, t = 24, shank = 72, top = -48;
    dk::section(p, QPolygonF({{-R, top},
                              {R, top},
                              {R, top + t},
                              {r, top + t},
                              {r, top + t + shank},
                              {-r, top + t + shank},
                              {-r, top + t},
                              {-R, top + t}}));
    const double bottom = top + t + shank;
    dk::centreLine(p, {0, top - 10}, {0, bottom + 10});
    dk::freeFace(p, {-R - 6, top + 2}, {-R - 6, top + t - 2});
    dk::freeFace(p, {R + 6, top + 2}, {R + 6, top + t - 2});
    dk::extension(p, {-r - 2, bottom}, {-R - 26, bottom});
    dk::extension(p, {-R - 2, top}, {-R - 26, top});
    dk::dimension(p, {-R - 20, top}, {-R - 20, bottom}, QStringLiteral("H"));
    dk::extension(p, {R + 2, top + t}, {R + 30, top + t});
    dk::extension(p, {R + 12, top}, {R + 30, top});
    dk::dimension(p, {R + 24, top}, {R + 24, top + t}, QStringLiteral("t"));
    dk::note(p, {0, bottom + 18}, QStringLiteral("free face: flange rim"));
}

// Stepped part turned about its axis under a dial gauge: the run-out of one diameter about the
// other, read as total indicator reading.
void concentricity(QPainter& p, const QRectF& cell) {
    p.translate(cell.center() + QPointF(-10, 24));
    const double R = 38, r = 20, left = -90, step = -10, right = 80;
    dk::section(p, QPolygonF({{left, -r},
                              {step, -r},
                              {step, -R},
                              {right, -R},
                              {right, R},
                              {step, R},
                              {step, r},
                              {left, r}}));
    dk::centreLine(p, {left - 12, 0}, {right + 12, 0});
    // Dial gauge on the larger diameter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1.4));
    p.drawLine(QPointF(35, -R), QPointF(35, -R - 12));
    p.drawEllipse(QPointF(35, -R - 26), 14, 14);
    p.drawLine(QPointF(35, -R - 26), QPointF(44, -R - 34));
    p.restore();
    dk::note(p, {88, -R - 26}, QStringLiteral("T.I.R."));
}

// A formed face with the roughness symbol and its value.
void roughness(QPainter& p, const QRectF& cell) {
    p.translate(cell.center() + QPointF(0, 18));
    dk::section(p, box(-80, 0, 160, 40));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1.4));
    // The symbol: a check mark standing on the surface with the value over its long leg.
    p.drawPolyline(QPolygonF({{-18, -16}, {-10, 0}, {8, -40}, {48, -40}}));
    p.restore();
    dk::note(p, {28, -52}, QStringLiteral("12S"));
}

} // namespace

PictureTable table() {
    PictureTable t;
    t.size = kSize;
    t.title = QStringLiteral("ACCURACY OF COLD FORGED PRODUCTS");
    t.columns = {135, 235, 213};
    t.headers = {QStringLiteral("Dimension"), QStringLiteral("Sketch"),
                 QStringLiteral("Accuracy normally finished")};
    t.rows = {
        {{QStringLiteral("Outside diameter")},
         outsideDiameter,
         {QStringLiteral("d: ±0.10 mm"),
          QStringLiteral("D where the diameter is a free face (head): ±1.0 mm")},
         180},
        {{QStringLiteral("Inside diameter")}, insideDiameter, {QStringLiteral("d: ±0.10 mm")}, 160},
        {{QStringLiteral("Height and thickness"), QStringLiteral("cup-shaped part")},
         cupHeight,
         {QStringLiteral("t: ±0.10 mm"), QStringLiteral("H: ±0.50 mm")},
         180},
        {{QStringLiteral("Height and thickness"), QStringLiteral("flanged part")},
         flangeHeight,
         {QStringLiteral("t: ±0.10 mm"), QStringLiteral("H: ±0.10 mm")},
         170},
        {{QStringLiteral("Concentricity")}, concentricity, {QStringLiteral("0.2 mm T.I.R.")}, 150},
        {{QStringLiteral("Surface roughness")}, roughness, {QStringLiteral("under 12S")}, 120},
    };
    t.notes = {QStringLiteral("Free face (~~~): a face that no tool touches as it forms; its size "
                              "follows the volume of the blank and is held less closely.")};
    return t;
}

void paint(QPainter& p) {
    paintPictureTable(p, table());
}

} // namespace accuracyPicture
