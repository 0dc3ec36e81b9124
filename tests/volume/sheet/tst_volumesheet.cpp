#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "platform/core/Database.h"
#include "volume/core/ShapeRepository.h"
#include "volume/core/VolumeSheet.h"

#include <QSignalSpy>
#include <QTest>

using namespace volume;

namespace {

// A sheet with one complete row per entry: {section, part, code, d1, d2, height, volume}.
struct RowValues {
    qint64 section;
    QString part;
    QString code;
    std::optional<double> d1, d2, height, volume;
};

ShapeRow makeRow(const RowValues& s) {
    ShapeRow r;
    r.section_no = s.section;
    r.cavity = s.part;
    r.code = s.code;
    r.d1 = s.d1;
    r.d2 = s.d2;
    r.height = s.height;
    r.volume = s.volume;
    return r;
}

void typeRow(VolumeSheet& sheet, int row, const QStringList& cells) {
    for (int c = 0; c < cells.size(); ++c)
        if (!cells[c].isNull())
            QVERIFY(sheet.userEdit(row, static_cast<Column>(c), cells[c]));
}

} // namespace

class VolumeSheetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newRowIsFilledLeftToRightAndComputed() {
        ScriptedMessages messages;
        VolumeSheet sheet;
        sheet.setProduct(QStringLiteral("P"), 0.001, 10);
        sheet.load(2, {});
        QSignalSpy totals(&sheet, &VolumeSheet::totalsChanged);

