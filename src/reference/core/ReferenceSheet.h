#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace printing {
class DrawingTarget;
}

namespace reference {

struct ReferencePage;

// Breaks a text into lines no wider than `width` at its blanks (a word wider than the line
// stands alone on its line), measured with `widthOf`.
QStringList wrapLines(const QString& text, double width,
                      const std::function<double(const QString&)>& widthOf);

// Prints a reference page on one sheet as it stands on the screen: the title in its frame, the
// "Parameters" texts, the free labels, the "Design Guidelines:" table and the drawings with the
// texts written on them, centred on the sheet. The buttons are left out. Errors of the target
// (AppError) reach the caller.
void drawReferenceSheet(const ReferencePage& page, printing::DrawingTarget& target);

} // namespace reference
