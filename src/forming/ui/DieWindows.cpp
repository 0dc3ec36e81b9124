#include "DieWindows.h"

#include "CasedDieForms.h"
#include "WindowRegistry.h"
#include "frmDieSelect.h"
#include "frmDieType.h"

void registerDieWindows(WindowRegistry& registry) {
    registry.add(dieWindows::frmDieType, WindowRegistry::Kind::Owned,
                 [] { return new frmDieType(); });
    registry.add(dieWindows::frmDieSelect, WindowRegistry::Kind::MdiChild,
                 [] { return new frmDieSelect(); });
    registerCasedDieForms(registry);
}
