#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace printing {

class RecordingTarget;

struct PrintOutcome {
    enum class Status { Printed, Cancelled, Failed };
    Status status = Status::Failed;
    QString error; // why it failed, for the user
};

// Sends recorded pages, in order, as A4 landscape sheets whose top-left corner is the page's.
// "Print to PDF" asks for a file name first; a cancelled dialog prints nothing.
using PageAt = std::function<const RecordingTarget&(int)>;
PrintOutcome printPages(const QString& deviceName, int pageCount, const PageAt& pageAt);

// Asks where "Print to PDF" writes, offering `suggestedName` in the data folder; the path
// returned ends in ".pdf". Nullopt when the dialog is cancelled.
std::optional<QString> askPdfPath(const QString& suggestedName);

// Writes the pages to a PDF file; the file is replaced only when the whole document was written.
PrintOutcome writePdf(const QString& path, int pageCount, const PageAt& pageAt);

} // namespace printing
