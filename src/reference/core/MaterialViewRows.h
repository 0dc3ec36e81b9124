#pragma once

#include <QList>
#include <QStringList>
#include <QVariantList>

// The rows of the two steel views, built from the records of the tooling-material database.
// A list row is its cell texts left to right (the item, then its sub-items); the leading blanks
// place each text inside its cell.
namespace materialViews {

using ListRows = QList<QStringList>;

enum class Variant {
    Standard, // frmMaterialView: the carbon cell follows the rule of the other cells
    New,      // frmMaterialViewNew: the carbon value as stored
};

// Records by field position, position 0 first. A composition record holds three descriptive
// values at 1 to 3 and the percentages of C, Si, Mn, Cr, Mo, Ni, V, W and Co at 4 to 12; a
// heat-treatment record the hardening temperature, quench media, temperature and hardness at
// 1 to 4. A missing position or a Null counts as empty.
struct ViewInput {
    Variant variant = Variant::Standard;
    QList<QVariantList> compositions;
    QList<QVariantList> properties;
};

struct ViewRows {
    ListRows compositionMain; // lvCompositionmain: one row per composition record
    ListRows composition;     // LvComposition: two header rows, then one row per record
    ListRows properties;      // LvProperties: one header row, then one row per record
};

ViewRows buildViewRows(const ViewInput& in);

// The text of a field value; numbers in the general format, Null and missing as "".
QString valueText(const QVariantList& record, int position);

// The steel's grade as its first composition record names it ("H13"), for the names of its
// files; empty when there is no record.
QString gradeOf(const ViewInput& in);

} // namespace materialViews
