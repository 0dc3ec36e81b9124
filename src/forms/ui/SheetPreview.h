#pragma once

#include "forms/core/CalculationSheet.h"

#include <functional>

// Shows a form's calculation sheet in the print preview. `build` runs once the preview is
// there, so that a form can calculate afresh before its sheet is taken; an error of the page
// is shown in an "Error:" box titled "Print".
void showSheetInPreview(const std::function<forms::CalculationSheet()>& build);
