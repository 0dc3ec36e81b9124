// The two steel views and the carbide view: their rows from the database, their bands by
// pixels, refreshing for another grade, and printing to PDF.
#include "FullDisk.h"
#include "MaterialViewFixture.h"
#include "ScriptedMessages.h"
#include "platform/core/Twips.h"
#include "platform/ui/TopLevelWindow.h"
#include "platform/ui/WindowRegistry.h"
#include "printing/ui/Printers.h"
#include "reference/core/CarbideTable.h"
#include "reference/core/ToolMatId.h"
#include "reference/core/ToolingDatabase.h"
#include "reference/ui/MaterialViewWindows.h"
#include "reference/ui/PaintListBands.h"
#include "reference/ui/ReportList.h"
#include "reference/ui/frmMaterialCarbide.h"
#include "reference/ui/frmMaterialView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using materialViewFixture::kNull;

namespace {

const QColor kYellow(255, 255, 192);
const QColor kAqua(0, 255, 192);
const QColor kWhite(255, 255, 255);

// The list's background colour at the right end of a pixel line of its viewport, where no
// text is drawn.
QColor backgroundAt(ReportList* list, int y) {
    const QImage image = list->viewport()->grab().toImage();
    return image.pixelColor(image.width() - 1, y);
}

int rowPixels() {
    return twips::toPixels(ReportList::kRowTwips);
}

// The PDF's first page size in points.
QSizeF pdfPageSize(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto m = QRegularExpression(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])")
                       .match(QString::fromLatin1(file.readAll()));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

} // namespace

class tst_MaterialWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void steelViewShowsTheChosenGrade();
    void newViewShowsCarbonAsStored();
    void gradeWithoutRecordsShowsHeaderRowsOnly();
    void headerRowsCannotBeSelected();
    void steelViewBands_data();
    void steelViewBands();
    void carbideViewRowsAndBands();
    void printsToPdfInItsOrientation_data();
    void printsToPdfInItsOrientation();
    void printButtonAsksForThePrinter();
    void pdfIsNamedByTheGrade_data();
    void pdfIsNamedByTheGrade();
    void aFullDiskKeepsTheEarlierPdf();
    void viewsAreTopLevelWindowsByName();
    void bandsKeepTheLastCall();

private:
    QTemporaryDir m_dir;
};

void tst_MaterialWindows::initTestCase() {
    using namespace materialViewFixture;
    QSqlDatabase db = materialViewFixture::open(toolingDatabase::kConnection);
    QVERIFY(db.isOpen());
    // H13 with its Si left out, and an equivalent without percentages.
    addComposition(db, {"3", "AISI", "H13", "T20813", "0.32-0.45", kNull, "0.20-0.50", "4.75-5.50",
                        "1.10-1.75", kNull, "0.80-1.20", kNull, kNull, 1});
    addComposition(db, {"3", "EN", "X40CrMoV5-1", "1.2344", kNull, kNull, kNull, kNull, kNull,
                        kNull, kNull, kNull, kNull, 2});
    addProperties(db, {"3", "995-1060", kNull, "540-650", "53-38", 1});
    addComposition(db, {"5", "AISI", "D2", "T30402", "1.40-1.60", "<=0.6", "<=0.6", "11-13",
                        "0.7-1.2", kNull, "<=1.1", kNull, kNull, 1});
    addProperties(db, {"5", "1010-1025", "air", "200-540", "61-54", 1});
    addComposition(db, {"8", "AISI", "M4", "T11304", "1.25-1.40", kNull, kNull, "3.75-4.75",
                        "4.25-5.50", kNull, "3.75-4.50", "5.25-6.50", kNull, 1});
    QVERIFY(m_dir.isValid());
}

void tst_MaterialWindows::cleanupTestCase() {
    QSqlDatabase::database(toolingDatabase::kConnection).close();
    QSqlDatabase::removeDatabase(toolingDatabase::kConnection);
}

