#pragma once

#include "printing/core/StdFont.h"

#include <QString>
#include <map>
#include <memory>
#include <tuple>

class QFontMetricsF;

namespace printing {

// Where a drawing target takes the size of text from, in pixels of 15 twips. Every target that
// lays out a page uses the same source, so a page laid out for the screen prints alike.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    // Height of one line (ascent + descent), in whole pixels as a device context gives it.
    virtual int lineHeight(const StdFont& font) const = 0;
    // Distance from a line's top to its baseline.
    virtual double ascent(const StdFont& font) const = 0;
    // Advance width of one line of text (no line breaks in it).
    virtual double width(const StdFont& font, const QString& line) const = 0;

    // The font's metrics at 96 dpi, as the page picture of the preview shows them.
    static std::shared_ptr<TextMetrics> standard();
};

// Qt's font metrics at 96 dpi.
class FontMetrics96 : public TextMetrics {
public:
    FontMetrics96();
    ~FontMetrics96() override;

    int lineHeight(const StdFont& font) const override;
    double ascent(const StdFont& font) const override;
    double width(const StdFont& font, const QString& line) const override;

private:
    const QFontMetricsF& metricsOf(const StdFont& font) const;

    using Key = std::tuple<QString, double, bool, bool, bool, bool>;
    mutable std::map<Key, std::unique_ptr<QFontMetricsF>> m_cache;
};

// Metrics that need no font files, for exact numbers in tests: a line is 2 pixels per point
// (rounded up), every character is half a pixel per point wide, bold ones a quarter wider.
class FixedMetrics : public TextMetrics {
public:
    int lineHeight(const StdFont& font) const override;
    double ascent(const StdFont& font) const override;
    double width(const StdFont& font, const QString& line) const override;
};

} // namespace printing
