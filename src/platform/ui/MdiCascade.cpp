#include "platform/ui/MdiCascade.h"

#include "platform/core/CascadeLayout.h"
#include "platform/ui/FocusKeeper.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

void cascadeMdiWindows(QMdiArea* area) {
    if (!area)
        return;
    QList<QMdiSubWindow*> frames;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder))
        if (sub->isVisible() && !sub->isMinimized())
            frames.append(sub);
    if (frames.isEmpty())
        return;

    // Restoring a window activates and raises it: the stack, the active window and the focus
    // (which a maximised window's cell editor, hidden on the way, hands on) are put back as
    // they were afterwards.
    QMdiSubWindow* active = area->activeSubWindow();
    cascade::Input in;
    in.area = area->viewport()->size();
    for (QMdiSubWindow* sub : frames) {
        if (sub->isMaximized())
            sub->showNormal();
        in.windows.append(sub->size());
        // One title bar (with the border above it) between neighbours.
        in.step = std::max(in.step, sub->contentsMargins().top());
    }
    if (active && frames.contains(active))
        area->setActiveSubWindow(active);
    const QList<QPoint> corners = cascade::positions(in);
    for (qsizetype i = 0; i < frames.size(); ++i) {
        frames[i]->move(corners[i]);
        frames[i]->raise();
    }
    if (active && frames.contains(active))
        focusKeeper::giveBack(active->widget());
}
