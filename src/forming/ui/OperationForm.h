#pragma once

#include "forming/core/LoadRow.h"
#include "forming/core/Materials.h"
#include "forming/core/OperationFormLayouts.h"
#include "forms/core/CalculationSheet.h"
#include "forms/ui/CalculationForm.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QVector>
#include <optional>

class NumericTextBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QuantityLabel;

// The window of one forming operation, opened by the calculation list for one of its rows.
// The list creates a new form for every opening, hands it the row (a copy: the list cannot
// change while the form is open), sets its Tag ("oe3"), frames and shows it. When the form
// closes it reports the inputs as the user left them and then that it is gone; both signals
// carry the form's row number.
//
// What every operation form shares lives here: the program icon, the material combo preset to
// the current product's material, the drawing, the three command buttons, the die buttons,
// the first activation (Tag, code settings, drawing, restore, Calculate without messages), the
// printed calculation sheet and the closing of the die windows. A form adds its own boxes
// through addInputBox / addResultBox and fills in the steps below.
class OperationForm : public CalculationForm {
    Q_OBJECT
public:
    // Whether the form offers the material combo (with its label "Material:").
    enum class MaterialChoice { Shown, None };

    // formName: the form's name in the table of operation-form layouts; it gives the client
    // size and the form's own placement.
    explicit OperationForm(const QString& formName, QWidget* parent = nullptr,
                           MaterialChoice material = MaterialChoice::Shown);

    void setLoadRow(const forming::LoadRow& row) { m_row = row; }

    // The operation code and row number read from the Tag on the first activation.
    const QString& code() const { return m_code; }
    int rowNumber() const { return m_rowNumber; }

    // The form's Calculate behaviour. A click shows the first broken rule and any limit note;
    // the automatic run of the first activation shows nothing.
    void Calculate(bool showMessages) override;

    // The sheet as the form shows it now.
    forms::CalculationSheet calculationSheet() const override;

Q_SIGNALS:
    void inputsStored(int rowNumber, const forming::OperationInputs& inputs);
    void formClosed(int rowNumber);

protected:
    // The steps of the first activation that each form fills in, in this order.
    virtual void applyCode(const QString& code) { Q_UNUSED(code); }
    virtual QString drawingName() const { return m_code.toUpper(); }
    virtual void restoreInputs(const forming::LoadRow& row) = 0;

    // Fills the result boxes (already emptied) and returns the first broken rule and a limit
    // note (either may be empty). Runs for every Calculate.
    struct Messages {
        QString firstBrokenRule;
        QString limitNote;
    };
    virtual Messages calculateResults() = 0;

    // What closing the form writes back into elements 1 to 8 of its row.
    virtual forming::OperationInputs currentInputs() const = 0;

    // Keeps what a calculation read and used, for the printed sheet: the material's row (nullopt
    // when the table has none, or the form reads no material) and the constants. Every
    // Calculate forgets both before it runs calculateResults.
    void keepForSheet(const std::optional<forming::MaterialValues>& material,
                      const QVector<QPair<QString, QString>>& constants = {});

    // The parts of the sheet. The material lines: "Material: <combo>" and the line of the
    // values the last calculation read (or a note that the table has no material of the
    // combo's text); option inputs; the constants the last calculation used.
    virtual QStringList sheetMaterialLines() const;
    // The option rows: the chosen option of each group listed by addOptions or listOnSheet.
    virtual QVector<forms::SheetRow> sheetOptionRows() const;
    virtual QVector<forms::SheetRow> sheetConstants() const;
    // The line of the material values the form's formulas read: the flow curve, unless a form
    // reads others.
    virtual QString materialValuesLine(const forming::MaterialValues& material) const;

    // Builders. An input box is a NumericTextBox (the key filter and select-all on focus); a
    // result box is locked. Both get their quantity label to the left, in the same row.
    NumericTextBox* addInputBox(QWidget* group, const QString& objectName, const QString& name,
                                const QString& letter, const QString& unit);
    // unitBesideBox: the unit stands in a label of its own right of the box.
    QLineEdit* addResultBox(QWidget* group, const QString& objectName, const QString& name,
                            const QString& unit, bool unitBesideBox = false,
                            const QString& letter = {});
    // Places a box and its label: the label from labelLeft up to the box, all in twips inside
    // the box's group.
    void placeRow(QWidget* box, double labelLeft, double left, double top, double width,
                  double height = 315);
    // Places boxes one below the other from `top`, `step` twips apart, each as placeRow does;
    // with a letter column the letters of their labels line up there.
    void placeColumn(const QList<QWidget*>& boxes, double labelLeft, double left, double top,
                     double width, double step, std::optional<double> letterColumn = {});
    // The three command buttons in one row at twips `top`, from the given lefts.
    void placeCommandButtons(double top, double calcLeft, double printLeft, double exitLeft);
    QuantityLabel* labelOf(QWidget* box) const;

