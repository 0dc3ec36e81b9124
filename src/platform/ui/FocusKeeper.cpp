#include "platform/ui/FocusKeeper.h"

#include "platform/ui/AppWideFilter.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/OpenerFocus.h"

#include <QApplication>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWindowStateChangeEvent>

namespace focusKeeper {

namespace {

bool contains(const QWidget* window, const QWidget* widget) {
    return widget && (widget == window || window->isAncestorOf(widget));
}

// A control that had the focus, with the widgets around it up to its window. When the control
// has gone meanwhile, or can take the focus no more (a cell editor closed and deleted), the
// nearest living widget around it that can stands for it (the grid the editor was in); a form
// on the way gives its own choice.
class FocusPath {
public:
    FocusPath() = default;
    explicit FocusPath(QWidget* control) {
        for (QWidget* w = control; w; w = w->parentWidget()) {
            m_path.append(w);
            if (w->isWindow())
                break;
        }
    }

    // The control itself, while it lives.
    QWidget* control() const { return m_path.isEmpty() ? nullptr : m_path.first().data(); }

    // The control that takes the focus in place of the one remembered, or nullptr; the search
    // stops short of `outside` and of a window.
    QWidget* living(const QWidget* outside) const {
        for (const QPointer<QWidget>& w : m_path) {
            if (!w)
                continue;
            if (w == outside)
                return nullptr;
            if (keyboardFocus::canTakeFocus(w))
                return w;
            if (auto* form = qobject_cast<const FormBase*>(w.data()))
                return form->focusToGiveBack();
            if (w->isWindow())
                return nullptr;
        }
        return nullptr;
    }

private:
    QList<QPointer<QWidget>> m_path; // the control first, then each widget around it
};

// The windows whose memory a control belongs to: the form inside an MDI frame, if any, then
// its top-level window.
QList<QWidget*> windowsAround(QWidget* control) {
    QList<QWidget*> windows;
    for (QWidget* w = control; w; w = w->parentWidget()) {
        if (w->isWindow()) {
            windows << w;
            break;
        }
        if (qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            windows << w;
    }
    return windows;
}

class Keeper : public QObject {
public:
    explicit Keeper(QObject* parent) : QObject(parent) {
        connect(qApp, &QApplication::focusChanged, this, &Keeper::follow);
    }

    static constexpr QLatin1String kName{"FocusKeeper"};

    static Keeper* instance() {
        QObject* found =
            qApp ? qApp->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly) : nullptr;
        return static_cast<Keeper*>(found);
    }

    QWidget* last(const QWidget* window) const {
        const auto kept = m_memory.constFind(window);
        if (kept == m_memory.constEnd())
            return nullptr;
        QWidget* control = kept->living(window);
        return control && window->isAncestorOf(control) ? control : nullptr;
    }

    QWidget* lastWindow() const {
        for (const QPointer<QWidget>& window : m_windows)
            if (window && window->isVisible())
                return window;
        return nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType())
            return false;
        if (event->type() == QEvent::WindowActivate)
            windowActivated(static_cast<QWidget*>(watched));
        else if (event->type() == QEvent::WindowStateChange)
            if (auto* frame = qobject_cast<QMdiSubWindow*>(watched))
                frameStateChanged(frame, *static_cast<QWindowStateChangeEvent*>(event));
        return false;
    }

private:
    void follow(QWidget* old, QWidget* now) {
        if (!now)
            return;
        const QList<QWidget*> windows = windowsAround(now);
        if (windows.isEmpty())
            return;
        QWidget* top = windows.last();
        m_windows.removeIf([top](const QPointer<QWidget>& w) { return !w || w == top; });
        m_windows.prepend(top);
        // A control hidden while it has the focus hands it on by itself.
        const bool handedOn = old && !old->isVisible();
        for (QWidget* window : windows) {
            if (handedOn && contains(window, old))
                continue;
            if (!m_memory.contains(window))
                connect(window, &QObject::destroyed, this,
                        [this, window] { m_memory.remove(window); });
            m_memory.insert(window, FocusPath(now));
        }
    }

