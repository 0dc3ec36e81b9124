#include "platform/ui/KeyboardFocus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace keyboardFocus {

namespace {

// The Menu key or Shift+F10.
bool opensContextMenu(const QKeyEvent& event) {
    return isPlainKey(event, {Qt::Key_Menu}) ||
           (event.key() == Qt::Key_F10 &&
            (event.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier);
}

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

FocusMemory* FocusMemory::of(QWidget* window) {
    if (auto* kept = window->findChild<FocusMemory*>(QString(), Qt::FindDirectChildrenOnly))
        return kept;
    return new FocusMemory(window);
}

FocusMemory::FocusMemory(QWidget* window) : QObject(window), m_window(window) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && m_window && m_window->isAncestorOf(now))
            m_last = now;
    });
}

QWidget* FocusMemory::last() const {
    return m_last && m_window && m_window->isAncestorOf(m_last) ? m_last.data() : nullptr;
}
