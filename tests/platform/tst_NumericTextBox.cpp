// The numeric input boxes: which typed keys reach the text, the clipboard keys, pastes and drops
// judged as a whole, and select-all on focus.
#include "ScriptedMessages.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/NumericTextBox.h"
#include "platform/ui/ProgramStyle.h"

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

// The key code is the upper-case code point, because Qt::Key values for Latin-1 letters equal
// their upper-case codes. For example ch('e') gives Qt::Key_E with the text "e", and ch('.') gives
// code 0x2E with the text ".".
Key ch(char c) {
    const QChar q = QLatin1Char(c);
    int code = q.toUpper().unicode();
    return {code, Qt::NoModifier, QString(q)};
}
// For example ctrl(Qt::Key_V, 'v') carries the single character 22 ('v' - 'a' + 1), and
// ctrl(Qt::Key_Z, 'z') carries 26.
Key ctrl(Qt::Key key, char letter) {
    // Ctrl+letter carries the control character letter - 'a' + 1.
    return {key, Qt::ControlModifier, QString(QChar(letter - 'a' + 1))};
}

using Keys = QList<Key>;

// Sends a press and a release with the text given in the Key, so the box sees exactly that text
// rather than text that QTest::keyClick would make up from the key code.
void type(QWidget* w, const Key& key) {
    QTest::sendKeyEvent(QTest::Click, w, static_cast<Qt::Key>(key.key), key.text, key.modifiers);
}

// The allowed-character sets passed to NumericTextBox. The refusal messages below word each set
// differently: a plain number, a whole number, or the digits 123456789 only.
const QString kUsual = QStringLiteral("1234567890.");
const QString kDigitsOnly = QStringLiteral("123456789");
const QString kWholeNumbers = QStringLiteral("1234567890");

// A window of two boxes; the second holds `text` with the cursor at its end.
struct TwoBoxes {
    QWidget window;
    // Members are built in declaration order, so `window` exists before it is used as the parent
    // here; moving these above `window` would pass a parent that is not built yet.
    NumericTextBox* first = new NumericTextBox(&window);
    NumericTextBox* box = new NumericTextBox(&window);

    // Qt's default tab order follows the order in which widgets are created, so Tab from `first`
    // reaches `box`.
    explicit TwoBoxes(const QString& text = {}) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(box);
        box->setText(text);
    }
    // Returns a bool instead of failing itself, because QVERIFY returns from the function it is in
    // and so works only in void functions; callers wrap the result in QVERIFY.
    bool showWithFocusOnFirst() {
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        first->setFocus();
        // Focus can arrive a little after setFocus on some platforms, so this polls while
        // processing events until `first` has it or the timeout ends.
        return QTest::qWaitFor([this] { return first->hasFocus(); });
    }
};

} // namespace

// Registers Key and Keys with the meta-type system so that QTest data columns can hold them.
Q_DECLARE_METATYPE(Key)
Q_DECLARE_METATYPE(Keys)

class tst_NumericTextBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before every test function, so the style and keyboard rules are in place for all
    // of the tests below.
    void initTestCase() {
        applyProgramStyle();
        installKeyboardRules();
    }

    void keyRule_data();
    void keyRule();
    void droppedKeyToldOncePerVisit();
    void clipboardKeys_data();
    void clipboardKeys();
    void pasteIsJudgedWhole_data();
    void pasteIsJudgedWhole();
    void tooLargeIsRefusedWhereEntered_data();
    void tooLargeIsRefusedWhereEntered();
    void pasteReplacesTheSelection_data();
    void pasteReplacesTheSelection();
    void refusalMessage_data();
    void refusalMessage();
    void lockedBoxCopiesButTakesNothing();
    void selectAllOnFocus_data();
    void selectAllOnFocus();
    void selectAllForEveryFocusReason_data();
    void selectAllForEveryFocusReason();
    void selectAllWhenItsWindowComesBack();
    void textFilledAfterTheFocusStaysSelected_data();
    void textFilledAfterTheFocusStaysSelected();
};

