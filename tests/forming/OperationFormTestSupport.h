#pragma once

#include "FormingTestSupport.h"
#include "forming/ui/OperationForm.h"
#include "forming/ui/OperationForms.h"
#include "platform/core/Database.h"
#include "platform/ui/WindowRegistry.h"
#include "printing/ui/PreviewPages.h"
#include "printing/ui/frmPrintPrev.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <memory>

// Shared by the operation-form tests: the example material in the table, opening a form as the
// calculation list does, finding its controls by name, and the printed sheet's texts.
namespace formingTest {

// Puts the example material of the worked examples (ex1()) into the MATERIAL table.
inline void addExampleMaterial() {
    const forming::MaterialValues m = ex1();
    database::exec(database::main(),
                   QStringLiteral("INSERT INTO MATERIAL (type, k, n, tensile_strength, ef) "
                                  "VALUES (?, ?, ?, ?, ?)"),
                   {m.type, m.k, m.n, m.tensileStrength, m.ef});
}

// Gives a new form its row (the code and v1..v8) and the Tag ("pi3") as the list does, before
// it is shown.
inline void giveRow(OperationForm& form, const QString& code, const QStringList& inputs,
                    int rowNumber) {
    form.setLoadRow(makeRow(code, inputs));
    form.setTag(code + QString::number(rowNumber));
}

// A new form of the code's registered kind, given its row, then shown.
inline std::unique_ptr<OperationForm> openForm(const QString& code, const QStringList& inputs = {},
                                               int rowNumber = 3) {
    std::unique_ptr<OperationForm> form(operationForms::create(code));
    if (!form)
        qFatal("no form for %s", qPrintable(code));
    giveRow(*form, code, inputs, rowNumber);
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

inline QLineEdit* box(const QWidget& form, const QString& name) {
    return child<QLineEdit>(form, name);
}

// A box out of use shows the button-face colour.
inline bool isGrey(const QWidget* w) {
    return w->palette().color(QPalette::Base) ==
           QApplication::palette().color(QPalette::Active, QPalette::Button);
}

// Presses &Print on the form: the print preview it opened (nullptr when none).
inline frmPrintPrev* printPreview(const QWidget& form) {
    QTest::mouseClick(child<QPushButton>(form, QStringLiteral("cmdPrint")), Qt::LeftButton);
    return WindowRegistry::instance().loadedAs<frmPrintPrev>(QStringLiteral("frmPrintPrev"));
}

// The texts drawn on a page of the preview, in drawing order.
inline QStringList drawnTexts(frmPrintPrev& preview, int page = 0) {
    QStringList drawn;
    for (const printing::DrawOp& op : preview.pages().page(page).ops())
        if (const auto* text = std::get_if<printing::TextOp>(&op))
            drawn << text->text;
    return drawn;
}

// How many pictures a page of the preview draws.
inline qsizetype pictureCount(frmPrintPrev& preview, int page = 0) {
    const auto& ops = preview.pages().page(page).ops();
    return std::count_if(ops.cbegin(), ops.cend(), [](const printing::DrawOp& op) {
        return std::holds_alternative<printing::PictureOp>(op);
    });
}

} // namespace formingTest
