#include "printing/ui/frmPrintPrev.h"

#include "platform/core/MessageService.h"
#include "platform/ui/Labels.h"
#include "platform/ui/OpenerFocus.h"
#include "platform/ui/ResourceIcons.h"
#include "platform/ui/SheetScroller.h"
#include "platform/ui/TabChain.h"
#include "printing/ui/PreviewPages.h"
#include "printing/ui/PrintJob.h"
#include "printing/ui/Printers.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr int kPageStep = 15;

QPushButton* addButton(QWidget* parent, const QString& name, const QString& text, double left) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    setTwipsGeometry(button, left, 8040, 1035, 390);
    return button;
}

} // namespace

frmPrintPrev::frmPrintPrev(QWidget* parent) : FormBase(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmPrintPrev"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Print Preview"));
    setWindowIcon(programIcon());
    // A sizable window: it opens at its laid-out size and can be resized and maximised, while
    // the frame, the bars and the buttons keep their places.
    setLaidOutSizeTwips(14670, 8715);
    resize(sizeHint());

    auto* cmdPrint = addButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"), 6203);
    cmdPrint->setDefault(true);
    cmdPrint->setAutoDefault(true);

    // The frame's sunken border is 30 twips on each side; inside it the page and both bars.
    m_picScroll = new QFrame(this);
    m_picScroll->setObjectName(QStringLiteral("picScroll"));
    m_picScroll->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_picScroll->setLineWidth(2);
    setTwipsGeometry(m_picScroll, 120, 120, 14415, 7575);
    auto* viewport = new QWidget(m_picScroll);
    viewport->setGeometry(m_picScroll->contentsRect());

    m_pages = new printing::PreviewPages(viewport);
    m_pages->move(0, 0);
    m_scroller = new SheetScroller(viewport, m_pages, {m_pages->sizeTwips(), true, kPageStep});
    m_pages->onResized = [this] { PlaceScrollBars(); };

    auto* cmdCancel = addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), 8355);
    cmdCancel->setAutoDefault(false);

    m_cmbPrinter = new QComboBox(this);
    m_cmbPrinter->setObjectName(QStringLiteral("cmbPrinter"));
    m_cmbPrinter->setEditable(false);
    setTwipsGeometry(m_cmbPrinter, 2370, 7875, 2550, 315);
    labels::add(this, QStringLiteral("Select Printer:"), 1245, 7875, 1125, 315);
    labels::add(this, QStringLiteral("Please use paper of size A4 or greater"), 1275, 8355, 3030,
                315);

    // The frame and its bars are tab stops: the arrow and page keys scroll the page there.
    m_picScroll->setFocusPolicy(Qt::StrongFocus);
    m_picScroll->setStyleSheet(
        QStringLiteral("QFrame#picScroll:focus { border: 2px solid palette(highlight); }"));
    m_picScroll->installEventFilter(this);
    m_scroller->horizontalBar()->setFocusPolicy(Qt::StrongFocus);
    m_scroller->verticalBar()->setFocusPolicy(Qt::StrongFocus);
    keyboardFocus::setTabChain({cmdPrint, m_picScroll, m_scroller->horizontalBar(),
                                m_scroller->verticalBar(), cmdCancel, m_cmbPrinter});

    PlaceScrollBars();
    loadPrinters();

    connect(cmdPrint, &QPushButton::clicked, this, &frmPrintPrev::cmdPrint_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrintPrev::cmdCancel_Click);
    connect(m_cmbPrinter, &QComboBox::activated, this, &frmPrintPrev::cmbPrinter_Click);
    cmdPrint->setFocus();
}

frmPrintPrev::~frmPrintPrev() {
    m_pages->onResized = nullptr;
}

bool frmPrintPrev::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_picScroll || event->type() != QEvent::KeyPress)
        return FormBase::eventFilter(watched, event);
    QScrollBar* across = m_scroller->horizontalBar();
    QScrollBar* down = m_scroller->verticalBar();
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left:
        across->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    case Qt::Key_Right:
        across->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    case Qt::Key_Up:
        down->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    case Qt::Key_Down:
        down->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    case Qt::Key_PageUp:
        down->triggerAction(QAbstractSlider::SliderPageStepSub);
        return true;
    case Qt::Key_PageDown:
        down->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return true;
    case Qt::Key_Home:
        down->triggerAction(QAbstractSlider::SliderToMinimum);
        return true;
    case Qt::Key_End:
        down->triggerAction(QAbstractSlider::SliderToMaximum);
        return true;
    default:
        return FormBase::eventFilter(watched, event);
    }
}

void frmPrintPrev::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        // Enter prints from every control but Cancel, which presses itself.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            cmdPrint_Click();
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            cmdCancel_Click();
            return;
        }
    }
    FormBase::keyPressEvent(event);
}

printing::DrawingTarget& frmPrintPrev::picTarget() {
    return m_pages->firstPage();
}

printing::DrawingTarget& frmPrintPrev::addPage() {
    return m_pages->addPage();
}

void frmPrintPrev::clearPages() {
    m_pages->clear();
    m_documentName.clear();
    m_focusAfterPrint = nullptr;
}

void frmPrintPrev::PlaceScrollBars() {
    // The layout is made for the page stack as it is; the window's own size plays no part.
    if (!m_scroller)
        return;
    m_scroller->setSheetSize(m_pages->sizeTwips());
    m_scroller->place();
}

void frmPrintPrev::loadPrinters() {
    const QStringList names = printers::available();
    m_cmbPrinter->addItems(names);
    m_cmbPrinter->setCurrentIndex(std::max(0, int(names.indexOf(printers::currentName()))));
}

void frmPrintPrev::cmbPrinter_Click(int index) {
    if (index >= 0 && index < m_cmbPrinter->count())
        printers::setCurrent(m_cmbPrinter->itemText(index));
}

void frmPrintPrev::cmdPrint_Click() {
    m_pages->firstPage(); // a preview with nothing drawn yet prints one blank page
    const auto remembered = printers::currentOrientation();
    printers::setCurrentOrientation(QPageLayout::Landscape);
    const printing::PrintOutcome outcome = printing::printPages(
        printers::currentName(), m_pages->pageCount(),
        [this](int i) -> const printing::RecordingTarget& { return m_pages->page(i); },
        m_documentName, this);
    printers::setCurrentOrientation(remembered);

    switch (outcome.status) {
    case printing::PrintOutcome::Status::Cancelled:
        return;
    case printing::PrintOutcome::Status::Failed:
        msg::show(outcome.error, windowTitle(), msg::Icon::Critical);
        return;
    case printing::PrintOutcome::Status::Printed:
        openerFocus::giveTo(m_focusAfterPrint);
        closeWindow();
        return;
    }
}

void frmPrintPrev::cmdCancel_Click() {
    closeWindow();
}
