#include "CurrentProduct.h"
#include "Database.h"
#include "ProductRepository.h"
#include "ProgramStyle.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "VolumeSheet.h"
#include "VolumeWindows.h"
#include "WindowRegistry.h"
#include "frmVolume.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

using namespace volume;

namespace {

const QString kProduct = QStringLiteral("O'Neil");

void addShape(int station, int section, const QString& part, const QString& code, double d1,
              double height, double volume) {
    database::exec(database::main(),
                   QStringLiteral("INSERT INTO shape_data (name, station, section_no, cavity, "
                                  "code, d1, height, volume) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   {kProduct, station, section, part, code, d1, height, volume});
}

void makeCurrent(const QString& name) {
    currentProduct() = toCurrentProduct(*ProductRepository().find(name));
}

double storedVolume(int station, int section) {
    QSqlQuery q = database::exec(
        database::main(),
        QStringLiteral("SELECT volume FROM shape_data WHERE name = ? AND station = ? AND "
                       "section_no = ?"),
        {kProduct, station, section});
    return q.next() ? q.value(0).toDouble() : -1;
}

} // namespace

class FrmVolumeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        applyProgramStyle();
        registerVolumeWindows(WindowRegistry::instance());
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
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lbVolTot"))->text(), QStringLiteral("1500"));
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lbBarDia1"))->text(), QStringLiteral("10"));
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
        QCOMPARE(messages.shown.last().title, QStringLiteral("Save"));
        QCOMPARE(messages.shown.last().icon, msg::Icon::Critical);

        // Closing does not drop the edits either.
        messages.expect(QStringLiteral("Error: "));
        QVERIFY(!form.close());
        QCOMPARE(storedVolume(2, 1), 1000.0);
        VERIFY_MESSAGES(messages);

        database::exec(database::main(), QStringLiteral("DROP TRIGGER refuse"));
        QVERIFY(form.close());
        QCOMPARE(storedVolume(2, 1), 2000.0);
    }

    void calcMissingMatchesTheEqualizingSection() {
        ScriptedMessages messages;
        frmVolume form;
        form.selectStation(1);
        // Section 1 has 1000 mm³ in the equalizing station: a cylinder of diameter 10 needs
        // the height 1000 / (22/7 × 25).
        for (auto [column, text] : {std::pair{Section, "1"}, {Part, "A"}, {Code, "C"},
                                    {Diameter1, "10"}})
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

    void typingANewRowWalksTheEntryOrder() {
        ScriptedMessages messages;
        frmVolume form;
        form.resize(1200, 800);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* grid = form.findChild<QAbstractItemView*>(QStringLiteral("dgData"));
        const int newLine = form.sheet()->rowCount() - 1;
        grid->setFocus();
        grid->setCurrentIndex(form.sheet()->index(newLine, Section));

        auto type = [&](const QString& text) {
            QTest::keyClicks(grid, text.left(1));
            QWidget* editor = QApplication::focusWidget();
            QTest::keyClicks(editor, text.mid(1));
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents(); // the edit is committed after the key
        };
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

    void cleanupTestCase() { testDatabase::close(); }
};

QTEST_MAIN(FrmVolumeTest)
#include "tst_frmvolume.moc"
