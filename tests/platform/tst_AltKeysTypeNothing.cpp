// An Alt key that is no shortcut types nothing into any control; shortcuts and plain typing
// keep working.
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// What a control shows that typing could change.
QString shownText(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    if (auto* spin = qobject_cast<QSpinBox*>(control))
        return spin->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return plain->toPlainText();
    return {};
}

} // namespace

class tst_AltKeysTypeNothing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        applyProgramStyle();
        installKeyboardRules();
    }
    void init();
    void cleanup();
    void altKeyThatIsNoShortcut_data();
    void altKeyThatIsNoShortcut();
    void shortcutsAndPlainTypingStillWork();

private:
    QWidget* control(const QString& name) const { return m_window->findChild<QWidget*>(name); }

    std::unique_ptr<QWidget> m_window;
    QPushButton* m_exit = nullptr;
    int m_exitClicks = 0;
};

void tst_AltKeysTypeNothing::init() {
    m_window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(m_window.get());
    auto add = [&](QWidget* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        layout->addWidget(w);
    };
    add(new QLineEdit(QStringLiteral("M8")), "edit");
    auto* combo = new QComboBox;
    combo->setEditable(true);
    combo->addItems({QStringLiteral("Alpha"), QStringLiteral("Zeta"), QStringLiteral("Quill")});
    combo->setCurrentIndex(-1);
    combo->setEditText(QStringLiteral("M8"));
    add(combo, "combo");
    auto* fixedCombo = new QComboBox;
    fixedCombo->addItems({QStringLiteral("M8"), QStringLiteral("Alpha"), QStringLiteral("Zeta")});
    add(fixedCombo, "fixed combo");
    add(new QSpinBox, "spin");
    add(new QPlainTextEdit(QStringLiteral("M8")), "plain");
    m_exit = new QPushButton(QStringLiteral("E&xit"));
    add(m_exit, "exit");
    m_exitClicks = 0;
    connect(m_exit, &QPushButton::clicked, this, [this] { ++m_exitClicks; });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_AltKeysTypeNothing::cleanup() {
    m_window.reset();
}

void tst_AltKeysTypeNothing::altKeyThatIsNoShortcut_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const int alt = Qt::AltModifier;
    const int altShift = Qt::AltModifier | Qt::ShiftModifier;
    for (const char* control : {"edit", "combo", "fixed combo", "spin", "plain"}) {
        QTest::addRow("%s, Alt+A", control) << control << int(Qt::Key_A) << alt;
        QTest::addRow("%s, Alt+Z", control) << control << int(Qt::Key_Z) << alt;
        QTest::addRow("%s, Alt+Q", control) << control << int(Qt::Key_Q) << alt;
        QTest::addRow("%s, Alt+5", control) << control << int(Qt::Key_5) << alt;
        QTest::addRow("%s, Alt+Shift+A", control) << control << int(Qt::Key_A) << altShift;
    }
}

void tst_AltKeysTypeNothing::altKeyThatIsNoShortcut() {
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QWidget* target = control == QLatin1String("combo")
                          ? static_cast<QComboBox*>(this->control(control))->lineEdit()
                          : this->control(control);
    target->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(target->hasFocus());
    const QString before = shownText(this->control(control));
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(shownText(this->control(control)), before);
}

void tst_AltKeysTypeNothing::shortcutsAndPlainTypingStillWork() {
    auto* edit = qobject_cast<QLineEdit*>(control(QStringLiteral("edit")));
    edit->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(edit->hasFocus());
    edit->end(false);
    // A button's Alt key is a shortcut, taken before the key reaches the box.
    QTest::keyClick(edit, Qt::Key_X, Qt::AltModifier);
    QTRY_COMPARE(m_exitClicks, 1);
    QCOMPARE(edit->text(), QStringLiteral("M8"));
    edit->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(edit->hasFocus());
    edit->end(false);
    // Plain and shifted typing, and keys with Ctrl, reach the box.
    QTest::keyClicks(edit, QStringLiteral("x30"));
    QTest::keyClick(edit, Qt::Key_S, Qt::ShiftModifier);
    QCOMPARE(edit->text(), QStringLiteral("M8x30s")); // the test's key carries a small "s"
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit->selectedText(), QStringLiteral("M8x30s"));
    // Alt with an arrow is no typed character: it still opens a combo's list.
    auto* combo = qobject_cast<QComboBox*>(control(QStringLiteral("fixed combo")));
    combo->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(combo->hasFocus());
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(combo->view()->isVisible());
    combo->hidePopup();
}

QTEST_MAIN(tst_AltKeysTypeNothing)
#include "tst_AltKeysTypeNothing.moc"
