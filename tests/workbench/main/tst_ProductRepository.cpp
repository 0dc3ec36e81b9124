#include "TestDatabase.h"
#include "workbench/core/ProductRepository.h"

#include <QTest>

class ProductRepositoryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { testDatabase::openFresh(); }
    void cleanupTestCase() { testDatabase::close(); }

    void updatingAProductThatIsGoneIsAnError() {
        testDatabase::addProduct(QStringLiteral("Alpha"));
        ProductRecord gone;
        gone.name = QStringLiteral("Beta");
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 ProductRepository().update(QStringLiteral("Gone"), gone));
        QCOMPARE(ProductRepository().names(), QStringList{QStringLiteral("Alpha")});
    }

    void currentProductValues_data() {
        QTest::addColumn<QVariant>("equalizing");
        QTest::addColumn<QVariant>("wireDia");
        QTest::addColumn<int>("error"); // 0: converts
        QTest::newRow("numbers") << QVariant(2) << QVariant(9.5) << 0;
        QTest::newRow("equalizing rounds half to even") << QVariant(2.5) << QVariant(9.5) << 0;
        QTest::newRow("equalizing empty") << QVariant() << QVariant(9.5) << 94;
        QTest::newRow("diameter empty") << QVariant(2) << QVariant() << 94;
        QTest::newRow("equalizing is text")
            << QVariant(QStringLiteral("two")) << QVariant(9.5) << 13;
        QTest::newRow("equalizing too large") << QVariant(40000) << QVariant(9.5) << 6;
    }
    void currentProductValues() {
        QFETCH(QVariant, equalizing);
        QFETCH(QVariant, wireDia);
        QFETCH(int, error);
        ProductRecord p;
        p.name = QStringLiteral("Alpha");
        p.equalizing_station = equalizing;
        p.wire_dia = wireDia;
        try {
            const CurrentProduct c = toCurrentProduct(p);
            QCOMPARE(error, 0);
            QCOMPARE(c.gEqStation, qint16(2));
            QCOMPARE(c.gWireDia, 9.5f);
            QCOMPARE(c.gProdMaterial, QString());
        } catch (const AppError& e) {
            QCOMPARE(e.number(), error);
        }
    }
};

QTEST_GUILESS_MAIN(ProductRepositoryTest)
#include "tst_ProductRepository.moc"
