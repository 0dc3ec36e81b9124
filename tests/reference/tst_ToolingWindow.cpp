// The tooling-material table as a user meets it: marking under the pointer, the clicks and keys
// that show the material views, scrolling, short or long tables, and a damaged database.
#include "ScriptedMessages.h"
#include "platform/core/Twips.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/WindowRegistry.h"
#include "reference/core/ToolMatId.h"
#include "reference/core/ToolingDatabase.h"
#include "reference/ui/ReferenceWindows.h"
#include "reference/ui/frmToolingMaterials.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

const QString kTable = QStringLiteral("frmToolingMaterials");
const QColor kResting(236, 233, 216);
const QColor kMarking(172, 168, 153);

QColor background(QLabel* label) {
    return label->palette().color(label->backgroundRole());
}

void moveOver(QLabel* label) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &move);
}

bool shown(const QString& name) {
    QWidget* w = WindowRegistry::instance().loaded(name);
    return w && w->isVisible();
}

// Runs SQL on the tooling file as it is, without going through the program.
void editFile(const QString& sql) {
    toolingDatabase::prepare();
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("edit"));
        db.setDatabaseName(toolingDatabase::filePath());
        QVERIFY(db.open());
        for (const QString& statement : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            database::exec(db, statement);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("edit"));
}

} // namespace

class tst_ToolingWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void pointerMarksFilledMaterialCells();
    void clicksShowTheViews();
    void keysShowTheViews_data();
    void keysShowTheViews();
    void keysScrollTheCurrentCellIntoView();
    void scrolling();
    void shortAndLongTables();
    void damagedDatabase();
    void dataFolderCannotBeWritten();
    void oldFileInAFolderThatCannotBeWritten();
    void dataDamagedWhileTheTableIsOpen();

private:
    frmToolingMaterials* openTable();
    ScriptedMessages* m_messages = nullptr;
};

void tst_ToolingWindow::initTestCase() {
    registerReferenceWindows(WindowRegistry::instance());
}

void tst_ToolingWindow::init() {
    QFile::remove(toolingDatabase::filePath());
    m_messages = new ScriptedMessages;
    gToolMatId.clear();
}

void tst_ToolingWindow::cleanup() {
    WindowRegistry::instance().close(kTable);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    VERIFY_MESSAGES(*m_messages);
    delete m_messages;
}

frmToolingMaterials* tst_ToolingWindow::openTable() {
    auto* table = qobject_cast<frmToolingMaterials*>(WindowRegistry::instance().show(kTable));
    if (table)
        table->resize(900, 600);
    return table;
}

void tst_ToolingWindow::pointerMarksFilledMaterialCells() {
    frmToolingMaterials* table = openTable();
    QVERIFY(table);
    // Before the pointer first moves, the cells show the system's button face.
    QCOMPARE(background(table->cell(3, 0)), table->palette().color(QPalette::Button));

    moveOver(table->cell(4, 2));
    for (int c = 1; c <= 9; ++c)
        for (int r = 0; r < 19; ++r)
            QCOMPARE(background(table->cell(c, r)), (c == 4 && r == 2) ? kMarking : kResting);

    // An empty material cell (row 1 has no grade in column 7) and the tool columns clear it.
    QVERIFY(table->cell(7, 0)->text().isEmpty());
    moveOver(table->cell(7, 0));
    QCOMPARE(background(table->cell(4, 2)), kResting);
    QCOMPARE(background(table->cell(7, 0)), kResting);
    moveOver(table->cell(9, 0));
    QCOMPARE(background(table->cell(9, 0)), kMarking);
    moveOver(table->cell(1, 0));
    QCOMPARE(background(table->cell(9, 0)), kResting);
}

