#pragma once

#include <QString>
#include <optional>

namespace forming {

// The Tag of the die-selection and cased-die forms: a row number, a comma and a text ("3,oe").
// Row 0 stands for the product's row outside the list (srno 0); the text after the comma is an
// operation code for the cased-die forms and the d input's text for the die selection (it may
// be empty, and may hold further commas).
struct DieFormTag {
    int row = 0;
    QString detail;

    // nullopt for a malformed tag: no comma, a row that is not a plain whole number.
    static std::optional<DieFormTag> parse(const QString& tag);
    QString text() const { return QString::number(row) + QLatin1Char(',') + detail; }

    bool operator==(const DieFormTag&) const = default;
};

// Which operation a cased die is for, as its sheet's title and PDF name say it: "Row 3, Open
// Extrusion (Forward)" for a row of the calculation list, the operation alone ("Mid Upset") for
// the product's own row (row 0). A code of no known operation is shown as it is.
QString dieOperationText(int row, const QString& code);

} // namespace forming
