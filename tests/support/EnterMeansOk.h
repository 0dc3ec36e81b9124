#pragma once

#include "platform/ui/FormBase.h"

#include <QKeyEvent>

// A window in which Enter, not taken by a control, means "OK" (as in the design-flow window).
class EnterMeansOk : public FormBase {
public:
    int windowEnters = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            ++windowEnters;
            return;
        }
        FormBase::keyPressEvent(event);
    }
};
