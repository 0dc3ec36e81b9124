// The numeric input boxes: which typed keys reach the text, the clipboard keys and the filtered
// paste, and select-all on focus.
#include "NumericTextBox.h"
#include "ProgramStyle.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A key as the keyboard delivers it: the key code, the modifiers and the text it carries
// (control characters for Ctrl combinations, as on a real keyboard).
struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

Key ch(char c) {
    const QChar q = QLatin1Char(c);
    int code = q.toUpper().unicode();
    return {code, Qt::NoModifier, QString(q)};
}
Key ctrl(Qt::Key key, char letter) {
    // Ctrl+letter carries the control character letter - 'a' + 1.
    return {key, Qt::ControlModifier, QString(QChar(letter - 'a' + 1))};
}

using Keys = QList<Key>;

void type(QWidget* w, const Key& key) {
    QTest::sendKeyEvent(QTest::Click, w, static_cast<Qt::Key>(key.key), key.text, key.modifiers);
}

const QString kUsual = QStringLiteral("1234567890.");
const QString kDigitsOnly = QStringLiteral("123456789");

} // namespace

Q_DECLARE_METATYPE(Key)
Q_DECLARE_METATYPE(Keys)

class tst_NumericTextBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { applyProgramStyle(); }

    void keyRule_data();
    void keyRule();
    void clipboardKeys_data();
    void clipboardKeys();
    void pasteIsFiltered_data();
    void pasteIsFiltered();
    void lockedBoxCopiesButTakesNothing();
    void selectAllOnFocus_data();
    void selectAllOnFocus();
};

void tst_NumericTextBox::keyRule_data() {
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor"); // -1: at the end
    QTest::addColumn<Keys>("keys");  // typed in this order
    QTest::addColumn<QString>("after");

    // The usual set "1234567890.".
    QTest::newRow("usual: digit") << kUsual << "12" << -1 << Keys{ch('7')} << "127";
    QTest::newRow("usual: zero") << kUsual << "1" << -1 << Keys{ch('0')} << "10";
    QTest::newRow("usual: point") << kUsual << "12" << -1 << Keys{ch('.')} << "12.";
    QTest::newRow("usual: second point passes") << kUsual << "1.2" << -1 << Keys{ch('.')} << "1.2.";
    QTest::newRow("usual: minus") << kUsual << "12" << -1 << Keys{ch('-')} << "12";
    QTest::newRow("usual: plus") << kUsual << "12" << -1 << Keys{ch('+')} << "12";
    QTest::newRow("usual: comma") << kUsual << "12" << -1 << Keys{ch(',')} << "12";
    QTest::newRow("usual: blank") << kUsual << "12" << -1 << Keys{Key{Qt::Key_Space, {}, " "}}
                                  << "12";
    QTest::newRow("usual: letter e") << kUsual << "12" << -1 << Keys{ch('e')} << "12";
    QTest::newRow("usual: letter E")
        << kUsual << "12" << -1 << Keys{Key{Qt::Key_E, Qt::ShiftModifier, "E"}} << "12";
    QTest::newRow("usual: letter x") << kUsual << "" << -1 << Keys{ch('x')} << "";
    QTest::newRow("usual: non-ASCII digit")
        << kUsual << "1" << -1 << Keys{Key{0x663, {}, QString(QChar(0x663))}} << "1";
    QTest::newRow("usual: keypad digit")
        << kUsual << "1" << -1 << Keys{Key{Qt::Key_4, Qt::KeypadModifier, "4"}} << "14";
    QTest::newRow("usual: Backspace")
        << kUsual << "123" << -1 << Keys{Key{Qt::Key_Backspace, {}, "\b"}} << "12";
    QTest::newRow("usual: Backspace in an empty box")
        << kUsual << "" << -1 << Keys{Key{Qt::Key_Backspace, {}, "\b"}} << "";
    QTest::newRow("usual: Delete at the start")
        << kUsual << "123" << 0 << Keys{Key{Qt::Key_Delete, {}, {}}} << "23";
    QTest::newRow("usual: digit typed in the middle")
        << kUsual << "13" << 1 << Keys{ch('2')} << "123";
    QTest::newRow("usual: Ctrl+Z does not undo")
        << kUsual << "12" << -1 << Keys{ch('4'), ctrl(Qt::Key_Z, 'z')} << "124";
    QTest::newRow("usual: several keys")
        << kUsual << "" << -1 << Keys{ch('1'), ch('a'), ch('.'), ch('-'), ch('5')} << "1.5";

    // A narrower set without zero and point.
    QTest::newRow("narrow: digit") << kDigitsOnly << "1" << -1 << Keys{ch('5')} << "15";
    QTest::newRow("narrow: zero") << kDigitsOnly << "1" << -1 << Keys{ch('0')} << "1";
    QTest::newRow("narrow: point") << kDigitsOnly << "1" << -1 << Keys{ch('.')} << "1";
    QTest::newRow("narrow: Backspace")
        << kDigitsOnly << "12" << -1 << Keys{Key{Qt::Key_Backspace, {}, "\b"}} << "1";
}