void tst_ToolingWindow::clicksShowTheViews() {
    frmToolingMaterials* table = openTable();
    QVERIFY(table);
    // Row 1: D2 in column 3, M4 in column 5, a carbide in column 9, nothing in column 6.
    QCOMPARE(table->cellTag(3, 0), QStringLiteral("5"));
    QCOMPARE(table->cellTag(5, 0), QStringLiteral("8"));

    QTest::mouseClick(table->cell(3, 0), Qt::LeftButton);
    QCOMPARE(gToolMatId, QStringLiteral("5"));
    QVERIFY(shown(QStringLiteral("frmMaterialView")));

    QTest::mouseClick(table->cell(5, 0), Qt::LeftButton);
    QCOMPARE(gToolMatId, QStringLiteral("8"));
    QVERIFY(shown(QStringLiteral("frmMaterialViewNew")));
    QVERIFY(!shown(QStringLiteral("frmMaterialView")));

    QTest::mouseClick(table->cell(9, 0), Qt::LeftButton);
    QVERIFY(shown(QStringLiteral("frmMaterialCarbide")));
    QVERIFY(!shown(QStringLiteral("frmMaterialViewNew")));
    QCOMPARE(gToolMatId, QStringLiteral("8"));

    // A steel column without a grade hides the carbide view and changes nothing else.
    QTest::mouseClick(table->cell(6, 0), Qt::LeftButton);
    QVERIFY(!shown(QStringLiteral("frmMaterialCarbide")));
    QCOMPARE(gToolMatId, QStringLiteral("8"));
    // Columns 1 and 2 do nothing.
    QTest::mouseClick(table->cell(1, 0), Qt::LeftButton);
    QTest::mouseClick(table->cell(2, 0), Qt::LeftButton);
    QVERIFY(!shown(QStringLiteral("frmMaterialView")) &&
            !shown(QStringLiteral("frmMaterialViewNew")));

    // Closing the table closes the views it opened.
    QTest::mouseClick(table->cell(3, 0), Qt::LeftButton);
    QVERIFY(shown(QStringLiteral("frmMaterialView")));
    QVERIFY(WindowRegistry::instance().close(kTable));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const char* view : {"frmMaterialView", "frmMaterialViewNew", "frmMaterialCarbide"})
        QVERIFY(!WindowRegistry::instance().loaded(QLatin1String(view)));
    QVERIFY(!toolingDatabase::connection().isOpen());
}

// The table is the window's tab stop; from its first grade (column 3 of row 1) the arrow keys
// move the current cell, and Enter or Space opens what a click on it opens.
void tst_ToolingWindow::keysShowTheViews_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("opened"); // the view shown afterwards, or empty
    const QString view = QStringLiteral("frmMaterialView");
    QTest::newRow("Enter: D2") << QList<int>{Qt::Key_Return} << 3 << 0 << view;
    QTest::newRow("Right Right Space: M4, the taller view")
        << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Space} << 5 << 0
        << "frmMaterialViewNew";
    QTest::newRow("Down, keypad Enter")
        << QList<int>{Qt::Key_Down, Qt::Key_Enter} << 3 << 1 << view;
    QTest::newRow("to the carbide column")
        << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                      Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space}
        << 9 << 0 << "frmMaterialCarbide";
    // Stopped at the edges; the tool columns open nothing, as a click there.
    QTest::newRow("edges, a tool column")
        << QList<int>{Qt::Key_Up, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Return} << 1
        << 0 << QString();
    // Other keys do nothing to the table.
    QTest::newRow("letters and digits") << QList<int>{Qt::Key_A, Qt::Key_5} << 3 << 0 << QString();
}

void tst_ToolingWindow::keysShowTheViews() {
    QFETCH(QList<int>, keys);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, opened);
    frmToolingMaterials* table = openTable();
    QVERIFY(table);
    QWidget* picture = table->picTarget();
    QCOMPARE(keyboardFocus::firstTabStop(table), picture);
    QApplication::setActiveWindow(table->window());
    QVERIFY(QTest::qWaitForWindowActive(table->window()));
    picture->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), picture);
    for (const int key : keys)
        QTest::keyClick(picture, Qt::Key(key));
    QCOMPARE(table->currentCell().column, column);
    QCOMPARE(table->currentCell().row, row);
    for (const char* view : {"frmMaterialView", "frmMaterialViewNew", "frmMaterialCarbide"})
        QCOMPARE(shown(QLatin1String(view)), opened == QLatin1String(view));
    const bool steelOpened = !opened.isEmpty() && column <= 8;
    QCOMPARE(gToolMatId, steelOpened ? table->cellTag(column, row) : QString());
    // The current cell is marked as the pointer marks one, when it shows a grade.
    if (column >= 3 && !table->cell(column, row)->text().isEmpty())
        QCOMPARE(background(table->cell(column, row)), kMarking);
}

// A current cell moved below or above the window's edge is scrolled into view; a click makes
// the clicked cell current.
void tst_ToolingWindow::keysScrollTheCurrentCellIntoView() {
    frmToolingMaterials* table = openTable();
    QVERIFY(table);
    table->resize(800, twips::toPixels(6000));
    QWidget* picture = table->picTarget();
    const auto cellShown = [&](int row) {
        const QRect cell = table->cell(3, row)->geometry().translated(picture->pos());
        return cell.top() >= 0 && cell.bottom() < table->height();
    };
    for (int r = 1; r < 19; ++r) {
        QTest::keyClick(picture, Qt::Key_Down);
        QVERIFY2(cellShown(r), qPrintable(QString::number(r)));
    }
    QVERIFY(table->vscScroll()->value() > 0);
    for (int r = 17; r >= 0; --r) {
        QTest::keyClick(picture, Qt::Key_Up);
        QVERIFY2(cellShown(r), qPrintable(QString::number(r)));
    }
    QCOMPARE(table->vscScroll()->value(), 0);

    QTest::mouseClick(table->cell(4, 2), Qt::LeftButton);
    QCOMPARE(table->currentCell().column, 4);
    QCOMPARE(table->currentCell().row, 2);
}