// Each row gives the allowed set, the starting text, the cursor, the keys, the expected text, and
// the one refused key that the message must name.
void tst_NumericTextBox::keyRule_data() {
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor"); // -1: at the end
    QTest::addColumn<Keys>("keys");  // typed in this order
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("told"); // the dropped key the box tells of; empty: none

    // The usual set "1234567890.".
    QTest::newRow("usual: digit") << kUsual << "12" << -1 << Keys{ch('7')} << "127"
                                  << "";
    QTest::newRow("usual: zero") << kUsual << "1" << -1 << Keys{ch('0')} << "10"
                                 << "";
    QTest::newRow("usual: point") << kUsual << "12" << -1 << Keys{ch('.')} << "12."
                                  << "";
    // Keys are judged one at a time, so a second point passes here, while a pasted text with two
    // points is refused as a whole.
    QTest::newRow("usual: second point passes") << kUsual << "1.2" << -1 << Keys{ch('.')} << "1.2."
                                                << "";
    QTest::newRow("usual: minus") << kUsual << "12" << -1 << Keys{ch('-')} << "12"
                                  << "-";
    QTest::newRow("usual: plus") << kUsual << "12" << -1 << Keys{ch('+')} << "12"
                                 << "+";
    QTest::newRow("usual: comma") << kUsual << "12" << -1 << Keys{ch(',')} << "12"
                                  << ",";
    QTest::newRow("usual: blank") << kUsual << "12" << -1 << Keys{Key{Qt::Key_Space, {}, " "}}
                                  << "12"
                                  << " ";
    QTest::newRow("usual: letter e") << kUsual << "12" << -1 << Keys{ch('e')} << "12"
                                     << "e";
    // Shift is not a command modifier, so Shift+E is judged as the text "E" and refused like any
    // other letter.
    QTest::newRow("usual: letter E")
        << kUsual << "12" << -1 << Keys{Key{Qt::Key_E, Qt::ShiftModifier, "E"}} << "12"
        << "E";
    QTest::newRow("usual: letter x") << kUsual << "" << -1 << Keys{ch('x')} << ""
                                     << "x";
    // A digit outside ASCII is refused even though it is a digit, and the message names that
    // character.
    QTest::newRow("usual: non-ASCII digit")
        << kUsual << "1" << -1 << Keys{Key{0x663, {}, QString(QChar(0x663))}} << "1"
        << QString(QChar(0x663));
    // The keypad modifier does not make a key a command, so a keypad 4 is typed like the main-row
    // 4.
    QTest::newRow("usual: keypad digit")
        << kUsual << "1" << -1 << Keys{Key{Qt::Key_4, Qt::KeypadModifier, "4"}} << "14"
        << "";
    // Backspace carries the text "\b", but it edits rather than types, so it is neither refused
    // nor told; in an empty box it does nothing.
    QTest::newRow("usual: Backspace")
        << kUsual << "123" << -1 << Keys{Key{Qt::Key_Backspace, {}, "\b"}} << "12"
        << "";
    QTest::newRow("usual: Backspace in an empty box")
        << kUsual << "" << -1 << Keys{Key{Qt::Key_Backspace, {}, "\b"}} << ""
        << "";
    QTest::newRow("usual: Delete at the start")
        << kUsual << "123" << 0 << Keys{Key{Qt::Key_Delete, {}, {}}} << "23"
        << "";
    QTest::newRow("usual: digit typed in the middle")
        << kUsual << "13" << 1 << Keys{ch('2')} << "123"
        << "";
    // A Ctrl or Alt combination is a command, not typed text: dropped without a word.
    QTest::newRow("usual: Ctrl+Z does not undo")
        << kUsual << "12" << -1 << Keys{ch('4'), ctrl(Qt::Key_Z, 'z')} << "124"
        << "";
    QTest::newRow("usual: Alt+x that no button took")
        << kUsual << "12" << -1 << Keys{Key{Qt::Key_X, Qt::AltModifier, "x"}} << "12"
        << "";
    // Told once: the first dropped key names itself, the others go by.
    QTest::newRow("usual: several keys, two of them dropped")
        << kUsual << "" << -1 << Keys{ch('1'), ch('a'), ch('.'), ch('-'), ch('5')} << "1.5"
        << "a";
    // The dropped comma silently turns 1,5 into 15. The message is what lets the user see that
    // this happened.
    QTest::newRow("usual: 1,5") << kUsual << "" << -1 << Keys{ch('1'), ch(','), ch('5')} << "15"
                                << ",";
    QTest::newRow("usual: 1e-45") << kUsual << "" << -1
                                  << Keys{ch('1'), ch('e'), ch('-'), ch('4'), ch('5')} << "145"
                                  << "e";

    // A narrower set without zero and point.
    QTest::newRow("narrow: digit") << kDigitsOnly << "1" << -1 << Keys{ch('5')} << "15"
                                   << "";
    // The narrow set has no '0', so zero is refused in the same way as a letter.
    QTest::newRow("narrow: zero") << kDigitsOnly << "1" << -1 << Keys{ch('0')} << "1"
                                  << "0";
    QTest::newRow("narrow: point") << kDigitsOnly << "1" << -1 << Keys{ch('.')} << "1"
                                   << ".";
    QTest::newRow("narrow: Backspace")
        << kDigitsOnly << "12" << -1 << Keys{Key{Qt::Key_Backspace, {}, "\b"}} << "1"
        << "";
}

