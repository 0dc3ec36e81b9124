#include "reference/ui/ReferencePageWindows.h"

#include "platform/ui/WindowRegistry.h"
#include "reference/core/ReferencePages.h"
#include "reference/ui/frmReferencePage.h"

void registerReferencePages(WindowRegistry& registry) {
    for (const reference::ReferencePage& page : reference::referencePages()) {
        const reference::ReferencePage* described = &page;
        registry.add(page.name, WindowRegistry::Kind::MdiChild,
                     [described] { return new frmReferencePage(*described); });
    }
}
