#include "printing/ui/PrintJob.h"

#include "platform/core/AppSettings.h"
#include "platform/core/DataFolder.h"
#include "platform/core/MessageService.h"
#include "platform/core/WholeFile.h"
#include "printing/core/RecordingTarget.h"
#include "printing/ui/Printers.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace printing {
namespace {

QPageLayout a4Landscape() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
}

PrintOutcome failed(const QString& why) {
    return {PrintOutcome::Status::Failed, why};
}

// Paints every page onto a device that the painter is already active on.
void paintPages(QPainter& painter, QPagedPaintDevice& device, int pageCount, const PageAt& pageAt) {
    for (int i = 0; i < pageCount; ++i) {
        if (i > 0)
            device.newPage();
        pageAt(i).replay(painter);
    }
}

} // namespace

QString pdfFileName(const QString& documentName) {
    QString name = documentName.trimmed();
    if (name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        name.chop(4);
    name = dataFolder::fileNameFor(name);
    return (name.isEmpty() ? QStringLiteral("Report") : name) + QStringLiteral(".pdf");
}

QString pdfFolder() {
    const QString last = AppSettings::pdfFolder();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return dataFolder::path();
}

std::optional<QString> askPdfPath(const QString& documentName, QWidget* owner) {
    msg::FileRequest request;
    request.mode = msg::FileRequest::Mode::Save;
    request.title = printers::kPrintToPdf;
    request.directory = QDir(pdfFolder()).filePath(pdfFileName(documentName));
    request.filter = QStringLiteral("PDF files (*.pdf)");
    request.owner = owner;
    std::optional<QString> path = msg::chooseFile(request);
    if (!path)
        return path;
    if (!path->endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        *path += QStringLiteral(".pdf");
    AppSettings::savePdfFolder(QFileInfo(*path).absolutePath());
    return path;
}

PrintOutcome writePdfFile(const QString& path, const QString& title, const QPageLayout& layout,
                          const std::function<bool(QPdfWriter&)>& paint) {
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&document);
        writer.setResolution(1200);
        writer.setPageLayout(layout);
        writer.setTitle(title);
        writer.setCreator(msg::kAppTitle);
        if (!paint(writer))
            return failed(QStringLiteral("The file \"%1\" cannot be written: the document could "
                                         "not be drawn.")
                              .arg(QDir::toNativeSeparators(path)));
    }
    if (const std::optional<wholeFile::Failure> failure = wholeFile::write(path, document.data()))
        return failed(wholeFile::failureText(path, *failure));
    return {PrintOutcome::Status::Printed, {}};
}

PrintOutcome writePdf(const QString& path, int pageCount, const PageAt& pageAt) {
    return writePdfFile(path, msg::kAppTitle, a4Landscape(), [&](QPdfWriter& writer) {
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        paintPages(painter, writer, pageCount, pageAt);
        return painter.end();
    });
}

PrintOutcome printPages(const QString& deviceName, int pageCount, const PageAt& pageAt,
                        const QString& documentName, QWidget* owner) {
    if (printers::isPdf(deviceName)) {
        const std::optional<QString> path = askPdfPath(documentName, owner);
        if (!path)
            return {PrintOutcome::Status::Cancelled, {}};
        return writePdf(*path, pageCount, pageAt);
    }

    const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
    if (info.isNull())
        return failed(QStringLiteral("The printer \"%1\" is not available.").arg(deviceName));
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageLayout(a4Landscape());
    printer.setDocName(QStringLiteral("Tolvaster"));
    QPainter painter;
    if (!painter.begin(&printer))
        return failed(QStringLiteral("The printer \"%1\" cannot be used.").arg(deviceName));
    paintPages(painter, printer, pageCount, pageAt);
    painter.end();
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return failed(
            QStringLiteral("The job could not be sent to the printer \"%1\".").arg(deviceName));
    return {PrintOutcome::Status::Printed, {}};
}

} // namespace printing
