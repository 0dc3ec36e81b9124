// Names turned into plain file names inside the data folder.
#include "platform/core/DataFolder.h"

#include <QtTest>

class tst_DataFolder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fileNameFor_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Bolt M8x40"
                               << "Bolt M8x40";
        QTest::newRow("separators") << "a/b\\c"
                                    << "a_b_c";
        QTest::newRow("parent folder") << "../x"
                                       << "_x";
        QTest::newRow("runs of dots") << "v1..2...3"
                                      << "v1.2.3";
        QTest::newRow("leading dots and blanks") << " . .hidden "
                                                 << "hidden";
        QTest::newRow("control and format characters")
            << QStringLiteral("a\tb\nc\u202Ed\u200Be") << "abcde";
        QTest::newRow("dots only") << ".."
                                   << "";
        QTest::newRow("blank") << "   "
                               << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void fileNameFor() {
        QFETCH(QString, name);
        QTEST(dataFolder::fileNameFor(name), "expected");
    }

    void longNamesAreCutWithoutSplittingACharacter() {
        const QString face = QStringLiteral("\U0001F600"); // 4 bytes, two UTF-16 units
        const QString cut = dataFolder::fileNameFor(QStringLiteral("x") + face.repeated(100));
        QVERIFY(cut.toUtf8().size() <= 200);
        QVERIFY(cut.toUtf8().size() > 190);
        QVERIFY(!cut.back().isHighSurrogate());
        QCOMPARE(cut.mid(1), face.repeated((cut.size() - 1) / 2));
    }
};

QTEST_MAIN(tst_DataFolder)
#include "tst_DataFolder.moc"
