#include "platform/ui/KeyboardFocus.h"

#include "platform/ui/AppWideFilter.h"
#include "platform/ui/FormBase.h"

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

    static void install() {
        installAppWideFilter<FirstItemCurrent>(QLatin1String("FirstItemCurrent"));
    }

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
    explicit ContextMenuKeys(QObject* parent) : QObject(parent) { FirstItemCurrent::install(); }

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

FocusPath::FocusPath(QWidget* control) {
    for (QWidget* w = control; w; w = w->parentWidget()) {
        m_path.append(w);
        if (w->isWindow())
            break;
    }
}

QWidget* FocusPath::living(const QWidget* outside) const {
    for (const QPointer<QWidget>& w : m_path) {
        if (!w)
            continue;
        if (w == outside)
            return nullptr;
        if (canTakeFocus(w))
            return w;
        if (auto* form = qobject_cast<const FormBase*>(w.data()))
            return form->focusToGiveBack();
        if (w->isWindow())
            return nullptr;
    }
    return nullptr;
}

} // namespace keyboardFocus

namespace {

// Every top-level window remembers where its focus was. One that becomes active again with no
// control able to take the focus (the cell editor that had it closed and deleted meanwhile, or
// hidden) gives it to the nearest living control around the one that had it, before Qt would
// pick the window's first control.
class ActivationFocus : public QObject {
public:
    explicit ActivationFocus(QObject* parent) : QObject(parent) {
        connect(qApp, &QApplication::focusChanged, this, [](QWidget*, QWidget* now) {
            if (now && !now->isWindow())
                FocusMemory::of(now->window());
        });
    }

    static void install() {
        installAppWideFilter<ActivationFocus>(QLatin1String("ActivationFocus"));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WindowActivate || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || keyboardFocus::canTakeFocus(window->focusWidget()))
            return false;
        if (QWidget* back = FocusMemory::of(window)->last())
            back->setFocus(Qt::ActiveWindowFocusReason);
        return false;
    }
};

} // namespace

FocusMemory* FocusMemory::of(QWidget* window) {
    ActivationFocus::install();
    if (auto* kept = window->findChild<FocusMemory*>(QString(), Qt::FindDirectChildrenOnly))
        return kept;
    return new FocusMemory(window);
}

FocusMemory::FocusMemory(QWidget* window) : QObject(window), m_window(window) {
    if (QWidget* now = QApplication::focusWidget(); now && window->isAncestorOf(now))
        m_last = keyboardFocus::FocusPath(now);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // A control hidden while it has the focus (a cell editor closing) hands it on to the
        // next control by itself; the user did not choose that one.
        const bool handedOn = old && !old->isVisible() && m_window && m_window->isAncestorOf(old);
        if (now && !handedOn && m_window && m_window->isAncestorOf(now))
            m_last = keyboardFocus::FocusPath(now);
    });
}

QWidget* FocusMemory::last() const {
    QWidget* control = m_window ? m_last.living(m_window) : nullptr;
    return control && m_window->isAncestorOf(control) ? control : nullptr;
}
