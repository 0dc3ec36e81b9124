#pragma once

#include "reference/core/MaterialViewRows.h"

// The sintered-carbide grades GM 3 to GM 80: tungsten, cobalt, tantalum and carbon in per
// cent, hardness in HRA (Rockwell A: carbides lie above the end of the C scale, near 70) and
// bending strength in kg per square millimetre. Fixed values; the leading blanks place the
// texts in their cells.
namespace carbideTable {

struct CarbideRows {
    materialViews::ListRows header;  // LvComposition: the two header rows across the table
    materialViews::ListRows heading; // ListView1: the composition heading
    materialViews::ListRows grades;  // lvCompositionmain: the grade names
    materialViews::ListRows values;  // LvProperties: W, Co, Ta, C, HRA, kg / sq.mm per grade
};

const CarbideRows& rows();

} // namespace carbideTable
