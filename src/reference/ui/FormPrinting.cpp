#include "reference/ui/FormPrinting.h"

#include "platform/core/MessageService.h"
#include "platform/core/Twips.h"
#include "platform/ui/ModalBoxes.h"
#include "platform/ui/TopLevelWindow.h"
#include "printing/ui/Printers.h"

#include <QDir>
#include <QInputDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace formPrinting {
namespace {

// The window stands half an inch in from the sheet's top left corner.
constexpr double kMarginTwips = 720;

printing::PrintOutcome failed(const QString& why) {
    return {printing::PrintOutcome::Status::Failed, why};
}

QPageLayout a4(QPageLayout::Orientation orientation) {
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0));
}

// Draws the window at its size on the screen: twips on the screen are twips on the sheet.
// False when the device cannot be painted on.
bool renderWindow(QWidget* window, QPaintDevice& device) {
    QPainter painter(&device);
    if (!painter.isActive())
        return false;
    const double devicePerTwip = device.logicalDpiX() / 1440.0;
    painter.translate(kMarginTwips * devicePerTwip, kMarginTwips * devicePerTwip);
    const double scale = devicePerTwip / twips::pixelsPerTwip();
    painter.scale(scale, scale);
    window->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return painter.end();
}

// Puts the remembered orientation back when the job ends, however it ends.
class OrientationGuard {
public:
    explicit OrientationGuard(QPageLayout::Orientation forJob)
        : m_remembered(printers::currentOrientation()) {
        printers::setCurrentOrientation(forJob);
    }
    ~OrientationGuard() { printers::setCurrentOrientation(m_remembered); }
    OrientationGuard(const OrientationGuard&) = delete;
    OrientationGuard& operator=(const OrientationGuard&) = delete;

private:
    QPageLayout::Orientation m_remembered;
};

} // namespace

std::optional<QString> choosePrinter(QWidget* parent) {
    const QStringList names = printers::available();
    QInputDialog dialog(parent);
    topLevelWindow::prepareDialog(&dialog);
    dialog.setWindowTitle(QStringLiteral("Print"));
    dialog.setLabelText(QStringLiteral("Select Printer:"));
    dialog.setComboBoxItems(names);
    dialog.setComboBoxEditable(false);
    dialog.setTextValue(names.value(std::max(0, int(names.indexOf(printers::currentName())))));
    if (modalBoxes::exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    const QString chosen = dialog.textValue();
    if (chosen.isEmpty())
        return std::nullopt;
    printers::setCurrent(chosen);
    return chosen;
}

printing::PrintOutcome writeWindowPdf(QWidget* window, QPageLayout::Orientation orientation,
                                      const QString& path) {
    const OrientationGuard guard(orientation);
    return printing::writePdfFile(
        path, window->windowTitle(), a4(printers::currentOrientation()),
        [window](QPdfWriter& writer) { return renderWindow(window, writer); });
}

printing::PrintOutcome printWindow(QWidget* window, QPageLayout::Orientation orientation,
                                   const QString& deviceName, const QString& documentName) {
    if (printers::isPdf(deviceName)) {
        const std::optional<QString> path = printing::askPdfPath(documentName, window);
        if (!path)
            return {printing::PrintOutcome::Status::Cancelled, {}};
        return writeWindowPdf(window, orientation, *path);
    }

    const OrientationGuard guard(orientation);
    const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
    if (info.isNull())
        return failed(QStringLiteral("The printer \"%1\" is not available.").arg(deviceName));
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageLayout(a4(printers::currentOrientation()));
    printer.setDocName(window->windowTitle());
    renderWindow(window, printer);
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return failed(
            QStringLiteral("The job could not be sent to the printer \"%1\".").arg(deviceName));
    return {printing::PrintOutcome::Status::Printed, {}};
}

} // namespace formPrinting
