// The print preview: its layout and scroll ranges, the printer list, printing to PDF and the
// ways a print can fail or be cancelled.
#include "FocusedKey.h"
#include "FullDisk.h"
#include "ScriptedMessages.h"
#include "platform/core/AppError.h"
#include "platform/core/AppSettings.h"
#include "platform/core/DataFolder.h"
#include "platform/core/ScrollLayout.h"
#include "platform/core/Twips.h"
#include "platform/ui/EnterPressesButton.h"
#include "platform/ui/WindowRegistry.h"
#include "printing/core/DrawingTarget.h"
#include "printing/ui/PreviewPages.h"
#include "printing/ui/PrintJob.h"
#include "printing/ui/Printers.h"
#include "printing/ui/PrintingWindows.h"
#include "printing/ui/ReportPreview.h"
#include "printing/ui/frmPrintPrev.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QRect twipsRect(double l, double t, double w, double h) {
    return twips::toPixels(l, t, w, h);
}

int pdfPageCount(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = f.readAll();
    if (!data.startsWith("%PDF"))
        return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return int(QString::fromLatin1(data).count(page));
}

// A PDF ends in its end-of-file marker: a cut-off file does not.
bool isWholePdf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.readAll().trimmed().endsWith("%%EOF");
}

} // namespace

class tst_PrintPreview : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void layoutAndScrollRanges();
    void morePagesLengthenTheVerticalRange();
    void tabOrderAndScrollingKeys();
    void printerList_data();
    void printerList();
    void chosenPrinterHoldsAfterCancel();
    void printToPdfWritesEveryPageAndCloses();
    void pdfDialogProposesTheDocumentsName_data();
    void pdfDialogProposesTheDocumentsName();
    void failedOrCancelledPrintKeepsThePreviewOpen_data();
    void failedOrCancelledPrintKeepsThePreviewOpen();
    void enterPrints_data();
    void enterPrints();
    void escOrEnterOnCancelClosesWithoutPrinting_data();
    void escOrEnterOnCancelClosesWithoutPrinting();
    void focusGoesBackToTheWindowThatAsked_data();
    void focusGoesBackToTheWindowThatAsked();
    void pdfDialogOpensInTheFolderLastUsed();
    void aReportReplacesWhatThePreviewShowed();
    void aReportThatFailsToPrepareLeavesThePreviewAlone();

private:
    frmPrintPrev* openPreview();
    QTemporaryDir m_dir;
};

void tst_PrintPreview::init() {
    printers::installSystemPrinters({[] { return QStringList(); }, [] { return QString(); }});
    printers::resetCurrent();
    AppSettings::savePdfFolder(QString());
    registerPrintingWindows(WindowRegistry::instance());
}

