#pragma once

class QLineEdit;

// Writes a computed number into a box: in the general format when it fits, otherwise rounded
// to the significant digits that fit the box, never cut; the start of the text stays in view.
void showNumberFitting(QLineEdit* box, double value);
