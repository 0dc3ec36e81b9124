#include "DieRow.h"

#include "DieMaterials.h"
#include "InputValue.h"

#include <algorithm>

namespace forming {

namespace {

// An absent value (a Null read from the table) counts as the empty text.
QString text(const QString& element) {
    return element.isNull() ? QStringLiteral("") : element;
}

// A stored diameter: shown as it was typed when the box could hold it (digits and points only;
// "1.2." too, which the calculation then refuses); anything else is left out.
QString restoredDiameter(const QString& element, const QString& name, QStringList* unreadable) {
    const QString stored = text(element);
    const bool typable = std::all_of(stored.cbegin(), stored.cend(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.');
    });
    if (typable)
        return stored;
    if (unreadable)
        unreadable->append(
            QStringLiteral("%1: \"%2\" is not a number; the box is left empty.").arg(name, stored));
    return QStringLiteral("");
}

// A stored option element: the stored index when it is exact and within the group, otherwise
// the current choice. An empty element keeps the choice without a word.
int restoredIndex(const QString& element, DiePart part, int current, QStringList* unreadable) {
    if (element.isEmpty())
        return current;
    if (const std::optional<int> index = optionIndex(element, dieMaterialCount(part)))
        return *index;
    if (unreadable) {
        const std::optional<DieMaterial> kept = dieMaterial(part, current);
        unreadable->append(QStringLiteral("%1: \"%2\" is none of the choices; \"%3\" stays chosen.")
                               .arg(diePartTitle(part), element, kept ? kept->caption : QString()));
    }
    return current;
}

} // namespace

DoubleDieState restoreDoubleDie(const LoadRow& row, DoubleDieState s, QStringList* unreadable) {
    const int e = kFirstDoubleDieElement;
    s.D1 = restoredDiameter(row[e], QStringLiteral("D1"), unreadable);
    s.D2 = restoredDiameter(row[e + 1], QStringLiteral("D2"), unreadable);
    s.D3 = restoredDiameter(row[e + 2], QStringLiteral("D3"), unreadable);
    s.D4 = restoredDiameter(row[e + 3], QStringLiteral("D4"), unreadable);
    s.insert = restoredIndex(row[e + 4], DiePart::Insert, s.insert, unreadable);
    s.sleeve = restoredIndex(row[e + 5], DiePart::Sleeve, s.sleeve, unreadable);
    s.dieCase = restoredIndex(row[e + 6], DiePart::Case, s.dieCase, unreadable);
    return s;
}

SingleDieState restoreSingleDie(const LoadRow& row, SingleDieState s, QStringList* unreadable) {
    const int e = kFirstSingleDieElement;
    s.D1 = restoredDiameter(row[e], QStringLiteral("D1"), unreadable);
    s.D2 = restoredDiameter(row[e + 1], QStringLiteral("D2"), unreadable);
    s.D4 = restoredDiameter(row[e + 2], QStringLiteral("D4"), unreadable);
    s.insert = restoredIndex(row[e + 3], DiePart::Insert, s.insert, unreadable);
    s.dieCase = restoredIndex(row[e + 4], DiePart::Case, s.dieCase, unreadable);
    return s;
}

QStringList storeDoubleDie(const DoubleDieState& s) {
    return {s.D1,
            s.D2,
            s.D3,
            s.D4,
            QString::number(s.insert),
            QString::number(s.sleeve),
            QString::number(s.dieCase)};
}

QStringList storeSingleDie(const SingleDieState& s) {
    return {s.D1, s.D2, s.D4, QString::number(s.insert), QString::number(s.dieCase)};
}

void putDieValues(LoadRow& row, int firstElement, const QStringList& values) {
    for (qsizetype i = 0; i < values.size(); ++i) {
        const qsizetype element = firstElement + i;
        if (element >= 0 && element < kLoadRowSize)
            row[element] = values[i];
    }
}

} // namespace forming
