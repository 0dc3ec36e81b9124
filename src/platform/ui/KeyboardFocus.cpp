#include "KeyboardFocus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace keyboardFocus {

bool opensContextMenu(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
           (event.key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
}

bool canTakeFocus(const QWidget* widget) {
    return widget && widget->isVisible() && widget->isEnabled() &&
           widget->focusPolicy() != Qt::NoFocus;
}

QWidget* firstTabStop(QWidget* window) {
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (window->isAncestorOf(w) && canTakeFocus(w) && (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return nullptr;
}

void makeOneTabStop(const QList<QAbstractButton*>& options) {
    auto apply = [options] {
        // With nothing selected the first option is the group's stop.
        const bool anyChecked = std::any_of(options.begin(), options.end(),
                                            [](QAbstractButton* b) { return b->isChecked(); });
        for (QAbstractButton* option : options) {
            const bool stop = anyChecked ? option->isChecked() : option == options.first();
            option->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    for (QAbstractButton* option : options)
        QObject::connect(option, &QAbstractButton::toggled, option, apply);
    apply();
}

} // namespace keyboardFocus

FocusMemory::FocusMemory(QWidget* window) : QObject(window), m_window(window) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && m_window && m_window->isAncestorOf(now))
            m_last = now;
    });
}

QWidget* FocusMemory::last() const {
    return m_last && m_window && m_window->isAncestorOf(m_last) ? m_last.data() : nullptr;
}
