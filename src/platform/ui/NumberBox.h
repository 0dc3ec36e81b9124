#pragma once

#include "platform/core/Numbers.h"

#include <QString>

class QLineEdit;

// Writes a computed number into a box: in its format (the general one, or fixed with
// `decimals`) when it fits, otherwise rounded to the significant digits that fit the box; never
// cut. The general format takes the exponent form once the whole part does not fit; a fixed one
// never does: a number whose whole part does not fit shows as "too large" (numbers::fitting).
// The start of the text stays in view.
void showNumberFitting(QLineEdit* box, double value, int decimals = numbers::kGeneral);
// The same for a number the calculation gave as text ("12.50", "12.5", "<= 3.00"), written in
// a fixed format or in the general one.
enum class NumberFormat { General, Fixed };
void showNumberTextFitting(QLineEdit* box, const QString& text, NumberFormat format);

// The number in a box as it was computed, before it was fitted to the box, for a sheet that has
// more room; the box's own text for a box whose text was typed or set otherwise.
QString computedText(const QLineEdit* box);
// Whether the box shows a number the program wrote in a fixed format ("0.00"), which a sheet
// keeps as it is.
bool showsFixedFormat(const QLineEdit* box);
