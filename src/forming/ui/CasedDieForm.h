#pragma once

#include "forming/core/DieMaterials.h"
#include "forming/core/LoadRow.h"
#include "forms/core/CalculationSheet.h"
#include "forms/ui/CalculationForm.h"
#include "platform/core/Numbers.h"
#include "platform/core/UnsavedChanges.h"

#include <QHash>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The window of a cased die: an insert (nib) around the bore, held in a die case by an
// interference fit, with an intermediate sleeve between them in the double-cased die. It holds
// the diameters D1 (bore) to D4 (case outside), the materials, the reference diameters, the
// design pressures, interferences and diameter ratios, and a dimensioned drawing.
//
// A linked die belongs to one row of the calculation list (row 0: the product's own die row,
// srno 0). Its Tag "row,text" names the row; it restores its values from there on its first
// activation, and again when it is shown for another row; closing it (or leaving a row for
// another) writes its values back into that row. A restore that fails shows the error box and
// closes the form. A stand-alone die belongs to nothing: it opens empty, reads and writes no
// data, and has a heading, its own tab order and the units beside the boxes.
class CasedDieForm : public CalculationForm {
    Q_OBJECT
public:
    enum class Variant { Double, Single };
    enum class Mode { Linked, StandAlone };

    CasedDieForm(Variant variant, Mode mode, QWidget* parent = nullptr);

    Variant variant() const { return m_variant; }
    Mode mode() const { return m_mode; }
    // The row the values belong to (linked forms, after the restore; 0: the product's row).
    int rowNumber() const { return m_rowNumber; }

    // Fills the results from the boxes and options; a click shows the first broken rule.
    void Calculate(bool showMessages) override;
    forms::CalculationSheet calculationSheet() const override;

    // The die values as the form holds them, in the order of their row elements (double: D1, D2,
    // D3, D4, insert, sleeve, case; single: D1, D2, D4, insert, case).
    QStringList dieValues() const;

protected:
    void firstActivation() override;
    void tagChanged() override;
    bool queryClose() override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Layout;
    void buildHeading(const Layout& l);
    double buildInputs(const Layout& l, double top);
    double buildButtons(const Layout& l, double top);
    void buildResults(const Layout& l, double top);
    void buildMaterials(const Layout& l);
    void setTabOrder();

    QLineEdit* addBox(QWidget* group, const QString& objectName, const QString& name,
                      const QString& letter, const QString& unit, bool input);
    void placeBox(const Layout& l, QLineEdit* box, double top);

    void updateReferences();
    void showValue(const QString& box, const std::optional<double>& value,
                   int decimals = numbers::kGeneral);

    // The restore from the row the Tag names: list row or the product's row; throws AppError.
    void restore();
    void restoreOrClose();
    // Shows the row's die values; returns a line for each stored value it had to leave out.
    QStringList showRow(const forming::LoadRow& row);
    void resetValues();
    // Writes the values back into the row they came from when they have changed. When the
    // product's row cannot be written the user is asked discardQuestion; false: the values are
    // kept (No).
    bool storeBack(const QString& discardQuestion);

    int chosen(forming::DiePart part) const;
    void choose(forming::DiePart part, int index);
    QString text(const QString& box) const;
    QLineEdit* box(const QString& name) const { return m_boxes.value(name); }

    Variant m_variant;
    Mode m_mode;
    int m_rowNumber = 0;
    bool m_restored = false;
    bool m_closed = false;
    QString m_product;
    QString m_operationCode;    // the operation the die is for, from its row
    QStringList m_storedValues; // as last read from or written to the row
    UnsavedChanges m_unsaved{UnsavedChanges::kSavedOnExit};

    QHash<QString, QLineEdit*> m_boxes; // every box by its name
    QHash<QString, QString> m_units;    // and its unit
    QStringList m_inputNames;           // D1.., in the order of the inputs group
    QStringList m_resultNames;
    QMap<forming::DiePart, QVector<QRadioButton*>> m_options;
    QMap<forming::DiePart, QGroupBox*> m_optionGroups;
    QVector<forming::DiePart> m_parts;
    QPushButton* m_cmdCalc = nullptr;
    QPushButton* m_cmdPrint = nullptr;
    QPushButton* m_cmdExit = nullptr;
    QLabel* m_image = nullptr;
    QString m_drawingPath;

    // Of the last calculation, for the printed sheet.
    QVector<QPair<QString, QString>> m_constants;
    QStringList m_checks;
};
