#include "reference/ui/MaterialWindow.h"

#include "platform/core/MessageService.h"
#include "platform/ui/OpenerFocus.h"
#include "platform/ui/ResourceIcons.h"
#include "platform/ui/TopLevelWindow.h"
#include "reference/ui/FormPrinting.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPushButton>
#include <QScreen>

namespace {

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

MaterialWindow::MaterialWindow(const QString& title, double clientWidthTwips,
                               double clientHeightTwips, QPageLayout::Orientation printOrientation)
    : m_printOrientation(printOrientation) {
    topLevelWindow::setCloseBoxOnly(this, Qt::Window);
    setWindowTitle(title);
    setWindowIcon(programIcon());
    setClientSizeTwips(clientWidthTwips, clientHeightTwips);
    setAttribute(Qt::WA_DeleteOnClose);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(), size());
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
    m_butPrint = addButton(this, QStringLiteral("butPrint"), QStringLiteral("&Print"));
    m_butExit = addButton(this, QStringLiteral("butExit"), QStringLiteral("E&xit"));
    connect(m_butPrint, &QPushButton::clicked, this, &MaterialWindow::butPrint_Click);
    connect(m_butExit, &QPushButton::clicked, this, &MaterialWindow::butExit_Click);
}

void MaterialWindow::placeButtons(double printLeft, double exitLeft, double top) {
    setTwipsGeometry(m_butPrint, printLeft, top, 1155, 375);
    setTwipsGeometry(m_butExit, exitLeft, top, 1155, 375);
}

bool MaterialWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        rebuild();
    return FormBase::event(event);
}

void MaterialWindow::showEvent(QShowEvent* event) {
    FormBase::showEvent(event);
    rebuild();
}

void MaterialWindow::butExit_Click() {
    closeWindow();
}

void MaterialWindow::butPrint_Click() {
    if (const auto device = formPrinting::choosePrinter(this))
        printTo(*device);
}

void MaterialWindow::printTo(const QString& deviceName) {
    const printing::PrintOutcome outcome =
        formPrinting::printWindow(this, m_printOrientation, deviceName, documentName());
    if (outcome.status == printing::PrintOutcome::Status::Failed)
        msg::show(outcome.error, QStringLiteral("Print"), msg::Icon::Critical);
}
