#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QWidget>

// The ways the keyboard opens the context menu of the focused control, as rows of a test's
// _data() table: the Menu key as the platform brings it (a keyboard context-menu event to the
// focused control; the key itself then goes to the menu that opened), the bare Menu key, and
// Shift+F10.
namespace contextMenuKeys {

inline const QStringList& ways() {
    static const QStringList all{QStringLiteral("platform's Menu key"), QStringLiteral("Menu key"),
                                 QStringLiteral("Shift+F10")};
    return all;
}

// Opens the menu on `focused` in the named way.
inline void press(QWidget* focused, const QString& way) {
    if (way == ways()[0]) {
        const QPoint at = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at));
        QApplication::sendEvent(focused, &event);
    } else if (way == ways()[1]) {
        QTest::keyClick(focused, Qt::Key_Menu);
    } else {
        QTest::keyClick(focused, Qt::Key_F10, Qt::ShiftModifier);
    }
}

// Called from inside a menu the keyboard opened: the item it has made current, waited for (the
// menu makes it current a moment after it shows), or nullptr when none became current.
inline QAction* currentItem(QMenu* menu) {
    const bool current = QTest::qWaitFor([menu] { return menu->activeAction() != nullptr; }, 1000);
    return current ? menu->activeAction() : nullptr;
}

// Called from inside a menu the keyboard opened: once its current item has settled, presses
// Enter, as a user who chooses the item the menu opened on. Returns the text of that item
// ("" when none was current; the menu is then closed without a choice).
inline QString enterOnCurrentItem(QMenu* menu) {
    const QAction* current = currentItem(menu);
    const QString text = current ? current->text() : QString();
    QTest::keyClick(menu, Qt::Key_Return);
    if (menu->isVisible())
        menu->close();
    return text;
}

} // namespace contextMenuKeys
