#include "forms/ui/SheetPreview.h"

#include "printing/ui/ReportPreview.h"

void showSheetInPreview(const std::function<forming::CalculationSheet()>& build) {
    printing::showReportInPreview(
        [&build] {
            const forming::CalculationSheet sheet = build();
            return printing::PreviewReport{
                sheetDocumentName(sheet), [sheet](printing::DrawingTarget& firstPage, const auto&) {
                    drawCalculationSheet(sheet, firstPage);
                }};
        },
        QStringLiteral("Print"));
}
