#pragma once

#include "forms/core/CalculationSheet.h"
#include "forms/ui/CalculationForm.h"
#include "reference/core/DesignPages.h"

#include <QHash>
#include <QList>

class QGroupBox;
class QLineEdit;

// The window of one tool-design page, laid out from the page's data: the title frame, the
// "Inputs" frame, the three buttons, the "Result" frame and the drawing. Calculate fills the
// result boxes from the typed inputs; Print shows the page's calculation sheet.
class DesignPageForm : public CalculationForm {
    Q_OBJECT
public:
    explicit DesignPageForm(const reference::design::DesignPage& page, QWidget* parent = nullptr);

    const reference::design::DesignPage& page() const { return m_page; }

    // Fills the result boxes afresh; a click shows the first broken rule and the limit note.
    void Calculate(bool showMessages) override;
    // The calculation sheet of the page as it stands; Print shows it in the print preview.
    forms::CalculationSheet calculationSheet() const override;

protected:
    void firstActivation() override;

private:
    // Lays out the rows of one kind (inputs, or results and the notes among them) in `frame`
    // from the frame's top; returns the height the frame needs, in twips.
    double layoutRows(QGroupBox* frame, bool inputFrame, double width);
    double placeNote(QWidget* frame, const QString& text, double top, double width);
    void placeInputRow(QWidget* frame, const reference::design::DesignRow& row, double& top);
    void placeResultRow(QWidget* frame, const reference::design::DesignRow& row, double top,
                        double width);
    QLineEdit* addResultBox(QWidget* frame, const QString& name, double left, double top);

    reference::design::DesignPage m_page;
    QList<QLineEdit*> m_inputs;
    QList<QLineEdit*> m_results;
    QHash<QString, QLineEdit*> m_boxes;
    int m_notes = 0;
};
