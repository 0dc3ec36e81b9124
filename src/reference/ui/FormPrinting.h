#pragma once

#include "printing/ui/PrintJob.h"

#include <QPageLayout>
#include <QString>
#include <optional>

class QWidget;

// Printing a window as it shows on the screen, the way the material views print themselves.
namespace formPrinting {

// Asks for the printer to use: the installed printers and "Print to PDF", the program's current
// printer preselected. The choice becomes the current printer; nullopt when cancelled.
std::optional<QString> choosePrinter(QWidget* parent);

// Prints the window's client area at its size on the screen, from the top left of one A4 sheet
// in the given orientation, to the printer `deviceName` ("Print to PDF" asks for a file, offered
// under `documentName`). The printer's orientation is set for the job and the previous one put
// back afterwards.
printing::PrintOutcome printWindow(QWidget* window, QPageLayout::Orientation orientation,
                                   const QString& deviceName, const QString& documentName);

// The same to a PDF file named by the caller.
printing::PrintOutcome writeWindowPdf(QWidget* window, QPageLayout::Orientation orientation,
                                      const QString& path);

} // namespace formPrinting