void tst_MaterialWindows::steelViewShowsTheChosenGrade() {
    gToolMatId = "3";
    std::unique_ptr<frmMaterialView> view(new frmMaterialView);
    view->show();
    QCOMPARE(view->LvComposition()->rows().size(), 4);
    QCOMPARE(view->LvComposition()->rows().at(0).at(1), QString("       Si"));
    QCOMPARE(view->LvComposition()->rows().at(1).at(8), QString("       %"));
    // The Null Si shows as a blank cell beside the carbon value.
    QCOMPARE(view->LvComposition()->rows().at(2).mid(0, 3),
             (QStringList{"    0.32-0.45", " ", "    0.20-0.50"}));
    QCOMPARE(view->LvComposition()->rows().at(3).at(0), QString());
    QCOMPARE(view->lvCompositionmain()->rows(),
             (materialViews::ListRows{{"AISI", "H13", "T20813"}, {"EN", "X40CrMoV5-1", "1.2344"}}));
    QCOMPARE(view->LvProperties()->rows().size(), 2);
    QCOMPARE(view->LvProperties()->rows().at(0).at(0), QString("Heat Treatment:"));
    QCOMPARE(view->LvProperties()->rows().at(1),
             (QStringList{"", " 995-1060", " ", "    540-650", "         53-38"}));

    // The table chooses another grade: the same window shows it, without duplicated rows.
    gToolMatId = "5";
    view->refreshFromTable();
    view->refreshFromTable();
    QCOMPARE(view->lvCompositionmain()->rows(),
             (materialViews::ListRows{{"AISI", "D2", "T30402"}}));
    QCOMPARE(view->LvComposition()->rows().size(), 3);
    QCOMPARE(view->LvComposition()->rows().at(2).at(0), QString("    1.40-1.60"));
    QCOMPARE(view->LvProperties()->rows().at(1).at(2), QString("              air"));
    QCOMPARE(view->LvProperties()->rows().size(), 2);
}

void tst_MaterialWindows::newViewShowsCarbonAsStored() {
    gToolMatId = "8";
    std::unique_ptr<frmMaterialViewNew> view(new frmMaterialViewNew);
    view->show();
    QCOMPARE(view->LvComposition()->rows().at(2).mid(0, 3), (QStringList{"1.25-1.40", " ", " "}));
    // What the cells show fits their columns: a range too wide is rounded, never cut.
    const ReportList* list = view->LvComposition();
    const QFontMetrics metrics(list->font());
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        for (int c = 0; c < list->columnCount(); ++c) {
            const QString shown = list->topLevelItem(r)->text(c);
            QVERIFY2(metrics.horizontalAdvance(shown) <= list->columnWidth(c), qPrintable(shown));
        }
    QCOMPARE(view->LvProperties()->rows().size(), 1); // no heat-treatment record
    gToolMatId = "3";
    view->refreshFromTable();
    QCOMPARE(view->LvComposition()->rows().at(2).at(0), QString("0.32-0.45"));
    QCOMPARE(view->LvComposition()->rows().at(3).at(0), QString()); // Null carbon
}

void tst_MaterialWindows::gradeWithoutRecordsShowsHeaderRowsOnly() {
    for (const QString& id : {QString("17"), QString("%"), QString()}) {
        gToolMatId = id;
        frmMaterialView view;
        view.show();
        QCOMPARE(view.lvCompositionmain()->topLevelItemCount(), 0);
        QCOMPARE(view.LvComposition()->topLevelItemCount(), 2);
        QCOMPARE(view.LvProperties()->topLevelItemCount(), 1);
    }
}

