#include "PrintingWindows.h"

#include "WindowRegistry.h"
#include "frmPrintPrev.h"

void registerPrintingWindows(WindowRegistry& registry) {
    WindowOptions sizable;
    sizable.fixedBorder = false;
    registry.add(
        QStringLiteral("frmPrintPrev"), WindowRegistry::Kind::TopLevel,
        [] { return new frmPrintPrev(); }, sizable);
}