// The expectation is set before the box exists, so any message the box shows is checked against
// it.
void tst_NumericTextBox::keyRule() {
    QFETCH(QString, allowed);
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(Keys, keys);
    QFETCH(QString, after);
    QFETCH(QString, told);

    ScriptedMessages messages;
    if (!told.isEmpty())
        messages.expect(
            NumericTextBox::refusalMessage(told, allowed, NumericTextBox::Entry::Typed));
    NumericTextBox box(nullptr, allowed);
    box.show();
    // Text and cursor are set only after the window is active, and setCursorPosition clears any
    // selection, so a selection made when focus arrived cannot swallow the first typed key.
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.setText(before);
    // A cursor of -1 means the end; for "12" it becomes position 2.
    box.setCursorPosition(cursor < 0 ? static_cast<int>(before.size()) : cursor);

    for (const Key& key : keys)
        type(&box, key);
    QCOMPARE(box.text(), after);
    VERIFY_MESSAGES(messages);
    // The icon is read only when a message was expected, since first() on an empty list is not
    // allowed.
    if (!told.isEmpty())
        QCOMPARE(messages.shown.first().icon, msg::Icon::Exclamation);
}

namespace {

// Shows every message as a window of its own that takes the focus until it is closed, as a real
// message box does.
class MessagesInAWindow : public ScriptedMessages {
public:
    // Mimics a real message box: the active window is remembered, a temporary window takes
    // activation and focus, then it is destroyed and the owner is activated again. Only then does
    // ScriptedMessages::show return the scripted answer.
    msg::Answer show(const msg::Message& m) override {
        QWidget* owner = QApplication::activeWindow();
        {
            // This window lives only inside the block, so it is gone before the owner is activated
            // again.
            QWidget box;
            box.setFocusPolicy(Qt::StrongFocus);
            box.show();
            box.activateWindow();
            if (QTest::qWaitForWindowActive(&box))
                box.setFocus();
        }
        if (owner)
            owner->activateWindow();
        // A window that does not come back is recorded rather than failed, because QVERIFY cannot
        // be used in a function that returns msg::Answer.
        if (!owner || !QTest::qWaitForWindowActive(owner))
            problemsSeen << QStringLiteral("the window of the box did not come back");
        return ScriptedMessages::show(m);
    }
    // Compared with an empty list at the end of the test that uses this class.
    QStringList problemsSeen;
};

} // namespace

