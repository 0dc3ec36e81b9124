#include "SheetPreview.h"

#include "AppError.h"
#include "MessageService.h"
#include "WindowRegistry.h"
#include "frmPrintPrev.h"

void showSheetInPreview(const std::function<forming::CalculationSheet()>& build) {
    WindowRegistry& registry = WindowRegistry::instance();
    const QString name = QStringLiteral("frmPrintPrev");
    auto* preview = qobject_cast<frmPrintPrev*>(registry.load(name));
    if (!preview)
        return;
    const forming::CalculationSheet sheet = build();
    try {
        preview->clearPages();
        preview->setDocumentName(sheetDocumentName(sheet));
        registry.show(name);
        drawCalculationSheet(sheet, preview->picTarget());
    } catch (const AppError& e) {
        msg::showError(e, QStringLiteral("Print"));
    }
}
