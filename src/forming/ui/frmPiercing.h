#pragma once

#include "forming/core/PiercingRow.h"
#include "forming/ui/ShearingForm.h"

// The form of piercing ("pi"): a pin of diameter d pierces the web (the scrap, thickness t)
// out of a part of outer diameter D. Results: the pin pressure, the load and the energy.
class frmPiercing : public ShearingForm {
    Q_OBJECT
public:
    explicit frmPiercing(QWidget* parent = nullptr);

    // The inputs as the form holds them now.
    forming::PiercingFormState state() const;

protected:
    QString drawingName() const override { return QStringLiteral("PI"); }
    void restoreInputs(const forming::LoadRow& row) override;
    Messages calculateResults() override;
    forming::OperationInputs currentInputs() const override;

private:
    NumericTextBox* m_txtD;
    NumericTextBox* m_txtD1;
    NumericTextBox* m_txtt;
    QLineEdit* m_txtP_P_P;
    QLineEdit* m_txtP_L;
    QLineEdit* m_txtE_R;
};
