#pragma once

#include "FormingTestSupport.h"
#include "OperationForm.h"
#include "OperationForms.h"

#include <QtTest>
#include <memory>

// Shared by the operation-form tests: opening a form as the calculation list does, and finding
// its controls by name.
namespace formingTest {

// A new form of the code's registered kind, given the row and the Tag ("pi3"), then shown.
inline std::unique_ptr<OperationForm> openForm(const QString& code, const QStringList& inputs = {},
                                               int rowNumber = 3) {
    std::unique_ptr<OperationForm> form(operationForms::create(code));
    if (!form)
        qFatal("no form for %s", qPrintable(code));
    form->setLoadRow(makeRow(code, inputs));
    form->setTag(code + QString::number(rowNumber));
    form->show();
    return form;
}

// The control of that name; a missing one ends the test run.
template <class T> T* child(const QWidget& form, const QString& name) {
    T* w = form.findChild<T*>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

} // namespace formingTest
