#include "forming/ui/DieWindows.h"

#include "forming/ui/CasedDieForms.h"
#include "forming/ui/frmDieSelect.h"
#include "forming/ui/frmDieType.h"
#include "platform/ui/WindowRegistry.h"

void registerDieWindows(WindowRegistry& registry) {
    registry.add(dieWindows::frmDieType, WindowRegistry::Kind::Owned,
                 [] { return new frmDieType(); });
    registry.add(dieWindows::frmDieSelect, WindowRegistry::Kind::MdiChild,
                 [] { return new frmDieSelect(); });
    registerCasedDieForms(registry);
}
