#pragma once

#include "forming/core/CutOffRow.h"
#include "forming/ui/ShearingForm.h"

class QRadioButton;

// The form of the cut-off ("cu"): the cutter shears a blank of diameter (or width across
// flats) d off the wire at the quill. One result, the cut-off load, shown with two decimals.
class frmCutOff : public ShearingForm {
    Q_OBJECT
public:
    explicit frmCutOff(QWidget* parent = nullptr);

    // The inputs as the form holds them now.
    forming::CutOffFormState state() const;

protected:
    QString drawingName() const override { return QStringLiteral("CU"); }
    void restoreInputs(const forming::LoadRow& row) override;
    Messages calculateResults() override;
    forming::OperationInputs currentInputs() const override;

private:
    int sectionIndex() const;

    NumericTextBox* m_txtD1;
    QVector<QRadioButton*> m_optSect;
    QLineEdit* m_txtLoad;
};
