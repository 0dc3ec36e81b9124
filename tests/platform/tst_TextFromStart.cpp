// A text longer than its box shows from its start whenever it is not typed in.
#include "platform/ui/OpenerFocus.h"
#include "platform/ui/TextFromStart.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

const QString kLong = QStringLiteral("M8x30 SHCS ISO 4762 with a long note");

} // namespace

class tst_TextFromStart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void longTextShowsFromItsStart_data();
    void longTextShowsFromItsStart();
    void typingIsLeftAlone();
    void typingWithInlineCompletionIsLeftAlone();

private:
    QLineEdit* box(bool inCombo) const { return inCombo ? m_combo->lineEdit() : m_edit; }
    QWidget* focusOwner(bool inCombo) const {
        return inCombo ? static_cast<QWidget*>(m_combo) : m_edit;
    }

    std::unique_ptr<QWidget> m_window;
    QLineEdit* m_edit = nullptr;
    QComboBox* m_combo = nullptr;
    QPushButton* m_other = nullptr;
};

void tst_TextFromStart::init() {
    m_window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(m_window.get());
    m_other = new QPushButton(QStringLiteral("Other"));
    m_edit = new QLineEdit;
    m_combo = new QComboBox;
    m_combo->setEditable(true);
    for (QWidget* w : {static_cast<QWidget*>(m_other), static_cast<QWidget*>(m_edit),
                       static_cast<QWidget*>(m_combo)}) {
        w->setFixedWidth(80); // far narrower than the text
        layout->addWidget(w);
    }
    textFromStart::keep(m_edit);
    textFromStart::keep(m_combo->lineEdit());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_TextFromStart::cleanup() {
    m_window.reset();
}

void tst_TextFromStart::longTextShowsFromItsStart_data() {
    QTest::addColumn<bool>("inCombo");
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("selectedWhole");
    for (const bool inCombo : {false, true}) {
        const char* kind = inCombo ? "combo" : "line edit";
        QTest::addRow("%s, set by the program", kind) << inCombo << "set" << false;
        QTest::addRow("%s, entered by Tab", kind) << inCombo << "tab" << true;
        QTest::addRow("%s, given the focus back", kind) << inCombo << "give" << true;
        QTest::addRow("%s, left after typing", kind) << inCombo << "leave" << false;
    }
}

void tst_TextFromStart::longTextShowsFromItsStart() {
    QFETCH(bool, inCombo);
    QFETCH(QString, way);
    QFETCH(bool, selectedWhole);
    QLineEdit* edit = box(inCombo);
    m_other->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(m_other->hasFocus());
    if (inCombo)
        m_combo->setEditText(kLong);
    else
        m_edit->setText(kLong);

    if (way == QLatin1String("tab")) {
        focusOwner(inCombo)->setFocus(Qt::TabFocusReason);
    } else if (way == QLatin1String("give")) {
        openerFocus::giveTo(focusOwner(inCombo));
    } else if (way == QLatin1String("leave")) {
        focusOwner(inCombo)->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        edit->end(false);
        QTest::keyClicks(focusOwner(inCombo), QStringLiteral(" x"));
        m_other->setFocus(Qt::TabFocusReason);
    }
    QTRY_COMPARE(edit->hasFocus(), way == QLatin1String("tab") || way == QLatin1String("give"));
    QTRY_COMPARE(edit->cursorPosition(), 0);
    QCOMPARE(edit->selectedText(), selectedWhole ? edit->text() : QString());
    // Typing over a text selected whole replaces it.
    if (selectedWhole) {
        QTest::keyClicks(focusOwner(inCombo), QStringLiteral("M10"));
        QCOMPARE(edit->text(), QStringLiteral("M10"));
    }
}

void tst_TextFromStart::typingIsLeftAlone() {
    m_edit->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(m_edit->hasFocus());
    QTest::keyClicks(m_edit, kLong);
    QCOMPARE(m_edit->text(), kLong);
    QTest::qWait(20); // what runs after each key has run
    QCOMPARE(m_edit->cursorPosition(), kLong.size());
}

// A combo box completes a typed beginning to one of its entries, with the completed tail
// selected; the next keys go on after the typed part, not at the start of the box.
void tst_TextFromStart::typingWithInlineCompletionIsLeftAlone() {
    m_combo->addItem(kLong);
    m_combo->setCurrentIndex(-1);
    m_combo->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(m_combo->lineEdit()->hasFocus());
    for (const QChar c : QStringLiteral("M8x30")) {
        QTest::keyClicks(m_combo, QString(c));
        QTest::qWait(20); // what runs after each key has run
    }
    QCOMPARE(m_combo->lineEdit()->text(), kLong);
    QCOMPARE(m_combo->lineEdit()->selectedText(), kLong.mid(5));
}

QTEST_MAIN(tst_TextFromStart)
#include "tst_TextFromStart.moc"
