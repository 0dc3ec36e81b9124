#include "ReferencePageWindows.h"

#include "ReferencePages.h"
#include "WindowRegistry.h"
#include "frmReferencePage.h"

void registerReferencePages(WindowRegistry& registry) {
    for (const reference::ReferencePage& page : reference::referencePages()) {
        const reference::ReferencePage* described = &page;
        registry.add(page.name, WindowRegistry::Kind::MdiChild,
                     [described] { return new frmReferencePage(*described); });
    }
}
