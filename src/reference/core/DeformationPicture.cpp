#include "reference/core/DeformationPicture.h"

#include "reference/core/DrawingKit.h"

#include <QPainter>
#include <algorithm>

namespace deformationPicture {

namespace dk = drawingKit;

namespace {

constexpr double kBefore = -95.0; // centre of the blank before the blow
constexpr double kAfter = 90.0;   // centre of the part after it

QPolygonF box(double x, double y, double w, double h) {
    return QPolygonF(QRectF(x, y, w, h));
}

void stroke(QPainter& p) {
    dk::motion(p, {-28, 0}, {22, 0});
}

void horizontalDim(QPainter& p, double x1, double x2, double at, double from,
                   const QString& letter) {
    dk::extension(p, {x1, from}, {x1, at + (at > from ? 4 : -4)});
    dk::extension(p, {x2, from}, {x2, at + (at > from ? 4 : -4)});
    dk::dimension(p, {x1, at}, {x2, at}, letter);
}

void verticalDim(QPainter& p, double y1, double y2, double at, double from, const QString& letter) {
    dk::extension(p, {from, y1}, {at + (at > from ? 4 : -4), y1});
    dk::extension(p, {from, y2}, {at + (at > from ? 4 : -4), y2});
    dk::dimension(p, {at, y1}, {at, y2}, letter);
}

// The die that holds the shank, in section, with its face at y = face. A recess of half-width
// R and depth H in its face encloses the head; without one the head forms in the open.
void shankDie(QPainter& p, double cx, double r, double face, double R = 0.0, double H = 0.0) {
    const double outer = R > 0 ? R + 16 : r + 34, bottom = face + 40;
    for (const double side : {-1.0, 1.0}) {
        const auto x = [cx, side](double offset) { return cx + side * offset; };
        dk::section(p, QPolygonF({{x(outer), face - H},
                                  {x(R > 0 ? R : r), face - H},
                                  {x(R > 0 ? R : r), face},
                                  {x(r), face},
                                  {x(r), bottom},
                                  {x(outer), bottom}}));
    }
}

// Button upsetting: a length h of a blank d standing out of the die is upset to a head D x H,
// between flat tools (open) or inside a recess of the die (enclosed).
void buttonUpset(QPainter& p, const QRectF& cell, bool enclosed) {
    p.translate(cell.center() + QPointF(enclosed ? -14 : 0, 4));
    const double face = 40, r = 14, h = 98, R = 34, H = 32;
    const double recessR = enclosed ? R : 0.0, recessH = enclosed ? H : 0.0;
    // Before.
    shankDie(p, kBefore, r, face, recessR, recessH);
    dk::section(p, box(kBefore - r, face - h, 2 * r, h + 40));
    dk::centreLine(p, {kBefore, face - h - 10}, {kBefore, face + 46});
    horizontalDim(p, kBefore - r, kBefore + r, face - h - 16, face - h - 2, QStringLiteral("d"));
    // Enclosed, the length stands out of the recess's floor: measured inside the recess.
    verticalDim(p, face - h, face, kBefore - r - (enclosed ? 10 : 44), kBefore - r - 2,
                QStringLiteral("h"));
    stroke(p);
    // After.
    shankDie(p, kAfter, r, face, recessR, recessH);
    dk::section(p, QPolygonF({{kAfter - R, face - H},
                              {kAfter + R, face - H},
                              {kAfter + R, face},
                              {kAfter + r, face},
                              {kAfter + r, face + 40},
                              {kAfter - r, face + 40},
                              {kAfter - r, face},
                              {kAfter - R, face}}));
    dk::centreLine(p, {kAfter, face - H - 30}, {kAfter, face + 46});
    horizontalDim(p, kAfter - R, kAfter + R, face - H - 18, face - H - 2, QStringLiteral("D"));
    verticalDim(p, face - H, face, kAfter + R + (enclosed ? 38 : 24),
                kAfter + R + (enclosed ? 18 : 2), QStringLiteral("H"));
}

void openButton(QPainter& p, const QRectF& cell) {
    buttonUpset(p, cell, false);
}
void enclosedButton(QPainter& p, const QRectF& cell) {
    buttonUpset(p, cell, true);
}

// Forward extrusion of a bar D to d. An open die leaves the bar above its entry unsupported; a
// trapped die holds the whole bar in its container under the punch.
void forwardBar(QPainter& p, const QRectF& cell, bool trapped) {
    p.translate(cell.center() + QPointF(0, 2));
    const double R = 30, r = trapped ? 17 : 25, entry = trapped ? -20 : 10, cone = 16;
    const double top = trapped ? -60 : -70, bottom = 70;
    const double dieTop = trapped ? -62 : entry - 12;
    // Die halves in section: bore R above the entry, cone, land r below.
    dk::section(p, QPolygonF({{-R - 40, dieTop},
                              {-R, dieTop},
                              {-R, entry},
                              {-r, entry + cone},
                              {-r, bottom},
                              {-R - 40, bottom}}));
    dk::section(p, QPolygonF({{R + 40, dieTop},
                              {R, dieTop},
                              {R, entry},
                              {r, entry + cone},
                              {r, bottom},
                              {R + 40, bottom}}));
    // The blank: bar D down to the entry, extruded part d below it.
    dk::section(p,
                QPolygonF({{-R + 1, top},
                           {R - 1, top},
                           {R - 1, entry},
                           {r - 1, entry + cone},
                           {r - 1, bottom + 20},
                           {-r + 1, bottom + 20},
                           {-r + 1, entry + cone},
                           {-R + 1, entry}}),
                7.0);
    if (trapped)
        dk::outline(p, box(-R + 1, top - 24, 2 * R - 2, 22));
    dk::centreLine(p, {0, top - 30}, {0, bottom + 30});
    dk::motion(p, {R + 70, top - 20}, {R + 70, top + 20});
    dk::note(p, {R + 98, top - 6}, trapped ? QStringLiteral("punch") : QStringLiteral("stroke"));
    dk::dimension(p, {-R + 1, top + 16}, {R - 1, top + 16}, QStringLiteral("D"));
    horizontalDim(p, -r + 1, r - 1, bottom + 12, bottom + 20, QStringLiteral("d"));
    if (!trapped)
        dk::note(p, {-R - 70, top + 30}, QStringLiteral("unsupported"));
}

void openExtrusion(QPainter& p, const QRectF& cell) {
    forwardBar(p, cell, false);
}
void trappedExtrusion(QPainter& p, const QRectF& cell) {
    forwardBar(p, cell, true);
}

// A cup of outer diameter D, bore d, wall length L and bottom t. Backward: the punch d enters
// from above and the wall flows up past it. Forward: the cup stands on its bottom in the die
// and the wall flows down past a mandrel d.
void cupExtrusion(QPainter& p, const QRectF& cell, bool backward) {
    p.translate(cell.center() + QPointF(-10, 6));
    const double R = 46, r = 28, L = 80, t = 26;
    const double open = backward ? -(L + t) / 2 : (L + t) / 2; // the open end
    const double base = backward ? (L + t) / 2 : -(L + t) / 2; // the outer face of the bottom
    const double inner = backward ? base - t : base + t;       // the inner face of the bottom
    dk::section(p, QPolygonF({{-R, open},
                              {-r, open},
                              {-r, inner},
                              {r, inner},
                              {r, open},
                              {R, open},
                              {R, base},
                              {-R, base}}));
    dk::centreLine(p, {0, -(L + t) / 2 - 40}, {0, (L + t) / 2 + 22});
    // The tools, not sectioned: the punch d in the bore (backward), or the punch on the bottom
    // with its mandrel d through the bore (forward).
    const double toolTop = -(L + t) / 2 - 36;
    if (backward) {
        dk::outline(p, box(-r + 2, toolTop, 2 * r - 4, inner - toolTop));
    } else {
        dk::outline(p, box(-R, toolTop, 2 * R, base - toolTop));
        dk::outline(p, box(-r + 2, inner, 2 * r - 4, open - inner + 16));
    }
    dk::motion(p, {-R - 26, -30}, {-R - 26, 10});
    dk::note(p, {-R - 26, -44}, QStringLiteral("punch"));
    // The wall's flow.
    if (backward)
        dk::motion(p, {R + 12, open + 40}, {R + 12, open + 6});
    else
        dk::motion(p, {R + 12, open - 40}, {R + 12, open - 6});
    horizontalDim(p, -R, R, base + (backward ? 20 : -20), base, QStringLiteral("D"));
    horizontalDim(p, -r, r, open + (backward ? -14 : 30), open + (backward ? 0 : 18),
                  QStringLiteral("d"));
    const double x = R + 44;
    verticalDim(p, std::min(open, inner), std::max(open, inner), x, R + 2, QStringLiteral("L"));
    verticalDim(p, std::min(inner, base), std::max(inner, base), x + 26, R + 2,
                QStringLiteral("t"));
}

void forwardCup(QPainter& p, const QRectF& cell) {
    cupExtrusion(p, cell, false);
}
void backwardCup(QPainter& p, const QRectF& cell) {
    cupExtrusion(p, cell, true);
}

// Mid upset: a free length h of a blank d is gathered into a cone in the punch's cone cavity.
void coneUpset(QPainter& p, const QRectF& cell) {
    p.translate(cell.center() + QPointF(0, 0));
    const double face = 50, r = 13, h = 110;
    shankDie(p, kBefore, r, face);
    dk::section(p, box(kBefore - r, face - h, 2 * r, h + 30));
    dk::centreLine(p, {kBefore, face - h - 10}, {kBefore, face + 36});
    horizontalDim(p, kBefore - r, kBefore + r, face - h - 14, face - h - 2, QStringLiteral("d"));
    verticalDim(p, face - h, face, kBefore - r - 44, kBefore - r - 2, QStringLiteral("h"));
    stroke(p);
    // The cone formed in the punch: small end at the top, large end on the die face.
    const double top = face - 70, small = 18, large = 32;
    shankDie(p, kAfter, r, face);
    dk::section(p, QPolygonF({{kAfter - small, top},
                              {kAfter + small, top},
                              {kAfter + large, face},
                              {kAfter + r, face},
                              {kAfter + r, face + 30},
                              {kAfter - r, face + 30},
                              {kAfter - r, face},
                              {kAfter - large, face}}));
    // The punch with its cone cavity, closed on the die face.
    for (const double side : {-1.0, 1.0}) {
        const auto x = [side](double offset) { return kAfter + side * offset; };
        dk::section(p, QPolygonF({{x(large + 26), face - 2},
                                  {x(large), face - 2},
                                  {x(small), top},
                                  {x(small), top - 16},
                                  {x(large + 26), top - 16}}));
    }
    dk::section(p, box(kAfter - small, top - 16, 2 * small, 16));
    dk::centreLine(p, {kAfter, top - 24}, {kAfter, face + 36});
    dk::note(p, {kAfter, top - 28}, QStringLiteral("punch"));
}

} // namespace

PictureTable table() {
    PictureTable t;
    t.size = kSize;
    t.title = QStringLiteral("LIMITS OF DEFORMATION IN COLD FORGING PROCESS");
    t.columns = {190, 360, 409};
    t.headers = {QStringLiteral("Deformation"), QStringLiteral("Sketch"), QStringLiteral("Limits")};
    const QString sameButton = QStringLiteral("The same as open button upsetting.");
    t.rows = {
        {{QStringLiteral("Open button upsetting")},
         openButton,
         {QStringLiteral("Upset ratio = h / d"),
          QStringLiteral("Upset rate (%) = (1 - H / h) x 100"), QStringLiteral("D <= 2 to 2.5 x d"),
          QStringLiteral("H >= 0.15 x h for C% < 0.30 (upset rate 85 %)"),
          QStringLiteral("H >= 0.35 x h for C% > 0.30 (upset rate 65 %)"),
          QStringLiteral("H >= 0.40 x h for alloy steel (upset rate 60 %)"),
          QStringLiteral("h <= 2.5 x d")},
         230},
        {{QStringLiteral("Enclosed button upsetting")}, enclosedButton, {sameButton}, 185},
        {{QStringLiteral("Open extrusion"), QStringLiteral("(forward)")},
         openExtrusion,
         {QStringLiteral("Extrusion (%) = (1 - d x d / (D x D)) x 100"),
          QStringLiteral("d >= 0.825 x D (extrusion 30 to 35 %)")},
         195},
        {{QStringLiteral("Trapped extrusion"), QStringLiteral("(forward)")},
         trappedExtrusion,
         {QStringLiteral("Extrusion (%) = (1 - d x d / (D x D)) x 100"),
          QStringLiteral("d >= 0.50 x D for C% < 0.30 (extrusion 75 %)"),
          QStringLiteral("d >= 0.625 x D for C% > 0.30 (extrusion 60 %)"),
          QStringLiteral("d >= 0.625 x D for alloy steel (extrusion 60 %)")},
         210},
        {{QStringLiteral("Forward extrusion of cup")},
         forwardCup,
         {QStringLiteral("Extrusion (%) = (d x d / (D x D)) x 100"),
          QStringLiteral("0.50 x D <= d <= 0.85 x D"), QStringLiteral("L <= 2.0 to 3.0 x d"),
          QStringLiteral("t >= 0.50 to 0.75 x (D - d)")},
         200},
        {{QStringLiteral("Backward extrusion of cup")},
         backwardCup,
         {QStringLiteral("The same as forward extrusion of cup.")},
         185},
        {{QStringLiteral("Mid upset, cone form")},
         coneUpset,
         {QStringLiteral("Upset ratio = h / d"), QStringLiteral("2.0 <= upset ratio <= 4.5")},
         190},
    };
    t.notes = {
        QStringLiteral("Note: the deformation limits may need to be changed depending on five "
                       "factors:"),
        QStringLiteral("1. the raw material of the blank;"),
        QStringLiteral("2. the coating of the blank;"),
        QStringLiteral("3. the lubricating media used;"),
        QStringLiteral("4. the final part shape and tolerances;"),
        QStringLiteral("5. the physical size of the blank."),
    };
    return t;
}

void paint(QPainter& p) {
    paintPictureTable(p, table());
}

} // namespace deformationPicture
