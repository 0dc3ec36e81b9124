// Enter on a text box or editable combo box whose whole text is selected keeps that text and
// reaches the window; a completion of what was typed is still taken by Enter.
#include "EnterMeansOk.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace {

const QStringList kNames{QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")};

} // namespace

class tst_EnterKeepsSelectedText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        applyProgramStyle();
        installKeyboardRules();
    }
    void enterOnABoxWithACompleter_data();
    void enterOnABoxWithACompleter();
};

void tst_EnterKeepsSelectedText::enterOnABoxWithACompleter_data() {
    QTest::addColumn<bool>("combo");    // an editable combo box, else a line edit with a completer
    QTest::addColumn<QString>("typed"); // typed into the box first, then its text is set
    QTest::addColumn<QString>("text");  // the text the program sets; empty: the typed text stays
    // "all" (cursor at the end), "all from start" (cursor at the start, as a box that shows its
    // text from the start selects it), or "none"
    QTest::addColumn<QString>("selection");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("expectedEnters");
    QTest::addColumn<QString>("expectedSelected"); // once the key is handled

    const int none = Qt::NoModifier;
    const int keypad = Qt::KeypadModifier;
    for (const bool combo : {true, false}) {
        const char* kind = combo ? "combo" : "line edit";
        QTest::addRow("%s, Beta selected whole", kind)
            << combo << QString() << "Beta"
            << "all" << int(Qt::Key_Return) << none << "Beta" << 1 << "Beta";
        QTest::addRow("%s, Gamma selected whole from its start, keypad Enter", kind)
            << combo << QString() << "Gamma"
            << "all from start" << int(Qt::Key_Enter) << keypad << "Gamma" << 1 << "Gamma";
        QTest::addRow("%s, the first name selected whole", kind)
            << combo << QString() << "Alpha"
            << "all" << int(Qt::Key_Return) << none << "Alpha" << 1 << "Alpha";
        // What was typed before the text was set leaves a completion behind.
        QTest::addRow("%s, Beta selected whole after G was typed", kind)
            << combo << "G"
            << "Beta"
            << "all from start" << int(Qt::Key_Return) << none << "Beta" << 1 << "Beta";
        QTest::addRow("%s, a text not in the list selected whole", kind)
            << combo << "B"
            << "Delta"
            << "all" << int(Qt::Key_Return) << none << "Delta" << 1 << "Delta";
        QTest::addRow("%s, nothing selected", kind)
            << combo << QString() << "Beta"
            << "none" << int(Qt::Key_Return) << none << "Beta" << 1 << "";
        // Typing "Ga" completes to "Gamma" with "mma" selected: Enter takes the completion.
        QTest::addRow("%s, a completion of typed text", kind)
            << combo << "Ga" << QString() << "typed" << int(Qt::Key_Return) << none << "Gamma" << 0
            << "";
    }
}

void tst_EnterKeepsSelectedText::enterOnABoxWithACompleter() {
    QFETCH(bool, combo);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, selection);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, expectedText);
    QFETCH(int, expectedEnters);
    QFETCH(QString, expectedSelected);

    EnterMeansOk window;
    auto* layout = new QVBoxLayout(&window);
    QLineEdit* box = nullptr;
    QWidget* target = nullptr;
    if (combo) {
        auto* names = new QComboBox;
        names->setEditable(true);
        names->setInsertPolicy(QComboBox::NoInsert);
        names->completer()->setCaseSensitivity(Qt::CaseSensitive);
        names->addItems(kNames);
        names->setCurrentIndex(-1);
        layout->addWidget(names);
        box = names->lineEdit();
        target = names;
    } else {
        box = new QLineEdit;
        auto* completer = new QCompleter(kNames, box);
        completer->setCompletionMode(QCompleter::InlineCompletion);
        box->setCompleter(completer);
        layout->addWidget(box);
        target = box;
    }
    layout->addWidget(new QLineEdit); // somewhere else for the focus
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    target->setFocus();
    QTRY_VERIFY(box->hasFocus());

    if (!typed.isEmpty())
        QTest::keyClicks(target, typed);
    if (!text.isEmpty())
        box->setText(text);
    const int length = static_cast<int>(box->text().size());
    if (selection == QLatin1String("all"))
        box->selectAll();
    else if (selection == QLatin1String("all from start"))
        box->setSelection(length, -length);
    else if (selection == QLatin1String("none"))
        box->deselect();

    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(box->text(), expectedText);
    QCOMPARE(window.windowEnters, expectedEnters);
    // Typing replaces a text that was selected whole, as it did before the key.
    QTRY_COMPARE(box->selectedText(), expectedSelected);
    if (selection == QLatin1String("all from start"))
        QCOMPARE(box->cursorPosition(), 0);
}

QTEST_MAIN(tst_EnterKeepsSelectedText)
#include "tst_EnterKeepsSelectedText.moc"