        QCOMPARE(sheet.rowCount(), 1); // the new-row line
        typeRow(sheet, 0,
                {QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("c"),
                 QStringLiteral("10"), QString(), QStringLiteral("10")});
        QCOMPARE(sheet.rowCount(), 2);
        const ShapeRow& r = sheet.rows().at(0);
        QCOMPARE(r.code, std::optional<QString>(QStringLiteral("C")));
        QVERIFY(r.volume);
        QVERIFY(qAbs(*r.volume - 785.7142857142857) < 1e-9);
        QVERIFY(totals.count() >= 2); // the section, then the computed volume
        QVERIFY(sheet.hasUnsavedChanges());
        VERIFY_MESSAGES(messages);
    }

    void shapeCodeIsNormalised_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: Null
        QTest::newRow("small letter") << "c"
                                      << "C";
        QTest::newRow("blanks around") << " h "
                                       << "H";
        QTest::newRow("no shape") << "Q"
                                  << "";
        QTest::newRow("two letters") << "DE"
                                     << "";
        QTest::newRow("letter of the set inside a word") << "xB"
                                                         << "";
    }
    void shapeCodeIsNormalised() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        ScriptedMessages messages;
        VolumeSheet sheet;
        sheet.load(1, {makeRow({1, QStringLiteral("A"), QStringLiteral("S"), 10, {}, 5, 500})});
        QVERIFY(sheet.userEdit(0, Code, typed));
        const ShapeRow& r = sheet.rows().at(0);
        QCOMPARE(r.code.value_or(QString()), stored);
        // A new code always clears the dimensions and the volume.
        QVERIFY(!r.d1 && !r.height && !r.volume);
        VERIFY_MESSAGES(messages);
    }

    void pickingTheRowsOwnCodeChangesNothing() {
        VolumeSheet sheet;
        ShapeRow stored = makeRow({1, QStringLiteral("A"), QStringLiteral("C"), 10, {}, 10, 785.7});
        stored.rowid = 7;
        sheet.load(1, {stored});
        QVERIFY(sheet.pickCode(0, QStringLiteral("C")));
        QCOMPARE(sheet.rows().at(0).d1, std::optional<double>(10));
        QCOMPARE(sheet.rows().at(0).volume, std::optional<double>(785.7));
        QVERIFY(!sheet.hasUnsavedChanges());
    }

    void cavityMarkKeepsTheSign() {
        VolumeSheet sheet;
        sheet.load(1, {makeRow({1, QStringLiteral("A"), QStringLiteral("R"), {}, {}, {}, 100})});
        QSignalSpy redraw(&sheet, &VolumeSheet::redrawRequested);
        QVERIFY(sheet.userEdit(0, Part, QStringLiteral("A-")));
        QCOMPARE(sheet.rows().at(0).volume, std::optional<double>(-100));
        QVERIFY(sheet.userEdit(0, Part, QStringLiteral("A")));
        QCOMPARE(sheet.rows().at(0).volume, std::optional<double>(100));
        QCOMPARE(redraw.count(), 2);
    }

    void typedVolumeGivesTheMissingHeight_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::newRow("solid") << "1"
                               << "1858" << 1858.0;
        QTest::newRow("cavity typed negative") << "2-"
                                               << "-1858" << -1858.0;
        QTest::newRow("cavity typed positive is stored negative") << "2+"
                                                                  << "1858" << -1858.0;
    }
    void typedVolumeGivesTheMissingHeight() {
        QFETCH(QString, part);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        VolumeSheet sheet;
        sheet.load(1, {makeRow({1, part, QStringLiteral("B"), 10, {}, {}, {}})});
        QVERIFY(sheet.userEdit(0, Volume, typed));
        const ShapeRow& r = sheet.rows().at(0);
        QCOMPARE(r.volume, std::optional<double>(stored));
        QVERIFY(r.height);
        QVERIFY(qAbs(*r.height - 20) < 1e-5);
    }

    // The error box of a typed volume still lets the sheet's follow-up run: it redraws.
    void aCalcDimenErrorStillRedraws() {
        ScriptedMessages messages;
        VolumeSheet sheet;
        sheet.load(1, {makeRow({1, QStringLiteral("A"), QStringLiteral("S"), 1e-160, {}, {}, {}})});
        QSignalSpy redraw(&sheet, &VolumeSheet::redrawRequested);
        messages.expect(QStringLiteral("Error: "));
        QVERIFY(sheet.userEdit(0, Volume, QStringLiteral("1e30")));
        VERIFY_MESSAGES(messages);
        QCOMPARE(messages.shown.last().title, QStringLiteral("Calc Dimen"));
        QCOMPARE(redraw.count(), 1);
        QCOMPARE(sheet.rows().at(0).volume, std::optional<double>(1e30));
        QVERIFY(!sheet.rows().at(0).height);
    }

    void refusedInput_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("negative diameter") << int(Diameter1) << "-5"
                                           << "Diameter 1 cannot be negative";
        QTest::newRow("negative angle") << int(Angle) << "-30"
                                        << "Angle cannot be negative";
        QTest::newRow("not a number") << int(Height) << "1.2.3"
                                      << "Height must be a number";
        QTest::newRow("volume not a number") << int(Volume) << "12a"
                                             << "Volume must be a number";
        // Beyond the single range, however written: too large, not "not a number".
        const QString tooLarge = QStringLiteral(" is too large. A number here can be at most "
                                                "about 3.4E+38.");
        QTest::newRow("height of 50 digits")
            << int(Height) << QString(50, u'9') << "Height" + tooLarge;
        QTest::newRow("height of 400 digits")
            << int(Height) << QString(400, u'9') << "Height" + tooLarge;
        QTest::newRow("negative volume in exponent form") << int(Volume) << "-1e39"
                                                          << "Volume" + tooLarge;
        const QString sectionRange =
            QStringLiteral("Section must be a whole number from 0 to 32767");
        QTest::newRow("section with a fraction") << int(Section) << "1.5" << sectionRange;
        QTest::newRow("section above the range") << int(Section) << "32768" << sectionRange;
        QTest::newRow("negative section") << int(Section) << "-1" << sectionRange;
    }
    void refusedInput() {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        ScriptedMessages messages;
        messages.expect(message);
        VolumeSheet sheet;
        const ShapeRow before =
            makeRow({1, QStringLiteral("A"), QStringLiteral("N"), 10, 20, 10, 1833});
        sheet.load(1, {before});
        QVERIFY(!sheet.userEdit(0, static_cast<Column>(column), typed));
        QCOMPARE(sheet.rows().at(0), before);
        VERIFY_MESSAGES(messages);
    }

    void sectionRangeEndsAreTaken() {
        ScriptedMessages none;
        VolumeSheet sheet;
        sheet.load(1, {makeRow({1, QStringLiteral("A"), QStringLiteral("N"), 10, 20, 10, 1833})});
        QVERIFY(sheet.userEdit(0, Section, QStringLiteral("32767")));
        QCOMPARE(sheet.rows().at(0).section_no, std::optional<qint64>(32767));
        QVERIFY(sheet.userEdit(0, Section, QStringLiteral("0")));
        QCOMPARE(sheet.rows().at(0).section_no, std::optional<qint64>(0));
        VERIFY_MESSAGES(none);
    }

    void clearingCascades() {
        VolumeSheet sheet;
        sheet.load(1, {makeRow({1, QStringLiteral("A"), QStringLiteral("C"), 10, {}, 10, 785.7}),
                       makeRow({1, QStringLiteral("B"), QStringLiteral("C"), 10, {}, 10, 785.7})});
        QVERIFY(sheet.userEdit(0, Diameter1, QString()));
        QVERIFY(!sheet.rows().at(0).volume);
        QCOMPARE(sheet.rows().at(0).height, std::optional<double>(10));
        QVERIFY(sheet.userEdit(1, Volume, QString()));
        QVERIFY(!sheet.rows().at(1).d1 && !sheet.rows().at(1).height);
    }

    void failedCheckNullsAndExplains() {
        ScriptedMessages messages;
        messages.expect(QStringLiteral("D2 > D1 is required"));
        VolumeSheet sheet;
        sheet.load(1, {makeRow({1, QStringLiteral("A"), QStringLiteral("E"), 10, {}, 5, {}})});
        QVERIFY(sheet.userEdit(0, Diameter2, QStringLiteral("10")));
        QVERIFY(!sheet.rows().at(0).volume);
        QCOMPARE(messages.shown.first().icon, msg::Icon::None);
        VERIFY_MESSAGES(messages);
    }

    void savedChangesAreExactlyTheEditedRows() {
        testDatabase::openFresh();
        const QString product = QStringLiteral("O'Neil");
        testDatabase::addProduct(product);
        ShapeRepository repo;
        repo.save(product, 1,
                  {makeRow({1, QStringLiteral("A"), QStringLiteral("C"), 10, {}, 10, 785.7}),
                   makeRow({2, QStringLiteral("A"), QStringLiteral("S"), 10, {}, 10, 1000}),
                   makeRow({3, QStringLiteral("A"), QStringLiteral("S"), 5, {}, 4, 100})},
                  {});
        database::exec(database::main(),
                       QStringLiteral("INSERT INTO shape_data (name, station, section_no, "
                                      "volume) VALUES (?, 2, 1, 5)"),
                       {product});

        VolumeSheet sheet;
        sheet.load(1, repo.station(product, 1));
        QCOMPARE(sheet.rows().size(), 3);
        QVERIFY(sheet.userEdit(1, Height, QStringLiteral("20")));
        sheet.deleteRows({2});
        typeRow(sheet, 2,
                {QStringLiteral("4"), QStringLiteral("B"), QStringLiteral("S"), QStringLiteral("2"),
                 QString(), QStringLiteral("3")});
        repo.save(product, 1, sheet.rows(), sheet.deletedRowids());

        const QList<ShapeRow> stored = repo.station(product, 1);
        QCOMPARE(stored.size(), 3);
        QCOMPARE(stored.at(0).volume, std::optional<double>(785.7));
        QCOMPARE(stored.at(1).volume, std::optional<double>(2000));
        QCOMPARE(stored.at(2).section_no, std::optional<qint64>(4));
        QCOMPARE(stored.at(2).volume, std::optional<double>(12));
        QCOMPARE(repo.station(product, 2).size(), 1); // the other station is untouched
    }

    void failedSaveWritesNothing() {
        testDatabase::openFresh();
        ShapeRepository repo;
        repo.save(QStringLiteral("P"), 1,
                  {makeRow({1, QStringLiteral("A"), QStringLiteral("S"), 10, {}, 10, 1000})}, {});
        VolumeSheet sheet;
        sheet.load(1, repo.station(QStringLiteral("P"), 1));
        QVERIFY(sheet.userEdit(0, Height, QStringLiteral("20")));
        typeRow(sheet, 1,
                {QStringLiteral("2"), QStringLiteral("A"), QStringLiteral("S"), QStringLiteral("1"),
                 QString(), QStringLiteral("1")});
        database::exec(database::main(),
                       QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON shape_data BEGIN "
                                      "SELECT RAISE(ABORT, 'disk full'); END"));
        QVERIFY_THROWS_EXCEPTION(
            AppError, repo.save(QStringLiteral("P"), 1, sheet.rows(), sheet.deletedRowids()));
        // The update ran before the insert failed: the transaction took both back.
        QCOMPARE(repo.station(QStringLiteral("P"), 1).at(0).volume, std::optional<double>(1000));
        QCOMPARE(repo.station(QStringLiteral("P"), 1).size(), 1);
        QVERIFY(sheet.hasUnsavedChanges());
    }

    void cleanupTestCase() { testDatabase::close(); }
};

QTEST_GUILESS_MAIN(VolumeSheetTest)
#include "tst_volumesheet.moc"
