#pragma once

#include "printing/core/StdFont.h"
#include "printing/core/StdPicture.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <variant>

namespace printing {

// Flags of DrawText. Only these are honoured; other bits are ignored.
enum DrawTextFlag : int {
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_NOCLIP = 0x100,   // draw outside the rectangle too
    DT_CALCRECT = 0x400, // measure only: nothing is drawn
    DT_NOPREFIX = 0x800, // "&" is drawn as itself (else "&&" draws "&" and a lone "&" nothing)
};

// Fill styles of boxes.
namespace fill {
constexpr int Solid = 0;
constexpr int Transparent = 1;
constexpr int Last = 7; // 2 to 7: hatches
} // namespace fill

// A text rectangle in pixels; right and bottom lie just outside it.
struct TextRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const TextRect&) const = default;
};

// What a drawing target draws, resolved: positions in twips (texts of DrawText in pixels),
// widths in pixels, the font as it was at that moment.
struct LineOp {
    QPointF from, to; // twips
    int width = 1;    // pixels
};
struct BoxOp {
    QPointF from, to; // twips, opposite corners, both on the outline
    int width = 1;    // pixels
    int fillStyle = fill::Transparent;
};
struct TextOp {
    TextRect rect; // pixels
    QString text;
    int flags = 0;
    StdFont font;
};
struct PrintOp {
    QPointF at; // twips, top-left of the first line
    QString text;
    StdFont font;
};
struct PictureOp {
    PictureRef picture;
    QPointF at;         // twips
    QSizeF sourceTwips; // the top-left part drawn, at the picture's own size
};

using DrawOp = std::variant<LineOp, BoxOp, TextOp, PrintOp, PictureOp>;

// A one-line description for test failures and debugging, e.g.
// "box 15,30 300,60 w1" or "text [1,2 20,17] 0x800 Arial 8 'A'".
QString describe(const DrawOp& op);

// The lines of a text: broken at "\r\n", "\r" and "\n" only. An empty text is one empty line.
QStringList textLines(const QString& text);

// The text as drawn without DT_NOPREFIX: "&&" is "&", any other "&" is dropped.
QString withoutPrefixes(const QString& text);

} // namespace printing