    // A window whose focused control can no longer take the focus would have Qt pick its first
    // control: the focus goes where it was, before Qt does. Where that cannot be (the form that
    // had it is disabled behind a dialog of its own), a window with MDI frames keeps the focus
    // itself: Qt's first control may lie in another frame, which the focus would bring forward,
    // and the order of the windows behind a dialog never changes.
    void windowActivated(QWidget* window) {
        if (!window->isWindow() || keyboardFocus::canTakeFocus(window->focusWidget()))
            return;
        if (QWidget* back = last(window); back && inActiveFrame(back))
            back->setFocus(Qt::ActiveWindowFocusReason);
        else if (window->findChild<QMdiArea*>())
            window->setFocus(Qt::ActiveWindowFocusReason);
    }

    static bool inActiveFrame(QWidget* control) {
        for (QWidget* w = control; w && !w->isWindow(); w = w->parentWidget())
            if (auto* frame = qobject_cast<QMdiSubWindow*>(w))
                return frame->mdiArea() && frame->mdiArea()->activeSubWindow() == frame;
        return true;
    }

    // The area places the focus in a frame made active by its own rules (on the first button,
    // when the control that had it has gone, or on the control that had it when the frame was
    // left, though the program has given it to another one since), after this event: the
    // control remembered now takes it afterwards. A control given the focus while the window
    // was not active has it as the form's focus widget (a left frame has none); otherwise it is
    // the one the focus last went to. A click into the frame places it itself.
    void frameStateChanged(QMdiSubWindow* frame, const QWindowStateChangeEvent& event) {
        const bool activated =
            !(event.oldState() & Qt::WindowActive) && (frame->windowState() & Qt::WindowActive);
        QWidget* form = frame->widget();
        if (!activated || !form || QGuiApplication::mouseButtons() != Qt::NoButton)
            return;
        const auto kept = m_memory.constFind(form);
        const FocusPath leftAt = kept == m_memory.constEnd() ? FocusPath() : *kept;
        const QPointer<QWidget> chosen = form->focusWidget();
        const QPointer<QMdiSubWindow> activeFrame = frame;
        QMetaObject::invokeMethod(
            this,
            [activeFrame, leftAt, chosen] {
                if (!activeFrame || !activeFrame->widget() || !activeFrame->mdiArea() ||
                    activeFrame->mdiArea()->activeSubWindow() != activeFrame)
                    return;
                QWidget* form = activeFrame->widget();
                QWidget* control = keyboardFocus::canTakeFocus(chosen) ? chosen.data() : nullptr;
                if (!control)
                    control = leftAt.living(form);
                if (!control)
                    control = backIn(form);
                if (contains(activeFrame, control) && keyboardFocus::canTakeFocus(control) &&
                    !control->hasFocus())
                    control->setFocus(Qt::ActiveWindowFocusReason);
            },
            Qt::QueuedConnection);
    }

    QHash<const QWidget*, FocusPath> m_memory;
    // Top-level windows, the one that had the focus last first.
    QList<QPointer<QWidget>> m_windows;
};

} // namespace

void install() {
    installAppWideFilter<Keeper>(Keeper::kName);
}

QWidget* lastIn(const QWidget* window) {
    const Keeper* keeper = Keeper::instance();
    return keeper && window ? keeper->last(window) : nullptr;
}

QWidget* backIn(QWidget* window) {
    if (!window)
        return nullptr;
    if (auto* form = qobject_cast<FormBase*>(window))
        return form->focusToGiveBack();
    QWidget* last = lastIn(window);
    return keyboardFocus::canTakeFocus(last) ? last : nullptr;
}

QWidget* lastWindow() {
    const Keeper* keeper = Keeper::instance();
    return keeper ? keeper->lastWindow() : nullptr;
}

void giveBack(QWidget* window) {
    if (!window || !window->isVisible())
        return;
    if (QWidget* control = backIn(window))
        openerFocus::giveTo(control);
    else if (!window->window()->isActiveWindow())
        window->window()->activateWindow();
}

} // namespace focusKeeper
