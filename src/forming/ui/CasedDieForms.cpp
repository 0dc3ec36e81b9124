#include "forming/ui/CasedDieForms.h"

#include "forming/ui/DieWindowNames.h"
#include "platform/ui/WindowRegistry.h"

void registerCasedDieForms(WindowRegistry& registry) {
    using Kind = WindowRegistry::Kind;
    registry.add(dieWindows::frmDie_Double_Case, Kind::MdiChild,
                 [] { return new frmDie_Double_Case(); });
    registry.add(dieWindows::frmDie_Single_Case, Kind::MdiChild,
                 [] { return new frmDie_Single_Case(); });
    registry.add(dieWindows::frmDDC, Kind::MdiChild, [] { return new frmDDC(); });
    registry.add(dieWindows::frmDSC, Kind::MdiChild, [] { return new frmDSC(); });
}
