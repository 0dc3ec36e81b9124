#pragma once

#include "forms/core/CalculationSheet.h"
#include "forms/ui/CalculationForm.h"
#include "reference/core/TaperInsertCalc.h"

#include <QHash>
#include <QStringList>

class QLineEdit;

// The design page of a single taper insert: the insert's and the case's main dimensions beside
// a dimensioned drawing. Typing the insert length L or the top diameter D2 updates the
// recommended taper angle per side; Calculate gives the bottom diameter D21, the case's top
// inside diameter D22 and the set-off H before the press fit.
class frmSingleTaperInsert : public CalculationForm {
    Q_OBJECT
public:
    explicit frmSingleTaperInsert(QWidget* parent = nullptr);

    // Fills the results from the boxes; a click shows the first broken rule.
    void Calculate(bool showMessages) override;
    forms::CalculationSheet calculationSheet() const override;

protected:
    void firstActivation() override;

private:
    // One row of the Inputs or Result frame: description, letter, box and unit.
    struct Row {
        const char* box;
        const char* description;
        const char* letter; // as shown, quotes included
        const char* unit;
        const char* sheetLetter;
    };
    QLineEdit* addRow(QWidget* frame, const Row& row, double top, bool input);
    void applyTaperRule();
    QString text(const QString& box) const;
    reference::TaperInsertInput typedInput() const;
    void showValue(const QString& box, const std::optional<double>& value);

    QHash<QString, QLineEdit*> m_boxes;
    QHash<QString, Row> m_rows;
    QStringList m_inputNames;
    QStringList m_resultNames;
    QString m_drawingPath;
};
