#include "platform/ui/ResourceIcons.h"

#include <QApplication>
#include <QDirIterator>
#include <QtTest>

// The shared icons show exactly what an icon read from the SVG file shows, at every size and
// mode, and render each once.
class TestResourceIcons : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameAsTheSvgIcon_data() {
        QTest::addColumn<QString>("path");
        QDirIterator icons(QStringLiteral(":/icons"), {QStringLiteral("*.svg")});
        while (icons.hasNext()) {
            const QString path = icons.next();
            QTest::newRow(qPrintable(path)) << path;
        }
        QVERIFY(QFile::exists(QStringLiteral(":/icons/101.svg")));
    }

    void sameAsTheSvgIcon() {
        QFETCH(QString, path);
        const QIcon svg(path);
        const QIcon shared = sharedIcon(path);
        QVERIFY(!shared.isNull());
        for (int side : {16, 20, 24, 32, 48, 64, 128}) {
            const QSize size(side, side);
            QCOMPARE(shared.actualSize(size), svg.actualSize(size));
            for (QIcon::Mode mode :
                 {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                const QPixmap first = shared.pixmap(size, mode);
                QCOMPARE(first.toImage(), svg.pixmap(size, mode).toImage());
                // A second window takes the same rendering.
                QCOMPARE(sharedIcon(path).pixmap(size, mode).cacheKey(), first.cacheKey());
            }
        }
    }

    void theProgramIconIsIcon101() {
        // Rendered when the program was built, for the window manager's sizes.
        for (int side : {16, 32, 64, 128})
            QVERIFY(QFile::exists(QStringLiteral(":/icons/rendered/101_%1.argb").arg(side)));
        QCOMPARE(programIcon().pixmap(32, 32).toImage(),
                 QIcon(QStringLiteral(":/icons/101.svg")).pixmap(32, 32).toImage());
        QCOMPARE(programIcon().cacheKey(),
                 sharedIcon(QStringLiteral(":/icons/101.svg")).cacheKey());
    }
};

QTEST_MAIN(TestResourceIcons)
#include "tst_ResourceIcons.moc"
