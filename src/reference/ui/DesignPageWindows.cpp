#include "DesignPageWindows.h"

#include "DesignPageForm.h"
#include "DesignPages.h"
#include "WindowRegistry.h"

void registerDesignPages(WindowRegistry& registry) {
    for (const reference::design::DesignPage& page : reference::design::designPages())
        registry.add(page.formName, WindowRegistry::Kind::MdiChild,
                     [page] { return new DesignPageForm(page); });
}
