#pragma once

#include "forms/core/CalculationSheet.h"
#include "platform/ui/FormBase.h"

#include <QList>

// A form that calculates from its boxes and prints what it shows as a calculation sheet. Print
// calculates afresh, without messages, and shows the sheet of the boxes as they stand then in
// the print preview. The form keeps its tab chain: its first control that Tab can reach takes
// the focus when the form asks for it (usually on the first activation).
class CalculationForm : public FormBase {
    Q_OBJECT
public:
    explicit CalculationForm(QWidget* parent = nullptr) : FormBase(parent) {}

    // A click shows the first broken rule (and any note); an automatic run shows nothing.
    virtual void Calculate(bool showMessages) = 0;
    // The Calculate button: a box that holds a number too large for it (one stored before the
    // boxes refused such numbers) is named and gets the focus; otherwise Calculate(true).
    void calculateClicked();
    // The sheet as the form shows it now.
    virtual forms::CalculationSheet calculationSheet() const = 0;
    // Builds the calculation sheet and shows it in the print preview.
    void Print();

protected:
    // A sheet with the form's title, the product (empty: none) and today's date.
    forms::CalculationSheet sheetHeading(const QString& product = {}) const;

    // The form's tab order along `chain`.
    void setTabChain(const QList<QWidget*>& chain);
    void focusFirstTabStop() const;

private:
    QList<QWidget*> m_tabChain;
};
