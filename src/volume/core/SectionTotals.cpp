#include "volume/core/SectionTotals.h"

#include "platform/core/Numbers.h"

#include <QMap>

#include <bit>
#include <cfloat>
#include <cmath>
#include <utility>

namespace volume {

namespace {

// Formats the line of section s with volume v; on an overflow, the value that overflowed, the
// line then holding the cells filled before it.
std::optional<TotalValue> formatLine(TotalsLine& line, qint16 s, double v,
                                     std::optional<double> density, std::optional<double> wireDia) {
    line.section = QString::number(s);
    if (!std::isfinite(v))
        return TotalValue::Volume;
    line.volume = numbers::general(v);
    if (density) {
        const std::optional<QString> weight = singleText(v * *density);
        if (!weight)
            return TotalValue::Weight;
        line.weight = *weight;
    }
    if (wireDia) {
        const std::optional<QString> cutoff = singleText(cutoffLength(v, *wireDia));
        if (!cutoff)
            return TotalValue::Cutoff;
        line.cutoff = *cutoff;
    }
    return std::nullopt;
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
    const std::optional<double> density = haveDensity ? m_density : std::nullopt;
    const std::optional<double> wireDia =
        haveWire ? std::optional<double>(m_wireDia) : std::nullopt;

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

    const QHash<QPair<qint16, quint64>, TotalsLine> previous = std::exchange(m_lines, {});
    // Appends the line of section s with volume v; false (and the error set) on an overflow,
    // keeping the cells filled so far.
    auto emitLine = [&](qint16 s, double v) {
        const QPair<qint16, quint64> key{s, std::bit_cast<quint64>(v)};
        TotalsLine line;
        if (const auto found = previous.constFind(key); found != previous.cend()) {
            line = *found;
        } else if (const std::optional<TotalValue> overflowed =
                       formatLine(line, s, v, density, wireDia)) {
            result.lines.append(line);
            result.error = overflowOf(*overflowed, s);
            return false;
        }
        m_lines.insert(key, line);
        result.lines.append(line);
        return true;
    };

    // The sections in ascending order, each with the sum of its rows' volumes.
    QMap<qint16, double> sections;
    QList<double> counted; // the volumes the totals add
    for (const TotalsInputRow& row : rows) {
        if (!row.section_no)
            continue;
        const std::optional<qint16> section = numbers::toInt16(*row.section_no);
        if (!section) {
            result.error = AppError::overflow();
            return result;
        }
        double& sum = sections[*section];
        if (row.volume) {
            sum += *row.volume;
            counted.append(*row.volume);
        }
    }
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
        if (!emitLine(it.key(), it.value()))
            return result;

    const TotalsSummary totals = stationTotals(counted, density, wireDia);
    if (totals.overflowed)
        result.error = overflowOf(*totals.overflowed);
    else
        result.totals = totals;
    return result;
}

} // namespace volume
