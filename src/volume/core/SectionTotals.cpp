#include "volume/core/SectionTotals.h"

#include "platform/core/Numbers.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <utility>

namespace volume {

namespace {

// Adds in single precision; nullopt when the sum overflows.
std::optional<float> addSingle(float total, float x) {
    const float sum = total + x;
    if (!std::isfinite(sum))
        return std::nullopt;
    return sum;
}

// Formats the line of section s with volume v and reads its values back; false on an overflow,
// the line then holding the cells filled before it.
bool formatLine(SectionTotals::Line& line, qint16 s, double v, std::optional<double> density,
                std::optional<double> wireDia) {
    auto readBack = [](const QString& text) -> std::optional<float> {
        const std::optional<double> parsed = numbers::parse(text);
        return parsed ? numbers::singleIfFits(*parsed) : std::nullopt;
    };
    line.texts.section = QString::number(s);
    if (!std::isfinite(v))
        return false;
    line.texts.volume = numbers::general(v);
    line.volume = readBack(line.texts.volume);
    if (density) {
        const std::optional<float> weight = numbers::singleIfFits(v * *density);
        if (!weight)
            return false;
        line.texts.weight = numbers::generalSingle(*weight);
        line.weight = readBack(line.texts.weight);
    }
    if (wireDia) {
        // The single-precision diameter squared in double; x4, x7 and / in that order.
        const double d = *wireDia;
        const std::optional<float> cutoff = numbers::singleIfFits((v * 4 * 7) / (d * d * 22));
        if (!cutoff)
            return false;
        line.texts.cutoff = numbers::generalSingle(*cutoff);
        line.cutoff = readBack(line.texts.cutoff);
    }
    return true;
}

} // namespace

TotalsResult Update_Total(const QList<TotalsInputRow>& rows, std::optional<double> density,
                          float wireDia) {
    return SectionTotals(density, wireDia).update(rows);
}

SectionTotals::SectionTotals(std::optional<double> density, float wireDia)
    : m_density(density), m_wireDia(wireDia) {}

TotalsResult SectionTotals::update(const QList<TotalsInputRow>& rows) {
    TotalsResult result;
    const bool haveDensity = m_density.has_value() && std::isfinite(*m_density);
    const bool haveWire = std::isfinite(m_wireDia) && m_wireDia != 0;

    if (!haveDensity || !haveWire) {
        QString text;
        if (!haveDensity && !haveWire)
            text = QStringLiteral("The product has no density and no bar/wire diameter: weights "
                                  "and cut-off lengths are not shown.");
        else if (!haveDensity)
            text = QStringLiteral("The product has no density: weights are not shown.");
        else
            text = QStringLiteral("The product has no bar/wire diameter: cut-off lengths are "
                                  "not shown.");
        result.notice = ShapeMessage{text, QStringLiteral("Update Total"), msg::Icon::Exclamation};
    }

    const QHash<QPair<qint16, quint64>, Line> previous = std::exchange(m_lines, {});
    QList<Line> lines;
    // Appends the line of section s with volume v; false (and the error set) on an overflow,
    // keeping the cells filled so far.
    auto emitLine = [&](qint16 s, double v) {
        const QPair<qint16, quint64> key{s, std::bit_cast<quint64>(v)};
        if (const auto found = previous.constFind(key); found != previous.cend()) {
            lines.append(*found);
        } else {
            Line line;
            const bool fine =
                formatLine(line, s, v, haveDensity ? m_density : std::nullopt,
                           haveWire ? std::optional<double>(m_wireDia) : std::nullopt);
            if (!fine) {
                result.lines.append(line.texts);
                result.error = AppError::overflow();
                return false;
            }
            lines.append(line);
        }
        m_lines.insert(key, lines.last());
        result.lines.append(lines.last().texts);
        return true;
    };

    qint16 section = 1;
    double volume = 0;
    for (const TotalsInputRow& row : rows) {
        if (!row.section_no)
            continue;
        if (*row.section_no == section) {
            if (row.volume)
                volume += *row.volume;
            continue;
        }
        if (!emitLine(section, volume))
            return result;
        const std::optional<qint16> next = numbers::toInt16(*row.section_no);
        if (!next) {
            result.error = AppError::overflow();
            return result;
        }
        section = *next;
        volume = row.volume.value_or(0);
    }
    if (!emitLine(section, volume))
        return result;

    // The totals add up the texts as shown, read back in single precision.
    float totalVolume = 0, totalWeight = 0, totalCutoff = 0;
    auto addText = [&](float& total, const QString& text, std::optional<float> value) {
        if (text.isEmpty())
            return true;
        const std::optional<float> sum = value ? addSingle(total, *value) : std::nullopt;
        if (!sum) {
            result.error = AppError::overflow();
            return false;
        }
        total = *sum;
        return true;
    };
    for (const Line& line : lines) {
        if (!addText(totalVolume, line.texts.volume, line.volume) ||
            !addText(totalWeight, line.texts.weight, line.weight) ||
            !addText(totalCutoff, line.texts.cutoff, line.cutoff))
            return result;
    }
    result.totals = TotalsSummary{numbers::generalSingle(totalVolume),
                                  haveDensity ? numbers::generalSingle(totalWeight) : QString(),
                                  haveWire ? numbers::generalSingle(totalCutoff) : QString()};
    return result;
}

} // namespace volume
