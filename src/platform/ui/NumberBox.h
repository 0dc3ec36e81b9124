#pragma once

#include "platform/core/Numbers.h"

#include <QString>

class QLineEdit;

// Writes a computed number into a box: in its format (the general one, or fixed with
// `decimals`) when it fits, otherwise rounded to the significant digits that fit the box, in
// exponent form once the whole part does not fit; never cut. The start of the text stays in
// view.
void showNumberFitting(QLineEdit* box, double value, int decimals = numbers::kGeneral);
// The same for a number the calculation gave as text ("12.50", "12.5", "<= 3.00").
void showNumberTextFitting(QLineEdit* box, const QString& text);

// The number in a box as it was computed, before it was fitted to the box, for a sheet that has
// more room; the box's own text for a box whose text was typed or set otherwise.
QString computedText(const QLineEdit* box);