void tst_PrintPreview::cleanup() {
    WindowRegistry::instance().close(QStringLiteral("frmPrintPrev"));
    WindowRegistry::instance().remove(QStringLiteral("frmVolume"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

frmPrintPrev* tst_PrintPreview::openPreview() {
    auto* w = qobject_cast<frmPrintPrev*>(
        WindowRegistry::instance().show(QStringLiteral("frmPrintPrev")));
    // Null too when the window never shows on screen: the caller's QVERIFY stops there.
    return w && QTest::qWaitForWindowExposed(w) ? w : nullptr;
}

void tst_PrintPreview::layoutAndScrollRanges() {
    frmPrintPrev* w = openPreview();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Print Preview"));
    QVERIFY(!w->parentWidget());
    QCOMPARE(w->size(), twipsRect(0, 0, 14670, 8715).size());

    auto* frame = w->findChild<QFrame*>(QStringLiteral("picScroll"));
    QVERIFY(frame);
    QCOMPARE(frame->geometry(), twipsRect(120, 120, 14415, 7575));
    QCOMPARE(frame->contentsRect().size(), twipsRect(0, 0, 14355, 7515).size());
    auto* page = w->findChild<QWidget*>(QStringLiteral("picTarget"));
    QCOMPARE(page->geometry(), twipsRect(0, 0, 16840, 11907));

    // The ranges follow the shared layout rule with the style's bar thickness, plus one step.
    auto* h = w->findChild<QScrollBar*>(QStringLiteral("hscScroll"));
    auto* v = w->findChild<QScrollBar*>(QStringLiteral("vscScroll"));
    const double bar = twips::fromPixels(h->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    const auto expected =
        scroll::placeScrollBars({QSizeF(twips::fromPixels(page->parentWidget()->width()),
                                        twips::fromPixels(page->parentWidget()->height())),
                                 QSizeF(16840, 11907), bar, bar, true});
    QVERIFY(expected);
    QCOMPARE(h->maximum(), int(expected->horizontalMax));
    QCOMPARE(v->maximum(), int(expected->verticalMax));
    QCOMPARE(h->pageStep(), 15);
    QCOMPARE(v->geometry().height(), page->parentWidget()->height());
    QCOMPARE(h->geometry().right() + 1, v->geometry().left());

    v->setValue(v->maximum());
    QCOMPARE(page->y(), twips::toPixels(-120.0 * v->maximum()));

    // A sizable window with both buttons; resizing it moves nothing inside.
    QVERIFY(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    const QRect before = frame->geometry();
    const QRect cancelBefore = w->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->geometry();
    const QSize larger(w->width() + 200, w->height() + 100);
    w->resize(larger);
    QCOMPARE(w->size(), larger);
    QCOMPARE(frame->geometry(), before);
    QCOMPARE(w->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->geometry(), cancelBefore);
    w->showMaximized();
    QTRY_VERIFY(w->isMaximized());
    QCOMPARE(frame->geometry(), before);
}

void tst_PrintPreview::morePagesLengthenTheVerticalRange() {
    frmPrintPrev* w = openPreview();
    QVERIFY(w);
    auto* v = w->findChild<QScrollBar*>(QStringLiteral("vscScroll"));
    QWidget* viewport = w->findChild<QWidget*>(QStringLiteral("picTarget"))->parentWidget();
    const double bar = twips::fromPixels(v->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    const QSizeF inner(twips::fromPixels(viewport->width()), twips::fromPixels(viewport->height()));
    w->picTarget();
    const int onePage = v->maximum();
    w->addPage();
    w->addPage();
    QCOMPARE(w->pages().pageCount(), 3);
    const QSizeF three(16840, 3 * 11907 + 2 * printing::PreviewPages::kGapTwips);
    QCOMPARE(w->pages().sizeTwips(), three);
    QCOMPARE(v->maximum(),
             int(scroll::placeScrollBars({inner, three, bar, bar, true})->verticalMax));
    QVERIFY(v->maximum() > onePage);
    w->clearPages();
    QCOMPARE(v->maximum(), onePage);
}

// Tab goes from "&Print" to the frame, its bars, "&Cancel" and the printer list; the keys
// scroll the page on the frame and on each bar.
void tst_PrintPreview::tabOrderAndScrollingKeys() {
    frmPrintPrev* w = openPreview();
    QVERIFY(w);
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    w->addPage(); // two pages: the page keys have room to move
    QStringList order;
    for (int i = 0; i < 7; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, QStringList({"cmdPrint", "picScroll", "hscScroll", "vscScroll", "cmdCancel",
                                 "cmbPrinter", "cmdPrint"}));

    auto* frame = w->findChild<QFrame*>(QStringLiteral("picScroll"));
    auto* h = w->findChild<QScrollBar*>(QStringLiteral("hscScroll"));
    auto* v = w->findChild<QScrollBar*>(QStringLiteral("vscScroll"));
    QWidget* page = w->findChild<QWidget*>(QStringLiteral("picTarget"));
    frame->setFocus();
    QTest::keyClick(frame, Qt::Key_Down);
    QTest::keyClick(frame, Qt::Key_Right);
    QCOMPARE(v->value(), 1);
    QCOMPARE(h->value(), 1);
    QCOMPARE(page->y(), twips::toPixels(-120.0));
    QTest::keyClick(frame, Qt::Key_PageDown);
    QCOMPARE(v->value(), 1 + v->pageStep());
    QTest::keyClick(frame, Qt::Key_End);
    QCOMPARE(v->value(), v->maximum());
    QTest::keyClick(frame, Qt::Key_Home);
    QCOMPARE(v->value(), 0);
    v->setFocus();
    QTest::keyClick(v, Qt::Key_Down);
    QCOMPARE(v->value(), 1);
}

void tst_PrintPreview::printerList_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("systemDefault");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("selected");

    const QString pdf = printers::kPrintToPdf;
    QTest::newRow("no printer") << QStringList() << QString() << QStringList{pdf} << pdf;
    QTest::newRow("printers, in the system's order")
        << QStringList{QStringLiteral("Office"), QStringLiteral("Lab")} << QStringLiteral("Lab")
        << QStringList{QStringLiteral("Office"), QStringLiteral("Lab"), pdf}
        << QStringLiteral("Lab");
}

void tst_PrintPreview::printerList() {
    QFETCH(QStringList, installed);
    QFETCH(QString, systemDefault);
    printers::installSystemPrinters(
        {[installed] { return installed; }, [systemDefault] { return systemDefault; }});
    frmPrintPrev* w = openPreview();
    QVERIFY(w);
    auto* combo = w->findChild<QComboBox*>(QStringLiteral("cmbPrinter"));
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    QTEST(items, "listed");
    QTEST(combo->currentText(), "selected");
    QVERIFY(!combo->isEditable());
}

void tst_PrintPreview::chosenPrinterHoldsAfterCancel() {
    printers::installSystemPrinters({[] { return QStringList{QStringLiteral("Office")}; },
                                     [] { return QStringLiteral("Office"); }});
    frmPrintPrev* w = openPreview();
    QVERIFY(w);
    auto* combo = w->findChild<QComboBox*>(QStringLiteral("cmbPrinter"));
    combo->setCurrentIndex(1);
    Q_EMIT combo->activated(1);
    QPointer<frmPrintPrev> guard(w);
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
    QCOMPARE(printers::currentName(), printers::kPrintToPdf);

    w = openPreview();
    QVERIFY(w);
    QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("cmbPrinter"))->currentText(),
             printers::kPrintToPdf);
}

void tst_PrintPreview::printToPdfWritesEveryPageAndCloses() {
    frmPrintPrev* w = openPreview();
    QVERIFY(w);
    w->picTarget().Print(QStringLiteral("first"));
    w->addPage().Print(QStringLiteral("second"));
    const QString path = m_dir.filePath(QStringLiteral("report"));
    printers::setCurrentOrientation(QPageLayout::Portrait);

    ScriptedMessages messages;
    messages.expectFile(printers::kPrintToPdf, path);
    QPointer<frmPrintPrev> guard(w);
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);
    VERIFY_MESSAGES(messages);
    QCOMPARE(pdfPageCount(path + QStringLiteral(".pdf")), 2);
    QVERIFY(isWholePdf(path + QStringLiteral(".pdf")));
    QCOMPARE(printers::currentOrientation(), QPageLayout::Portrait);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
}

void tst_PrintPreview::pdfDialogProposesTheDocumentsName_data() {
    QTest::addColumn<QString>("documentName");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("a product's sheet") << "O'Neil - Shear Load in Wire / Blank Cut-Off"
                                       << "O'Neil - Shear Load in Wire _ Blank Cut-Off.pdf";
    QTest::newRow("a page's caption") << "Cutter and Quill"
                                      << "Cutter and Quill.pdf";
    QTest::newRow("a name ending in .pdf") << "Material.PDF"
                                           << "Material.pdf";
    QTest::newRow("a path stays in the data folder") << "/etc/passwd"
                                                     << "_etc_passwd.pdf";
    QTest::newRow("no name") << ""
                             << "Report.pdf";
    QTest::newRow("nothing usable") << " .. "
                                    << "Report.pdf";
}

void tst_PrintPreview::pdfDialogProposesTheDocumentsName() {
    QFETCH(QString, documentName);
    QFETCH(QString, proposed);
    frmPrintPrev* w = openPreview();
    QVERIFY(w);
    w->setDocumentName(documentName);
    ScriptedMessages messages;
    messages.expectFile(printers::kPrintToPdf, std::nullopt);
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);
    VERIFY_MESSAGES(messages);
    QCOMPARE(messages.fileRequests.size(), 1);
    const QFileInfo offered(messages.fileRequests.front().directory);
    QCOMPARE(offered.fileName(), proposed);
    QCOMPARE(offered.absolutePath(), QDir(dataFolder::path()).absolutePath());
    // The dialog stays above the preview, not above whichever window is active.
    QCOMPARE(messages.fileRequests.front().owner, w);

    // A new report starts without the name of the last one.
    w->clearPages();
    messages.expectFile(printers::kPrintToPdf, std::nullopt);
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);
    VERIFY_MESSAGES(messages);
    QCOMPARE(QFileInfo(messages.fileRequests.back().directory).fileName(),
             QStringLiteral("Report.pdf"));
}