void tst_ToolingWindow::scrolling() {
    frmToolingMaterials* table = openTable();
    QVERIFY(table);
    table->resize(800, twips::toPixels(8000));
    QScrollBar* bar = table->vscScroll();
    const int innerTwips = qRound(twips::fromPixels(table->height()));
    // (18000 - 8000 + 270) / 120 = 85.58 at 8000 twips; a pixel's rounding may move it by 0.1.
    QVERIFY2(qAbs(innerTwips - 8000) <= 15, qPrintable(QString::number(innerTwips)));
    QCOMPARE(bar->maximum(), 86);
    QCOMPARE(bar->geometry().right(), table->width() - 1);
    QCOMPARE(bar->geometry().top(), 0);
    QCOMPARE(bar->height(), table->height());
    bar->setValue(86);
    QCOMPARE(table->picTarget()->y(), twips::toPixels(-10320));

    // A window taller than the table cannot scroll; a tiny one gets no negative sizes.
    table->resize(800, 1400);
    QCOMPARE(bar->maximum(), 0);
    QCOMPARE(table->picTarget()->y(), 0);
    table->resize(5, 1);
    QVERIFY(bar->width() >= 0 && bar->height() >= 0 && bar->x() >= 0);
}

void tst_ToolingWindow::shortAndLongTables() {
    // Three rows: the others are empty and do nothing on a click.
    editFile(QStringLiteral("DELETE FROM tooling_main WHERE seq > 3"));
    frmToolingMaterials* table = openTable();
    QVERIFY(table);
    QVERIFY(!table->cell(1, 2)->text().isEmpty());
    for (int c = 1; c <= 9; ++c)
        QVERIFY(table->cell(c, 3)->text().isEmpty());
    QTest::mouseClick(table->cell(3, 3), Qt::LeftButton);
    QVERIFY(gToolMatId.isEmpty());
    QVERIFY(!shown(QStringLiteral("frmMaterialView")));
    QVERIFY(WindowRegistry::instance().close(kTable));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // More than nineteen rows, and a malformed one: the first nineteen show, missing parts empty.
    QFile::remove(toolingDatabase::filePath());
    editFile(QStringLiteral("INSERT INTO tooling_main (seq, tool_type, hardness, grade_1) VALUES "
                            "(0, 'First', 'a b', 'D2');"
                            "INSERT INTO tooling_main (seq, tool_type, hardness, grade_1) "
                            "SELECT seq + 100, tool_type, hardness, grade_1 FROM tooling_main"));
    table = openTable();
    QVERIFY(table);
    QCOMPARE(table->cell(1, 0)->text(), QStringLiteral("First"));
    QCOMPARE(table->cell(2, 0)->text(), QStringLiteral("a\nb\n \n "));
    QCOMPARE(table->cell(3, 0)->text(), QStringLiteral("D2\n\n\n"));
    QCOMPARE(table->cellTag(3, 0), QStringLiteral("5"));
    QVERIFY(!table->cell(1, 18)->text().isEmpty());
}

