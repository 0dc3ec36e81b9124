#include "ShearingForm.h"

#include "Database.h"
#include "Shearing.h"

#include <QComboBox>
#include <QGroupBox>

using namespace forming;

QGroupBox* ShearingForm::addGroup(const QString& objectName, const QString& caption, double left,
                                  double top, double width, double height, QWidget* parent) {
    auto* group = new QGroupBox(caption, parent ? parent : this);
    group->setObjectName(objectName);
    setTwipsGeometry(group, left, top, width, height);
    return group;
}

std::optional<MaterialValues> ShearingForm::chosenMaterial() const {
    return findMaterial(database::main(), dcbMaterial()->currentText());
}

void ShearingForm::keepForSheet(const std::optional<MaterialValues>& material,
                                const QVector<QPair<QString, QString>>& constants) {
    m_material = material;
    m_constants = constants;
}

QStringList ShearingForm::sheetMaterialLines() const {
    QStringList lines = OperationForm::sheetMaterialLines();
    if (m_material)
        lines << shearing::sheetLine(*m_material);
    else if (!dcbMaterial()->currentText().isEmpty())
        lines << QStringLiteral("The material table has no such material.");
    return lines;
}

QVector<SheetRow> ShearingForm::sheetConstants() const {
    QVector<SheetRow> rows;
    for (const auto& [name, value] : m_constants)
        rows.append({name, {}, value, {}});
    return rows;
}
