#include "reference/ui/DesignPageWindows.h"

#include "platform/ui/WindowRegistry.h"
#include "reference/core/DesignPages.h"
#include "reference/ui/DesignPageForm.h"

void registerDesignPages(WindowRegistry& registry) {
    for (const reference::design::DesignPage& page : reference::design::designPages())
        registry.add(page.formName, WindowRegistry::Kind::MdiChild,
                     [page] { return new DesignPageForm(page); });
}
