#include "platform/ui/OpenerFocus.h"

#include "platform/ui/FocusKeeper.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/TextFromStart.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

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

} // namespace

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
    const QPointer<FormBase> back = opener;
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, back] {
        // A dialog closed while another window is active (its opener closing, say) leaves the
        // focus where the user has put it.
        QWidget* active = QApplication::activeWindow();
        if (active && active != dialog)
            return;
        focusKeeper::giveBack(back);
    });
}

} // namespace openerFocus