void tst_NumericTextBox::keyRule() {
    QFETCH(QString, allowed);
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(Keys, keys);
    QFETCH(QString, after);

    NumericTextBox box(nullptr, allowed);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.setText(before);
    box.setCursorPosition(cursor < 0 ? static_cast<int>(before.size()) : cursor);

    for (const Key& key : keys)
        type(&box, key);
    QCOMPARE(box.text(), after);
}

void tst_NumericTextBox::clipboardKeys_data() {
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<QString>("clipboardAfter");

    // The box holds "123" with the cursor at its end; the clipboard holds "99".
    QTest::newRow("Ctrl+A, Ctrl+C copies the whole text")
        << Keys{ctrl(Qt::Key_A, 'a'), ctrl(Qt::Key_C, 'c')} << "123"
        << "123";
    QTest::newRow("Ctrl+A, Ctrl+X cuts it")
        << Keys{ctrl(Qt::Key_A, 'a'), ctrl(Qt::Key_X, 'x')} << ""
        << "123";
    QTest::newRow("Ctrl+V pastes at the cursor") << Keys{ctrl(Qt::Key_V, 'v')} << "12399"
                                                 << "99";
    QTest::newRow("Ctrl+A, Ctrl+V replaces the text")
        << Keys{ctrl(Qt::Key_A, 'a'), ctrl(Qt::Key_V, 'v')} << "99"
        << "99";
    QTest::newRow("Ctrl+Insert copies, Shift+Insert pastes")
        << Keys{ctrl(Qt::Key_A, 'a'), Key{Qt::Key_Insert, Qt::ControlModifier, {}},
                Key{Qt::Key_End, {}, {}}, Key{Qt::Key_Insert, Qt::ShiftModifier, {}}}
        << "123123"
        << "123";
}

void tst_NumericTextBox::clipboardKeys() {
    QFETCH(Keys, keys);
    QFETCH(QString, textAfter);
    QFETCH(QString, clipboardAfter);

    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("99"));
    QCOMPARE(clipboard->text(), QStringLiteral("99"));

    NumericTextBox box;
    box.setText(QStringLiteral("123"));
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.setCursorPosition(3);

    for (const Key& key : keys)
        type(&box, key);
    QCOMPARE(box.text(), textAfter);
    QCOMPARE(clipboard->text(), clipboardAfter);
}

void tst_NumericTextBox::pasteIsFiltered_data() {
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after"); // the box held "5" with the cursor at its end

    const QString mixed = QStringLiteral("-1,5e+3 mm\t\n");
    for (const char* how : {"Ctrl+V", "Shift+Insert", "menu", "drop"}) {
        const QString h = QString::fromLatin1(how);
        QTest::addRow("%s: a number with sign, comma and unit", how)
            << kUsual << h << mixed << "5153";
        QTest::addRow("%s: nothing passes, nothing changes", how)
            << kUsual << h << "abc" << "5";
        QTest::addRow("%s: digits and points pass whole", how)
            << kUsual << h << "21.5443.2" << "521.5443.2";
    }
    QTest::newRow("Ctrl+V: a narrower set keeps its own")
        << kDigitsOnly << "Ctrl+V" << "10.5" << "515";
    QTest::newRow("Ctrl+V: non-ASCII digits are dropped")
        << kUsual << "Ctrl+V" << QString(QChar(0x663)) + "7" << "57";
}