void tst_PrintPreview::failedOrCancelledPrintKeepsThePreviewOpen_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("says"); // part of the message; none for a cancelled dialog
    QTest::newRow("file dialog cancelled") << "cancelled"
                                           << "";
    QTest::newRow("folder missing") << "missing folder"
                                    << "cannot be written";
    QTest::newRow("full disk") << "full disk"
                               << "no room left for it on the disk";
    QTest::newRow("full disk, earlier file") << "full disk, earlier file"
                                             << "The earlier file of that name is unchanged.";
}

// The file is written whole or not at all: a failure leaves no trace in the folder and keeps an
// earlier file of that name; the preview stays open to try again.
void tst_PrintPreview::failedOrCancelledPrintKeepsThePreviewOpen() {
    QFETCH(QString, how);
    QFETCH(QString, says);
    frmPrintPrev* w = openPreview();
    QVERIFY(w);
    w->picTarget().Print(QStringLiteral("a page with text"));
    const QString folder =
        how == "missing folder" ? m_dir.filePath(QStringLiteral("no such folder")) : m_dir.path();
    const QString path = folder + QStringLiteral("/report.pdf");
    QFile::remove(path);
    const QByteArray earlier("%PDF-1.4 the earlier report\n%%EOF\n");
    if (how == "full disk, earlier file")
        QVERIFY(putFile(path, earlier));
    const QStringList before = entriesOf(m_dir.path());

    ScriptedMessages messages;
    messages.expectFile(printers::kPrintToPdf,
                        how == "cancelled" ? std::nullopt : std::optional<QString>(path));
    if (!says.isEmpty())
        messages.expect(says);
    {
        const FileSizeLimit limit(how.startsWith("full disk") ? 2000 : RLIM_INFINITY);
        QVERIFY(limit.active());
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);
    }
    VERIFY_MESSAGES(messages);
    if (!says.isEmpty()) {
        QCOMPARE(messages.shown.last().icon, msg::Icon::Critical);
        QCOMPARE(messages.shown.last().title, QStringLiteral("Print Preview"));
        QVERIFY(messages.shown.last().text.contains(QDir::toNativeSeparators(path)));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(WindowRegistry::instance().loaded(QStringLiteral("frmPrintPrev")));
    QCOMPARE(entriesOf(m_dir.path()), before);
    if (how == "full disk, earlier file")
        QCOMPARE(fileBytes(path), earlier);
    else
        QVERIFY(!QFile::exists(path));
}