// A dropped key is told once in each visit to the box: not again while the user stays in it,
// also when the message took the focus for a while, and again once the user has left the box
// for another control and come back.
void tst_NumericTextBox::droppedKeyToldOncePerVisit() {
    MessagesInAWindow messages;
    TwoBoxes boxes(QStringLiteral("12"));
    QVERIFY(boxes.showWithFocusOnFirst());
    NumericTextBox* box = boxes.box;
    const QString comma =
        NumericTextBox::refusalMessage(QStringLiteral(","), kUsual, NumericTextBox::Entry::Typed);
    // Pins the full wording once, so the other rows can build it with refusalMessage.
    QCOMPARE(comma, QStringLiteral("\",\" cannot be typed here. This box takes a plain number: "
                                   "digits with at most one decimal point, such as 12.5."));

    // Tabbing into the box starts a new visit.
    QTest::keyClick(boxes.first, Qt::Key_Tab);
    QTRY_VERIFY(box->hasFocus());
    // End clears the selection that focus made, so the later check shows that the message's return
    // selected the text again.
    type(box, Key{Qt::Key_End, {}, {}});
    messages.expect(comma);
    type(box, ch(','));
    // The box has the focus again, its text selected as after every message.
    QTRY_VERIFY(box->hasFocus());
    QCOMPARE(box->selectedText(), QStringLiteral("12"));
    // These two refused keys come in the same visit, so they are not told, even though the message
    // window took the focus in between.
    type(box, ch(','));
    type(box, ch('e'));
    type(box, Key{Qt::Key_End, {}, {}});
    // End clears the restored selection, so '5' is appended and gives "125"; had the selection
    // remained, '5' would have replaced "12".
    type(box, ch('5'));
    QCOMPARE(box->text(), QStringLiteral("125"));
    QCOMPARE(messages.shown.size(), 1);

    // Away to the other box and back: told again, also in the other box.
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(boxes.first->hasFocus());
    // The first box is a visit of its own, so its comma is told even though the second box has
    // already told one.
    messages.expect(comma);
    type(boxes.first, ch(','));
    QTest::keyClick(boxes.first, Qt::Key_Tab);
    QTRY_VERIFY(box->hasFocus());
    // Only the start of this message is given as the expectation.
    messages.expect(QStringLiteral("\"e\" cannot be typed here."));
    type(box, ch('e'));
    // Three messages in all: the comma in the box, the comma in the first box, and the 'e' after
    // coming back.
    QCOMPARE(messages.shown.size(), 3);
    VERIFY_MESSAGES(messages);
    QCOMPARE(messages.problemsSeen, QStringList());

    // A locked box takes no key and tells of none.
    box->setReadOnly(true);
    // Moving the focus away and back starts a new visit, so the silence that follows comes from
    // the lock and not from a key told earlier.
    boxes.first->setFocus(Qt::TabFocusReason);
    box->setFocus(Qt::TabFocusReason);
    type(box, ch(','));
    QCOMPARE(messages.shown.size(), 3);
}

// Each row gives the keys, then the expected text of the box and of the clipboard.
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
    // The cursor is at the end of "123", so "99" is appended.
    QTest::newRow("Ctrl+V pastes at the cursor") << Keys{ctrl(Qt::Key_V, 'v')} << "12399"
                                                 << "99";
    QTest::newRow("Ctrl+A, Ctrl+V replaces the text")
        << Keys{ctrl(Qt::Key_A, 'a'), ctrl(Qt::Key_V, 'v')} << "99"
        << "99";
    // The Insert combinations carry no text. End moves the cursor after the copied "123", so
    // Shift+Insert appends it and gives "123123".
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
    // Confirms that the clipboard write took effect, so that a wrong result later cannot come from
    // a stale clipboard.
    QCOMPARE(clipboard->text(), QStringLiteral("99"));

    NumericTextBox box;
    box.setText(QStringLiteral("123"));
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    // Placed after showing, which clears any selection made when focus arrived, so every row
    // starts with the cursor at the end and nothing selected.
    box.setCursorPosition(3);

    for (const Key& key : keys)
        type(&box, key);
    QCOMPARE(box.text(), textAfter);
    QCOMPARE(clipboard->text(), clipboardAfter);
}

