#include "FullDisk.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Database.h"
#include "platform/core/Numbers.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/WindowRegistry.h"
#include "printing/ui/PreviewPages.h"
#include "printing/ui/PrintingWindows.h"
#include "printing/ui/frmPrintPrev.h"
#include "volume/core/ShapeRepository.h"
#include "volume/core/VolumeSheet.h"
#include "volume/ui/FittingNumberDelegate.h"
#include "volume/ui/NumberLabel.h"
#include "volume/ui/ProfilePicture.h"
#include "volume/ui/ShapePictures.h"
#include "volume/ui/VolumeWindows.h"
#include "volume/ui/frmVolume.h"
#include "workbench/core/CurrentProduct.h"
#include "workbench/core/ProductRepository.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <array>
#include <functional>

using namespace volume;

namespace {

const QString kProduct = QStringLiteral("O'Neil");

void addShape(int station, int section, const QString& part, const QString& code, double d1,
              double height, double volume, const QVariant& d2 = {},
              const QString& product = kProduct) {
    database::exec(
        database::main(),
        QStringLiteral("INSERT INTO shape_data (name, station, section_no, cavity, "
                       "code, d1, d2, height, volume) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {product, station, section, part, code, d1, d2, height, volume});
}

void click(const frmVolume& form, const char* button) {
    QTest::mouseClick(form.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
}

void removeBitmaps() {
    QDir folder(dataFolder::path());
    for (const QString& name : folder.entryList({QStringLiteral("*.bmp")}, QDir::Files))
        folder.remove(name);
}

// Every .bmp file in the data folder and the folder above it.
QStringList bitmapsAround() {
    QStringList found;
    for (const QString& dir : {dataFolder::path(), dataFolder::path() + QStringLiteral("/..")})
        found << QDir(dir).entryList({QStringLiteral("*.bmp")}, QDir::Files);
    return found;
}

// Shows the window at a size that holds its whole sheet.
void showOnScreen(frmVolume& form) {
    form.resize(1200, 800);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

void makeCurrent(const QString& name) {
    currentProduct() = toCurrentProduct(*ProductRepository().find(name));
}

double storedVolume(int station, int section) {
    database::Statement q = database::exec(
        database::main(),
        QStringLiteral("SELECT volume FROM shape_data WHERE name = ? AND station = ? AND "
                       "section_no = ?"),
        {kProduct, station, section});
    return q.next() ? q.value(0).toDouble() : -1;
}

// The window's grid, with the focus and the cursor in the Section cell of the new-row line.
QTableView* cursorOnNewRowLine(frmVolume& form) {
    auto* grid = form.findChild<QTableView*>(QStringLiteral("dgData"));
    grid->setFocus();
    grid->setCurrentIndex(form.sheet()->index(form.sheet()->rowCount() - 1, Section));
    return grid;
}

// Types an entry into the grid's current cell as the user does: the first key opens the cell's
// editor, Return ends the entry.
void typeEntry(QAbstractItemView* grid, const QString& text) {
    QTest::keyClicks(grid, text.left(1));
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor != grid);
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the edit is committed after the key
}

// Types the given cells of one grid line, each after moving the cursor to it.
void typeLine(QAbstractItemView* grid, const QList<std::pair<Column, QString>>& cells,
              int line = 0) {
    grid->setFocus();
    for (const auto& [column, text] : cells) {
        grid->setCurrentIndex(grid->model()->index(line, column));
        typeEntry(grid, text);
    }
}

// A text typed into a cell of the sheet; row -1 is the new-row line, -2 the row it became.
struct Edit {
    int row;
    Column column;
    QString text;
};

// New rows typed into the new-row line: section, part, code, Diameter 1, Height.
QList<Edit> newRows(const QList<QStringList>& rows) {
    QList<Edit> edits;
    for (const QStringList& r : rows)
        for (int i = 0; i < r.size(); ++i)
            edits.append(
                {i == 0 ? -1 : -2, std::array{Section, Part, Code, Diameter1, Height}[i], r[i]});
    return edits;
}

// Answers boxes as ScriptedMessages does, and leaves the focus where a real box can leave it:
// on another control or in another window, with the grid's cell editor gone.
class BoxThatMovesTheFocus : public ScriptedMessages {
public:
    explicit BoxThatMovesTheFocus(std::function<void()> move) : m_move(std::move(move)) {}
    msg::Answer show(const msg::Message& m) override {
        m_move();
        return ScriptedMessages::show(m);
    }

private:
    std::function<void()> m_move;
};

// The text of every cell a view paints, by row and column, as the style is asked to draw it.
class PaintedCells : public QProxyStyle {
public:
    QString text(int row, int column) const { return m_texts.value({row, column}); }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_ItemViewItem)
            if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option))
                m_texts[{item->index.row(), item->index.column()}] = item->text;
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    mutable QHash<QPair<int, int>, QString> m_texts;
};

// A second connection to the main database file, for holding a lock on it.
class SecondConnection {
public:
    SecondConnection() {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(database::main().databaseName());
        QVERIFY(db.open());
    }
    ~SecondConnection() { QSqlDatabase::removeDatabase(kName); }
    void exec(const QString& sql) {
        QSqlQuery q(QSqlDatabase::database(kName));
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    }

private:
    static inline const QString kName = QStringLiteral("second");
};

// The regions the given widgets are asked to paint while it lives.
class PaintedRegions : public QObject {
public:
    explicit PaintedRegions(const QList<QWidget*>& widgets) {
        for (QWidget* w : widgets)
            w->installEventFilter(this);
    }
    QRegion of(QWidget* widget) const { return m_painted.value(widget); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            m_painted[watched] += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QHash<QObject*, QRegion> m_painted;
};

} // namespace

class FrmVolumeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        applyProgramStyle();
        installKeyboardRules();
        registerVolumeWindows(WindowRegistry::instance());
        registerPrintingWindows(WindowRegistry::instance());
    }

    void init() {
        testDatabase::openFresh();
        testDatabase::addProduct(kProduct, 3, 2, 0.001, 10);
        addShape(2, 1, QStringLiteral("A"), QStringLiteral("S"), 10, 10, 1000);
        addShape(2, 2, QStringLiteral("A"), QStringLiteral("S"), 10, 5, 500);
        makeCurrent(kProduct);
    }

    void cleanup() {
        WindowRegistry::instance().close(QStringLiteral("frmFloat"));
        currentProduct() = {};
    }

    void opensOnTheEqualizingStation() {
        ScriptedMessages messages;
        frmVolume form;
        auto* tabs = form.findChild<QTabBar*>(QStringLiteral("tsVol"));
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Station 1"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Equalizing Station 2"));
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(!form.findChild<QPushButton*>(QStringLiteral("cmdMiss"))->isEnabled());
        QCOMPARE(form.sheet()->rows().size(), 2);
        auto* totals = form.findChild<QTreeWidget*>(QStringLiteral("lvTotal"));
        QCOMPARE(totals->topLevelItemCount(), 3);
        QCOMPARE(totals->topLevelItem(2)->text(0), QStringLiteral("Total"));
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lbVolTot"))->text(),
                 QStringLiteral("1500"));
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lbBarDia1"))->text(),
                 QStringLiteral("10"));
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("dgDataCaption"))->text(),
                 QStringLiteral("Product Data"));
        // Each header value keeps a blank after its caption's text.
        for (const char* name : {"lbName1", "lbStations1", "lbEqstation1", "lbBarDia1"}) {
            const auto* value = form.findChild<QLabel*>(QString::fromLatin1(name));
            const auto* caption =
                form.findChild<QLabel*>(value->objectName() + QStringLiteral("Caption"));
            const QFontMetrics metrics(caption->font());
            const int end = caption->x() + metrics.horizontalAdvance(caption->text().trimmed());
            QVERIFY2(value->x() - end >= metrics.horizontalAdvance(QLatin1Char(' ')), name);
        }
        VERIFY_MESSAGES(messages);
    }

    // Long numbers in every column: each cell shows its number rounded to what fits, never
    // elided, and the value offered for editing keeps every digit.
    void longNumbersFitTheirCells() {
        addShape(2, 3, QStringLiteral("A"), QStringLiteral("N"), 10.123456789012345, 0,
                 -2485.0841234567891, 20.987654321098765);
        database::exec(database::main(),
                       QStringLiteral("UPDATE shape_data SET height = 9.8765432109876543, "
                                      "radius = 123456.78901234567, angle = 54.191736028164 "
                                      "WHERE section_no = 3"));
        for (int section = 4; section <= 9; ++section)
            addShape(2, section, QStringLiteral("A"), QStringLiteral("S"), 10, 10,
                     123456789.12345678);
        ScriptedMessages messages;
        frmVolume form;
        showOnScreen(form);

        auto* grid = form.findChild<QTableView*>(QStringLiteral("dgData"));
        for (int c = Diameter1; c <= Volume; ++c) {
            const QModelIndex index = form.sheet()->index(2, c);
            const auto* delegate =
                qobject_cast<FittingNumberDelegate*>(grid->itemDelegateForColumn(c));
            QVERIFY(delegate);
            QStyleOptionViewItem option;
            option.initFrom(grid->viewport());
            option.widget = grid;
            option.rect = grid->visualRect(index);
            const QString shown = delegate->shownText(option, index);
            const double value = form.sheet()->rows().at(2).number(static_cast<Column>(c))->value();
            const QString full = index.data(Qt::EditRole).toString();
            QCOMPARE(full, numbers::general(value));
            const QString where = QStringLiteral("column %1: %2").arg(c).arg(shown);
            QVERIFY2(shown.size() < full.size(), qPrintable(where)); // it had to be rounded
            QVERIFY2(!shown.contains(QChar(0x2026)), qPrintable(where));
            QVERIFY2(QFontMetrics(option.font).horizontalAdvance(shown) < option.rect.width(),
                     qPrintable(where));
            const double read = *numbers::parse(shown);
            QVERIFY2(qAbs(read - value) <= qAbs(value) * 1e-3, qPrintable(where));
        }

        // Nine sections and the total: the totals list scrolls, and its bar covers no column.
        auto* totals = form.findChild<QTreeWidget*>(QStringLiteral("lvTotal"));
        QCOMPARE(totals->topLevelItemCount(), 10);
        QVERIFY(totals->verticalScrollBar()->isVisible());
        const QHeaderView* header = totals->header();
        QVERIFY(header->sectionPosition(3) + header->sectionSize(3) <= totals->viewport()->width());
        QVERIFY(!totals->horizontalScrollBar()->isVisible());

        // The totals labels too: the full value kept, a rounding that fits shown.
        auto* volume = form.findChild<NumberLabel*>(QStringLiteral("lbVolTot"));
        QVERIFY(volume);
        const QString shown = volume->shownText();
        QVERIFY(QFontMetrics(volume->font()).horizontalAdvance(shown) <=
                volume->contentsRect().width());
        QVERIFY(qAbs(*numbers::parse(shown) - *numbers::parse(volume->text())) <=
                qAbs(*numbers::parse(volume->text())) * 1e-2);
        VERIFY_MESSAGES(messages);
    }

    void aRefusedValueKeepsTheCursorInItsCell_data() {
        QTest::addColumn<bool>("byClick");
        QTest::newRow("ended with Return") << false;
        QTest::newRow("ended by a click on another row") << true;
    }
    void aRefusedValueKeepsTheCursorInItsCell() {
        QFETCH(bool, byClick);
        ScriptedMessages messages;
        frmVolume form;
        showOnScreen(form);
        auto* grid = form.findChild<QTableView*>(QStringLiteral("dgData"));
        grid->setFocus();
        const QModelIndex cell = form.sheet()->index(0, Height);
        grid->setCurrentIndex(cell);
        QTest::keyClicks(grid, QStringLiteral("1"));
        QWidget* editor = QApplication::focusWidget();
        QTest::keyClicks(editor, QStringLiteral(".2.3"));
        messages.expect(QStringLiteral("Height must be a number"));
        if (byClick) {
            const QRect other = grid->visualRect(form.sheet()->index(1, Diameter1));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, other.center());
        } else {
            QTest::keyClick(editor, Qt::Key_Return);
        }
        QCoreApplication::processEvents();
        QCOMPARE(grid->currentIndex(), cell);
        QCOMPARE(form.sheet()->rows().at(0).height, std::optional<double>(10));
        VERIFY_MESSAGES(messages);
    }

    // After the box that refused a value, the focus is back in the refused cell of the window
    // that was active, wherever the box left it: the correction typed next goes into that cell.
    void aRefusedValueGetsTheFocusBack_data() {
        QTest::addColumn<bool>("otherWindow");
        QTest::newRow("the box left the focus on Save") << false;
        QTest::newRow("the box left another window active") << true;
    }
    void aRefusedValueGetsTheFocusBack() {
        QFETCH(bool, otherWindow);
        QMdiArea area;
        auto* form = new frmVolume;
        QMdiSubWindow* frame = area.addSubWindow(form);
        QMdiSubWindow* other = area.addSubWindow(new QLineEdit);
        area.resize(1400, 1000);
        area.show();
        frame->resize(1200, 800);
        QVERIFY(QTest::qWaitForWindowActive(&area));
        area.setActiveSubWindow(frame);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("dgData"));
        auto* save = form->findChild<QPushButton*>(QStringLiteral("cmdSave"));
        BoxThatMovesTheFocus messages([&] {
            if (otherWindow)
                area.setActiveSubWindow(other);
            else
                save->setFocus();
        });
        grid->setFocus();
        const QModelIndex cell = form->sheet()->index(0, Diameter1);
        grid->setCurrentIndex(cell);
        QTest::keyClicks(grid, QStringLiteral("-"));
        messages.expect(QStringLiteral("Diameter 1 must be a number"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        VERIFY_MESSAGES(messages);

        QCOMPARE(area.activeSubWindow(), frame);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
        QCOMPARE(grid->currentIndex(), cell);
        QTest::keyClicks(grid, QStringLiteral("1"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(form->sheet()->rows().at(0).d1, std::optional<double>(12));
        QCOMPARE(storedVolume(2, 1), 1000.0); // Save was not pressed
        VERIFY_MESSAGES(messages);
    }

    // Rows read again by Save, or drawn again by Refresh, take no shape from the list until
    // the user has put the cursor on a row.
    void theShapeListWaitsForTheUserAfterSaveAndRefresh_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Save") << "cmdSave";
        QTest::newRow("Refresh") << "cmdRefresh";
    }
    void theShapeListWaitsForTheUserAfterSaveAndRefresh() {
        QFETCH(QString, button);
        ScriptedMessages messages;
        frmVolume form;
        showOnScreen(form);
        auto* grid = form.findChild<QTableView*>(QStringLiteral("dgData"));
        auto* shapes = form.findChild<QTreeWidget*>(QStringLiteral("lvShapes"));
        auto pickC = [&] {
            shapes->setFocus();
            shapes->setCurrentItem(
                shapes->findItems(QStringLiteral("C"), Qt::MatchExactly).front());
            QTest::keyClick(shapes, Qt::Key_Return);
        };
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->currentIndex(), form.sheet()->index(0, Diameter1));
        QTest::mouseClick(form.findChild<QPushButton*>(button), Qt::LeftButton);
        const ShapeRow before = form.sheet()->rows().at(0);

        pickC();
        QCOMPARE(form.sheet()->rows().at(0), before);
        QCOMPARE(before.code, std::optional<QString>(QStringLiteral("S")));

        // A click on the cell the cursor stands on makes the row the user's.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->currentIndex()).center());
        pickC();
        QCOMPARE(form.sheet()->rows().at(0).code, std::optional<QString>(QStringLiteral("C")));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
        VERIFY_MESSAGES(messages);
    }

    // A save that the database refuses for a reason the user can act on says so in plain words,
    // in the Save box and in the question on closing; the edits stay, and the next save writes
    // them.
    void aLockedOrFullDatabaseIsToldInPlainWords_data() {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("words");
        QTest::newRow("locked by another program")
            << true
            << "The database is being used by another program, so the changes to station 2 of "
               "the product \"O'Neil\" could not be saved; your changes are still here. Close the "
               "other program and save again.";
        QTest::newRow("disk full")
            << false
            << "The disk is full, so the changes to station 2 of the product \"O'Neil\" could not "
               "be saved; your changes are still here. Make room on the disk and save again.";
    }
    void aLockedOrFullDatabaseIsToldInPlainWords() {
        QFETCH(bool, locked);
        QFETCH(QString, words);
        SecondConnection holder;
        ScriptedMessages messages;
        frmVolume form;
        QVERIFY(form.sheet()->userEdit(0, Height, QStringLiteral("20")));
        // A part mark long enough to need new pages of the file.
        QVERIFY(form.sheet()->userEdit(1, Part, QString(200000, QLatin1Char('A'))));
        if (locked) {
            database::exec(database::main(), QStringLiteral("PRAGMA busy_timeout = 0"));
            holder.exec(QStringLiteral("BEGIN IMMEDIATE"));
        } else {
            database::Statement pages =
                database::exec(database::main(), QStringLiteral("PRAGMA page_count"));
            QVERIFY(pages.next());
            database::exec(
                database::main(),
                QStringLiteral("PRAGMA max_page_count = %1").arg(pages.value(0).toInt()));
        }

        messages.expect(words);
        click(form, "cmdSave");
        VERIFY_MESSAGES(messages);
        QCOMPARE(messages.shown.last().text, words);
        QCOMPARE(messages.shown.last().icon, msg::Icon::Exclamation);
        QVERIFY(form.sheet()->hasUnsavedChanges());
        QCOMPARE(form.sheet()->rows().at(0).volume, std::optional<double>(2000));

        // Closing asks with the same words; No keeps the window and the edits.
        messages.expect(words +
                            QStringLiteral("\n\nClose the volume calculations and discard them?"),
                        msg::Answer::No);
        QVERIFY(!form.close());
        VERIFY_MESSAGES(messages);
        QCOMPARE(storedVolume(2, 1), 1000.0);

        if (locked)
            holder.exec(QStringLiteral("ROLLBACK"));
        else
            database::exec(database::main(), QStringLiteral("PRAGMA max_page_count = 1000000"));
        click(form, "cmdSave");
        VERIFY_MESSAGES(messages);
        QVERIFY(!form.sheet()->hasUnsavedChanges());
        QCOMPARE(storedVolume(2, 1), 2000.0);
    }

    void aStationChangeShowsTheFirstRows() {
        for (int station : {1, 2})
            for (int section = 3; section <= 40; ++section)
                addShape(station, section, QStringLiteral("A"), QStringLiteral("S"), 10, 1, 100);
        ScriptedMessages messages;
        frmVolume form;
        showOnScreen(form);
        auto* grid = form.findChild<QTableView*>(QStringLiteral("dgData"));
        grid->scrollToBottom();
        QVERIFY(grid->verticalScrollBar()->value() > 0);
        form.selectStation(1);
        QCoreApplication::processEvents();
        QCOMPARE(grid->verticalScrollBar()->value(), 0);
        QCOMPARE(grid->rowAt(0), 0);
        VERIFY_MESSAGES(messages);
    }

    void changingStationSavesAndShowsTheEqualizingTotals() {
        ScriptedMessages messages;
        frmVolume form;
        QVERIFY(form.sheet()->userEdit(0, Height, QStringLiteral("20")));
        form.selectStation(1);
        QCOMPARE(form.curStation(), 1);
        QCOMPARE(storedVolume(2, 1), 2000.0);
        QVERIFY(form.findChild<QPushButton*>(QStringLiteral("cmdMiss"))->isEnabled());
        QVERIFY(WindowRegistry::instance().loaded(QStringLiteral("frmFloat")));
        QCOMPARE(form.sheet()->rows().size(), 0);
        form.selectStation(2);
        QVERIFY(!WindowRegistry::instance().loaded(QStringLiteral("frmFloat")) ||
                !WindowRegistry::instance().loaded(QStringLiteral("frmFloat"))->isVisible());
        VERIFY_MESSAGES(messages);
    }

    void aFailedSaveKeepsTheStationAndTheEdits() {
        ScriptedMessages messages;
        frmVolume form;
        QVERIFY(form.sheet()->userEdit(0, Height, QStringLiteral("20")));
        database::exec(database::main(),
                       QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON shape_data BEGIN "
                                      "SELECT RAISE(ABORT, 'read-only'); END"));
        messages.expect(QStringLiteral("Error: "));
        form.selectStation(3);
        QCOMPARE(form.curStation(), 2);
        QCOMPARE(form.findChild<QTabBar*>(QStringLiteral("tsVol"))->currentIndex(), 1);
        QCOMPARE(form.sheet()->rows().at(0).volume, std::optional<double>(2000));
        QVERIFY(form.sheet()->hasUnsavedChanges());
        QCOMPARE(messages.shown.last().icon, msg::Icon::Critical);

        // Closing does not drop the edits either, unless the user says so; the question
        // carries the error.
        messages.expect(QStringLiteral("The changes to station 2 of the product \"O'Neil\" "
                                       "could not be saved.\nError: "),
                        msg::Answer::No);
        QVERIFY(!form.close());
        QVERIFY(form.sheet()->hasUnsavedChanges());
        QCOMPARE(storedVolume(2, 1), 1000.0);
        VERIFY_MESSAGES(messages);

        database::exec(database::main(), QStringLiteral("DROP TRIGGER refuse"));
        QVERIFY(form.close());
        QCOMPARE(storedVolume(2, 1), 2000.0);
    }

    // Save does not read the rows back: what the window shows afterwards is what reading the
    // station afresh shows, row for row and cell for cell, and the next save writes the rows it
    // wrote, not copies of them.
    void afterSaveTheSheetIsTheStationAsStored_data() {
        // Each edit: row, column, text; the station holds (1, A) and (2, A) of shape S.
        QTest::addColumn<QList<Edit>>("edits");
        QTest::addColumn<QList<int>>("deleted");
        QTest::addColumn<QString>("drawingProblem");
        QTest::newRow("changed rows in place")
            << QList<Edit>{{0, Height, "20"}, {1, Diameter1, "12.345678901234567"}} << QList<int>{}
            << QString();
        QTest::newRow("new rows typed after a later section")
            << newRows({{"1", "B", "C", "4", "3"}, {"0", "A", "S", "2", "1"}}) << QList<int>{}
            << QString();
        QTest::newRow("equal section and part")
            << newRows({{"1", "A", "C", "4", "3"}}) << QList<int>{} << QString();
        QTest::newRow("parts in the database's text order")
            << newRows({{"1", "b", "S", "1", "1"},
                        {"1", "B", "S", "1", "1"},
                        {"1", QStringLiteral("\u00e9"), "S", "1", "1"},
                        {"1", QStringLiteral("\U0001F600"), "S", "1", "1"},
                        {"1", QStringLiteral("\uFF21"), "S", "1", "1"},
                        {"1", "A+", "S", "1", "1"}})
            << QList<int>{} << QString();
        QTest::newRow("a section cleared") << QList<Edit>{{1, Section, ""}} << QList<int>{}
                                           << "A part without a section number is not drawn";
        QTest::newRow("a row deleted and one added")
            << newRows({{"3", "A", "S", "1", "2"}}) << QList<int>{0} << QString();
    }
    void afterSaveTheSheetIsTheStationAsStored() {
        QFETCH(QList<Edit>, edits);
        QFETCH(QList<int>, deleted);
        QFETCH(QString, drawingProblem);
        ScriptedMessages messages;
        if (!drawingProblem.isEmpty())
            messages.expect(drawingProblem);
        frmVolume form;
        showOnScreen(form);
        VolumeSheet& sheet = *form.sheet();
        sheet.deleteRows(deleted);
        for (const Edit& e : edits) {
            // -1: the new-row line; -2: the row it has just become.
            const int row = e.row < 0 ? sheet.rowCount() + e.row : e.row;
            QVERIFY2(sheet.userEdit(row, e.column, e.text), qPrintable(e.text));
        }
        QVERIFY(sheet.hasUnsavedChanges());

        auto asStored = [&] {
            const QList<ShapeRow> stored = ShapeRepository().station(kProduct, 2);
            QCOMPARE(sheet.rows(), stored);
            VolumeSheet read;
            read.load(2, stored);
            QCOMPARE(sheet.rowCount(), read.rowCount());
            for (int r = 0; r < read.rowCount(); ++r)
                for (int c = 0; c < kColumnCount; ++c)
                    QCOMPARE(sheet.index(r, c).data().toString(),
                             read.index(r, c).data().toString());
        };
        click(form, "cmdSave");
        QVERIFY(!sheet.hasUnsavedChanges());
        asStored();
        if (QTest::currentTestFailed())
            return;

        // Every row saved again, changed: each is written over itself.
        const qsizetype count = sheet.rows().size();
        for (int r = 0; r < count; ++r)
            QVERIFY(sheet.userEdit(r, Part, QStringLiteral("Z%1").arg(r)));
        click(form, "cmdSave");
        QCOMPARE(ShapeRepository().station(kProduct, 2).size(), count);
        asStored();
        VERIFY_MESSAGES(messages);
    }

    void calcMissingMatchesTheEqualizingSection() {
        ScriptedMessages messages;
        frmVolume form;
        form.selectStation(1);
        // Section 1 has 1000 mm³ in the equalizing station: a cylinder of diameter 10 needs
        // the height 1000 / (22/7 × 25).
        for (auto [column, text] :
             {std::pair{Section, "1"}, {Part, "A"}, {Code, "C"}, {Diameter1, "10"}})
            QVERIFY(form.sheet()->userEdit(0, column, QString::fromLatin1(text)));
        auto* grid = form.findChild<QAbstractItemView*>(QStringLiteral("dgData"));
        grid->setCurrentIndex(form.sheet()->index(0, Height));
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("cmdMiss")), Qt::LeftButton);
        const ShapeRow& row = form.sheet()->rows().at(0);
        QCOMPARE(row.volume, std::optional<double>(1000));
        QVERIFY(row.height);
        QVERIFY(qAbs(*row.height - 1000 / (22.0 / 7 * 25)) < 1e-4);
        VERIFY_MESSAGES(messages);
    }

    // Calc Missing's message names the dimension still to be given: the cursor goes there.
    void calcMissingTakesTheCursorToTheDimensionItNeeds() {
        ScriptedMessages messages;
        frmVolume form;
        showOnScreen(form);
        form.selectStation(1);
        for (auto [column, text] :
             {std::pair{Section, "1"}, {Part, "A"}, {Code, "E"}, {Diameter1, "10"}})
            QVERIFY(form.sheet()->userEdit(0, column, QString::fromLatin1(text)));
        auto* grid = form.findChild<QTableView*>(QStringLiteral("dgData"));
        grid->setFocus();
        grid->setCurrentIndex(form.sheet()->index(0, Height));
        messages.expect(QStringLiteral("Diameter 2 must be given first"));
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("cmdMiss")), Qt::LeftButton);
        QCoreApplication::processEvents();
        VERIFY_MESSAGES(messages);
        QCOMPARE(grid->currentIndex(), form.sheet()->index(0, Diameter2));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
    }

    void typingANewRowWalksTheEntryOrder() {
        ScriptedMessages messages;
        frmVolume form;
        showOnScreen(form);
        const int newLine = form.sheet()->rowCount() - 1;
        QTableView* grid = cursorOnNewRowLine(form);

        auto type = [grid](const QString& text) { typeEntry(grid, text); };
        // A digit cannot start the Part: the cursor stays.
        type(QStringLiteral("3"));
        QCOMPARE(grid->currentIndex().column(), int(Part));
        QTest::keyClick(grid, Qt::Key_5);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid)); // no editor opened
        type(QStringLiteral("A"));
        QCOMPARE(grid->currentIndex().column(), int(Code));
        type(QStringLiteral("c"));
        QCOMPARE(grid->currentIndex().column(), int(Diameter1));
        type(QStringLiteral("10"));
        QCOMPARE(grid->currentIndex().column(), int(Height)); // C needs no Diameter 2
        type(QStringLiteral("20"));
        QCOMPARE(grid->currentIndex(), form.sheet()->index(newLine + 1, Section));

        const ShapeRow& row = form.sheet()->rows().at(newLine);
        QCOMPARE(row.code, std::optional<QString>(QStringLiteral("C")));
        QVERIFY(row.volume && qAbs(*row.volume - 22.0 / 7 * 25 * 20) < 1e-9);
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lbVolTot"))->text(),
                 QStringLiteral("3071.429"));
        VERIFY_MESSAGES(messages);
    }

    // W and Z rows of nearly equal diameters typed into the grid: a sound volume, counted in
    // the totals and drawn, without a message.
    void nearlyStraightArcSidesTypedIntoTheGrid_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("volume");
        QTest::newRow("W 3 3.00015 150") << QStringLiteral("W") << 1060.79;
        QTest::newRow("Z 3 3.00015 150") << QStringLiteral("Z") << 1060.75;
    }
    void nearlyStraightArcSidesTypedIntoTheGrid() {
        QFETCH(QString, code);
        QFETCH(double, volume);
        ScriptedMessages messages;
        frmVolume form;
        showOnScreen(form);
        form.selectStation(3);
        auto* grid = form.findChild<QAbstractItemView*>(QStringLiteral("dgData"));
        typeLine(grid, {{Section, "1"},
                        {Part, "A"},
                        {Code, code},
                        {Diameter1, "3"},
                        {Diameter2, "3.00015"},
                        {Height, "150"}});
        const ShapeRow& row = form.sheet()->rows().at(0);
        QVERIFY(row.volume);
        QVERIFY2(qAbs(*row.volume - volume) < 0.005, qPrintable(QString::number(*row.volume)));
        const double shown = form.findChild<QLabel*>(QStringLiteral("lbVolTot"))->text().toDouble();
        QVERIFY2(qAbs(shown - volume) < 0.005, qPrintable(QString::number(shown)));
        const auto* cutoff = form.findChild<QLabel*>(QStringLiteral("lbCutoffTot"));
        QVERIFY(cutoff->text().toDouble() > 0);
        // The profile is drawn: the picture holds more than its frame and axis.
        const auto* picture = form.findChild<ProfilePicture*>(QStringLiteral("pbProduct"));
        QVERIFY(picture && picture->drawing());
        QVERIFY(picture->drawing()->primitives.size() > 2);
        VERIFY_MESSAGES(messages);
    }

    // A volume that cannot be computed, from dimensions stored by an older program: the
    // "Calc Volume" error box, and the line keeps no volume, so the totals do not count it.
    void aVolumeThatCannotBeComputedIsNotStored_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("d1");
        QTest::addColumn<QVariant>("d2");
        QTest::addColumn<QString>("box");
        QTest::newRow("beyond the computer's numbers")
            << QStringLiteral("B") << 1e200 << QVariant() << QStringLiteral("Error: 6\nOverflow");
        QTest::newRow("not above 0")
            << QStringLiteral("E") << -10.0 << QVariant(20.0)
            << QStringLiteral("Error: 5\nInvalid procedure call or argument");
    }
    void aVolumeThatCannotBeComputedIsNotStored() {
        QFETCH(QString, code);
        QFETCH(double, d1);
        QFETCH(QVariant, d2);
        QFETCH(QString, box);
        database::exec(database::main(),
                       QStringLiteral("INSERT INTO shape_data (name, station, section_no, cavity, "
                                      "code, d1, d2) VALUES (?, 2, 3, 'A', ?, ?, ?)"),
                       {kProduct, code, d1, d2});
        ScriptedMessages messages;
        frmVolume form;
        showOnScreen(form);
        const QString totalBefore = form.findChild<QLabel*>(QStringLiteral("lbVolTot"))->text();
        QCOMPARE(totalBefore, QStringLiteral("1500"));
        messages.expect(box);
        auto* grid = form.findChild<QAbstractItemView*>(QStringLiteral("dgData"));
        typeLine(grid, {{Height, "5"}}, 2);
        VERIFY_MESSAGES(messages);
        QCOMPARE(messages.shown.last().title, QStringLiteral("Calc Volume"));
        QVERIFY(!form.sheet()->rows().at(2).volume);
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lbVolTot"))->text(), totalBefore);
        const auto* totals = form.findChild<QTreeWidget*>(QStringLiteral("lvTotal"));
        QCOMPARE(totals->topLevelItem(totals->topLevelItemCount() - 1)->text(1), totalBefore);
    }

    // Each total reads the same beside its caption and in the "Total" line, also where the
    // label has room for fewer digits than the list.
    void theLabelsAndTheTotalLineShowOneText_data() {
        QTest::addColumn<double>("volume");
        QTest::newRow("weight 0.008839541") << 8.839541;
        QTest::newRow("weight 0.008834154") << 8.834154;
        QTest::newRow("volume 1234567.891") << 1234567.891;
        QTest::newRow("volume 0.0123456789") << 0.0123456789;
    }
    void theLabelsAndTheTotalLineShowOneText() {
        QFETCH(double, volume);
        database::exec(database::main(), QStringLiteral("DELETE FROM shape_data"));
        addShape(2, 1, QStringLiteral("A"), QStringLiteral("S"), 10, 10, volume);
        ScriptedMessages messages;
        frmVolume form;
        showOnScreen(form);
        const auto* totals = form.findChild<QTreeWidget*>(QStringLiteral("lvTotal"));
        const QTreeWidgetItem* total = totals->topLevelItem(totals->topLevelItemCount() - 1);
        QCOMPARE(total->text(0), QStringLiteral("Total"));
        const char* labels[] = {"lbVolTot", "lbWtTot", "lbCutoffTot"};
        for (int c = 1; c <= 3; ++c) {
            const auto* label = form.findChild<NumberLabel*>(QString::fromLatin1(labels[c - 1]));
            QCOMPARE(label->shownText(), total->text(c));
            const double full = *numbers::parse(label->text());
            QVERIFY(qAbs(*numbers::parse(total->text(c)) - full) <= qAbs(full) * 1e-2);
        }
        VERIFY_MESSAGES(messages);
    }

    // Lines typed on an empty station, section 2 first: the totals list shows each section
    // once, in order, with no line for a section that has no rows.
    void theTotalsListShowsEachSectionOnceInOrder() {
        ScriptedMessages messages;
        frmVolume form;
        showOnScreen(form);
        form.selectStation(3);
        auto* grid = form.findChild<QAbstractItemView*>(QStringLiteral("dgData"));
        auto* totals = form.findChild<QTreeWidget*>(QStringLiteral("lvTotal"));
        auto sections = [totals] {
            QStringList shown;
            for (int i = 0; i < totals->topLevelItemCount(); ++i)
                shown << totals->topLevelItem(i)->text(0) + QLatin1Char(' ') +
                             totals->topLevelItem(i)->text(1);
            return shown;
        };
        typeLine(grid,
                 {{Section, "2"}, {Part, "A"}, {Code, "S"}, {Diameter1, "10"}, {Height, "10"}});
        QCOMPARE(sections(), (QStringList{"2 1000", "Total 1000"}));
        typeLine(grid, {{Section, "1"}, {Part, "A"}, {Code, "S"}, {Diameter1, "10"}, {Height, "5"}},
                 1);
        QCOMPARE(sections(), (QStringList{"1 500", "2 1000", "Total 1500"}));
        typeLine(grid, {{Section, "1"}, {Part, "B"}, {Code, "S"}, {Diameter1, "10"}, {Height, "1"}},
                 2);
        QCOMPARE(sections(), (QStringList{"1 600", "2 1000", "Total 1600"}));
        VERIFY_MESSAGES(messages);
    }

    // After a shape rule's message the cursor is on the value the message names, that cell
    // alone highlighted, so that what is typed next replaces it; a message that names no value
    // keeps the cursor in the cell that was typed. Each entry is typed into a new row; ">" is
    // the Right arrow.
    void aRuleMessageTakesTheCursorToTheValueItNames_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("correction");
        auto row = [](const char* name, const char* keys, const char* message, Column column,
                      const char* correction) {
            QTest::newRow(name) << QString::fromLatin1(keys).split(u' ')
                                << QString::fromLatin1(message) << int(column)
                                << QString::fromLatin1(correction);
        };
        row("E, typed last: Height", "5 A E 10 5 3", "D2 > D1 is required", Diameter2, "20");
        row("E, volume typed", "5 A E 10 5 > > > 100", "D2 > D1 is required", Diameter2, "20");
        row("G", "5 A G 20 15 10", "D2 < D1 / 2 is required", Diameter2, "6");
        row("L", "5 A L 10 5 3", "D2 > D1 is required", Diameter2, "20");
        row("N, equal ends", "5 A N 10 10", "D1 & D2 cannot be equal", Diameter1, "5");
        row("N, angle", "5 A N 10 20 > > 200", "0 < N < 180 is required", Angle, "60");
        row("O, height", "5 A O 10 20 2 3", "H > Abs(D2-D1)/2 is required", Height, "8");
        row("O, radius", "5 A O 10 20 8 20", "is required", Radius, "3");
        row("D, radius", "5 A D 16 20 > 9", "R >= MAX(D2/2,D1/2) is required", Radius, "10");
        row("D, height", "5 A D 16 20 7", "H < Sqrt(Abs((D2/2)^2-(D1/2)^2)) is required", Height,
            "5");
        row("T, radius", "5 A T 16 16 > 7", "R > MAX(D1/2,D2/2) is required", Radius, "10");
        row("T, height", "5 A T 16 20 1", "Height not valid", Height, "8");
        row("W, radius", "5 A W 10 20 > 4", "R >= Abs(D2 - D1)/2 is required", Radius, "9");
        row("W, height", "5 A W 10 20 4", "H > Abs(D2-D1)/2 is required", Height, "8");
        row("X, radius", "5 A X 10 20 > 4", "R > Abs((D2-D1)/2) is required", Radius, "7.25");
        row("X, height", "5 A X 10 20 6", "H < Abs((D2-D1)/2) is required", Height, "2");
        row("Y, radius", "5 A Y 10 20 > 4", "R > Abs((D2-D1)/2) is required", Radius, "7.25");
        row("Y, height", "5 A Y 10 20 6", "H < Abs((D2-D1)/2) is required", Height, "2");
        row("Z, radius", "5 A Z 10 20 > 4", "R > Abs(D2 - D1) / 2  is required", Radius, "9");
        row("Z, height", "5 A Z 10 20 4", "H > Abs(D2 - D1) / 2  is required", Height, "8");
        row("D, volume typed: no value named", "5 A D 16 20 > > > 1000000",
            "Incorrect input values", Volume, "1000");
    }
    void aRuleMessageTakesTheCursorToTheValueItNames() {
        QFETCH(QStringList, keys);
        QFETCH(QString, message);
        QFETCH(int, column);
        QFETCH(QString, correction);
        ScriptedMessages messages;
        frmVolume form;
        showOnScreen(form);
        const int newLine = form.sheet()->rowCount() - 1;
        QTableView* grid = cursorOnNewRowLine(form);
        auto type = [grid](const QString& text) { typeEntry(grid, text); };
        for (const QString& key : keys.mid(0, keys.size() - 1)) {
            if (key == QStringLiteral(">"))
                QTest::keyClick(grid, Qt::Key_Right);
            else
                type(key);
        }
        VERIFY_MESSAGES(messages);
        messages.expect(message);
        type(keys.last());
        QCoreApplication::processEvents(); // what the grid does once the box has gone
        VERIFY_MESSAGES(messages);

        const QModelIndex named = form.sheet()->index(newLine, column);
        QCOMPARE(grid->currentIndex(), named);
        QCOMPARE(grid->selectionModel()->selectedIndexes(), QModelIndexList{named});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
        // The correction replaces the value.
        type(correction);
        const std::optional<double> value =
            *form.sheet()->rows().at(newLine).number(Column(column));
        QVERIFY(value);
        QVERIFY2(qAbs(*value - correction.toDouble()) < 1e-9, qPrintable(QString::number(*value)));
        VERIFY_MESSAGES(messages);
    }

    // F2 opens the current cell for typing wherever the row's shape uses the column.
    void f2OpensTheCurrentCell_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Section") << int(Section) << true;
        QTest::newRow("Part") << int(Part) << true;
        QTest::newRow("Diameter 1 of S") << int(Diameter1) << true;
        QTest::newRow("Radius, which S does not use") << int(Radius) << false;
        QTest::newRow("Volume") << int(Volume) << true;
    }

    void f2OpensTheCurrentCell() {
        QFETCH(int, column);
        QFETCH(bool, opens);
        ScriptedMessages messages;
        frmVolume form;
        showOnScreen(form);
        auto* grid = form.findChild<QAbstractItemView*>(QStringLiteral("dgData"));
        grid->setFocus();
        grid->setCurrentIndex(form.sheet()->index(0, column));
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget* focus = QApplication::focusWidget();
        QCOMPARE(focus != grid && grid->isAncestorOf(focus), opens);
        VERIFY_MESSAGES(messages);
    }

    // When the entry-order rule takes the cursor back, the highlight goes with it: the
    // highlighted cell is the one that takes the typing.
    void theHighlightIsTheCellThatTakesTheTyping_data() {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("Right arrow") << false;
        QTest::newRow("click") << true;
    }

    void theHighlightIsTheCellThatTakesTheTyping() {
        QFETCH(bool, byMouse);
        ScriptedMessages messages;
        frmVolume form;
        showOnScreen(form);
        const int newLine = form.sheet()->rowCount() - 1;
        QTableView* grid = cursorOnNewRowLine(form);
        const QModelIndex aside = form.sheet()->index(newLine, Diameter1);
        if (byMouse)
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(aside).center());
        else
            QTest::keyClick(grid, Qt::Key_Right);
        const QModelIndex section = form.sheet()->index(newLine, Section);
        QCOMPARE(grid->currentIndex(), section);
        QCOMPARE(grid->selectionModel()->selectedIndexes(), QModelIndexList{section});
        QTest::keyClicks(grid, QStringLiteral("4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(form.sheet()->rows().at(newLine).section_no, std::optional<qint64>(4));
        VERIFY_MESSAGES(messages);
    }

    // The arrow keys in either shape list show the shape's picture; Return in the code list
    // writes the code into the row the user is on and goes back to the grid.
    void theShapeListsWorkByKeyboard() {
        ScriptedMessages messages;
        frmVolume form;
        showOnScreen(form);
        auto* grid = form.findChild<QTableView*>(QStringLiteral("dgData"));
        auto* shapes = form.findChild<QTreeWidget*>(QStringLiteral("lvShapes"));
        auto* codes = form.findChild<QListWidget*>(QStringLiteral("ltShapes"));
        auto* picture = form.findChild<QLabel*>(QStringLiteral("imShape"));
        auto shown = [picture] { return picture->pixmap().toImage(); };

        shapes->setFocus();
        shapes->setCurrentItem(shapes->topLevelItem(0));
        QTest::keyClick(shapes, Qt::Key_Down);
        const QString second = shapes->topLevelItem(1)->text(0);
        QCOMPARE(shapes->currentItem()->text(0), second);
        QCOMPARE(shown(), shapePicture(second).toImage());

        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->currentIndex(), form.sheet()->index(0, Code));
        QVERIFY(codes->isVisible());
        QTest::keyClick(grid, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(codes));
        codes->setCurrentRow(0);
        QTest::keyClick(codes, Qt::Key_Down);
        const QString chosen = codes->currentItem()->text().section(QLatin1Char('\t'), 0, 0);
        QCOMPARE(shown(), shapePicture(chosen).toImage());
        QTest::keyClick(codes, Qt::Key_Return);
        QCOMPARE(form.sheet()->rows().at(0).code, std::optional<QString>(chosen));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
        QCOMPARE(grid->currentIndex(), form.sheet()->index(0, Diameter1));

        // Esc in the code list goes back to the grid without a choice.
        grid->setCurrentIndex(form.sheet()->index(1, Code));
        QVERIFY(codes->isVisible());
        QTest::keyClick(grid, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(codes));
        QTest::keyClick(codes, Qt::Key_Down);
        QTest::keyClick(codes, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
        QCOMPARE(grid->currentIndex(), form.sheet()->index(1, Code));
        QCOMPARE(form.sheet()->rows().at(1).code, std::optional<QString>(QStringLiteral("S")));
        VERIFY_MESSAGES(messages);
    }

    void aProductThatCannotOpen_data() {
        QTest::addColumn<QVariant>("stations");
        QTest::addColumn<int>("equalizing");
        QTest::newRow("no stations") << QVariant(0) << 1;
        QTest::newRow("stations empty") << QVariant() << 1;
        QTest::newRow("equalizing beyond the last station") << QVariant(3) << 4;
        QTest::newRow("equalizing 0") << QVariant(3) << 0;
    }
    void aProductThatCannotOpen() {
        QFETCH(QVariant, stations);
        QFETCH(int, equalizing);
        database::exec(database::main(),
                       QStringLiteral("UPDATE product_data SET no_of_stations = ?, "
                                      "equalizing_station = ?"),
                       {stations, equalizing});
        makeCurrent(kProduct);
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Edit Product Details"));
        QVERIFY(!frmVolume::productCanOpen());
        VERIFY_MESSAGES(messages);
    }

    void aWireDiameterOfZeroLeavesTheCutOffEmpty() {
        database::exec(database::main(), QStringLiteral("UPDATE product_data SET wire_dia = 0"));
        makeCurrent(kProduct);
        ScriptedMessages messages;
        messages.expect(QStringLiteral("diameter"));
        frmVolume form;
        auto* totals = form.findChild<QTreeWidget*>(QStringLiteral("lvTotal"));
        QCOMPARE(totals->topLevelItem(0)->text(3), QString());
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lbCutoffTot"))->text(), QString());
        QVERIFY(form.sheet()->userEdit(0, Height, QStringLiteral("20"))); // no second message
        VERIFY_MESSAGES(messages);
    }

    void drawsTheStationAndKeepsItUntilTheStationChanges() {
        ScriptedMessages messages;
        frmVolume form;
        // Two solid parts stacked under each other, with the axis and the frame.
        QVERIFY(form.profileDrawing());
        QCOMPARE(form.profileDrawing()->primitives.size(), 4);
        QCOMPARE(form.profileDrawing()->primitives[3].box.top(),
                 200 + 10 * form.profileDrawing()->scale);
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lbVolTot"))->text(),
                 QStringLiteral("1500"));
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lbWtTot"))->text(), QStringLiteral("1.5"));
        auto* fgTotal = form.findChild<QTableWidget*>(QStringLiteral("fgTotal"));
        QCOMPARE(fgTotal->rowCount(), 2);
        QVERIFY(fgTotal->isHidden());
        QCOMPARE(form.findChild<ProfilePicture*>(QStringLiteral("pbProduct"))->drawing()->scale,
                 form.profileDrawing()->scale);

        // An edit draws again.
        QVERIFY(form.sheet()->userEdit(1, Height, QStringLiteral("20")));
        QCOMPARE(form.profileDrawing()->scale, 7340.0 / 30);

        // Deleting the last rows leaves the last drawing; another station clears it.
        form.sheet()->deleteRows({0, 1});
        QVERIFY(form.profileDrawing());
        form.selectStation(1); // saves station 2 first
        QVERIFY(!form.profileDrawing());
        QCOMPARE(fgTotal->rowCount(), 0);
        // The picture without a drawing is its background, every pixel of it.
        auto* picture = form.findChild<ProfilePicture*>(QStringLiteral("pbProduct"));
        const QImage blank = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage background(blank.size(), QImage::Format_RGB32);
        background.fill(picture->palette().color(QPalette::Base));
        QCOMPARE(blank, background);
        click(form, "cmdRefresh"); // an empty station: nothing to draw
        QVERIFY(!form.profileDrawing());
        VERIFY_MESSAGES(messages);
    }

    // An edit repaints its own row of the grid and, of the profile, the pixels that changed:
    // the screen then shows the whole new picture.
    void anEditRepaintsWhatItChanged() {
        ScriptedMessages messages;
        frmVolume form;
        showOnScreen(form);
        auto* grid = form.findChild<QTableView*>(QStringLiteral("dgData"));
        auto* picture = form.findChild<ProfilePicture*>(QStringLiteral("pbProduct"));
        QVERIFY(grid && picture && picture->drawing());
        const auto before = picture->drawing()->primitives;
        QApplication::processEvents();
        const PaintedRegions painted({grid->viewport(), picture});

        // The lower part narrower: the upper one keeps its place in the picture.
        QVERIFY(form.sheet()->userEdit(1, Diameter1, QStringLiteral("6")));
        QVERIFY(picture->drawing()->primitives != before);
        QTRY_VERIFY(!painted.of(picture).isEmpty());
        QApplication::processEvents();

        const QRect row = grid->visualRect(grid->model()->index(1, 0))
                              .united(grid->visualRect(grid->model()->index(1, kColumnCount - 1)));
        QVERIFY(!painted.of(grid->viewport()).isEmpty());
        QVERIFY2(row.contains(painted.of(grid->viewport()).boundingRect()),
                 "more than the edited row was repainted");
        QVERIFY2(!(QRegion(picture->rect()) - painted.of(picture)).isEmpty(),
                 "the whole profile was repainted");

        const QPoint at = picture->mapTo(&form, QPoint(0, 0));
        const QImage shown =
            form.screen()
                ->grabWindow(form.winId(), at.x(), at.y(), picture->width(), picture->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, picture->picture().convertToFormat(QImage::Format_RGB32));
        VERIFY_MESSAGES(messages);
    }

    // An edit rewrites only the totals lines whose texts change; another station, and this
    // one again, show their own lines in full.
    void anEditRewritesOnlyTheTotalsLinesThatChanged() {
        addShape(2, 3, QStringLiteral("A"), QStringLiteral("S"), 10, 5, 500);
        addShape(1, 1, QStringLiteral("A"), QStringLiteral("S"), 10, 2, 200);
        ScriptedMessages messages;
        frmVolume form;
        auto* totals = form.findChild<QTreeWidget*>(QStringLiteral("lvTotal"));
        auto lines = [](const QTreeWidget* list) {
            QList<QStringList> shown;
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* item = list->topLevelItem(i);
                shown.append({item->text(0), item->text(1), item->text(2), item->text(3),
                              item->data(0, Qt::FontRole).isValid() ? "bold" : ""});
            }
            return shown;
        };
        const QList<QStringList> before = lines(totals);
        QCOMPARE(before.size(), 4);
        QStringList rewritten;
        connect(totals, &QTreeWidget::itemChanged, totals,
                [&rewritten](QTreeWidgetItem* item, int) {
                    if (!rewritten.contains(item->text(0)))
                        rewritten << item->text(0);
                });

        QVERIFY(form.sheet()->userEdit(1, Height, QStringLiteral("6"))); // section 2
        QCOMPARE(rewritten, (QStringList{QStringLiteral("2"), QStringLiteral("Total")}));
        const QList<QStringList> edited = lines(totals);
        QCOMPARE(edited[0], before[0]);
        QCOMPARE(edited[2], before[2]);
        QVERIFY(edited[1] != before[1]);
        QCOMPARE(edited[3].last(), QStringLiteral("bold"));

        form.selectStation(1); // saves station 2 first
        QCOMPARE(lines(totals).size(), 2);
        QCOMPARE(lines(totals).first().first(), QStringLiteral("1"));
        form.selectStation(2);
        QCOMPARE(lines(totals), edited);
        const frmVolume fresh;
        QCOMPARE(lines(fresh.findChild<QTreeWidget*>(QStringLiteral("lvTotal"))), edited);
        VERIFY_MESSAGES(messages);
    }

    void aDrawingProblemIsToldOnce() {
        addShape(2, 3, QStringLiteral("A"), QStringLiteral("G"), 10, 10, 700, 6);
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Section 3, part A (shape G)"));
        frmVolume form;
        VERIFY_MESSAGES(messages);
        QCOMPARE(messages.shown.last().title, QStringLiteral("Draw Prod"));
        // What can be drawn is: both solid parts and the G's first box.
        QCOMPARE(form.profileDrawing()->primitives.size(), 5);

        // Redrawing after each edit does not tell it again ...
        QVERIFY(form.sheet()->userEdit(0, Height, QStringLiteral("20")));
        QVERIFY(form.sheet()->userEdit(0, Height, QStringLiteral("30")));
        QCOMPARE(messages.shown.size(), 1);
        // ... "Refresh" does.
        messages.expect(QStringLiteral("Section 3, part A (shape G)"));
        click(form, "cmdRefresh");
        VERIFY_MESSAGES(messages);

        // Mended, the drawing is complete and nothing is told.
        QVERIFY(form.sheet()->userEdit(2, Diameter2, QStringLiteral("3")));
        QCOMPARE(form.profileDrawing()->primitives.size(), 6);
        click(form, "cmdRefresh");
        QCOMPARE(messages.shown.size(), 2);
        VERIFY_MESSAGES(messages);
    }

    void savePictureWritesWhatThePictureShows_data() {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("file");
        QTest::newRow("quote") << kProduct << "O'Neil.bmp";
        QTest::newRow("slashes") << "Bolt 1/2\\3 M8"
                                 << "Bolt 1_2_3 M8.bmp";
        QTest::newRow("climbing out") << "../../escape"
                                      << "_._escape.bmp";
        QTest::newRow("control characters") << "tab\tand\nline"
                                            << "tabandline.bmp";
    }
    void savePictureWritesWhatThePictureShows() {
        QFETCH(QString, product);
        QFETCH(QString, file);
        if (product != kProduct) {
            testDatabase::addProduct(product, 3, 2, 0.001, 10);
            addShape(2, 1, QStringLiteral("A"), QStringLiteral("C"), 10, 10, 785, {}, product);
            makeCurrent(product);
        }
        removeBitmaps();
        ScriptedMessages messages;
        messages.expect(file);
        frmVolume form;
        click(form, "cmdSavePic");
        VERIFY_MESSAGES(messages);
        QCOMPARE(bitmapsAround(), QStringList{file});

        const QString path = QDir(dataFolder::path()).filePath(file);
        QImage saved(path, "BMP");
        QVERIFY(!saved.isNull());
        auto* picture = form.findChild<ProfilePicture*>(QStringLiteral("pbProduct"));
        QCOMPARE(saved.size(), picture->size());
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), picture->picture());
        const QColor ink = picture->palette().color(QPalette::Text);
        const QPoint frameEdge(0, picture->height() / 2);
        QCOMPARE(saved.pixelColor(frameEdge), ink);

        // Saving again replaces the file.
        messages.expect(file);
        click(form, "cmdSavePic");
        QCOMPARE(bitmapsAround(), QStringList{file});
        VERIFY_MESSAGES(messages);
    }

    void savePictureRefusesANameWithoutAFileName() {
        currentProduct().gProdName = QStringLiteral("..");
        removeBitmaps();
        ScriptedMessages messages;
        frmVolume form;
        messages.expect(QStringLiteral("no usable file name"));
        click(form, "cmdSavePic");
        VERIFY_MESSAGES(messages);
        QCOMPARE(bitmapsAround(), QStringList{});
    }

    // The picture is written whole or not at all: a failure is told, leaves nothing beside the
    // target and keeps what was there.
    void aPictureThatCannotBeWrittenIsReported_data() {
        QTest::addColumn<QString>("inTheWay");
        QTest::addColumn<QString>("says");
        QTest::newRow("a folder of that name") << "folder"
                                               << "Is a directory";
        QTest::newRow("full disk, earlier picture") << "earlier picture"
                                                    << "no room left for it on the disk";
    }
    void aPictureThatCannotBeWrittenIsReported() {
        QFETCH(QString, inTheWay);
        QFETCH(QString, says);
        removeBitmaps();
        const QString path = QDir(dataFolder::path()).filePath(QStringLiteral("O'Neil.bmp"));
        const QByteArray earlier("BM the earlier picture");
        if (inTheWay == "folder")
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(putFile(path, earlier));
        const QStringList before = entriesOf(dataFolder::path());
        ScriptedMessages messages;
        frmVolume form;
        messages.expect(says);
        {
            const FileSizeLimit limit(inTheWay == "folder" ? RLIM_INFINITY : 4000);
            QVERIFY(limit.active());
            click(form, "cmdSavePic");
        }
        VERIFY_MESSAGES(messages);
        QCOMPARE(messages.shown.last().icon, msg::Icon::Critical);
        QVERIFY(messages.shown.last().text.contains(QDir::toNativeSeparators(path)));
        QCOMPARE(entriesOf(dataFolder::path()), before);
        QVERIFY(form.profileDrawing());
        if (inTheWay == "folder") {
            QVERIFY(QFileInfo(path).isDir());
            QVERIFY(QDir().rmdir(path));
        } else {
            QCOMPARE(fileBytes(path), earlier);
            QVERIFY(QFile::remove(path));
        }
    }

    void theSheetScrollsInsideTheWindow() {
        ScriptedMessages messages;
        frmVolume form;
        // Bars 17 pixels (255 twips) thick.
        form.setStyleSheet(QStringLiteral("QScrollBar { width: 17px; height: 17px; }"));
        auto* hsc = form.findChild<QScrollBar*>(QStringLiteral("hscScroll"));
        auto* vsc = form.findChild<QScrollBar*>(QStringLiteral("vscScroll"));
        auto* sheet = form.findChild<QWidget*>(QStringLiteral("picTarget"));
        QVERIFY(hsc && vsc && sheet);
        QCOMPARE(sheet->pos(), QPoint(-1, -1)); // -15, -15 twips until a bar moves

        // 11880 x 6990 twips.
        form.resize(792, 466);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(hsc->maximum(), 29);
        QCOMPARE(vsc->maximum(), 21);
        QCOMPARE(hsc->geometry(), QRect(0, 466 - 17, 792 - 17, 17));
        QCOMPARE(vsc->geometry(), QRect(792 - 17, 0, 17, 466));
        QCOMPARE(hsc->pageStep(), 5);
        vsc->setValue(10);
        hsc->setValue(3);
        QCOMPARE(sheet->pos(), QPoint(-24, -80));

        // The laid-out size 15240 x 9510: one step sideways, none down; the sheet follows
        // the bars that the lower maxima move back.
        form.resize(1016, 634);
        QCOMPARE(hsc->maximum(), 1);
        QCOMPARE(vsc->maximum(), 0);
        QCOMPARE(sheet->pos(), QPoint(-8, 0));

        // Larger than the sheet: nothing to scroll.
        form.resize(1200, 700);
        QCOMPARE(hsc->maximum(), 0);
        QCOMPARE(sheet->pos(), QPoint(0, 0));

        // Thinner than a bar: everything stays as it was.
        const QRect bar = vsc->geometry();
        form.resize(10, 10);
        QCOMPARE(vsc->geometry(), bar);
        QCOMPARE(sheet->pos(), QPoint(0, 0));
        VERIFY_MESSAGES(messages);
    }

    void printShowsTheStationsReportInThePreview() {
        ScriptedMessages messages;
        frmVolume form;
        form.sheet()->userEdit(0, Diameter1, QStringLiteral("12")); // unsaved edits are printed
        click(form, "cmdPrint");
        auto* preview =
            WindowRegistry::instance().loadedAs<frmPrintPrev>(QStringLiteral("frmPrintPrev"));
        QVERIFY(preview);
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->pages().pageCount(), 1);
        QCOMPARE(preview->documentName(),
                 QStringLiteral("O'Neil - Volume - Station %1").arg(form.curStation()));

        auto contents = [&] {
            QStringList out;
            for (const printing::DrawOp& op : preview->pages().page(0).ops()) {
                if (const auto* t = std::get_if<printing::TextOp>(&op))
                    out << t->text;
                else if (const auto* p = std::get_if<printing::PrintOp>(&op))
                    out << QStringLiteral("print:") + p->text;
                else if (std::holds_alternative<printing::PictureOp>(op))
                    out << QStringLiteral("picture");
            }
            return out;
        };
        const QStringList first = contents();
        QVERIFY(first.contains(QStringLiteral("Diameter 1")));
        QVERIFY(first.contains(QStringLiteral("12")));
        QVERIFY(first.contains(QStringLiteral("CutOff Length")));
        QVERIFY(first.contains(QStringLiteral("Total")));
        QVERIFY(first.contains(QStringLiteral("print:O'Neil")));
        QCOMPARE(first.count(QStringLiteral("picture")), 1);

        // Printing again while the preview is open draws the report afresh, not over the old one.
        click(form, "cmdPrint");
        QCOMPARE(preview->pages().pageCount(), 1);
        QCOMPARE(contents(), first);
        WindowRegistry::instance().close(QStringLiteral("frmPrintPrev"));
        VERIFY_MESSAGES(messages);
    }

    // The report prints each cell of the sheet as the grid shows it: a number rounded to fit
    // its column on the screen is printed with the same digits, whatever the printed cell's
    // room. The value stands in all six number columns, each of its own width.
    void theReportPrintsTheNumbersAsTheScreenShowsThem_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("widened"); // the Volume column twice its width on the screen
        QTest::newRow("a long fraction") << 250.31547619047619 << false;
        QTest::newRow("negative") << -600.0 / 7 << false;
        QTest::newRow("large") << 123456789.12345678 << false;
        QTest::newRow("small") << 0.000123456789012345 << false;
        QTest::newRow("in exponent form") << 1.2345678901234e20 << false;
        QTest::newRow("short enough for every column") << 12.5 << false;
        QTest::newRow("a column widened") << 250.31547619047619 << true;
    }
    void theReportPrintsTheNumbersAsTheScreenShowsThem() {
        QFETCH(double, value);
        QFETCH(bool, widened);
        database::exec(database::main(), QStringLiteral("DELETE FROM shape_data"));
        // A negative value only as a cavity's volume.
        const double size = std::fabs(value);
        addShape(2, 1, value < 0 ? QStringLiteral("A-") : QStringLiteral("A"), QStringLiteral("S"),
                 size, size, value, size);
        database::exec(database::main(),
                       QStringLiteral("UPDATE shape_data SET radius = ?, angle = ?"), {size, size});
        PaintedCells painted;
        ScriptedMessages messages;
        if (value < 0)
            messages.expect(QStringLiteral("This station has cavities only"));
        frmVolume form;
        auto* grid = form.findChild<QTableView*>(QStringLiteral("dgData"));
        grid->setStyle(&painted);
        showOnScreen(form);
        if (widened)
            grid->setColumnWidth(Volume, grid->columnWidth(Volume) * 2);
        grid->viewport()->repaint();

        click(form, "cmdPrint");
        auto* preview =
            WindowRegistry::instance().loadedAs<frmPrintPrev>(QStringLiteral("frmPrintPrev"));
        QVERIFY(preview);
        QStringList printed;
        for (const printing::DrawOp& op : preview->pages().page(0).ops())
            if (const auto* t = std::get_if<printing::TextOp>(&op))
                printed << t->text;
        // The header row, then the row's nine cells.
        QCOMPARE(printed.mid(0, 2), QStringList({"Section", "Part"}));
        for (int c = 0; c < kColumnCount; ++c) {
            const QString shown = painted.text(0, c);
            QVERIFY2(!shown.isEmpty(), qPrintable(QString::number(c)));
            QCOMPARE(printed.value(kColumnCount + c), shown);
        }
        WindowRegistry::instance().close(QStringLiteral("frmPrintPrev"));
        grid->setStyle(nullptr);
        VERIFY_MESSAGES(messages);
    }

    void cleanupTestCase() { testDatabase::close(); }
};

QTEST_MAIN(FrmVolumeTest)
#include "tst_frmvolume.moc"
