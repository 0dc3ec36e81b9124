#include "FormBase.h"

#include "Twips.h"
#include "WindowRegistry.h"

#include <QMdiSubWindow>

FormBase::FormBase(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

void FormBase::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_activated) {
        m_activated = true;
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

void FormBase::placeTwips(double left, double top, double width, double height) {
    QWidget* f = frame();
    QRect r = f->geometry();
    r.moveTo(twips::toPixels(left), twips::toPixels(top));
    if (width >= 0)
        r.setWidth(twips::toPixels(width));
    if (height >= 0)
        r.setHeight(twips::toPixels(height));
    f->setGeometry(r);
}

void FormBase::setClientSizeTwips(double width, double height) {
    setFixedSize(twips::toPixels(width), twips::toPixels(height));
}

void setTwipsGeometry(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(twips::toPixels(left, top, width, height));
}
