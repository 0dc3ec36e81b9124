#include "DieRow.h"

#include "DieMaterials.h"
#include "InputValue.h"

namespace forming {

namespace {

// An option element of the row: the stored index when it is exact and within the group,
// otherwise the current choice.
int restoredIndex(const QString& element, DiePart part, int current) {
    return optionIndex(element, dieMaterialCount(part)).value_or(current);
}

// An absent value (a Null read from the table) counts as the empty text.
QString text(const QString& element) {
    return element.isNull() ? QStringLiteral("") : element;
}

} // namespace

DoubleDieState restoreDoubleDie(const LoadRow& row, DoubleDieState s) {
    const int e = kFirstDoubleDieElement;
    s.D1 = text(row[e]);
    s.D2 = text(row[e + 1]);
    s.D3 = text(row[e + 2]);
    s.D4 = text(row[e + 3]);
    s.insert = restoredIndex(row[e + 4], DiePart::Insert, s.insert);
    s.sleeve = restoredIndex(row[e + 5], DiePart::Sleeve, s.sleeve);
    s.dieCase = restoredIndex(row[e + 6], DiePart::Case, s.dieCase);
    return s;
}

SingleDieState restoreSingleDie(const LoadRow& row, SingleDieState s) {
    const int e = kFirstSingleDieElement;
    s.D1 = text(row[e]);
    s.D2 = text(row[e + 1]);
    s.D4 = text(row[e + 2]);
    s.insert = restoredIndex(row[e + 3], DiePart::Insert, s.insert);
    s.dieCase = restoredIndex(row[e + 4], DiePart::Case, s.dieCase);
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
