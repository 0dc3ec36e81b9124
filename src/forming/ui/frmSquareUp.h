#pragma once

#include "forming/core/SquareUpRow.h"
#include "forming/ui/OperationForm.h"

class QRadioButton;

// The form of the square-up of a cut blank in a die ("su"): the blank's and the die's size and
// section, the blank height, the constraint coefficient C and the forging station, with the
// punch pressure, the load, the energy and the punch travel.
class frmSquareUp : public OperationForm {
    Q_OBJECT
public:
    explicit frmSquareUp(QWidget* parent = nullptr);

    // The inputs as the form holds them now.
    forming::SquareUpFormState state() const;

protected:
    void restoreInputs(const forming::LoadRow& row) override;
    Messages calculateResults() override;
    forming::OperationInputs currentInputs() const override;

private:
    void buildInputs();
    void buildResults();
    void buildOptions();
    void setTabOrder();

    NumericTextBox* m_txtD1;
    NumericTextBox* m_txtD;
    NumericTextBox* m_txtH1;
    NumericTextBox* m_txtC;
    NumericTextBox* m_txtFSN;
    QLineEdit* m_txtPressure;
    QLineEdit* m_txtLoad;
    QLineEdit* m_txtEnergy;
    QLineEdit* m_txtHo;
    QVector<QRadioButton*> m_optBlank;
    QVector<QRadioButton*> m_optSect;
};