// Clicking a header row selects nothing; a data row can still be selected.
void tst_MaterialWindows::headerRowsCannotBeSelected() {
    gToolMatId = "3";
    std::unique_ptr<frmMaterialView> view(new frmMaterialView);
    view->show();
    std::unique_ptr<frmMaterialCarbide> carbide(new frmMaterialCarbide);
    carbide->show();
    const auto click = [](ReportList* list, int row) {
        list->clearSelection();
        const QRect r = list->visualItemRect(list->topLevelItem(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        return list->selectedItems().size();
    };
    for (ReportList* list : {view->LvComposition(), view->LvProperties(),
                             carbide->findChild<ReportList*>(QStringLiteral("LvComposition")),
                             carbide->findChild<ReportList*>(QStringLiteral("ListView1"))}) {
        QVERIFY(list->headerRows() > 0);
        for (int row = 0; row < list->headerRows(); ++row)
            QVERIFY2(click(list, row) == 0, qPrintable(list->objectName()));
    }
    QCOMPARE(click(view->LvComposition(), 2), 1);
    QCOMPARE(click(view->lvCompositionmain(), 0), 1);
}

void tst_MaterialWindows::steelViewBands_data() {
    QTest::addColumn<bool>("isNew");
    QTest::addColumn<int>("mainRows");
    QTest::newRow("frmMaterialView") << false << 6;
    QTest::newRow("frmMaterialViewNew") << true << 8;
}

void tst_MaterialWindows::steelViewBands() {
    QFETCH(bool, isNew);
    QFETCH(int, mainRows);
    gToolMatId = "3";
    std::unique_ptr<frmMaterialView> view(isNew ? new frmMaterialViewNew : new frmMaterialView);
    view->show();
    const int row = rowPixels();

    // The grade list: the first six or eight rows aqua green, also where no record fills them.
    ReportList* main = view->lvCompositionmain();
    QVERIFY(main->viewport()->height() > mainRows * row);
    QCOMPARE(backgroundAt(main, 0), kAqua);
    QCOMPARE(backgroundAt(main, mainRows * row - 1), kAqua);
    QCOMPARE(backgroundAt(main, mainRows * row), kWhite);

    // The element list: its two header rows light yellow, the data rows white.
    ReportList* composition = view->LvComposition();
    QCOMPARE(backgroundAt(composition, 2 * row - 1), kYellow);
    QCOMPARE(backgroundAt(composition, 2 * row), kWhite);
    QCOMPARE(backgroundAt(composition, composition->viewport()->height() - 1), kWhite);

    // The heat-treatment list: its header row light yellow.
    ReportList* properties = view->LvProperties();
    QCOMPARE(backgroundAt(properties, row - 1), kYellow);
    QCOMPARE(backgroundAt(properties, row), kWhite);
}

void tst_MaterialWindows::carbideViewRowsAndBands() {
    frmMaterialCarbide view;
    view.show();
    view.refreshFromTable();
    view.refreshFromTable();
    const carbideTable::CarbideRows& expected = carbideTable::rows();
    QCOMPARE(view.LvComposition()->rows(), expected.header);
    QCOMPARE(view.ListView1()->rows(), expected.heading);
    QCOMPARE(view.lvCompositionmain()->rows(), expected.grades);
    QCOMPARE(view.LvProperties()->rows(), expected.values);
    QCOMPARE(view.LvComposition()->rows().at(1).at(6), QString("    kg / sq.mm"));
    // Hardness values of 81.8 to 87.5 are on the Rockwell A scale: the C scale ends near 70.
    QCOMPARE(view.LvComposition()->rows().at(1).at(5), QString("     HRA"));
    QCOMPARE(view.LvProperties()->rows().at(0).at(4), QString("  > 87.5"));
    QCOMPARE(view.lvCompositionmain()->rows().at(6).at(0), QString("  GM 80"));
    QCOMPARE(view.LvProperties()->rows().at(5).at(4), QString("  > 82.0"));

    const int row = rowPixels();
    QCOMPARE(backgroundAt(view.LvComposition(), 0), kYellow);
    QCOMPARE(backgroundAt(view.LvComposition(), 2 * row - 1), kYellow);
    QCOMPARE(backgroundAt(view.ListView1(), row - 1), kYellow);
    // All seven grades aqua green.
    ReportList* grades = view.lvCompositionmain();
    QVERIFY(grades->viewport()->height() >= 7 * row);
    QCOMPARE(backgroundAt(grades, 7 * row - 1), kAqua);
    QCOMPARE(backgroundAt(grades, grades->viewport()->height() - 1), kAqua);
    // The value list keeps its own background.
    QCOMPARE(backgroundAt(view.LvProperties(), 0), kWhite);
    QCOMPARE(view.LvProperties()->viewport()->palette().base().style(), Qt::SolidPattern);
}

void tst_MaterialWindows::printsToPdfInItsOrientation_data() {
    QTest::addColumn<bool>("carbide");
    QTest::addColumn<int>("before");
    QTest::newRow("carbide view in portrait, printer was landscape")
        << true << int(QPageLayout::Landscape);
    QTest::newRow("carbide view, printer was portrait") << true << int(QPageLayout::Portrait);
    QTest::newRow("steel view in landscape, printer was portrait")
        << false << int(QPageLayout::Portrait);
    QTest::newRow("steel view, printer was landscape") << false << int(QPageLayout::Landscape);
}

void tst_MaterialWindows::printsToPdfInItsOrientation() {
    QFETCH(bool, carbide);
    QFETCH(int, before);
    gToolMatId = "5";
    std::unique_ptr<MaterialWindow> view;
    if (carbide)
        view.reset(new frmMaterialCarbide);
    else
        view.reset(new frmMaterialView);
    view->show();
    printers::setCurrentOrientation(QPageLayout::Orientation(before));

    const QString path =
        m_dir.filePath(QString("view-%1").arg(QTest::currentDataTag()).replace(' ', '_'));
    ScriptedMessages scripted;
    scripted.expectFile(printers::kPrintToPdf, path);
    view->printTo(printers::kPrintToPdf);
    VERIFY_MESSAGES(scripted);

    const QSizeF page = pdfPageSize(path + ".pdf");
    QVERIFY(page.isValid());
    if (carbide)
        QVERIFY2(page.width() < page.height(), "portrait A4");
    else
        QVERIFY2(page.width() > page.height(), "landscape A4");
    QCOMPARE(int(printers::currentOrientation()), before);
}

void tst_MaterialWindows::printButtonAsksForThePrinter() {
    printers::installSystemPrinters(
        {[] { return QStringList{"Office"}; }, [] { return QString("Office"); }});
    printers::resetCurrent();
    frmMaterialCarbide view;
    view.show();
    const QString path = m_dir.filePath("clicked.pdf");

    for (const bool accept : {false, true}) {
        QStringList offered;
        bool closeBoxOnly = false;
        QTimer::singleShot(0, this, [&offered, &closeBoxOnly, accept] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            offered = dialog->comboBoxItems();
            closeBoxOnly = topLevelWindow::hasCloseBoxOnly(dialog, Qt::Dialog);
            dialog->setTextValue(printers::kPrintToPdf);
            accept ? dialog->accept() : dialog->reject();
        });
        ScriptedMessages scripted;
        if (accept)
            scripted.expectFile(printers::kPrintToPdf, path);
        QTest::mouseClick(view.printButton(), Qt::LeftButton);
        VERIFY_MESSAGES(scripted);
        QCOMPARE(offered, (QStringList{"Office", printers::kPrintToPdf}));
        QVERIFY(closeBoxOnly);
        QCOMPARE(printers::currentName(), accept ? printers::kPrintToPdf : QString("Office"));
    }
    QVERIFY(QFile::exists(path));
    printers::installSystemPrinters({[] { return QStringList(); }, [] { return QString(); }});
    printers::resetCurrent();
}

void tst_MaterialWindows::pdfIsNamedByTheGrade_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("offered");
    QTest::newRow("H13") << "3"
                         << "frmMaterialView"
                         << "H13 - Material Composition and Heat Treatment.pdf";
    QTest::newRow("D2") << "5"
                        << "frmMaterialView"
                        << "D2 - Material Composition and Heat Treatment.pdf";
    QTest::newRow("M4, the taller view") << "8"
                                         << "frmMaterialViewNew"
                                         << "M4 - Material Composition and Heat Treatment.pdf";
    QTest::newRow("a grade without records") << "9"
                                             << "frmMaterialView"
                                             << "Material Composition and Heat Treatment.pdf";
    QTest::newRow("carbides") << "3"
                              << "frmMaterialCarbide"
                              << "Sintered Carbides - Composition and Mechanical properties.pdf";
}