// How text that is more than a key reaches the box.
static void insertBy(NumericTextBox* box, const QString& how, const QString& text) {
    // The key and menu routes read the clipboard, so callers must set it first; `text` is used
    // only by the input-method and drop routes.
    if (how == QLatin1String("Ctrl+V")) {
        type(box, ctrl(Qt::Key_V, 'v'));
    } else if (how == QLatin1String("Shift+Insert")) {
        type(box, Key{Qt::Key_Insert, Qt::ShiftModifier, {}});
    } else if (how == QLatin1String("menu")) {
        // A keyboard-reason context event opens the box's context menu as a popup, which the next
        // lines wait for and search.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                box->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(box, &event);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QAction* paste = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QLatin1String("&Paste")))
                paste = action;
        QVERIFY(paste);
        // Checks that Paste is enabled before triggering it, so a refusal is seen to come from the
        // box's judgement of the text.
        QVERIFY(paste->isEnabled());
        paste->trigger();
        // Closed so that the popup does not stay open into the following checks.
        menu->close();
    } else if (how == QLatin1String("input method")) {
        QInputMethodEvent event;
        // The whole text arrives as one commit, as an input method delivers a finished
        // composition.
        event.setCommitString(text);
        QCoreApplication::sendEvent(box, &event);
    } else {
        // Dropped at the end of the text.
        QMimeData data;
        data.setText(text);
        // A point near the right edge, halfway down, so the drop lands after the last character.
        const QPointF at(box->width() - 2, box->height() / 2);
        // The enter event is sent first, as a real drag delivers it, so the box's enter handling
        // runs before the drop.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(box, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(box, &drop);
        // Callers start from "5", so an unchanged "5" means the drop was refused and must be
        // ignored. For example "2.5" gives "52.5" and is accepted, while "2,5" leaves "5" and is
        // not.
        QCOMPARE(drop.isAccepted(), box->text() != QLatin1String("5"));
    }
}

void tst_NumericTextBox::pasteIsJudgedWhole_data() {
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after"); // the box held "5" with the cursor at its end

    // "5" is the starting text, so an expected text of "5" marks a refused row.
    const QString refused = QStringLiteral("5");
    // Every row is repeated for each of the five routes, named for example "drop: exponent".
    for (const char* how : {"Ctrl+V", "Shift+Insert", "menu", "drop", "input method"}) {
        const QString h = QString::fromLatin1(how);
        auto row = [&](const char* name, const QString& allowed, const QString& pasted,
                       const QString& after) {
            QTest::addRow("%s: %s", how, name) << allowed << h << pasted << after;
        };
        // Each of these would read as another number if only its digits were kept.
        row("decimal comma", kUsual, "2,5", refused);
        row("exponent", kUsual, "2e1", refused);
        row("a result in exponent form", kUsual, "8.0230245E+20", refused);
        row("sign", kUsual, "-1.5", refused);
        row("unit", kUsual, "1.5 mm", refused);
        row("nothing that passes", kUsual, "abc", refused);
        row("non-ASCII digit", kUsual, QString(QChar(0x663)) + "7", refused);
        // The whole text must be a number: "5" and "2.5" make "52.5", ".5.2" makes "5.5.2".
        row("digits and a point", kUsual, "2.5", "52.5");
        // ".5.2" after "5" makes "5.5.2", with two points in the whole, so it is refused although
        // each character is allowed.
        row("a second point in the whole", kUsual, ".5.2", refused);
        // "5." is taken as a number, so a point on its own joins the text.
        row("a point of its own", kUsual, ".", "5.");
        // Blanks and the line end are trimmed first, so " 21.54\n" becomes "21.54" and the box
        // holds "521.54".
        row("blanks and a line end around it", kUsual, " 21.54\n", "521.54");
        row("whole number box: digits", kWholeNumbers, "10", "510");
        row("whole number box: a point", kWholeNumbers, "0.5", refused);
        row("no-zero box: a zero", kDigitsOnly, "10", refused);
    }
}

void tst_NumericTextBox::pasteIsJudgedWhole() {
    QFETCH(QString, allowed);
    QFETCH(QString, how);
    QFETCH(QString, pasted);
    QFETCH(QString, after);

    ScriptedMessages messages;
    // Refused rows leave "5", as set up in the data.
    const bool refused = after == QLatin1String("5");
    if (refused)
        messages.expect(QStringLiteral("cannot be pasted here"));
    // Set for every route, although only the key and menu routes read it.
    QGuiApplication::clipboard()->setText(pasted);
    NumericTextBox box(nullptr, allowed);
    box.setText(QStringLiteral("5"));
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    // Position 1 is the end of "5".
    box.setCursorPosition(1);

    insertBy(&box, how, pasted);
    QCOMPARE(box.text(), after);
    // A drop is told once it has ended.
    QTRY_COMPARE(messages.shown.size(), refused ? 1 : 0);
    VERIFY_MESSAGES(messages);
    if (refused)
        QCOMPARE(messages.shown.first().icon, msg::Icon::Exclamation);
}

