#include "platform/ui/OpenerFocus.h"

#include "platform/ui/FormBase.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/TextFromStart.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace openerFocus {

namespace {

QMdiSubWindow* frameAround(QWidget* control) {
    for (QWidget* w = control; w; w = w->parentWidget())
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w))
            return frame;
    return nullptr;
}

void selectText(QWidget* control) {
    QLineEdit* box = qobject_cast<QLineEdit*>(control);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        box = combo->lineEdit();
    if (!box)
        return;
    box->selectAll();
    textFromStart::show(box);
}

// The give-back whose window the window system has not made active yet. Activation arrives
// later, as an event: until then no window is active and nothing has the focus.
Remembered& waitingGiveBack() {
    static Remembered waiting{nullptr};
    return waiting;
}

void waitForActivation(const Remembered& giveBack) {
    static const bool watching = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
            if (now)
                waitingGiveBack() = Remembered(nullptr);
        });
        return true;
    }();
    Q_UNUSED(watching);
    waitingGiveBack() = giveBack;
}

} // namespace

QWidget* windowComingBack() {
    return QApplication::activeWindow() ? nullptr : waitingGiveBack().window();
}

void giveTo(QWidget* control) {
    if (!keyboardFocus::canTakeFocus(control))
        return;
    // The frame first: the area would otherwise activate the frame that held the focus last.
    if (QMdiSubWindow* frame = frameAround(control); frame && frame->mdiArea())
        frame->mdiArea()->setActiveSubWindow(frame);
    control->setFocus(Qt::OtherFocusReason);
    selectText(control);
    if (QWidget* window = control->window(); !window->isActiveWindow())
        window->activateWindow();
}

void returnAfter(QDialog* dialog, FormBase* opener) {
    if (!dialog || !opener)
        return;
    QWidget* focus = QApplication::focusWidget();
    const QPointer<QWidget> control =
        opener->isAncestorOf(focus) ? focus : opener->focusToGiveBack();
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, control] {
        // A dialog closed while another window is active (its opener closing, say) leaves the
        // focus where the user has put it.
        QWidget* active = QApplication::activeWindow();
        if (active && active != dialog)
            return;
        giveTo(control);
    });
}

Remembered::Remembered() : Remembered(QApplication::focusWidget()) {
    if (QWidget* active = QApplication::activeWindow())
        m_window = active;
    else if (windowComingBack())
        *this = waitingGiveBack();
}

Remembered::Remembered(QWidget* control)
    : m_control(control), m_window(control ? control->window() : nullptr) {}

void Remembered::giveBack() const {
    QWidget* window = m_window;
    if (!window)
        return;
    window->raise();
    if (QWidget* back = control(); back && back->window() == window)
        giveTo(back);
    else if (!window->isActiveWindow())
        window->activateWindow();
    if (!window->isActiveWindow())
        waitForActivation(*this);
}

} // namespace openerFocus
