#pragma once

#include <QString>
#include <functional>
#include <optional>

class QPageLayout;
class QPdfWriter;
class QWidget;

namespace printing {

class RecordingTarget;

struct PrintOutcome {
    enum class Status { Printed, Cancelled, Failed };
    Status status = Status::Failed;
    QString error; // why it failed, for the user
};

// Sends recorded pages, in order, as A4 landscape sheets whose top-left corner is the page's.
// "Print to PDF" asks for a file name first, offering one made of `documentName`, in a dialog
// that stays above `owner`; a cancelled dialog prints nothing.
using PageAt = std::function<const RecordingTarget&(int)>;
PrintOutcome printPages(const QString& deviceName, int pageCount, const PageAt& pageAt,
                        const QString& documentName = {}, QWidget* owner = nullptr);

// The file name "Print to PDF" offers for a document: its name as a plain file name with ".pdf"
// ("Bolt M8 - Cut-Off.pdf"); "Report.pdf" for a document without a usable name.
QString pdfFileName(const QString& documentName);

// The folder the PDF dialog opens in: the one a PDF was last written to, while it is there;
// otherwise the data folder.
QString pdfFolder();

// Asks where "Print to PDF" writes, in a dialog that stays above `owner` (none: the active
// window), offering the PDF file name of `documentName` in pdfFolder(). The path returned ends
// in ".pdf", and its folder is kept for the next time. Nullopt when the dialog is cancelled.
std::optional<QString> askPdfPath(const QString& documentName, QWidget* owner = nullptr);

// Writes the pages to a PDF file; the file is replaced only when the whole document was written.
PrintOutcome writePdf(const QString& path, int pageCount, const PageAt& pageAt);

// Writes the PDF that `paint` draws on a writer of the given page layout at 1200 dpi to a file,
// whole or not at all: a file of that name is replaced only by a complete document, and a
// failure (`paint` returning false included) is told in words for the user.
PrintOutcome writePdfFile(const QString& path, const QString& title, const QPageLayout& layout,
                          const std::function<bool(QPdfWriter&)>& paint);

} // namespace printing