void tst_NumericTextBox::pasteIsFiltered() {
    QFETCH(QString, allowed);
    QFETCH(QString, how);
    QFETCH(QString, pasted);
    QFETCH(QString, after);

    QGuiApplication::clipboard()->setText(pasted);
    NumericTextBox box(nullptr, allowed);
    box.setText(QStringLiteral("5"));
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.setCursorPosition(1);

    if (how == QLatin1String("Ctrl+V")) {
        type(&box, ctrl(Qt::Key_V, 'v'));
    } else if (how == QLatin1String("Shift+Insert")) {
        type(&box, Key{Qt::Key_Insert, Qt::ShiftModifier, {}});
    } else if (how == QLatin1String("menu")) {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                box.mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(&box, &event);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QAction* paste = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QLatin1String("&Paste")))
                paste = action;
        QVERIFY(paste);
        QVERIFY(paste->isEnabled());
        paste->trigger();
        menu->close();
    } else {
        QMimeData data;
        data.setText(pasted);
        const QPointF at(box.width() - 2, box.height() / 2);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&box, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&box, &drop);
    }
    QCOMPARE(box.text(), after);
}

void tst_NumericTextBox::lockedBoxCopiesButTakesNothing() {
    // A locked box (a result) can be selected and copied; no paste reaches it.
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("7"));
    NumericTextBox box;
    box.setReadOnly(true);
    box.setText(QStringLiteral("21.54"));
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    type(&box, ctrl(Qt::Key_V, 'v'));
    QCOMPARE(box.text(), QStringLiteral("21.54"));
    type(&box, ctrl(Qt::Key_A, 'a'));
    type(&box, ctrl(Qt::Key_C, 'c'));
    QCOMPARE(clipboard->text(), QStringLiteral("21.54"));
    type(&box, ctrl(Qt::Key_X, 'x'));
    QCOMPARE(box.text(), QStringLiteral("21.54"));
}

void tst_NumericTextBox::selectAllOnFocus_data() {
    QTest::addColumn<bool>("selectOnFocus");
    QTest::addColumn<QString>("how"); // "tab", "click", "click again"
    QTest::addColumn<bool>("allSelected");

    QTest::newRow("Tab into the box") << true << "tab" << true;
    QTest::newRow("Shift+Tab into the box") << true << "backtab" << true;
    QTest::newRow("mouse click into the box") << true << "click" << true;
    QTest::newRow("click inside a box that has the focus places the cursor")
        << true << "click again" << false;
    QTest::newRow("key rule only: click places the cursor") << false << "click" << false;
}

void tst_NumericTextBox::selectAllOnFocus() {
    QFETCH(bool, selectOnFocus);
    QFETCH(QString, how);
    QFETCH(bool, allSelected);

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new NumericTextBox(&window);
    auto* box = new NumericTextBox(&window, NumericTextBox::kDefaultSet, selectOnFocus);
    auto* last = new NumericTextBox(&window);
    layout->addWidget(first);
    layout->addWidget(box);
    layout->addWidget(last);
    first->setText(QStringLiteral("1"));
    box->setText(QStringLiteral("125.75"));
    box->setCursorPosition(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const QPoint inside(box->width() / 2, box->height() / 2);
    if (how == QLatin1String("tab")) {
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        QTest::keyClick(first, Qt::Key_Tab);
    } else if (how == QLatin1String("backtab")) {
        last->setFocus();
        QTRY_VERIFY(last->hasFocus());
        QTest::keyClick(last, Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (how == QLatin1String("click")) {
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        QTest::mouseClick(box, Qt::LeftButton, {}, inside);
    } else {
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        box->deselect();
        QTest::mouseClick(box, Qt::LeftButton, {}, inside);
    }
    QTRY_VERIFY(box->hasFocus());

    QCOMPARE(box->selectedText() == box->text(), allSelected);
    if (allSelected) {
        QCOMPARE(box->selectionStart(), 0);
        // The next key typed replaces the whole text.
        QTest::keyClick(box, '4');
        QCOMPARE(box->text(), QStringLiteral("4"));
    }
}

QTEST_MAIN(tst_NumericTextBox)
#include "tst_NumericTextBox.moc"