void tst_MaterialWindows::pdfIsNamedByTheGrade() {
    QFETCH(QString, id);
    QFETCH(QString, window);
    QFETCH(QString, offered);
    gToolMatId = id;
    std::unique_ptr<MaterialWindow> view;
    if (window == "frmMaterialCarbide")
        view.reset(new frmMaterialCarbide);
    else if (window == "frmMaterialViewNew")
        view.reset(new frmMaterialViewNew);
    else
        view.reset(new frmMaterialView);
    view->show();
    ScriptedMessages scripted;
    scripted.expectFile(printers::kPrintToPdf, std::nullopt);
    view->printTo(printers::kPrintToPdf);
    VERIFY_MESSAGES(scripted);
    QCOMPARE(QFileInfo(scripted.fileRequests.last().directory).fileName(), offered);
}

// A PDF that does not fit on the disk is not written, and an earlier one of that name stays.
void tst_MaterialWindows::aFullDiskKeepsTheEarlierPdf() {
    gToolMatId = "5";
    frmMaterialView view;
    view.show();
    QTemporaryDir dir;
    const QString path = dir.filePath("D2.pdf");
    const QByteArray earlier("%PDF-1.4 the earlier view\n%%EOF\n");
    QVERIFY(putFile(path, earlier));
    const QStringList before = entriesOf(dir.path());
    ScriptedMessages scripted;
    scripted.expectFile(printers::kPrintToPdf, path);
    scripted.expect("no room left for it on the disk");
    {
        const FileSizeLimit limit(2000);
        QVERIFY(limit.active());
        view.printTo(printers::kPrintToPdf);
    }
    VERIFY_MESSAGES(scripted);
    QCOMPARE(scripted.shown.last().title, QString("Print"));
    QCOMPARE(scripted.shown.last().icon, msg::Icon::Critical);
    QVERIFY(scripted.shown.last().text.contains("The earlier file of that name is unchanged."));
    QCOMPARE(entriesOf(dir.path()), before);
    QCOMPARE(fileBytes(path), earlier);
}

