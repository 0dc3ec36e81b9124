#include "forms/ui/CalculationForm.h"

#include "forms/ui/FormWidgets.h"
#include "forms/ui/SheetPreview.h"
#include "platform/core/MessageService.h"
#include "platform/ui/NumericTextBox.h"
#include "platform/ui/TabChain.h"

#include <QDate>

void CalculationForm::calculateClicked() {
    for (NumericTextBox* box : findChildren<NumericTextBox*>()) {
        if (box->isReadOnly() ||
            !NumericTextBox::holdsTooLargeNumber(box->text(), box->allowedCharacters()))
            continue;
        msg::show(NumericTextBox::tooLargeMessage(box->text()), {}, msg::Icon::Exclamation);
        if (box->isVisibleTo(this)) {
            box->setFocus(Qt::OtherFocusReason);
            SelectAllText(box);
        }
        return;
    }
    Calculate(true);
}

void CalculationForm::Print() {
    // The sheet's results belong to its inputs as they stand now.
    showSheetInPreview([this] {
        Calculate(false);
        return calculationSheet();
    });
}

forms::CalculationSheet CalculationForm::sheetHeading(const QString& product) const {
    forms::CalculationSheet sheet;
    sheet.title = windowTitle();
    sheet.product = product;
    sheet.date = QDate::currentDate().toString(Qt::ISODate);
    return sheet;
}

void CalculationForm::setTabChain(const QList<QWidget*>& chain) {
    m_tabChain = chain;
    keyboardFocus::setTabChain(chain);
}

void CalculationForm::focusFirstTabStop() const {
    formWidgets::focusFirstTabStop(m_tabChain);
}