// A number beyond what a single-precision value holds is refused by every way it can enter the
// box, with words that say it is too large; the box keeps what it held. The largest number that
// fits goes in.
void tst_NumericTextBox::tooLargeIsRefusedWhereEntered_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("before"); // the cursor at its end
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("message"); // empty: none

    // "1" and 37 zeros: 38 digits, that is 1E+37.
    const QString e37 = QStringLiteral("1") + QString(37, u'0');
    // The exact value of the largest finite single-precision number, about 3.4E+38.
    const QString largest = QStringLiteral("340282346638528859811704183484516925440");
    const QString tooLarge = QStringLiteral("is too large. A number here can be at most about "
                                            "3.4E+38.");
    // Typed key by key: the key that would pass the limit is refused, and told.
    QTest::newRow("typing: the 39th digit of 1E+38 fits") << "typing" << e37 << "0" << e37 + "0"
                                                          << "";
    // Another zero would make 1E+39. The message quotes the text as it would have become, e37 +
    // "00", and the text stays as it was.
    QTest::newRow("typing: the 40th digit is refused") << "typing" << e37 + "0"
                                                       << "0" << e37 + "0"
                                                       << "\"" + e37 + "00\" " + tooLarge;
    // Typed from an empty box, every prefix of `largest` stays within the limit, so all 39 digits
    // go in.
    QTest::newRow("typing: the largest single, digit by digit") << "typing"
                                                                << "" << largest << largest << "";
    // Decimals hardly change the size, so 1E+38 followed by ".5" still fits.
    QTest::newRow("typing: a point and decimals after 1E+38 fit") << "typing" << e37 + "0"
                                                                  << ".5" << e37 + "0.5"
                                                                  << "";
    for (const char* how : {"Ctrl+V", "Shift+Insert", "menu", "drop", "input method"}) {
        const QString h = QString::fromLatin1(how);
        // The box holds "5"; a long text is quoted by its first 37 characters.
        const QString fifty = QString(50, u'9');
        // "5" and 50 nines make 51 characters; the quote keeps "5" and 36 nines, then "...".
        QTest::addRow("%s: 50 digits", how) << h << "5" << fifty << "5"
                                            << "\"5" + fifty.left(36) + "...\" " + tooLarge;
        QTest::addRow("%s: 400 digits", how) << h << "5" << QString(400, u'9') << "5"
                                             << "\"5" + QString(36, u'9') + "...\" " + tooLarge;
        // "5" before 1E+37 makes 5.1E+38, beyond the limit, and these 39 characters are quoted in
        // full.
        QTest::addRow("%s: 38 digits after the 5", how) << h << "5" << e37 << "5"
                                                        << "\"5" + e37 + "\" " + tooLarge;
        // "5" before "1" and 36 zeros makes 38 digits, 5.1E+37, which fits.
        QTest::addRow("%s: 37 digits after the 5 fit", how)
            << h << "5" << e37.left(37) << "5" + e37.left(37) << "";
    }
}

void tst_NumericTextBox::tooLargeIsRefusedWhereEntered() {
    QFETCH(QString, how);
    QFETCH(QString, before);
    QFETCH(QString, entered);
    QFETCH(QString, after);
    QFETCH(QString, message);

    ScriptedMessages messages;
    if (!message.isEmpty())
        messages.expect(message);
    // Set for the key and menu routes of insertBy.
    QGuiApplication::clipboard()->setText(entered);
    NumericTextBox box;
    box.resize(400, box.sizeHint().height());
    box.setText(before);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.setCursorPosition(int(before.size()));

    if (how == QLatin1String("typing")) {
        // Typing rows hold only ASCII digits and points, so each character maps directly to a key
        // through ch.
        for (const QChar c : entered)
            type(&box, ch(char(c.unicode())));
    } else {
        insertBy(&box, how, entered);
    }
    QCOMPARE(box.text(), after);
    // A drop is told once it has ended.
    QTRY_COMPARE(messages.shown.size(), message.isEmpty() ? 0 : 1);
    VERIFY_MESSAGES(messages);
}