void tst_ToolingWindow::damagedDatabase() {
    // Another window stays open while the table refuses to open.
    QWidget* menu = WindowRegistry::instance().show(QStringLiteral("frmColdForgingToolsMenu"));
    QVERIFY(menu);
    {
        QFile f(toolingDatabase::filePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a database at all");
    }
    m_messages->expect(QStringLiteral("The tooling-material table cannot be shown"));
    QVERIFY(!WindowRegistry::instance().show(kTable));
    QVERIFY(menu->isVisible());
    QVERIFY(!toolingDatabase::connection().isOpen());
    VERIFY_MESSAGES(*m_messages);

    // A file with the SQLite header but damaged pages, and one without the table's tables.
    QFile::remove(toolingDatabase::filePath());
    toolingDatabase::prepare();
    {
        QFile f(toolingDatabase::filePath());
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.seek(1024);
        f.write(QByteArray(8192, '\xAB'));
    }
    m_messages->expect(QStringLiteral("The tooling-material table cannot be shown"));
    QVERIFY(!WindowRegistry::instance().show(kTable));
    QFile::remove(toolingDatabase::filePath());
    editFile(QStringLiteral("DROP TABLE material_properties"));
    m_messages->expect(QStringLiteral("material_properties"));
    QVERIFY(!WindowRegistry::instance().show(kTable));
    QVERIFY(menu->isVisible());
    WindowRegistry::instance().close(QStringLiteral("frmColdForgingToolsMenu"));
}

// A missing file in a folder that cannot be written: one message, naming the folder.
void tst_ToolingWindow::dataFolderCannotBeWritten() {
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(folder));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    if (QFileInfo(folder).isWritable())
        QSKIP("file modes do not bind this user");
    const QByteArray before = qgetenv("TOLVASTER_HOME");
    qputenv("TOLVASTER_HOME", QFile::encodeName(folder));
    m_messages->expect(QStringLiteral("The tooling-material table cannot be shown.\n\nThe "
                                      "tooling data \"material.db\" cannot be built: the data "
                                      "folder \"%1\" cannot be written. Make the folder writable "
                                      "and open the table again.")
                           .arg(folder));
    const bool opened = WindowRegistry::instance().show(kTable);
    qputenv("TOLVASTER_HOME", before);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!opened);
    QCOMPARE(m_messages->shown.size(), 1);
    QVERIFY(!QFile::exists(folder + QStringLiteral("/material.db")));
}

// A file of older data in a folder that cannot be written: the message says to open the table
// again once the folder can be written, and that is indeed enough, without a new start.
void tst_ToolingWindow::oldFileInAFolderThatCannotBeWritten() {
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/material.db");
    toolingDatabase::prepare(path, toolingDatabase::schema(1));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    if (QFileInfo(folder).isWritable()) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("file modes do not bind this user");
    }
    const QByteArray before = qgetenv("TOLVASTER_HOME");
    qputenv("TOLVASTER_HOME", QFile::encodeName(folder));
    m_messages->expect(QStringLiteral("\"%1\" cannot be opened: it was written by an older "
                                      "version of Tolvaster and must be upgraded, but it cannot "
                                      "be written. Make the file and its folder writable, then "
                                      "open the table again.")
                           .arg(path));
    const bool openedReadOnly = WindowRegistry::instance().show(kTable);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const bool startAgain = !m_messages->shown.isEmpty() &&
                            m_messages->shown.first().text.contains(QStringLiteral("start"));

    frmToolingMaterials* table = openTable();
    const bool hasData = table && table->cell(1, 18)->text() != QStringLiteral("row19");
    int version = 0;
    if (table) {
        database::Statement q =
            database::exec(toolingDatabase::connection(), QStringLiteral("PRAGMA user_version"));
        version = q.next() ? q.value(0).toInt() : -1;
    }
    WindowRegistry::instance().close(kTable);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qputenv("TOLVASTER_HOME", before);

    QVERIFY(!openedReadOnly);
    QVERIFY(!startAgain);
    QCOMPARE(m_messages->shown.size(), 1);
    QVERIFY(table);
    QVERIFY(hasData);
    QCOMPARE(version, toolingDatabase::kDataVersion);
}

// The file is damaged under the open table: a view says once, for each grade, that the data
// could not be read, and shows its header rows.
void tst_ToolingWindow::dataDamagedWhileTheTableIsOpen() {
    frmToolingMaterials* table = openTable();
    QVERIFY(table);
    {
        QFile f(toolingDatabase::filePath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
    }
    const QString told = QStringLiteral("The tooling data could not be read");
    m_messages->expect(told);
    QTest::mouseClick(table->cell(3, 0), Qt::LeftButton);
    QCoreApplication::processEvents();
    QWidget* view = WindowRegistry::instance().loaded(QStringLiteral("frmMaterialView"));
    QVERIFY(view && view->isVisible());
    const auto* composition = view->findChild<QTreeWidget*>(QStringLiteral("LvComposition"));
    QCOMPARE(composition->topLevelItemCount(), 2);
    VERIFY_MESSAGES(*m_messages);

    // Coming back to the view, or a click on the same grade, says nothing more.
    QTest::mouseClick(table->cell(3, 0), Qt::LeftButton);
    QCoreApplication::processEvents();
    VERIFY_MESSAGES(*m_messages);
    QCOMPARE(m_messages->shown.size(), 1);
    // Another grade is told again.
    m_messages->expect(told);
    QTest::mouseClick(table->cell(4, 0), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(m_messages->shown.size(), 2);
}

QTEST_MAIN(tst_ToolingWindow)
#include "tst_ToolingWindow.moc"
