#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace printing {

class DrawingTarget;

// Draws a report on `firstPage`, and on each further page `addPage` gives.
using ReportDrawing =
    std::function<void(DrawingTarget& firstPage, const std::function<DrawingTarget&()>& addPage)>;

// A report as the print preview takes it: the name "Print to PDF" offers as the file name, and
// how its pages are drawn.
struct PreviewReport {
    QString documentName;
    ReportDrawing draw;
};

// Shows a report in the print preview in place of what the preview showed. `prepare` runs once
// the preview is there, so that a window gathers its report afresh; without a preview nothing
// happens. An error of the report is shown in an "Error:" box titled `errorTitle`. After a
// print the focus goes to `focusAfterPrint`, or with none to the control that had it when the
// report was asked for.
void showReportInPreview(const std::function<PreviewReport()>& prepare, const QString& errorTitle,
                         QWidget* focusAfterPrint = nullptr);

} // namespace printing