    // A framed group of the form at twips left, top, width, height.
    QGroupBox* addFramedGroup(const QString& objectName, const QString& caption, double left,
                              double top, double width, double height);
    // Option buttons "<prefix>0", "<prefix>1", ... in one row inside `group`, `step` twips
    // apart; the first is chosen. The printed sheet names the chosen one under `sheetLabel`.
    QVector<QRadioButton*> addOptions(QGroupBox* group, const QString& prefix,
                                      const QStringList& captions, double step,
                                      const QString& sheetLabel);
    // The printed sheet names the chosen option of `options` under `label`, after the groups
    // listed before; while the options' group is out of use (disabled) the row is left out.
    void listOnSheet(const QString& label, const QVector<QRadioButton*>& options);
    // The index of the chosen option (0 when none is chosen).
    static int checkedIndex(const QVector<QRadioButton*>& options);

    // Writes a computed value into a result box in the general number format; a value that is
    // missing, or a box out of use, leaves the box empty.
    static void showResult(QLineEdit* box, const std::optional<double>& value);

    // A box in or out of use: enabled and white, or disabled in the button-face colour.
    static void setInUse(QWidget* box, bool inUse);
    // Selects the combo's item of that text (without regard to case) and shows the text as
    // given, also when the list has no such item.
    static void setComboText(QComboBox* combo, const QString& text);
    // Shows a restored material in the material combo, as setComboText does; a combo that
    // shows that text already is left as it is.
    void restoreMaterial(const QString& material);

    // The entry for `code` in a table of per-code settings (entries with a `code` member);
    // nullptr for a code the table does not hold.
    template <class Entry, std::size_t N>
    static const Entry* settingsForCode(const Entry (&table)[N], const QString& code) {
        for (const Entry& entry : table)
            if (code == QLatin1String(entry.code))
                return &entry;
        return nullptr;
    }

    // The current product when the form was made.
    const QString& product() const { return m_product; }

    void showDrawing(const QString& name);

    // For a form that the list does not open: it serves row `rowNumber` (0: the product's row
    // outside the list) of the operation `code` and reads its inputs when it is created. Its
    // first activation then only shows the drawing: it reads no Tag, restores and calculates
    // nothing.
    void serveOwnRow(const QString& code, int rowNumber);
    // The boxes hold the stored inputs now: closing hands them back through inputsStored.
    void markRestored() { m_restored = true; }
    // Closing first hands the restored inputs to a form that writes its own row; false (the
    // user keeps changes that could not be written) keeps the form open.
    virtual bool storeOwnInputs(const forming::OperationInputs& inputs) {
        Q_UNUSED(inputs);
        return true;
    }

    // Both nullptr for a form without the material choice.
    QComboBox* dcbMaterial() const { return m_dcbMaterial; }
    QLabel* materialLabel() const { return m_lblMaterial; }
    QLabel* image() const { return m_image; }
    QPushButton* cmdCalc() const { return m_cmdCalc; }
    QPushButton* cmdPrint() const { return m_cmdPrint; }
    QPushButton* cmdExit() const { return m_cmdExit; }
    QGroupBox* dieGroup() const { return m_dieGroup; }
    QPushButton* butSCD() const { return m_butSCD; }
    QPushButton* butDCD() const { return m_butDCD; }

    // Offers the die selection for this row from the pop-up menu of the "Die Load Calculation"
    // group: "Optimum Insert (NIB)/Sleeve Sizes" opens frmDieSelect with the Tag "row,d", d being
    // the text of dBox at the time of the click.
    void offerDieSelect(QLineEdit* dBox);
    void ShowDieSelect();

    void firstActivation() override;
    bool queryClose() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void openDieForm(const QString& name);
    void placeOwn();
    void updateDieButtons();
    void emptyResults();

    forming::LoadRow m_row;
    forming::FormPlacement m_placement; // the form's own, from its layout
    QString m_code;
    int m_rowNumber = 0;
    bool m_restored = false;
    bool m_ownRow = false;
    bool m_closed = false;
    QString m_drawingName;
    QString m_product;

    QComboBox* m_dcbMaterial = nullptr;
    QLabel* m_lblMaterial = nullptr;
    QLabel* m_image;
    QPushButton* m_cmdCalc;
    QPushButton* m_cmdPrint;
    QPushButton* m_cmdExit;
    QGroupBox* m_dieGroup;
    QPushButton* m_butSCD;
    QPushButton* m_butDCD;
    QLineEdit* m_dieSelectSource = nullptr;
    struct BoxEntry {
        QuantityLabel* label;
        QLineEdit* box;
        QString unit;
    };
    QVector<BoxEntry> m_inputs;
    QVector<BoxEntry> m_results;
    QHash<QWidget*, QLabel*> m_unitsBeside;
    struct SheetChoice {
        QString label;
        QVector<QRadioButton*> options;
    };
    QVector<SheetChoice> m_sheetChoices;

    // What the last calculation read and used, for the printed sheet.
    std::optional<forming::MaterialValues> m_sheetMaterial;
    QVector<QPair<QString, QString>> m_sheetConstants;
};
