#include "printing/core/DrawingTarget.h"

#include "platform/core/AppError.h"

#include <algorithm>
#include <cmath>

namespace printing {

namespace {

double finite(double v) {
    if (!std::isfinite(v))
        throw AppError::overflow();
    return v;
}

} // namespace

DrawingTarget::DrawingTarget(std::shared_ptr<TextMetrics> metrics)
    : m_metrics(metrics ? std::move(metrics) : TextMetrics::standard()),
      m_font(std::make_shared<StdFont>()) {}

DrawingTarget::~DrawingTarget() = default;

void DrawingTarget::setFont(FontRef font) {
    if (!font)
        throw AppError::objectNotSet();
    m_font = std::move(font);
}

double DrawingTarget::TextHeight(const QString& text) const {
    const double px = double(textLines(text).size()) * m_metrics->lineHeight(*m_font);
    return fromTwips(px * units::kTwipsPerPixel, m_scaleMode, true);
}

double DrawingTarget::TextWidth(const QString& text) const {
    double px = 0;
    for (const QString& line : textLines(text))
        px = std::max(px, m_metrics->width(*m_font, line));
    return fromTwips(px * units::kTwipsPerPixel, m_scaleMode, false);
}

void DrawingTarget::setScaleMode(int mode) {
    if (!units::twipsPerUnit(mode, false))
        throw AppError::invalidPropertyValue();
    m_scaleMode = mode;
}

double DrawingTarget::toTwips(double value, int scaleMode, bool vertical) const {
    const auto per = units::twipsPerUnit(scaleMode, vertical);
    if (!per)
        throw AppError::invalidProcedureCall();
    return finite(finite(value) * *per);
}

double DrawingTarget::fromTwips(double twips, int scaleMode, bool vertical) const {
    const auto per = units::twipsPerUnit(scaleMode, vertical);
    if (!per)
        throw AppError::invalidProcedureCall();
    return finite(finite(twips) / *per);
}

double DrawingTarget::ScaleX(double value, int fromScale, int toScale) const {
    return fromTwips(toTwips(value, fromScale, false), toScale, false);
}

double DrawingTarget::ScaleY(double value, int fromScale, int toScale) const {
    return fromTwips(toTwips(value, fromScale, true), toScale, true);
}

double DrawingTarget::ScaleWidth() const {
    return fromTwips(pageSizeTwips().width(), m_scaleMode, false);
}

double DrawingTarget::ScaleHeight() const {
    return fromTwips(pageSizeTwips().height(), m_scaleMode, true);
}

double DrawingTarget::CurrentX() const {
    return fromTwips(m_x, m_scaleMode, false);
}
void DrawingTarget::setCurrentX(double x) {
    m_x = toTwips(x, m_scaleMode, false);
}
double DrawingTarget::CurrentY() const {
    return fromTwips(m_y, m_scaleMode, true);
}
void DrawingTarget::setCurrentY(double y) {
    m_y = toTwips(y, m_scaleMode, true);
}

void DrawingTarget::setFillStyle(int style) {
    if (style < fill::Solid || style > fill::Last)
        throw AppError::invalidPropertyValue();
    m_fillStyle = style;
}

void DrawingTarget::setDrawWidth(int pixels) {
    if (pixels < 1 || pixels > 32767)
        throw AppError::invalidPropertyValue();
    m_drawWidth = pixels;
}

void DrawingTarget::Line(double x1, double y1, double x2, double y2, bool box) {
    const QPointF from(toTwips(x1, m_scaleMode, false), toTwips(y1, m_scaleMode, true));
    const QPointF to(toTwips(x2, m_scaleMode, false), toTwips(y2, m_scaleMode, true));
    if (box)
        paintBox(BoxOp{from, to, m_drawWidth, m_fillStyle});
    else
        paintLine(LineOp{from, to, m_drawWidth});
    m_x = to.x();
    m_y = to.y();
}

int DrawingTarget::DrawText(const TextRect& rect, const QString& text, int flags) {
    const QString shown = (flags & DT_NOPREFIX) ? text : withoutPrefixes(text);
    const int height = int(textLines(shown).size()) * m_metrics->lineHeight(*m_font);
    if (!(flags & DT_CALCRECT))
        paintText(TextOp{rect, shown, flags, *m_font});
    return height;
}

void DrawingTarget::Print(const QString& text) {
    paintPrint(PrintOp{QPointF(m_x, m_y), text, *m_font});
    m_y = finite(m_y + double(textLines(text).size()) * m_metrics->lineHeight(*m_font) *
                           units::kTwipsPerPixel);
    m_x = 0;
}

void DrawingTarget::PaintPicture(const PictureRef& picture, double x, double y,
                                 std::optional<double> sourceWidth,
                                 std::optional<double> sourceHeight) {
    if (!picture)
        throw AppError::objectNotSet();
    const QPointF at(toTwips(x, m_scaleMode, false), toTwips(y, m_scaleMode, true));
    const double w = sourceWidth ? toTwips(*sourceWidth, m_scaleMode, false)
                                 : units::himetricToTwips(picture->Width());
    const double h = sourceHeight ? toTwips(*sourceHeight, m_scaleMode, true)
                                  : units::himetricToTwips(picture->Height());
    if (!(w > 0) || !(h > 0))
        return;
    paintPicture(PictureOp{picture, at, QSizeF(w, h)});
}

void DrawingTarget::paint(const DrawOp& op) {
    struct Paint {
        DrawingTarget& t;
        void operator()(const LineOp& o) const { t.paintLine(o); }
        void operator()(const BoxOp& o) const { t.paintBox(o); }
        void operator()(const TextOp& o) const { t.paintText(o); }
        void operator()(const PrintOp& o) const { t.paintPrint(o); }
        void operator()(const PictureOp& o) const { t.paintPicture(o); }
    };
    std::visit(Paint{*this}, op);
}

} // namespace printing
