#include "platform/ui/FormBase.h"

#include "platform/core/Twips.h"
#include "platform/ui/ChildFrame.h"
#include "platform/ui/FocusKeeper.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/ModalBoxes.h"
#include "platform/ui/WindowRegistry.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QMdiSubWindow>
#include <utility>

FormBase::FormBase(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
    // Its MDI frame waits too: the frame's close asks the form first.
    modalBoxes::closeWaitsForBoxes(this);
}

void FormBase::setInitialFocus(QWidget* control) {
    m_initialFocus = control;
    if (control)
        control->setFocus();
}

QWidget* FormBase::focusToGiveBack() const {
    if (QWidget* last = focusKeeper::lastIn(this); keyboardFocus::canTakeFocus(last))
        return last;
    if (keyboardFocus::canTakeFocus(m_initialFocus))
        return m_initialFocus;
    return keyboardFocus::firstTabStop(const_cast<FormBase*>(this));
}

void FormBase::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (QWidget* control = focusToGiveBack())
        control->setFocus(event->reason());
}

void FormBase::setTag(const QString& tag) {
    if (tag == m_tag)
        return;
    m_tag = tag;
    if (m_activated)
        tagChanged();
}

void FormBase::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        if (m_initialFocus)
            m_initialFocus->setFocus();
        firstActivation();
    }
}

QWidget* FormBase::frame() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return sub;
    return this;
}

bool FormBase::closeWindow() {
    if (!frame()->close())
        return false;
    WindowRegistry::instance().forget(this);
    return true;
}

bool FormBase::mayClose() {
    if (!m_mayClose)
        m_mayClose = queryClose();
    return m_mayClose;
}

void FormBase::closeEvent(QCloseEvent* event) {
    // The agreement is for this close only: a window that stays open asks again next time.
    if (!std::exchange(m_mayClose, false) && !queryClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void FormBase::placeTwips(double left, double top, double width, double height) {
    QWidget* f = frame();
    QSize size = f->size();
    if (width >= 0)
        size.setWidth(twips::toPixels(width));
    if (height >= 0)
        size.setHeight(twips::toPixels(height));
    // A fixed-border frame takes a new size only through its client area.
    if (auto* child = qobject_cast<ChildFrame*>(f))
        child->setFrameSize(size);
    else
        f->resize(size);
    f->move(twips::toPixels(left), twips::toPixels(top));
}

void FormBase::setClientSizeTwips(double width, double height) {
    setFixedSize(twips::toPixels(width), twips::toPixels(height));
}

void FormBase::setLaidOutSizeTwips(double width, double height) {
    m_laidOutSize = QSize(twips::toPixels(width), twips::toPixels(height));
    updateGeometry();
}

QSize FormBase::sizeHint() const {
    return m_laidOutSize.isValid() ? m_laidOutSize : QWidget::sizeHint();
}

void setTwipsGeometry(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(twips::toPixels(left, top, width, height));
}
