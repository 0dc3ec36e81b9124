#include "platform/ui/KeyboardFocus.h"

#include "platform/ui/AppWideFilter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

namespace keyboardFocus {

namespace {

// The Menu key or Shift+F10.
bool opensContextMenu(const QKeyEvent& event) {
    return isPlainKey(event, {Qt::Key_Menu}) ||
           (event.key() == Qt::Key_F10 &&
            (event.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier);
}

// The first item of a menu that the keyboard opens is current, so that Enter chooses it and
// the arrows start from it. A keyboard context-menu event, seen by the whole program before any
// widget's own filters (one of which may open the menu and stop the event), arms it while that
// event is being handled: the menu it opens is shown before the event returns (exec() shows the
// menu, then waits).
class FirstItemCurrent : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ContextMenu &&
            static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
            arm();
            return false;
        }
        auto* menu = m_armed ? qobject_cast<QMenu*>(watched) : nullptr;
        if (!menu || event->type() != QEvent::Show)
            return false;
        m_armed = false;
        // After the menu has placed itself, which leaves no item current.
        QMetaObject::invokeMethod(
            menu,
            [menu] {
                if (menu->activeAction())
                    return;
                const QList<QAction*> actions = menu->actions();
                const auto first = std::find_if(actions.begin(), actions.end(), [](QAction* a) {
                    return a->isVisible() && a->isEnabled() && !a->isSeparator();
                });
                if (first != actions.end())
                    menu->setActiveAction(*first);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    void arm() {
        if (m_armed)
            return;
        m_armed = true;
        // Disarmed once the event has been handled and the event loop runs again.
        QMetaObject::invokeMethod(
            this, [this] { m_armed = false; }, Qt::QueuedConnection);
    }

    bool m_armed = false;
};

class ContextMenuKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent() || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!opensContextMenu(*key))
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        QWidget* focus = QApplication::focusWidget();
        QWidget* target = focus && widget->isAncestorOf(focus) ? focus : widget;
        const QPoint at = target->rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at),
                               key->modifiers());
        QCoreApplication::sendEvent(target, &menu);
        return true;
    }
};

} // namespace

void installFirstItemCurrent() {
    installAppWideFilter<FirstItemCurrent>(QLatin1String("FirstItemCurrent"));
}

bool isPlainKey(const QKeyEvent& event, std::initializer_list<Qt::Key> keys) {
    return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
           std::find(keys.begin(), keys.end(), event.key()) != keys.end();
}

void openContextMenuWithKeys(QWidget* widget) {
    widget->installEventFilter(new ContextMenuKeys(widget));
}

bool canTakeFocus(const QWidget* widget) {
    return widget && widget->isVisible() && widget->isEnabled() &&
           widget->focusPolicy() != Qt::NoFocus;
}

bool isTabStop(const QWidget* control) {
    return control && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus) &&
           control->isVisibleTo(control->window());
}

QWidget* firstTabStop(QWidget* window) {
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (window->isAncestorOf(w) && isTabStop(w))
            return w;
    }
    return nullptr;
}

QWidget* firstTabStop(const QList<QWidget*>& chain) {
    const auto found = std::find_if(chain.begin(), chain.end(), isTabStop);
    return found == chain.end() ? nullptr : *found;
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
