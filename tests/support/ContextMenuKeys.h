#pragma once

#include <QApplication>
#include <QContextMenuEvent>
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

} // namespace contextMenuKeys
