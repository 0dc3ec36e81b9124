#include "platform/ui/ModalBoxes.h"

#include "platform/ui/FormBase.h"

#include <QEvent>
#include <QList>
#include <QMdiSubWindow>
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

Open::Open() {
    ++g_open;
}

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

Box::~Box() {
    m_back.giveBack();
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