void tst_PrintPreview::enterPrints_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::newRow("Print") << "cmdPrint" << int(Qt::Key_Return);
    QTest::newRow("the frame") << "picScroll" << int(Qt::Key_Return);
    QTest::newRow("a scroll bar") << "vscScroll" << int(Qt::Key_Enter);
    QTest::newRow("the printer list") << "cmbPrinter" << int(Qt::Key_Return);
}

void tst_PrintPreview::enterPrints() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    EnterPressesButton::install(); // as the program does when it starts
    frmPrintPrev* w = openPreview();
    QVERIFY(w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* control = w->findChild<QWidget*>(focus);
    QVERIFY(control);
    ScriptedMessages messages;
    messages.expectFile(printers::kPrintToPdf, std::nullopt); // the PDF's name is asked once
    QVERIFY(pressOnFocused(control, Qt::Key(key)));
    VERIFY_MESSAGES(messages);
}

void tst_PrintPreview::escOrEnterOnCancelClosesWithoutPrinting_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::newRow("Esc on Print") << "cmdPrint" << int(Qt::Key_Escape);
    QTest::newRow("Esc on the frame") << "picScroll" << int(Qt::Key_Escape);
    QTest::newRow("Esc on the printer list") << "cmbPrinter" << int(Qt::Key_Escape);
    QTest::newRow("Enter on Cancel") << "cmdCancel" << int(Qt::Key_Return);
}

