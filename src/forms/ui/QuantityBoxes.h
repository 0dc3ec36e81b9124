#pragma once

#include "forms/core/CalculationSheet.h"
#include "platform/core/Numbers.h"

#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;
class QuantityLabel;

// The boxes of a calculating form: a box with its quantity label, a computed value written into
// it, and its row of the printed sheet.
namespace quantityBoxes {

enum class Kind { Input, Result };
// Where the unit stands: in the quantity label, or in a label of its own right of the box.
enum class UnitPlace { InLabel, Beside };

struct QuantityBox {
    QLineEdit* box;
    QuantityLabel* label;
    QLabel* unitBeside; // nullptr for a unit in the label
};

// A box "<prefix><tail>" in `group` (placed by the caller) with its quantity label "lbl<tail>"
// and, for a unit beside, the unit label "lblUnit<tail>"; the prefix is the first three letters
// of the name ("txt"). An input box is a NumericTextBox; a result box is locked.
QuantityBox add(QWidget* group, const QString& objectName, const QString& name,
                const QString& letter, const QString& unit, Kind kind, UnitPlace place);

// Writes a computed value into the box in its format, fitted to the box; a value that is
// missing or not finite leaves the box as it is.
void showComputed(QLineEdit* box, const std::optional<double>& value,
                  int decimals = numbers::kGeneral);

// A box's value as a sheet prints it: the number as computed, in the box's fixed format where it
// has one, otherwise without the digits a single-precision value does not carry.
QString sheetText(const QLineEdit* box);

// The sheet's row of a box: the label's name (without a closing colon), its letter, the value as
// the sheet prints it (sheetText) and the unit.
forms::SheetRow sheetRow(const QuantityLabel* label, const QLineEdit* box, const QString& unit);

} // namespace quantityBoxes