// A paste takes the place of the selection; what counts is the text the box then holds.
void tst_NumericTextBox::pasteReplacesTheSelection_data() {
    // `start` and `length` select part of `before` before the paste.
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after"); // empty: refused, the box unchanged

    QTest::newRow("over the whole text") << "12.5" << 0 << 4 << "7.25"
                                         << "7.25";
    // "1E+30" would fit in size, but its exponent form is refused.
    QTest::newRow("over the whole text, exponent refused") << "12.5" << 0 << 4 << "1E+30"
                                                           << "";
    // The selected point at index 2 is replaced: "12" + "0.7" + "5" gives "120.75".
    QTest::newRow("over the point") << "12.5" << 2 << 1 << "0.7"
                                    << "120.75";
    // Replacing the leading "1" gives "3.2.5", which has two points, so the paste is refused.
    QTest::newRow("a point beside the one kept") << "12.5" << 0 << 1 << "3."
                                                 << "";
    // Replacing "2.5" (index 1, length 3) with "9" gives "19".
    QTest::newRow("over the digits around the point") << "12.5" << 1 << 3 << "9"
                                                      << "19";
    // A lone point is refused as a whole text, though "5." was taken in pasteIsJudgedWhole.
    QTest::newRow("a lone point for the whole") << "12.5" << 0 << 4 << "."
                                                << "";
    // Trimmed, the paste is empty: the text stays as it was and no message is shown.
    QTest::newRow("only blanks: nothing happens") << "12.5" << 0 << 4 << " \n"
                                                  << "12.5";
}

void tst_NumericTextBox::pasteReplacesTheSelection() {
    QFETCH(QString, before);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, pasted);
    QFETCH(QString, after);

    ScriptedMessages messages;
    // The expected message quotes the trimmed paste; only the start of the message is given.
    if (after.isEmpty())
        messages.expect(QStringLiteral("\"%1\" cannot be pasted here. This box takes a plain "
                                       "number")
                            .arg(pasted.trimmed()));
    QGuiApplication::clipboard()->setText(pasted);
    NumericTextBox box;
    box.setText(before);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    // The selection is made after showing, so focus arriving cannot replace it.
    box.setSelection(start, length);

    type(&box, ctrl(Qt::Key_V, 'v'));
    QCOMPARE(box.text(), after.isEmpty() ? before : after);
    VERIFY_MESSAGES(messages);
}

// The message says what the box takes, in words that fit its set.
void tst_NumericTextBox::refusalMessage_data() {
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("message");

    QTest::newRow("usual set") << kUsual << "12,5"
                               << "\"12,5\" cannot be pasted here. This box takes a plain "
                                  "number: digits with at most one decimal point, such as 12.5.";
    QTest::newRow("whole numbers") << kWholeNumbers << "2.5"
                                   << "\"2.5\" cannot be pasted here. This box takes a whole "
                                      "number: digits only, such as 12.";
    QTest::newRow("no zero") << kDigitsOnly << "10"
                             << "\"10\" cannot be pasted here. This box takes a number of the "
                                "digits 123456789 only.";
    // The line break appears as a space, and the quote is cut after "text" with "...".
    QTest::newRow("a long text on one line")
        << kUsual << "first line\nsecond line of a long text copied from a document"
        << "\"first line second line of a long text...\" cannot be pasted here. This box takes a "
           "plain number: digits with at most one decimal point, such as 12.5.";
}

