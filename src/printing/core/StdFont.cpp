#include "printing/core/StdFont.h"

#include "platform/core/AppError.h"

#include <cmath>

namespace printing {

StdFont::StdFont(const QString& name, double size, bool bold) : m_name(name), m_bold(bold) {
    setSize(size);
}

void StdFont::setSize(double points) {
    if (!std::isfinite(points) || points <= 0 || points > 2160)
        throw AppError::invalidPropertyValue();
    m_size = points;
}

FontRef makeFont(const QFont& font) {
    double points = font.pointSizeF();
    if (!(points > 0))
        points = font.pixelSize() > 0 ? font.pixelSize() * 72.0 / 96.0 : 8.0;
    auto f = std::make_shared<StdFont>(font.family(), points, font.bold());
    f->setItalic(font.italic());
    f->setUnderline(font.underline());
    f->setStrikethrough(font.strikeOut());
    return f;
}

QFont StdFont::toQFont() const {
    QFont f(m_name);
    f.setPointSizeF(m_size);
    f.setBold(m_bold);
    f.setItalic(m_italic);
    f.setUnderline(m_underline);
    f.setStrikeOut(m_strikethrough);
    // Glyph positions must not depend on the device's pixel grid, so that a page laid out at
    // 96 dpi prints the same on paper.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace printing
