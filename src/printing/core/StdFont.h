#pragma once

#include <QFont>
#include <QString>
#include <memory>

namespace printing {

// A font as the table and the drawing targets hold it: by shared reference, so that a change to
// the object (made bold, say) is seen by every cell and every target that holds it.
class StdFont {
public:
    StdFont() = default;
    StdFont(const QString& name, double size, bool bold = false);

    const QString& Name() const { return m_name; }
    // Size in points; a size that is not above 0, or above 2160, is refused with error 380.
    double Size() const { return m_size; }
    void setSize(double points);
    bool Bold() const { return m_bold; }
    void setBold(bool on) { m_bold = on; }
    bool Italic() const { return m_italic; }
    void setItalic(bool on) { m_italic = on; }
    bool Underline() const { return m_underline; }
    void setUnderline(bool on) { m_underline = on; }
    bool Strikethrough() const { return m_strikethrough; }
    void setStrikethrough(bool on) { m_strikethrough = on; }

    // The font at its point size, as Qt resolves it on a device of 96 dpi.
    QFont toQFont() const;

    bool operator==(const StdFont&) const = default;

private:
    QString m_name = QStringLiteral("Arial");
    double m_size = 8.0;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    bool m_strikethrough = false;
};

using FontRef = std::shared_ptr<StdFont>;

inline FontRef makeFont(const QString& name, double size, bool bold = false) {
    return std::make_shared<StdFont>(name, size, bold);
}

// A new font object with a Qt font's typeface, size (points; a pixel size is taken at 96 dpi),
// weight and style.
FontRef makeFont(const QFont& font);

// A new font object with the same settings, not shared with the original.
inline FontRef copyFont(const FontRef& font) {
    return font ? std::make_shared<StdFont>(*font) : FontRef{};
}

} // namespace printing
