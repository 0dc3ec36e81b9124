// The built-in tooling-material data: complete, consistent with the engineering notes, short
// enough for the table's cells; and a newer program's data replacing an older file's.
#include "platform/core/DataFolder.h"
#include "platform/core/Database.h"
#include "platform/core/Twips.h"
#include "reference/core/ToolingDatabase.h"
#include "reference/core/ToolingTable.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace toolingTable;

namespace {

// A composition value as a range: "1.4-1.6", "<=0.6" (0 to 0.6), "0.75" (a nominal value);
// the notes write ranges with an en dash and limits with "≤".
std::pair<double, double> range(QString text) {
    text.replace(QChar(0x2013), QLatin1Char('-')).replace(QChar(0x2264), QLatin1String("<="));
    if (text.startsWith(QLatin1String("<=")))
        return {0.0, text.mid(2).toDouble()};
    const QStringList ends = text.split(QLatin1Char('-'));
    return {ends.first().toDouble(), ends.last().toDouble()};
}

QByteArray fileHash(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

int count(QSqlDatabase db, const QString& sql, const QVariantList& values = {}) {
    database::Statement q = database::exec(db, sql, values);
    return q.next() ? q.value(0).toInt() : -1;
}

} // namespace

class tst_ToolingSeed : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyGradeHasItsRows();
    void cellsFitTheirColumns();
    void gradeReadsAlikeInEveryRow();
    void compositionsAgreeWithSources_data();
    void compositionsAgreeWithSources();
    void unsNumbers_data();
    void unsNumbers();
    void newerDataReplacesOlderFile();
    void earlierReleaseFileGetsTheNewValues_data();
    void earlierReleaseFileGetsTheNewValues();

private:
    QList<Record> m_records;
};

void tst_ToolingSeed::initTestCase() {
    QFile::remove(toolingDatabase::filePath());
    m_records = readRecords(toolingDatabase::open());
}

void tst_ToolingSeed::cleanupTestCase() {
    toolingDatabase::close();
}

void tst_ToolingSeed::everyGradeHasItsRows() {
    QCOMPARE(m_records.size(), kRows);
    QSqlDatabase db = toolingDatabase::connection();
    QSet<QString> used;
    for (int r = 0; r < kRows; ++r) {
        const Row row = buildRow(m_records.at(r));
        for (int c = 3; c <= 8; ++c) {
            const Cell& cell = row[c - 1];
            if (cell.text.isEmpty())
                continue;
            // Every steel cell names a grade the table knows.
            QVERIFY2(!cell.tag.isEmpty(),
                     qPrintable(
                         QStringLiteral("row %1 column %2: %3").arg(r + 1).arg(c).arg(cell.text)));
            used << cell.tag;
        }
        QVERIFY2(!row[8].text.isEmpty() || m_records.at(r).at(8).isNull(), "carbide cell");
    }
    // All seventeen grades appear, and each has its composition and one heat treatment.
    QCOMPARE(used.size(), 17);
    for (const QString& id : used) {
        QVERIFY2(count(db, QStringLiteral("SELECT count(*) FROM material_composition WHERE id = ?"),
                       {id}) >= 1,
                 qPrintable(id));
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM material_properties WHERE id = ?"),
                       {id}),
                 1);
        // The first composition row carries carbon, the grade's main element.
        database::Statement q = database::exec(
            db, QStringLiteral("SELECT c FROM material_composition WHERE id = ? ORDER BY seq"),
            {id});
        QVERIFY(q.next() && !q.value(0).toString().isEmpty());
    }
}

void tst_ToolingSeed::cellsFitTheirColumns() {
    const QFontMetricsF fm(cellFont());
    for (int r = 0; r < kRows; ++r) {
        const Row row = buildRow(m_records.at(r));
        for (int c = 0; c < kColumns; ++c) {
            const QStringList lines = row[c].text.split(QLatin1Char('\n'));
            const double width = twips::toPixels(kCellWidth[c]);
            for (const QString& line : lines)
                QVERIFY2(fm.horizontalAdvance(line) <= width,
                         qPrintable(QStringLiteral("row %1 column %2: \"%3\" is %4 px, cell %5 px")
                                        .arg(r + 1)
                                        .arg(c + 1)
                                        .arg(line)
                                        .arg(fm.horizontalAdvance(line))
                                        .arg(width)));
            QVERIFY2(lines.size() * fm.lineSpacing() <= twips::toPixels(kCellHeight),
                     qPrintable(
                         QStringLiteral("row %1 column %2: too many lines").arg(r + 1).arg(c + 1)));
        }
    }
}