void tst_PrintPreview::escOrEnterOnCancelClosesWithoutPrinting() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    EnterPressesButton::install(); // as the program does when it starts
    frmPrintPrev* w = openPreview();
    QVERIFY(w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* control = w->findChild<QWidget*>(focus);
    QVERIFY(control);
    ScriptedMessages messages; // no file dialog: nothing is printed
    QPointer<frmPrintPrev> guard(w);
    QVERIFY(pressOnFocused(control, Qt::Key(key)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
    VERIFY_MESSAGES(messages);
}

namespace {

// A stand-in window with a control that asks for a report and a grid beside it.
QWidget* standIn(const QString& name) {
    auto* w = new QWidget();
    w->setObjectName(name);
    auto* control = new QLineEdit(w);
    control->setObjectName(QStringLiteral("asker"));
    auto* grid = new QLineEdit(w);
    grid->setObjectName(QStringLiteral("grid"));
    grid->move(0, 40);
    return w;
}

} // namespace

// After a print the focus goes to the control the window that asked handed the preview, or
// with none to the control that asked for the report.
void tst_PrintPreview::focusGoesBackToTheWindowThatAsked_data() {
    QTest::addColumn<QString>("handed"); // the control handed to the preview, or ""
    QTest::addColumn<QString>("focused");
    QTest::newRow("none handed: the control that asked") << ""
                                                         << "asker";
    QTest::newRow("handed by the window that asked") << "grid"
                                                     << "grid";
}

void tst_PrintPreview::focusGoesBackToTheWindowThatAsked() {
    QFETCH(QString, handed);
    QFETCH(QString, focused);
    WindowRegistry& registry = WindowRegistry::instance();
    const QString name = QStringLiteral("frmCutOff");
    registry.add(name, WindowRegistry::Kind::TopLevel, [name] { return standIn(name); });
    QWidget* asking = registry.show(name);
    QVERIFY(QTest::qWaitForWindowActive(asking));
    asking->findChild<QWidget*>(QStringLiteral("asker"))->setFocus();

    printing::showReportInPreview(
        [] {
            return printing::PreviewReport{QStringLiteral("Sheet"),
                                           [](printing::DrawingTarget& page, const auto&) {
                                               page.Print(QStringLiteral("1"));
                                           }};
        },
        QStringLiteral("Print"), handed.isEmpty() ? nullptr : asking->findChild<QWidget*>(handed));
    auto* w = registry.loadedAs<frmPrintPrev>(QStringLiteral("frmPrintPrev"));
    QVERIFY(QTest::qWaitForWindowActive(w));
    ScriptedMessages messages;
    messages.expectFile(printers::kPrintToPdf, m_dir.filePath(QStringLiteral("sheet.pdf")));
    QTest::keyClick(w->findChild<QPushButton*>(QStringLiteral("cmdPrint")), Qt::Key_Return);
    VERIFY_MESSAGES(messages);
    QTRY_VERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->window(), asking);
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    registry.close(name);
    registry.remove(name);
}

// The PDF dialog opens where the last PDF went, while that folder is there.
void tst_PrintPreview::pdfDialogOpensInTheFolderLastUsed() {
    const QString folder = m_dir.filePath(QStringLiteral("reports"));
    QVERIFY(QDir().mkpath(folder));
    ScriptedMessages messages;
    messages.expectFile(printers::kPrintToPdf, folder + QStringLiteral("/first"));
    QCOMPARE(printing::askPdfPath(QStringLiteral("First")), folder + QStringLiteral("/first.pdf"));
    messages.expectFile(printers::kPrintToPdf, std::nullopt);
    QVERIFY(!printing::askPdfPath(QStringLiteral("Bolt M8 - Volume - Station 2")));
    QCOMPARE(messages.fileRequests.back().directory,
             folder + QStringLiteral("/Bolt M8 - Volume - Station 2.pdf"));
    // A cancelled dialog keeps the folder; a folder that has gone gives way to the data folder.
    QCOMPARE(AppSettings::pdfFolder(), folder);
    QVERIFY(QDir(folder).removeRecursively());
    messages.expectFile(printers::kPrintToPdf, std::nullopt);
    printing::askPdfPath(QStringLiteral("Second"));
    QCOMPARE(QFileInfo(messages.fileRequests.back().directory).absolutePath(),
             QDir(dataFolder::path()).absolutePath());
    VERIFY_MESSAGES(messages);
}

namespace {

// A report of `pages` pages, each with its number printed on it.
printing::PreviewReport numberedPages(const QString& name, int pages) {
    return {name, [pages](printing::DrawingTarget& firstPage, const auto& addPage) {
                firstPage.Print(QStringLiteral("1"));
                for (int i = 2; i <= pages; ++i)
                    addPage().Print(QString::number(i));
            }};
}

} // namespace

void tst_PrintPreview::aReportReplacesWhatThePreviewShowed() {
    printing::showReportInPreview([] { return numberedPages(QStringLiteral("First"), 3); },
                                  QStringLiteral("Print"));
    auto* w = WindowRegistry::instance().loadedAs<frmPrintPrev>(QStringLiteral("frmPrintPrev"));
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->pages().pageCount(), 3);
    QCOMPARE(w->documentName(), QStringLiteral("First"));

    printing::showReportInPreview([] { return numberedPages(QStringLiteral("Second"), 1); },
                                  QStringLiteral("Print"));
    QCOMPARE(WindowRegistry::instance().loadedAs<frmPrintPrev>(QStringLiteral("frmPrintPrev")), w);
    QCOMPARE(w->pages().pageCount(), 1);
    QCOMPARE(w->pages().page(0).ops().size(), 1);
    QCOMPARE(w->documentName(), QStringLiteral("Second"));
}

void tst_PrintPreview::aReportThatFailsToPrepareLeavesThePreviewAlone() {
    printing::showReportInPreview([] { return numberedPages(QStringLiteral("Shown"), 2); },
                                  QStringLiteral("Print"));
    ScriptedMessages messages;
    messages.expect(QStringLiteral("Subscript out of range"));
    printing::showReportInPreview(
        []() -> printing::PreviewReport { throw AppError::subscriptOutOfRange(); },
        QStringLiteral("Print Prod"));
    VERIFY_MESSAGES(messages);
    QCOMPARE(messages.shown.last().title, QStringLiteral("Print Prod"));
    auto* w = WindowRegistry::instance().loadedAs<frmPrintPrev>(QStringLiteral("frmPrintPrev"));
    QCOMPARE(w->pages().pageCount(), 2);
    QCOMPARE(w->documentName(), QStringLiteral("Shown"));
}

QTEST_MAIN(tst_PrintPreview)
#include "tst_PrintPreview.moc"
