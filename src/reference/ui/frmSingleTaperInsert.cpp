#include "reference/ui/frmSingleTaperInsert.h"

#include "forms/ui/DrawingPixmap.h"
#include "forms/ui/FormWidgets.h"
#include "forms/ui/QuantityBoxes.h"
#include "platform/core/MessageService.h"
#include "platform/core/Numbers.h"
#include "platform/ui/Labels.h"
#include "platform/ui/NumberBox.h"
#include "platform/ui/NumericTextBox.h"
#include "platform/ui/ResourceIcons.h"
#include "platform/ui/TabChain.h"
#include "reference/core/TaperAngleRule.h"
#include "reference/core/TaperInsertCalc.h"
#include "reference/ui/PageWidgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace reference;

namespace {

constexpr double kClientWidth = 13845;
constexpr double kClientHeight = 7800;
constexpr double kMargin = 120;
constexpr double kColumnWidth = 4455; // the left column's frames
constexpr double kRowStep = 360;
constexpr double kBoxHeight = 300;
// Columns inside a frame, in twips from its left edge.
constexpr double kLetterLeft = 2280;
constexpr double kBoxLeft = 3285;
constexpr double kBoxWidth = 810;
constexpr double kUnitLeft = 4140;

const QString kDrawing = QStringLiteral(":/reference/frmSingleTaperInsert.svg");
const QString kARec = QStringLiteral("txtARec");

const QString kNote = QStringLiteral(
    "Find value of D2 ( Insert Top Dia.) and Interferance Z1 ( between Insert and Case - for "
    "Single Case Die ) or Z3 ( between Insert and sub-assly - for Doble Case Die ) using 'Single "
    "Case Die' or 'Double Case Die' program.");
// The drawing's note, in two lines that fit the sheet's left column.
const QStringList kSharpCorner{
    QStringLiteral("THE INSERT'S OUTSIDE FRONT CORNER SHOULD REMAIN SHARP"),
    QStringLiteral("SO THAT THE INTERFERENCE HOLDS ON THE FRONT FACE OF THE INSERT")};

QGroupBox* addFrame(QWidget* parent, const QString& name, const QString& caption, double top,
                    double height) {
    return formWidgets::framedGroup(parent, name, caption, kMargin, top, kColumnWidth, height);
}

} // namespace

frmSingleTaperInsert::frmSingleTaperInsert(QWidget* parent) : CalculationForm(parent) {
    setObjectName(QStringLiteral("frmSingleTaperInsert"));
    setWindowTitle(QStringLiteral("Single Taper Insert"));
    setWindowIcon(programIcon());
    setClientSizeTwips(kClientWidth, kClientHeight);

    // The title.
    QGroupBox* titleFrame = addFrame(this, QStringLiteral("fraTitle"), {}, kMargin, 690);
    QLabel* title = pageWidgets::title(titleFrame, windowTitle());
    setTwipsGeometry(title, 60, 90, kColumnWidth - 120, 540);

    // Inputs: the recommended angle is written only by the taper rule.
    static constexpr Row kInputs[] = {
        {"txtD1", "Insert Bore Dia.", "'D1'", "mm", "D1"},
        {"txtD2", "Insert O.D. -Top", "'D2'", "mm", "D2"},
        {"txtD4", "Case O.D.", "'D4'", "mm", "D4"},
        {"txtL", "Insert Length", "", "mm", ""},
        {"txtARec", "Insert Angle per Side - Recomended ", " 'A\u00b0'", "\u00b0", "A\u00b0"},
        {"txtA", "Insert Angle per Side", " 'A\u00b0'", "\u00b0", "A\u00b0"},
        {"txtZ1Z3", " Interference", "'Z1' or 'Z3'", "mm", "Z1 or Z3"},
    };
    const double inputsTop = 900;
    QGroupBox* inputs =
        addFrame(this, QStringLiteral("fraInputs"), QStringLiteral("Inputs"), inputsTop, 3810);
    double y = 300;
    for (const Row& row : kInputs) {
        QLineEdit* box = addRow(inputs, row, y, row.box != kARec);
        if (box->objectName() == kARec) {
            box->setEnabled(false);
            box->setFocusPolicy(Qt::NoFocus);
        } else {
            m_inputNames << box->objectName();
        }
        y += kRowStep;
    }
    labels::add(inputs, kNote, kMargin, y + 30, kColumnWidth - 2 * kMargin, 3810 - y - 90,
                {.name = QStringLiteral("lblNote"),
                 .plainText = true,
                 .alignment = Qt::AlignLeft | Qt::AlignTop,
                 .wordWrap = true});

    // The buttons.
    const formWidgets::CommandButtons buttons = pageWidgets::calculateButtons(this, 405, 4830);

    // Results.
    static constexpr Row kResults[] = {
        {"txtD21", "Insert O.D. - Bottom", "'D21'", "mm", "D21"},
        {"txtD22", "Case I.D. - Top", "'D22'", "mm", "D22"},
        {"txtH", "set off before press fit", "'H'", "mm", "H"},
    };
    QGroupBox* results = addFrame(this, QStringLiteral("fraResult"), QStringLiteral("Result"), 5340,
                                  300 + 3 * kRowStep + 90);
    y = 300;
    for (const Row& row : kResults) {
        m_resultNames << addRow(results, row, y, false)->objectName();
        y += kRowStep;
    }

    // The drawing, 600 x 500 pixels at its natural size.
    QLabel* image = formWidgets::drawingBox(this, QStringLiteral("Image1"), Qt::AlignCenter);
    setTwipsGeometry(image, 4695, 150, 9060, 7560);
    if (const QPixmap pixmap = drawingPixmap(kDrawing); !pixmap.isNull()) {
        image->setPixmap(pixmap);
        m_drawingPath = kDrawing;
    }

    // Tab order: inputs, buttons, results.
    QList<QWidget*> chain;
    for (const QString& name : m_inputNames)
        chain << m_boxes.value(name);
    chain << buttons.calc << buttons.print << buttons.exit;
    for (const QString& name : m_resultNames)
        chain << m_boxes.value(name);
    keyboardFocus::setTabChain(chain);

    connect(m_boxes.value(QStringLiteral("txtL")), &QLineEdit::textChanged, this,
            &frmSingleTaperInsert::applyTaperRule);
    connect(m_boxes.value(QStringLiteral("txtD2")), &QLineEdit::textChanged, this,
            &frmSingleTaperInsert::applyTaperRule);
    connect(buttons.calc, &QPushButton::clicked, this, &CalculationForm::calculateClicked);
    connect(buttons.print, &QPushButton::clicked, this, &frmSingleTaperInsert::Print);
    connect(buttons.exit, &QPushButton::clicked, this, &FormBase::closeWindow);
}

