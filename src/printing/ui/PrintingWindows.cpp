#include "printing/ui/PrintingWindows.h"

#include "platform/ui/WindowNames.h"
#include "platform/ui/WindowRegistry.h"
#include "printing/ui/frmPrintPrev.h"

void registerPrintingWindows(WindowRegistry& registry) {
    WindowOptions sizable;
    sizable.fixedBorder = false;
    registry.add(
        windowNames::frmPrintPrev, WindowRegistry::Kind::TopLevel,
        [] { return new frmPrintPrev(); }, sizable);
}
