#include "printing/ui/PrintJob.h"

#include "platform/core/AppSettings.h"
#include "platform/core/DataFolder.h"
#include "platform/core/MessageService.h"
#include "printing/core/RecordingTarget.h"
#include "printing/ui/Printers.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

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

PrintOutcome writePdf(const QString& path, int pageCount, const PageAt& pageAt) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(QStringLiteral("The file \"%1\" cannot be written:\n%2")
                          .arg(QDir::toNativeSeparators(path), file.errorString()));
    {
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setPageLayout(a4Landscape());
        writer.setTitle(QStringLiteral("Tolvaster"));
        writer.setCreator(QStringLiteral("Tolvaster"));
        QPainter painter;
        if (!painter.begin(&writer))
            return failed(QStringLiteral("The file \"%1\" cannot be written.")
                              .arg(QDir::toNativeSeparators(path)));
        paintPages(painter, writer, pageCount, pageAt);
        painter.end();
    }
    if (!file.commit())
        return failed(QStringLiteral("The file \"%1\" cannot be written:\n%2")
                          .arg(QDir::toNativeSeparators(path), file.errorString()));
    return {PrintOutcome::Status::Printed, {}};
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
