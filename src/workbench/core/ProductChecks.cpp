#include "workbench/core/ProductChecks.h"

#include "platform/core/Numbers.h"

#include <cmath>
#include <limits>

namespace {

ProductCheckResult fail(ProductField field, const QString& message) {
    ProductCheckResult r;
    r.field = field;
    r.message = message;
    return r;
}

// A whole number from 1 to 32767, or nullopt.
std::optional<int> stationNumber(const QString& text) {
    const auto v = numbers::parse(text);
    if (!v || *v != std::floor(*v) || *v < 1 || *v > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<int>(*v);
}

// Empty optional text columns are stored as Null.
QVariant textOrNull(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

ProductCheckResult checkProduct(const ProductInput& in,
                                const std::function<bool(const QString&)>& nameTaken) {
    // Blanks around a name are dropped, so two names cannot differ only in them.
    const QString name = in.name.trimmed();
    struct Required {
        const QString& text;
        ProductField field;
        const char* label;
    };
    const Required required[] = {
        {name, ProductField::Name, "Product"},
        {in.stations, ProductField::Stations, "No. Of Stations"},
        {in.eqStation, ProductField::EqStation, "Equalizing Station"},
        {in.density, ProductField::Density, "Density"},
        {in.dia, ProductField::Dia, "Bar Diameter"},
    };
    for (const Required& r : required)
        if (r.text.trimmed().isEmpty())
            return fail(r.field, QStringLiteral("%1 is required").arg(QLatin1String(r.label)));

    if (nameTaken && nameTaken(name))
        return fail(ProductField::Name,
                    QStringLiteral("A product named \"%1\" already exists").arg(name));

    const auto stations = stationNumber(in.stations);
    if (!stations)
        return fail(ProductField::Stations,
                    QStringLiteral("No. Of Stations must be a whole number from 1 to 32767"));
    const auto eq = stationNumber(in.eqStation);
    if (!eq || *eq > *stations)
        return fail(ProductField::EqStation,
                    QStringLiteral("1 <= Equalizing Station <= No. Of Stations is required"));

    const RangedValue density =
        readInRange(in.density, QStringLiteral("Density"), productRanges::kDensity);
    if (!density.value)
        return fail(ProductField::Density, density.refusal);
    const RangedValue dia =
        readInRange(in.dia, QStringLiteral("Bar Diameter"), productRanges::kBarDiameter);
    if (!dia.value)
        return fail(ProductField::Dia, dia.refusal);

    ProductCheckResult r;
    r.ok = true;
    r.record.name = name;
    r.record.no_of_stations = *stations;
    r.record.equalizing_station = *eq;
    r.record.density = *density.value;
    r.record.wire_dia = *dia.value;
    r.record.material = textOrNull(in.material);
    r.record.company = textOrNull(in.company);
    r.record.machine = textOrNull(in.machine);
    r.record.partno = textOrNull(in.partno);
    r.record.designer = textOrNull(in.designer);
    return r;
}