// A grade's cell reads the same wherever it stands, but for its hardness: the same words for
// what it is chosen for.
void tst_ToolingSeed::gradeReadsAlikeInEveryRow() {
    QHash<QString, QString> properties; // grade -> last line
    for (int r = 0; r < kRows; ++r) {
        const Row row = buildRow(m_records.at(r));
        for (int c = 3; c <= 8; ++c) {
            const QStringList lines = row[c - 1].text.split(QLatin1Char('\n'));
            if (lines.size() < 4)
                continue;
            const QString grade = QString(lines.first()).remove(QStringLiteral("(INSERT)"));
            const QString property = lines.last();
            const QString first = properties.value(grade, property);
            QVERIFY2(property == first, qPrintable(QStringLiteral("row %1 column %2: %3 \"%4\", "
                                                                  "elsewhere \"%5\"")
                                                       .arg(r + 1)
                                                       .arg(c)
                                                       .arg(grade, property, first)));
            QVERIFY2(!property.contains(QStringLiteral("res.")), qPrintable(property));
            properties.insert(grade, property);
        }
    }
}

void tst_ToolingSeed::compositionsAgreeWithSources_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("expected"); // C, Si, Mn, Cr, Mo, Ni, V, W, Co; "" not set
    // Ranges of the standards as the engineering notes give them, their nominal values where
    // the notes give only those; the high-speed steels' Si and Mn, the Mo of T4, T5 and T15,
    // and every element of M35, from the standard's limits, which the notes leave out.
    QTest::newRow("D2") << "5" << QStringList{"1.40–1.60", "≤0.6", "≤0.6", "11–13", "0.7–1.2",
                                              "",          "≤1.1", "",     ""};
    QTest::newRow("A2") << "6" << QStringList{"0.95–1.05", "0.10–0.50", "0.40–1.00",
                                              "4.75–5.50", "0.90–1.40", "",
                                              "0.15–0.50", "",          ""};
    QTest::newRow("H13") << "3" << QStringList{"0.32–0.45", "0.80–1.20", "0.20–0.50",
                                               "4.75–5.50", "1.10–1.75", "",
                                               "0.80–1.20", "",          ""};
    QTest::newRow("4340, Si set") << "2" << QStringList{"0.40", "0.15–0.35", "0.70", "0.80", "0.25",
                                                        "1.80", "",          "",     ""};
    QTest::newRow("S5, Cr and V maxima")
        << "4" << QStringList{"0.55", "2.0", "0.8", "≤0.35", "0.4", "", "≤0.35", "", ""};
    QTest::newRow("L6, Si and Mn set")
        << "13" << QStringList{"0.70", "0.10–0.50", "0.25–0.80", "0.75", "0.25", "1.5", "", "", ""};
    QTest::newRow("52100, Si and Mn set")
        << "14" << QStringList{"1.00", "0.15–0.35", "0.25–0.45", "1.45", "", "", "", "", ""};
    QTest::newRow("O1, Si set") << "15" << QStringList{"0.90", "0.10–0.50", "1.2", "0.5", "",
                                                       "",     "0.2",       "0.5", ""};
    QTest::newRow("M2") << "7" << QStringList{"0.78–1.05", "0.20–0.45", "0.15–0.40",
                                              "3.75–4.50", "4.5–5.5",   "",
                                              "1.75–2.20", "5.5–6.75",  ""};
    QTest::newRow("M4") << "8" << QStringList{"1.25–1.40", "0.20–0.45", "0.15–0.40",
                                              "3.75–4.75", "4.25–5.50", "",
                                              "3.75–4.50", "5.25–6.50", ""};
    QTest::newRow("M35") << "16" << QStringList{"0.82–0.88", "0.20–0.45", "0.15–0.40",
                                                "3.75–4.50", "4.50–5.50", "",
                                                "1.75–2.20", "5.50–6.75", "4.50–5.50"};
    QTest::newRow("T1") << "9" << QStringList{"0.75", "0.20–0.40", "0.10–0.40", "4", "",
                                              "",     "1",         "18",        ""};
    QTest::newRow("T4, Mo set") << "1"
                                << QStringList{"0.75", "0.20–0.40", "0.10–0.40", "4", "0.40–1.00",
                                               "",     "1",         "18",        "5"};
    QTest::newRow("T5, Mo set") << "10"
                                << QStringList{"0.80", "0.20–0.40", "0.20–0.40", "4", "0.50–1.25",
                                               "",     "2",         "18",        "8"};
    QTest::newRow("T15") << "12" << QStringList{"1.50", "0.15–0.40", "0.15–0.40", "4", "≤1.0",
                                                "",     "5",         "12",        "5"};
    QTest::newRow("T42") << "11"
                         << QStringList{"1.33", "≤0.45", "≤0.40", "4", "3.5", "", "3.1", "9", "10"};
}

void tst_ToolingSeed::compositionsAgreeWithSources() {
    QFETCH(QString, id);
    QFETCH(QStringList, expected);
    database::Statement q = database::exec(
        toolingDatabase::connection(),
        QStringLiteral("SELECT c, si, mn, cr, mo, ni, v, w, co FROM material_composition "
                       "WHERE id = ? ORDER BY seq"),
        {id});
    QVERIFY(q.next());
    for (int i = 0; i < expected.size(); ++i) {
        const QString stored = q.value(i).toString();
        if (expected.at(i).isEmpty()) {
            QVERIFY2(q.value(i).isNull(), qPrintable(QStringLiteral("element %1").arg(i)));
            continue;
        }
        const auto [lo, hi] = range(stored);
        const auto [expectedLo, expectedHi] = range(expected.at(i));
        QVERIFY2(
            qFuzzyCompare(lo + 1, expectedLo + 1) && qFuzzyCompare(hi + 1, expectedHi + 1),
            qPrintable(
                QStringLiteral("element %1: %2 against %3").arg(i).arg(stored, expected.at(i))));
    }
}

