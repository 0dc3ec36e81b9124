#include "forming/core/DieRow.h"

#include "forming/core/DieMaterials.h"
#include "forms/core/InputValue.h"

#include <algorithm>
#include <utility>
#include <vector>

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
    if (const std::optional<int> index = forms::optionIndex(element, dieMaterialCount(part)))
        return *index;
    if (unreadable) {
        const std::optional<DieMaterial> kept = dieMaterial(part, current);
        unreadable->append(QStringLiteral("%1: \"%2\" is none of the choices; \"%3\" stays chosen.")
                               .arg(diePartTitle(part), element, kept ? kept->caption : QString()));
    }
    return current;
}

// A die form's stored values in element order from `firstElement`: the diameters, then the
// material indices.
template <class State> struct DieFields {
    int firstElement;
    std::vector<std::pair<QString State::*, QString>> diameters; // field, name
    std::vector<std::pair<int State::*, DiePart>> materials;

    State restore(const LoadRow& row, State s, QStringList* unreadable) const {
        int element = firstElement;
        for (const auto& [field, name] : diameters)
            s.*field = restoredDiameter(row[element++], name, unreadable);
        for (const auto& [field, part] : materials)
            s.*field = restoredIndex(row[element++], part, s.*field, unreadable);
        return s;
    }

    QStringList store(const State& s) const {
        QStringList values;
        for (const auto& diameter : diameters)
            values << s.*diameter.first;
        for (const auto& material : materials)
            values << QString::number(s.*material.first);
        return values;
    }
};

const DieFields<DoubleDieState>& doubleDieFields() {
    using S = DoubleDieState;
    static const DieFields<S> table{kFirstDoubleDieElement,
                                    {{&S::D1, QStringLiteral("D1")},
                                     {&S::D2, QStringLiteral("D2")},
                                     {&S::D3, QStringLiteral("D3")},
                                     {&S::D4, QStringLiteral("D4")}},
                                    {{&S::insert, DiePart::Insert},
                                     {&S::sleeve, DiePart::Sleeve},
                                     {&S::dieCase, DiePart::Case}}};
    return table;
}

const DieFields<SingleDieState>& singleDieFields() {
    using S = SingleDieState;
    static const DieFields<S> table{kFirstSingleDieElement,
                                    {{&S::D1, QStringLiteral("D1")},
                                     {&S::D2, QStringLiteral("D2")},
                                     {&S::D4, QStringLiteral("D4")}},
                                    {{&S::insert, DiePart::Insert}, {&S::dieCase, DiePart::Case}}};
    return table;
}

} // namespace

DoubleDieState restoreDoubleDie(const LoadRow& row, DoubleDieState s, QStringList* unreadable) {
    return doubleDieFields().restore(row, std::move(s), unreadable);
}

SingleDieState restoreSingleDie(const LoadRow& row, SingleDieState s, QStringList* unreadable) {
    return singleDieFields().restore(row, std::move(s), unreadable);
}

QStringList storeDoubleDie(const DoubleDieState& s) {
    return doubleDieFields().store(s);
}

QStringList storeSingleDie(const SingleDieState& s) {
    return singleDieFields().store(s);
}

void putDieValues(LoadRow& row, int firstElement, const QStringList& values) {
    for (qsizetype i = 0; i < values.size(); ++i) {
        const qsizetype element = firstElement + i;
        if (element >= 0 && element < kLoadRowSize)
            row[element] = values[i];
    }
}

} // namespace forming
