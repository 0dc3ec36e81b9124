#include "forms/ui/SheetPreview.h"

#include "printing/ui/ReportPreview.h"

void showSheetInPreview(const std::function<forms::CalculationSheet()>& build) {
    printing::showReportInPreview(
        [&build] {
            const forms::CalculationSheet sheet = build();
            return printing::PreviewReport{
                forms::sheetDocumentName(sheet),
                [sheet](printing::DrawingTarget& firstPage, const auto&) {
                    forms::drawCalculationSheet(sheet, firstPage);
                }};
        },
        QStringLiteral("Print"));
}
