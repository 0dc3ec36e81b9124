#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <functional>

// The printers the program can print to, and the one it currently prints to. "Print to PDF"
// is always offered after the installed printers, so the list is never empty on a machine
// without a print server.
namespace printers {

inline const QString kPrintToPdf = QStringLiteral("Print to PDF");

// Installed printers in the system's order, then "Print to PDF".
QStringList available();

// The program's current printer: the system's default printer at first ("Print to PDF" when
// there is none), later the one last chosen. The choice holds until the program ends.
QString currentName();
void setCurrent(const QString& deviceName);
bool isPdf(const QString& deviceName);

// The current printer's orientation; a job sets landscape and puts back what was there.
QPageLayout::Orientation currentOrientation();
void setCurrentOrientation(QPageLayout::Orientation orientation);

// Tests replace the system's printer list and default printer.
struct SystemPrinters {
    std::function<QStringList()> names;
    std::function<QString()> defaultName;
};
void installSystemPrinters(const SystemPrinters& source);
// Forgets the current choice, as at program start.
void resetCurrent();

} // namespace printers
