#include "platform/ui/ModalBoxes.h"

#include "platform/ui/FocusKeeper.h"
#include "platform/ui/FormBase.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QList>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace modalBoxes {

namespace {

int g_open = 0;
QList<QPointer<QWidget>> g_waiting;

void closeNow(QWidget* window) {
    QWidget* form = window;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window); frame && frame->widget())
        form = frame->widget();
    if (auto* base = qobject_cast<FormBase*>(form))
        base->closeWindow();
    else
        window->close();
}

// Marks a box as open for as long as it lives.
class Open {
public:
    Open() { ++g_open; }
    ~Open();
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;
};

Open::~Open() {
    if (--g_open > 0)
        return;
    // After the code that opened the last box has gone on and returned.
    const QList<QPointer<QWidget>> waiting = std::exchange(g_waiting, {});
    for (const QPointer<QWidget>& window : waiting)
        if (window)
            QMetaObject::invokeMethod(
                window, [window] { closeNow(window); }, Qt::QueuedConnection);
}

class CloseWaiter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent() || event->type() != QEvent::Close || g_open == 0)
            return false;
        event->ignore();
        auto* window = static_cast<QWidget*>(watched);
        if (!g_waiting.contains(window))
            g_waiting.append(window);
        return true;
    }
};

} // namespace

int exec(QDialog& box) {
    // Right after another box, before the window system has made its window active again, no
    // window is active: the box belongs to the window coming back.
    QWidget* active = QApplication::activeWindow();
    const QPointer<QWidget> back = active ? active : focusKeeper::lastWindow();
    int result = 0;
    {
        const Open open;
        result = box.exec();
    }
    focusKeeper::giveBack(back);
    return result;
}

QAction* exec(QMenu& menu, const QPoint& at) {
    const Open open;
    return menu.exec(at);
}

bool anyOpen() {
    return g_open > 0;
}

void closeWaitsForBoxes(QWidget* window) {
    const QString name = QStringLiteral("closeWaitsForBoxes");
    if (window->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* waiter = new CloseWaiter(window);
    waiter->setObjectName(name);
    window->installEventFilter(waiter);
}

} // namespace modalBoxes
