#pragma once

#include "forming/core/FlangeTrimmingRow.h"
#include "forming/ui/TrimmingFormBase.h"

// The form of the flange trimming ("tf"): a hex or bi-hex head trimmed above its round flange.
// The drawing "TF" is stretched over its picture box.
class frmTrimming_Flange : public TrimmingFormBase {
    Q_OBJECT
public:
    explicit frmTrimming_Flange(QWidget* parent = nullptr);

    // The inputs as the form holds them now.
    forming::FlangeTrimmingFormState state() const;

protected:
    QString drawingName() const override { return QStringLiteral("TF"); }
    void restoreInputs(const forming::LoadRow& row) override;
    Messages calculateResults() override;
    forming::OperationInputs currentInputs() const override;

private:
    void buildInputs();
    void setTabOrder();

    NumericTextBox* m_txtD1;
    NumericTextBox* m_txtD;
    NumericTextBox* m_txtH1;
    NumericTextBox* m_txtH;
};
