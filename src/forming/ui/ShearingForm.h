#pragma once

#include "Materials.h"
#include "OperationForm.h"

#include <QPair>
#include <QVector>
#include <optional>

// What the piercing and cut-off forms share: framed groups placed in twips, the chosen
// material's row, and the printed sheet's shear values and constants of the last calculation.
class ShearingForm : public OperationForm {
    Q_OBJECT
public:
    using OperationForm::OperationForm;

protected:
    // A framed group at twips left, top, width, height inside `parent` (the form when null).
    QGroupBox* addGroup(const QString& objectName, const QString& caption, double left, double top,
                        double width, double height, QWidget* parent = nullptr);

    // The MATERIAL row of the combo's text; nullopt when the table has none.
    std::optional<forming::MaterialValues> chosenMaterial() const;
    // Keeps what a calculation read and used, for the printed sheet.
    void keepForSheet(const std::optional<forming::MaterialValues>& material,
                      const QVector<QPair<QString, QString>>& constants = {});

    QStringList sheetMaterialLines() const override;
    QVector<forming::SheetRow> sheetConstants() const override;

private:
    std::optional<forming::MaterialValues> m_material;
    QVector<QPair<QString, QString>> m_constants;
};
