#pragma once

#include "forms/core/CalculationSheet.h"
#include "reference/core/DesignPages.h"

#include <QHash>

namespace reference::design {

// The printed calculation sheet of a tool-design page from the texts of its boxes (inputs and
// results by box name; a missing box is empty): the title, the inputs, the drawing, the results
// with their ranges and units, and the page's notes. Product and date are left to the caller.
forms::CalculationSheet designSheet(const DesignPage& page,
                                    const QHash<QString, QString>& boxTexts);

// Breaks a text into lines of at most `width` characters at blanks (a longer word keeps a line
// of its own).
QStringList wrapText(const QString& text, int width);

} // namespace reference::design
