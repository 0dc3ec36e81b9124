#include "printing/core/TextMetrics.h"

#include <QFontMetricsF>
#include <QImage>
#include <cmath>

namespace printing {

std::shared_ptr<TextMetrics> TextMetrics::standard() {
    static const std::shared_ptr<TextMetrics> metrics = std::make_shared<FontMetrics96>();
    return metrics;
}

FontMetrics96::FontMetrics96() = default;
FontMetrics96::~FontMetrics96() = default;

const QFontMetricsF& FontMetrics96::metricsOf(const StdFont& font) const {
    Key key{font.Name(),   font.Size(),      font.Bold(),
            font.Italic(), font.Underline(), font.Strikethrough()};
    auto it = m_cache.find(key);
    if (it == m_cache.end()) {
        // A device of exactly 96 dpi, whatever the screen says.
        static QImage device = [] {
            QImage img(1, 1, QImage::Format_RGB32);
            const int dpm = int(std::lround(96.0 / 0.0254));
            img.setDotsPerMeterX(dpm);
            img.setDotsPerMeterY(dpm);
            return img;
        }();
        it = m_cache.emplace(key, std::make_unique<QFontMetricsF>(font.toQFont(), &device)).first;
    }
    return *it->second;
}

int FontMetrics96::lineHeight(const StdFont& font) const {
    return int(std::ceil(metricsOf(font).height() - 1e-9));
}

double FontMetrics96::ascent(const StdFont& font) const {
    return metricsOf(font).ascent();
}

double FontMetrics96::width(const StdFont& font, const QString& line) const {
    return metricsOf(font).horizontalAdvance(line);
}

int FixedMetrics::lineHeight(const StdFont& font) const {
    return int(std::ceil(font.Size() * 2.0 - 1e-9));
}

double FixedMetrics::ascent(const StdFont& font) const {
    return lineHeight(font) * 0.8;
}

double FixedMetrics::width(const StdFont& font, const QString& line) const {
    return line.size() * font.Size() * (font.Bold() ? 0.625 : 0.5);
}

} // namespace printing
