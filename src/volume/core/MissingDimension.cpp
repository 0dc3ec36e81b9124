#include "volume/core/MissingDimension.h"

#include "platform/core/Numbers.h"
#include "volume/core/ShapeResults.h"
#include "volume/core/ShapeTable.h"

#include <QStringList>
#include <cmath>

namespace volume {

namespace {

using Kind = CalcResult::Kind;

const QString kTitle = QStringLiteral("Calc Missing");

CalcResult refused(const Working& w, const QString& text, msg::Icon icon = msg::Icon::Exclamation,
                   const QString& title = kTitle) {
    CalcResult r;
    r.kind = Kind::CheckFailed;
    r.working = w;
    r.message = ShapeMessage{text, title, icon};
    return r;
}

// The dimensions Calc_Dimen needs for the shape that are still empty.
QStringList requiredEmpty(const ShapeEntry& shape, const Working& w) {
    QStringList missing;
    for (Field f : shape.required)
        if (valueOf(w, f) == 0)
            missing << fieldLabel(f);
    return missing;
}

} // namespace

CalcResult Calc_Missing(const Working& row, bool cavity,
                        std::optional<double> equalizingSectionVolume, double otherRowsOfSection) {
    if (!equalizingSectionVolume)
        return refused(row, QStringLiteral("The equalizing station has no section with this "
                                           "number"));

    const ShapeEntry* shape = findShape(row.code);
    if (!shape || !shape->solve)
        return refused(row, QStringLiteral("Can't calculate missing dimension for this shape"));

    const double needed = *equalizingSectionVolume - otherRowsOfSection;
    if (!std::isfinite(needed))
        return errorResult(row, AppError::overflow());
    const QString held =
        QStringLiteral(": the equalizing section holds %1, the other parts of "
                       "this section %2")
            .arg(numbers::general(*equalizingSectionVolume), numbers::general(otherRowsOfSection));
    if (!cavity && !(needed > 0))
        return refused(row, QStringLiteral("No volume is left for this part") + held);
    if (cavity && needed > 0)
        return refused(row, QStringLiteral("A cavity cannot add the %1 this section lacks")
                                    .arg(numbers::general(needed)) +
                                held);
    if (cavity && !(needed < 0))
        return refused(row, QStringLiteral("No volume is left for this cavity") + held);

    Working w = row;
    w.volume = needed;
    w.height = 0;
    CalcResult dimen = Calc_Dimen(w);
    switch (dimen.kind) {
    case Kind::Done: {
        dimen.working.volume = needed;
        dimen.writes.prepend({Field::Volume, needed});
        return dimen;
    }
    case Kind::Skipped: {
        const QStringList missing = requiredEmpty(*shape, w);
        if (missing.isEmpty())
            return refused(dimen.working, QStringLiteral("The part's dimensions are not complete"));
        if (missing.size() == 1)
            return refused(dimen.working,
                           QStringLiteral("%1 must be given first").arg(missing.front()));
        const QString head = missing.mid(0, missing.size() - 1).join(QStringLiteral(", "));
        return refused(dimen.working,
                       QStringLiteral("%1 and %2 must be given first").arg(head, missing.back()));
    }
    case Kind::CheckFailed:
    case Kind::Unsolvable: {
        // The row is left as it was: the failed check's Nulls are not written.
        return refused(dimen.working, dimen.message->text, dimen.message->icon,
                       dimen.message->title);
    }
    case Kind::Error:
        // Nothing of the row changed: no follow-up.
        dimen.writes.clear();
        dimen.errorKeepsCascade = false;
        return dimen;
    }
    return dimen;
}

} // namespace volume
