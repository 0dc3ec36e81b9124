#include "ReferenceWindows.h"

#include "WindowRegistry.h"

void registerReferenceWindows(WindowRegistry& registry) {
    // Each part of the tooling reference registers its windows here.
    Q_UNUSED(registry);
}