void tst_NumericTextBox::refusalMessage() {
    QFETCH(QString, allowed);
    QFETCH(QString, pasted);
    QFETCH(QString, message);
    // Called without an entry kind; the rows expect the wording for a paste.
    QCOMPARE(NumericTextBox::refusalMessage(pasted, allowed), message);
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
    // The paste is refused by the read-only box, so the text is unchanged.
    type(&box, ctrl(Qt::Key_V, 'v'));
    QCOMPARE(box.text(), QStringLiteral("21.54"));
    type(&box, ctrl(Qt::Key_A, 'a'));
    type(&box, ctrl(Qt::Key_C, 'c'));
    QCOMPARE(clipboard->text(), QStringLiteral("21.54"));
    // Cut on a read-only box leaves the text in place; only the text is checked here.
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
    // The box already has the focus and its selection is cleared, so this click is not an entry
    // into the box and only places the cursor.
    QTest::newRow("click inside a box that has the focus places the cursor")
        << true << "click again" << false;
    // The third constructor argument turns off select-all on focus, leaving only the key rule.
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
    // The cursor is placed in the middle, so a full selection seen later must come from the focus
    // change.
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
        // The selection made by setFocus is cleared, so any selection after the click would have
        // to come from the click itself.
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

void tst_NumericTextBox::selectAllForEveryFocusReason_data() {
    QTest::addColumn<int>("reason");
    QTest::newRow("Tab") << int(Qt::TabFocusReason);
    QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason);
    QTest::newRow("window activated") << int(Qt::ActiveWindowFocusReason);
    QTest::newRow("popup closed") << int(Qt::PopupFocusReason);
    QTest::newRow("shortcut") << int(Qt::ShortcutFocusReason);
    QTest::newRow("menu bar") << int(Qt::MenuBarFocusReason);
    // OtherFocusReason is the reason that a plain setFocus() call from code gives.
    QTest::newRow("other: given by the program") << int(Qt::OtherFocusReason);
}

void tst_NumericTextBox::selectAllForEveryFocusReason() {
    QFETCH(int, reason);
    TwoBoxes boxes(QStringLiteral("10"));
    QVERIFY(boxes.showWithFocusOnFirst());
    NumericTextBox* box = boxes.box;

    // The window is already active, so the focus change is immediate and needs no wait.
    box->setFocus(static_cast<Qt::FocusReason>(reason));
    QVERIFY(box->hasFocus());
    QCOMPARE(box->selectedText(), QStringLiteral("10"));
    // "77" replaces the selected "10" entirely.
    QTest::keyClicks(box, QStringLiteral("77"));
    QCOMPARE(box->text(), QStringLiteral("77"));
}

// The box keeps the focus of its window while another window is active; when its window comes
// back, the whole text is selected again, also after the user had placed the cursor.
void tst_NumericTextBox::selectAllWhenItsWindowComesBack() {
    QWidget window;
    auto* box = new NumericTextBox(&window);
    box->setText(QStringLiteral("10"));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    // End removes the selection made on focus, so any later selection comes from the window coming
    // back.
    type(box, Key{Qt::Key_End, {}, {}});
    QVERIFY(!box->hasSelectedText());

    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // While another window is active, hasFocus() is false, even though the box stays its window's
    // focus widget.
    QVERIFY(!box->hasFocus());
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY(box->hasFocus());
    QCOMPARE(box->selectedText(), QStringLiteral("10"));
}

// A form gives a box the focus and fills it afterwards: the text it fills in is selected, until
// the user has started on the box.
void tst_NumericTextBox::textFilledAfterTheFocusStaysSelected_data() {
    QTest::addColumn<QString>("before"); // what the user does between the focus and the fill
    QTest::addColumn<QString>("after");  // "77" typed
    QTest::newRow("nothing: the typed text replaces it") << ""
                                                         << "77";
    QTest::newRow("a key: the user's cursor stays") << "End"
                                                    << "1077";
    QTest::newRow("a click: the user's cursor stays") << "click"
                                                      << "1077";
}

void tst_NumericTextBox::textFilledAfterTheFocusStaysSelected() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    TwoBoxes boxes;
    QVERIFY(boxes.showWithFocusOnFirst());
    NumericTextBox* box = boxes.box;
    // The box is empty here, so the focus selects nothing yet.
    box->setFocus(Qt::OtherFocusReason);
    QVERIFY(box->hasFocus());
    if (before == QLatin1String("End"))
        type(box, Key{Qt::Key_End, {}, {}});
    else if (before == QLatin1String("click"))
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));

    // Filled after the focus: selected unless the user acted first. That gives "77" after typing,
    // or "1077" when the cursor the user placed is kept.
    box->setText(QStringLiteral("10"));
    QTest::keyClicks(box, QStringLiteral("77"));
    QCOMPARE(box->text(), after);
}

// QTEST_MAIN makes the QApplication that the widgets and the clipboard need.
QTEST_MAIN(tst_NumericTextBox)
#include "tst_NumericTextBox.moc"
