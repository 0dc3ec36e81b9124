// The forms' captions: what a look changes on a label, and what it leaves as QLabel has it.
#include "platform/core/Twips.h"
#include "platform/ui/Labels.h"

#include <QLabel>
#include <QtTest>

class tst_Labels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void look_data();
    void look();
    void placingALabelOfItsOwnKeepsItsName();
};

void tst_Labels::look_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plainText");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("wordWrap");
    QTest::addColumn<int>("shownAlignment");
    QTest::addColumn<Qt::TextFormat>("format");
    const int standard = int(QLabel().alignment());
    QTest::newRow("no look: QLabel's own")
        << QString() << false << 0 << false << standard << Qt::AutoText;
    QTest::newRow("named") << "lblName" << false << 0 << false << standard << Qt::AutoText;
    QTest::newRow("plain text, wrapped, top left")
        << "lblNote" << true << int(Qt::AlignLeft | Qt::AlignTop) << true
        << int(Qt::AlignLeft | Qt::AlignTop) << Qt::PlainText;
    QTest::newRow("centred cell") << "lblCell11" << true << int(Qt::AlignHCenter | Qt::AlignVCenter)
                                  << false << int(Qt::AlignHCenter | Qt::AlignVCenter)
                                  << Qt::PlainText;
}

void tst_Labels::look() {
    QFETCH(QString, name);
    QFETCH(bool, plainText);
    QFETCH(int, alignment);
    QFETCH(bool, wordWrap);
    QFETCH(int, shownAlignment);
    QFETCH(Qt::TextFormat, format);
    QWidget parent;
    // Rich-looking text shows whether it is read as rich text or kept as written.
    const QString text = QStringLiteral("<b>D1</b> && D2");
    QLabel* label = labels::add(&parent, text, 150, 300, 1500, 255,
                                {.name = name,
                                 .plainText = plainText,
                                 .alignment = Qt::Alignment::fromInt(alignment),
                                 .wordWrap = wordWrap});
    QCOMPARE(label->parentWidget(), &parent);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->objectName(), name);
    QCOMPARE(label->textFormat(), format);
    QCOMPARE(int(label->alignment()), shownAlignment);
    QCOMPARE(label->wordWrap(), wordWrap);
    QCOMPARE(label->geometry(), twips::toPixels(150, 300, 1500, 255));
}

void tst_Labels::placingALabelOfItsOwnKeepsItsName() {
    QWidget parent;
    auto* label = new QLabel(QStringLiteral("0"), &parent);
    label->setObjectName(QStringLiteral("lbTotal"));
    QCOMPARE(labels::place(label, 2760, 5580, 900, 255), label);
    QCOMPARE(label->objectName(), QStringLiteral("lbTotal"));
    QCOMPARE(label->geometry(), twips::toPixels(2760, 5580, 900, 255));
    labels::place(label, 0, 0, 900, 255, {.name = QStringLiteral("lbVolTot")});
    QCOMPARE(label->objectName(), QStringLiteral("lbVolTot"));
}

QTEST_MAIN(tst_Labels)
#include "tst_Labels.moc"