void tst_MaterialWindows::viewsAreTopLevelWindowsByName() {
    WindowRegistry& registry = WindowRegistry::instance();
    registerMaterialViewWindows(registry);
    gToolMatId = "3";
    const QStringList names = {"frmMaterialView", "frmMaterialViewNew", "frmMaterialCarbide"};
    for (const QString& name : names) {
        auto* view = qobject_cast<MaterialWindow*>(registry.show(name));
        QVERIFY2(view, qPrintable(name));
        QVERIFY(view->isWindow());
        QVERIFY(!view->parentWidget());
        QVERIFY(!(view->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(view->metaObject()->className(), name.toLatin1());
        QCOMPARE(registry.show(name), view); // one instance
    }
    QCOMPARE(registry.loaded("frmMaterialView")->windowTitle(),
             QString("Material Composition and Heat Treatment"));
    QCOMPARE(registry.loaded("frmMaterialViewNew")->height(), twips::toPixels(3180));
    QCOMPARE(registry.loaded("frmMaterialCarbide")->size(),
             QSize(twips::toPixels(6780), twips::toPixels(2625)));
    // Exit closes the window; the next show creates it again.
    QPointer<QWidget> carbide = registry.loaded("frmMaterialCarbide");
    QTest::mouseClick(qobject_cast<MaterialWindow*>(carbide.data())->exitButton(), Qt::LeftButton);
    QVERIFY(!registry.loaded("frmMaterialCarbide"));
    QTRY_VERIFY(carbide.isNull());
    for (const QString& name : names)
        registry.close(name);
}

// A second call replaces the first call's tile; a list without rows keeps what it had.
void tst_MaterialWindows::bandsKeepTheLastCall() {
    ReportList list("lst", QString(), {1500}, nullptr);
    list.resize(200, 200);
    list.setRows({{"a"}, {"b"}, {"c"}});
    list.show();
    PaintListBands(&list, Qt::red, Qt::green, 6);
    PaintListBands(&list, Qt::blue, Qt::yellow, 6);
    const int row = rowPixels();
    QCOMPARE(backgroundAt(&list, row - 1), QColor(Qt::blue));
    QCOMPARE(backgroundAt(&list, row), QColor(Qt::yellow));
    QCOMPARE(backgroundAt(&list, 10 * row), QColor(Qt::blue)); // the tile repeats
    list.setRows({});
    PaintListBands(&list, Qt::red, Qt::green, 6);
    QCOMPARE(backgroundAt(&list, 0), QColor(Qt::blue));
}

QTEST_MAIN(tst_MaterialWindows)
#include "tst_MaterialWindows.moc"
