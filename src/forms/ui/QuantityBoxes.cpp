#include "forms/ui/QuantityBoxes.h"

#include "forms/ui/QuantityLabel.h"
#include "platform/ui/NumberBox.h"
#include "platform/ui/NumericTextBox.h"

#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace quantityBoxes {

QuantityBox add(QWidget* group, const QString& objectName, const QString& name,
                const QString& letter, const QString& unit, Kind kind, UnitPlace place) {
    QLineEdit* box = kind == Kind::Input ? new NumericTextBox(group) : new QLineEdit(group);
    box->setObjectName(objectName);
    box->setReadOnly(kind == Kind::Result);
    const QString tail = objectName.mid(3);
    const bool beside = place == UnitPlace::Beside;
    auto* label = new QuantityLabel(name, letter, beside ? QString() : unit, group);
    label->setObjectName(QStringLiteral("lbl") + tail);
    QLabel* unitBeside = nullptr;
    if (beside) {
        unitBeside = new QLabel(unit, group);
        unitBeside->setObjectName(QStringLiteral("lblUnit") + tail);
    }
    return {box, label, unitBeside};
}

void showComputed(QLineEdit* box, const std::optional<double>& value, int decimals) {
    if (!value || !std::isfinite(*value))
        return;
    showNumberFitting(box, *value, decimals);
}

QString sheetText(const QLineEdit* box) {
    return forms::sheetValue(computedText(box), showsFixedFormat(box));
}

forms::SheetRow sheetRow(const QuantityLabel* label, const QLineEdit* box, const QString& unit) {
    // "Punch Movement:" -> "Punch Movement" for the sheet's tables.
    const QString& name = label->name();
    return {name.endsWith(QLatin1Char(':')) ? name.chopped(1) : name, label->letter(),
            sheetText(box), unit};
}

} // namespace quantityBoxes
