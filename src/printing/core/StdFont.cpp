#include "StdFont.h"

#include "AppError.h"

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
