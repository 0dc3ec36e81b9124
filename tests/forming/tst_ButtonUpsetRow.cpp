// The button-upsetting form's row <-> state mapping: the restore of a first activation and what
// closing writes back.
#include "FormingTestSupport.h"
#include "forming/core/ButtonUpsetRow.h"

#include <QtTest>

using namespace forming;

Q_DECLARE_METATYPE(forming::ButtonUpsetFormState)

namespace {

// The form before its restore: the product's material, Round.
ButtonUpsetFormState defaults() {
    ButtonUpsetFormState s;
    s.material = QStringLiteral("C15C");
    return s;
}

} // namespace

namespace QTest {
template <> char* toString(const ButtonUpsetFormState& s) {
    return QTest::toString(
        QStringLiteral("d '%1' h '%2' D '%3' H '%4' Hc '%5' material '%6' type %7")
            .arg(s.d, s.h, s.D, s.H, s.Hc, s.material)
            .arg(s.buttonType));
}
} // namespace QTest

class tst_ButtonUpsetRow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void restore_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<ButtonUpsetFormState>("expected");
        QTest::newRow("only the code") << QStringList{} << defaults();
        QTest::newRow("all elements")
            << QStringList{"8", "20", "13", "7", "3.5", "EX1", "1", "x"}
            << ButtonUpsetFormState{"8", "20", "13", "7", "3.5", "EX1", 1};
        // Hc is restored whatever the code; its box may be hidden.
        QTest::newRow("Hc 4 kept") << QStringList{"", "", "", "", "4"}
                                   << ButtonUpsetFormState{"", "", "", "", "4", "C15C", 0};
        QTest::newRow("malformed texts as stored")
            << QStringList{"1.2.3", ".", "", "0"}
            << ButtonUpsetFormState{"1.2.3", ".", "", "0", "", "C15C", 0};
        const QStringList badTypes{"3", "-1", "1.0", " 1", "01", "x"};
        for (const QString& type : badTypes)
            QTest::addRow("type '%s' keeps Round", qPrintable(type))
                << QStringList{"", "", "", "", "", "", type}
                << ButtonUpsetFormState{"", "", "", "", "", "C15C", 0};
        QTest::newRow("type 2 is Square") << QStringList{"", "", "", "", "", "", "2"}
                                          << ButtonUpsetFormState{"", "", "", "", "", "C15C", 2};
    }
    void restore() {
        QFETCH(QStringList, inputs);
        QFETCH(ButtonUpsetFormState, expected);
        for (const char* code : {"ob", "eb", "fb"})
            QCOMPARE(restoreButtonUpsetState(
                         formingTest::makeRow(QString::fromLatin1(code), inputs), defaults()),
                     expected);
    }

    void storeThenRestoreKeepsTheState() {
        const ButtonUpsetFormState typed{"8", "20.", "", "7", "4", "EX1", 2};
        const OperationInputs stored = storeButtonUpsetState(typed);
        QCOMPARE(stored, (OperationInputs{"8", "20.", "", "7", "4", "EX1", "2", ""}));
        QCOMPARE(
            restoreButtonUpsetState(
                formingTest::makeRow("eb", QStringList(stored.begin(), stored.end())), defaults()),
            typed);
    }
};

QTEST_APPLESS_MAIN(tst_ButtonUpsetRow)
#include "tst_ButtonUpsetRow.moc"
