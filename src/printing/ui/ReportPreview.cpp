#include "printing/ui/ReportPreview.h"

#include "platform/core/AppError.h"
#include "platform/core/MessageService.h"
#include "platform/ui/WindowNames.h"
#include "platform/ui/WindowRegistry.h"
#include "printing/ui/frmPrintPrev.h"

#include <QApplication>

namespace printing {

void showReportInPreview(const std::function<PreviewReport()>& prepare, const QString& errorTitle,
                         QWidget* focusAfterPrint) {
    // Asked for before the preview can take the focus.
    QWidget* focusBack = focusAfterPrint ? focusAfterPrint : QApplication::focusWidget();
    WindowRegistry& registry = WindowRegistry::instance();
    auto* preview = qobject_cast<frmPrintPrev*>(registry.load(windowNames::frmPrintPrev));
    if (!preview)
        return;
    try {
        const PreviewReport report = prepare();
        preview->clearPages();
        preview->setDocumentName(report.documentName);
        preview->setFocusAfterPrint(focusBack);
        registry.show(windowNames::frmPrintPrev);
        report.draw(preview->picTarget(),
                    [preview]() -> DrawingTarget& { return preview->addPage(); });
    } catch (const AppError& e) {
        msg::showError(e, errorTitle);
    }
}

} // namespace printing