void tst_ToolingSeed::unsNumbers_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("number");
    QTest::newRow("M35") << "16"
                         << "T11335";
    QTest::newRow("M2") << "7"
                        << "T11302";
    QTest::newRow("4340") << "2"
                          << "G43400";
}

// The grade's own row names its UNS number.
void tst_ToolingSeed::unsNumbers() {
    QFETCH(QString, id);
    QFETCH(QString, number);
    database::Statement q = database::exec(
        toolingDatabase::connection(),
        QStringLiteral("SELECT number FROM material_composition WHERE id = ? ORDER BY seq"), {id});
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), number);
}

void tst_ToolingSeed::newerDataReplacesOlderFile() {
    QTemporaryDir dir;
    const QString tooling = dir.filePath(QStringLiteral("material.db"));
    const QString main = dir.filePath(QStringLiteral("Tolvaster.db"));
    {
        QFile f(main);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("the user's own data");
    }
    const QByteArray mainBefore = fileHash(main);

    toolingDatabase::prepare(tooling);
    // The file as any SQLite client sees it.
    const auto withFile = [&tooling](const std::function<void(QSqlDatabase)>& use) {
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("edit"));
            db.setDatabaseName(tooling);
            QVERIFY(db.open());
            use(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("edit"));
    };
    const auto edit = [&withFile](const QString& sql) {
        withFile([&sql](QSqlDatabase db) { database::exec(db, sql); });
    };
    const auto rows = [&withFile]() {
        std::pair<int, int> out;
        withFile([&out](QSqlDatabase db) {
            out = {count(db, QStringLiteral("SELECT count(*) FROM tooling_main")),
                   count(db, QStringLiteral("PRAGMA user_version"))};
        });
        return out;
    };
    edit(QStringLiteral("DELETE FROM tooling_main WHERE seq > 2"));

    // A file of the program's own version is left as it is.
    toolingDatabase::prepare(tooling);
    QCOMPARE(rows(), std::pair(2, toolingDatabase::kDataVersion));

    // Newer built-in data replaces the file's content; the main database stays untouched.
    const int newer = toolingDatabase::kDataVersion + 1;
    toolingDatabase::prepare(tooling, toolingDatabase::schema(newer));
    QCOMPARE(rows(), std::pair(kRows, newer));
    QCOMPARE(fileHash(main), mainBefore);
}

// A file written by an earlier release, with the values it held then, is brought up to date
// on the next start.
void tst_ToolingSeed::earlierReleaseFileGetsTheNewValues_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("oldValue"); // sets the value as that release wrote it
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("newValue");
    QTest::newRow("2: L6's Si was blank")
        << 2 << "UPDATE material_composition SET si = NULL WHERE id = '13' AND seq = 1"
        << "SELECT si FROM material_composition WHERE id = '13' ORDER BY seq"
        << "0.1-0.5";
    QTest::newRow("2: M35's UNS number was blank")
        << 2 << "UPDATE material_composition SET number = ' ' WHERE id = '16' AND seq = 1"
        << "SELECT number FROM material_composition WHERE id = '16' ORDER BY seq"
        << "T11335";
    QTest::newRow("3: M35's carbon was a nominal value")
        << 3 << "UPDATE material_composition SET c = '0.92' WHERE id = '16' AND seq = 1"
        << "SELECT c FROM material_composition WHERE id = '16' ORDER BY seq"
        << "0.82-0.88";
    QTest::newRow("3: M4's hardness read high to low")
        << 3 << "UPDATE material_properties SET hardness = '65-64' WHERE id = '8'"
        << "SELECT hardness FROM material_properties WHERE id = '8'"
        << "64-65";
}

void tst_ToolingSeed::earlierReleaseFileGetsTheNewValues() {
    QFETCH(int, version);
    QFETCH(QString, oldValue);
    QFETCH(QString, read);
    QFETCH(QString, newValue);
    QTemporaryDir dir;
    const QString tooling = dir.filePath(QStringLiteral("material.db"));
    const QString connection = QStringLiteral("earlier");
    const auto query = [&](const QString& sql) {
        QStringList values;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(tooling);
            if (!db.open())
                return values;
            database::Statement q = database::exec(db, sql);
            while (q.next())
                values << q.value(0).toString();
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
        return values;
    };
    toolingDatabase::prepare(tooling, toolingDatabase::schema(version));
    query(oldValue);
    QVERIFY(query(read).value(0) != newValue);

    toolingDatabase::prepare(tooling);
    QCOMPARE(query(QStringLiteral("PRAGMA user_version")),
             QStringList{QString::number(toolingDatabase::kDataVersion)});
    QCOMPARE(query(read).value(0), newValue);
}

QTEST_MAIN(tst_ToolingSeed)
#include "tst_ToolingSeed.moc"
