#include "printing/ui/Printers.h"

#include <QPrinterInfo>

namespace printers {
namespace {

SystemPrinters& systemPrinters() {
    static SystemPrinters source{[] { return QPrinterInfo::availablePrinterNames(); },
                                 [] { return QPrinterInfo::defaultPrinterName(); }};
    return source;
}

struct Current {
    QString name; // empty: not chosen yet
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

Current& current() {
    static Current c;
    return c;
}

} // namespace

QStringList available() {
    QStringList names = systemPrinters().names();
    names.removeAll(kPrintToPdf);
    names.append(kPrintToPdf);
    return names;
}

QString currentName() {
    if (current().name.isEmpty()) {
        const QString system = systemPrinters().defaultName();
        current().name = system.isEmpty() ? kPrintToPdf : system;
    }
    return current().name;
}

void setCurrent(const QString& deviceName) {
    current().name = deviceName;
}

bool isPdf(const QString& deviceName) {
    return deviceName == kPrintToPdf;
}

QPageLayout::Orientation currentOrientation() {
    return current().orientation;
}

void setCurrentOrientation(QPageLayout::Orientation orientation) {
    current().orientation = orientation;
}

void installSystemPrinters(const SystemPrinters& source) {
    systemPrinters() = source;
}

void resetCurrent() {
    current() = Current{};
}

} // namespace printers
