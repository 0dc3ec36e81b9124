#pragma once

#include "FormBase.h"
#include "LoadRow.h"

// The part of an operation form that the calculation list relies on. The list creates a new
// form for every opening, hands it the row (a copy: the list cannot change while the form is
// open), sets its Tag ("oe3"), frames and shows it. When the form closes it reports the inputs
// as the user left them and then that it is gone; both signals carry the form's row number.
class OperationForm : public FormBase {
    Q_OBJECT
public:
    using FormBase::FormBase;

    void setLoadRow(const forming::LoadRow& row) { m_row = row; }
    const forming::LoadRow& loadRow() const { return m_row; }

Q_SIGNALS:
    void inputsStored(int rowNumber, const forming::OperationInputs& inputs);
    void formClosed(int rowNumber);

private:
    forming::LoadRow m_row;
};