QLineEdit* frmSingleTaperInsert::addRow(QWidget* frame, const Row& row, double top, bool input) {
    const QString name = QString::fromLatin1(row.box);
    QLineEdit* box = input ? new NumericTextBox(frame) : new QLineEdit(frame);
    box->setObjectName(name);
    box->setReadOnly(!input && name != kARec);
    setTwipsGeometry(box, kBoxLeft, top, kBoxWidth, kBoxHeight);
    const QString tail = name.mid(3);
    labels::add(frame, QString::fromUtf8(row.description), kMargin, top - 30,
                kLetterLeft - kMargin - 45, kBoxHeight + 60,
                {.name = QStringLiteral("lbl") + tail, .plainText = true, .wordWrap = true});
    labels::add(frame, QString::fromUtf8(row.letter), kLetterLeft, top, kBoxLeft - kLetterLeft - 45,
                kBoxHeight, {.name = QStringLiteral("lblLetter") + tail, .plainText = true});
    labels::add(frame, QString::fromUtf8(row.unit), kUnitLeft, top, kColumnWidth - kUnitLeft - 30,
                kBoxHeight, {.name = QStringLiteral("lblUnit") + tail, .plainText = true});
    m_boxes.insert(name, box);
    m_rows.insert(name, row);
    return box;
}

void frmSingleTaperInsert::firstActivation() {
    m_boxes.value(QStringLiteral("txtD1"))->setFocus();
}

QString frmSingleTaperInsert::text(const QString& box) const {
    const QLineEdit* b = m_boxes.value(box);
    return b ? b->text() : QString();
}

TaperInsertInput frmSingleTaperInsert::typedInput() const {
    return {text(QStringLiteral("txtD1")), text(QStringLiteral("txtD2")),
            text(QStringLiteral("txtD4")), text(QStringLiteral("txtL")),
            text(QStringLiteral("txtA")),  text(QStringLiteral("txtZ1Z3"))};
}

void frmSingleTaperInsert::applyTaperRule() {
    // Without a ratio (a box empty or not a number, D2 zero) or below the bands, the
    // recommendation stays as it is.
    if (const std::optional<QString> band =
            recommendedTaperAngle(text(QStringLiteral("txtL")), text(QStringLiteral("txtD2"))))
        m_boxes.value(kARec)->setText(*band);
}

void frmSingleTaperInsert::showValue(const QString& name, const std::optional<double>& value) {
    quantityBoxes::showComputed(m_boxes.value(name), value);
}

void frmSingleTaperInsert::Calculate(bool showMessages) {
    for (const QString& name : m_resultNames)
        m_boxes.value(name)->clear();
    const TaperInsertResult r = calculateTaperInsert(typedInput());
    showValue(QStringLiteral("txtD21"), r.D21);
    showValue(QStringLiteral("txtD22"), r.D22);
    showValue(QStringLiteral("txtH"), r.H);
    if (showMessages && !r.firstBrokenRule.isEmpty())
        msg::inform(r.firstBrokenRule);
}

forms::CalculationSheet frmSingleTaperInsert::calculationSheet() const {
    forms::CalculationSheet sheet = sheetHeading();
    auto sheetRow = [this](const QString& name) {
        const Row& row = m_rows[name];
        return forms::SheetRow{
            QString::fromUtf8(row.description).trimmed(), QString::fromUtf8(row.sheetLetter),
            quantityBoxes::sheetText(m_boxes.value(name)), QString::fromUtf8(row.unit)};
    };
    QStringList inputs = m_inputNames;
    inputs.insert(inputs.indexOf(QStringLiteral("txtA")), kARec);
    for (const QString& name : inputs)
        sheet.inputs.append(sheetRow(name));
    for (const QString& name : m_resultNames)
        sheet.results.append(sheetRow(name));
    sheet.notes += kSharpCorner;
    // A broken design check is printed with the results it concerns.
    const QString rule = calculateTaperInsert(typedInput()).firstBrokenRule;
    if (!rule.isEmpty())
        sheet.notes << rule;
    sheet.drawingPath = m_drawingPath;
    return sheet;
}
