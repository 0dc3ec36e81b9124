// The calculation types and the two kinds of form tags.
#include "forming/core/CalcFormTag.h"
#include "forming/core/CalcTypes.h"
#include "forming/core/DieFormTag.h"

#include <QtTest>

using namespace forming;

class tst_CalcTags : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typesInListOrder() {
        QStringList codes, captions;
        for (const CalcType& t : calcTypes()) {
            codes << QString::fromLatin1(t.code);
            captions << QString::fromLatin1(t.caption);
        }
        QCOMPARE(codes, QString("cu su oe te ob eb fb be fe tr tf pi").split(' '));
        QCOMPARE(captions.at(7), QStringLiteral("Backward Extrusion (Of Cup)"));
        QCOMPARE(captionOf(QStringLiteral("su")), QStringLiteral("Square-Up of Blank"));
        QCOMPARE(captionOf(QStringLiteral("mu")), QString());
        QCOMPARE(captionOf(QStringLiteral("CU")), QString());
    }

    void calcFormTag_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("row");
        QTest::newRow("oe3") << "oe3" << true << "oe" << 3;
        QTest::newRow("pi12") << "pi12" << true << "pi" << 12;
        QTest::newRow("largest row") << "cu32767" << true << "cu" << 32767;
        QTest::newRow("row 0") << "oe0" << false << "" << 0;
        QTest::newRow("no row") << "oe" << false << "" << 0;
        QTest::newRow("empty") << "" << false << "" << 0;
        QTest::newRow("unknown code") << "xx3" << false << "" << 0;
        QTest::newRow("mid upset is not in the list") << "mu1" << false << "" << 0;
        QTest::newRow("capitals") << "OE3" << false << "" << 0;
        QTest::newRow("sign") << "oe-3" << false << "" << 0;
        QTest::newRow("plus") << "oe+3" << false << "" << 0;
        QTest::newRow("blank") << "oe 3" << false << "" << 0;
        QTest::newRow("trailing text") << "oe3a" << false << "" << 0;
        QTest::newRow("point") << "oe3.0" << false << "" << 0;
        QTest::newRow("leading zero") << "oe03" << false << "" << 0;
        QTest::newRow("beyond 16 bits") << "oe32768" << false << "" << 0;
        QTest::newRow("die tag") << "3,oe" << false << "" << 0;
    }
    void calcFormTag() {
        QFETCH(QString, tag);
        QFETCH(bool, valid);
        const std::optional<CalcFormTag> parsed = CalcFormTag::parse(tag);
        QCOMPARE(parsed.has_value(), valid);
        if (!valid)
            return;
        QFETCH(QString, code);
        QFETCH(int, row);
        QCOMPARE(parsed->code, code);
        QCOMPARE(parsed->row, row);
        QCOMPARE(parsed->text(), tag);
    }

    void dieFormTag_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("detail");
        QTest::newRow("3,oe") << "3,oe" << true << 3 << "oe";
        QTest::newRow("row 0 of the mid upset") << "0,mu" << true << 0 << "mu";
        QTest::newRow("d input") << "4,12.5" << true << 4 << "12.5";
        QTest::newRow("empty d input") << "4," << true << 4 << "";
        QTest::newRow("comma in the text") << "2,a,b" << true << 2 << "a,b";
        QTest::newRow("no comma") << "3oe" << false << 0 << "";
        QTest::newRow("no row") << ",oe" << false << 0 << "";
        QTest::newRow("negative") << "-1,oe" << false << 0 << "";
        QTest::newRow("blank before") << " 3,oe" << false << 0 << "";
        QTest::newRow("letters") << "x,oe" << false << 0 << "";
        QTest::newRow("leading zero") << "03,oe" << false << 0 << "";
        QTest::newRow("empty") << "" << false << 0 << "";
    }
    void dieFormTag() {
        QFETCH(QString, tag);
        QFETCH(bool, valid);
        const std::optional<DieFormTag> parsed = DieFormTag::parse(tag);
        QCOMPARE(parsed.has_value(), valid);
        if (!valid)
            return;
        QFETCH(int, row);
        QFETCH(QString, detail);
        QCOMPARE(parsed->row, row);
        QCOMPARE(parsed->detail, detail);
        QCOMPARE(parsed->text(), tag);
    }

    void dieOperationText_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("a row of the list") << 3 << "oe"
                                           << "Row 3, Open Extrusion (Forward)";
        QTest::newRow("the mid upset's own row") << 0 << "mu"
                                                 << "Mid Upset";
        QTest::newRow("unknown code") << 2 << "xx"
                                      << "Row 2, xx";
        QTest::newRow("no code") << 4 << ""
                                 << "Row 4";
    }
    void dieOperationText() {
        QFETCH(int, row);
        QFETCH(QString, code);
        QFETCH(QString, text);
        QCOMPARE(forming::dieOperationText(row, code), text);
    }
};

QTEST_APPLESS_MAIN(tst_CalcTags)
#include "tst_CalcTags.moc"
