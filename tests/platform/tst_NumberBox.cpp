// Computed numbers written into a box: their format while it fits, rounded to the digits that
// fit otherwise, and the computed text kept for a sheet with more room.
#include "platform/ui/NumberBox.h"

#include <QLineEdit>
#include <QtTest>

class NumberBoxTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showNumberFitting_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("shown");    // a pattern
        QTest::addColumn<QString>("computed"); // what a sheet gets
        const int general = numbers::kGeneral;
        QTest::newRow("0.00 that fits") << 12.5 << 2 << "^12\\.50$"
                                        << "12.50";
        QTest::newRow("0.0000 that fits") << 3.14159265 << 4 << "^3\\.1416$"
                                          << "3.1416";
        QTest::newRow("general that fits") << 2.5 << general << "^2\\.5$"
                                           << "2.5";
        // A fixed format never shows the exponent form: a number it cannot show is named.
        QTest::newRow("0.00: 1e30") << 1e30 << 2 << "^too large$"
                                    << "1000000000000000000000000000000.00";
        QTest::newRow("0.0000: 1e30") << 1e30 << 4 << "^too large$"
                                      << "1000000000000000000000000000000.0000";
        QTest::newRow("general: 1e30") << 1e30 << general << "^1E\\+30$"
                                       << "1E+30";
        QTest::newRow("0.00: a float's 1e28") << double(float(1e30)) / 100 << 2 << "^too large$"
                                              << "10000000150474700000000000000.00";
        QTest::newRow("0.00: a load of 1.033493989E+39")
            << 1.033493989e39 << 2 << "^too large$" << numbers::fixed(1.033493989e39, 2);
        QTest::newRow("0.00: loses decimals before it is too large")
            << 123456789.891 << 2 << "^12345\\d+(\\.\\d*)?$"
            << "123456789.89";
    }
    void showNumberFitting() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, shown);
        QFETCH(QString, computed);
        QLineEdit box;
        box.resize(80, 24);
        ::showNumberFitting(&box, value, decimals);
        QVERIFY2(QRegularExpression(shown).match(box.text()).hasMatch(), qPrintable(box.text()));
        QVERIFY(box.fontMetrics().horizontalAdvance(box.text()) <= box.width() - 10);
        QCOMPARE(box.cursorPosition(), 0);
        QCOMPARE(computedText(&box), computed);
        QCOMPARE(showsFixedFormat(&box), decimals != numbers::kGeneral);

        // A text typed or set over it is the box's own, in no format of the program's.
        box.setText(QStringLiteral("7"));
        QCOMPARE(computedText(&box), QStringLiteral("7"));
        QVERIFY(!showsFixedFormat(&box));
        box.clear();
        QCOMPARE(computedText(&box), QString());
    }

    // A number the calculation gave as text, in the format it names.
    void showNumberTextFitting() {
        QLineEdit box;
        box.resize(80, 24);
        const QString huge = QStringLiteral("100000001504747000000000000000.00");
        ::showNumberTextFitting(&box, huge, NumberFormat::Fixed);
        QCOMPARE(box.text(), numbers::kTooLargeToShow);
        QCOMPARE(computedText(&box), huge);
        QVERIFY(showsFixedFormat(&box));
        ::showNumberTextFitting(&box, QStringLiteral("12.5"), NumberFormat::General);
        QCOMPARE(box.text(), QStringLiteral("12.5"));
        QVERIFY(!showsFixedFormat(&box));
        // The general format takes the exponent form where the fixed one is too large.
        ::showNumberTextFitting(&box, huge.chopped(3), NumberFormat::General);
        QVERIFY2(box.text().contains(QStringLiteral("E+29")), qPrintable(box.text()));
    }
};

QTEST_MAIN(NumberBoxTest)
#include "tst_NumberBox.moc"
