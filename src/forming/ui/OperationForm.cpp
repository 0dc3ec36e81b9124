#include "forming/ui/OperationForm.h"

#include "forming/core/CalcFormTag.h"
#include "forming/core/DieFormTag.h"
#include "forming/core/Materials.h"
#include "forming/core/OperationFormLayouts.h"
#include "forming/ui/DieWindowNames.h"
#include "forms/ui/DrawingPixmap.h"
#include "forms/ui/FormWidgets.h"
#include "forms/ui/QuantityBoxes.h"
#include "forms/ui/QuantityLabel.h"
#include "platform/core/AppError.h"
#include "platform/core/Database.h"
#include "platform/core/MessageService.h"
#include "platform/core/Numbers.h"
#include "platform/core/Twips.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/ModalBoxes.h"
#include "platform/ui/NumericTextBox.h"
#include "platform/ui/ResourceIcons.h"
#include "platform/ui/WindowRegistry.h"
#include "workbench/core/CurrentProduct.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using namespace forming;

namespace {

constexpr double kBoxHeight = 315;

// Runs one step of the first activation; a step that fails is skipped and the next one runs.
template <class Step> void tryStep(Step&& step) {
    try {
        step();
    } catch (const std::exception&) {
        // AppError among them
    }
}

} // namespace

OperationForm::OperationForm(const QString& formName, QWidget* parent, MaterialChoice material)
    : CalculationForm(parent), m_product(currentProduct().gProdName) {
    setObjectName(formName);
    setWindowIcon(programIcon());
    if (const std::optional<OperationFormLayout> layout = findFormLayout(formName)) {
        setClientSizeTwips(layout->clientWidth, layout->clientHeight);
        m_placement = layout->placement;
    }

    if (material == MaterialChoice::Shown) {
        m_lblMaterial = new QLabel(QStringLiteral("Material:"), this);
        m_lblMaterial->setObjectName(QStringLiteral("lblMaterial"));
        // Editable, so that a stored material that the table no longer has still shows.
        m_dcbMaterial = new QComboBox(this);
        m_dcbMaterial->setObjectName(QStringLiteral("dcbMaterial"));
        m_dcbMaterial->setEditable(true);
        m_dcbMaterial->setInsertPolicy(QComboBox::NoInsert);
        m_dcbMaterial->addItems(materialTypes(database::main()));
        setComboText(m_dcbMaterial, currentProduct().gProdMaterial);
    }

    m_image = formWidgets::drawingBox(this, QStringLiteral("Image1"), Qt::AlignLeft | Qt::AlignTop);

    const formWidgets::CommandButtons commands = formWidgets::commandButtons(this);
    m_cmdCalc = commands.calc;
    m_cmdPrint = commands.print;
    m_cmdExit = commands.exit;

    m_dieGroup = new QGroupBox(QStringLiteral("Die Load Calculation"), this);
    m_dieGroup->setObjectName(QStringLiteral("fraDieLoad"));
    m_butSCD = formWidgets::button(m_dieGroup, QStringLiteral("butSCD"),
                                   QStringLiteral("Single Cased Die"));
    m_butDCD = formWidgets::button(m_dieGroup, QStringLiteral("butDCD"),
                                   QStringLiteral("Double Cased Die"));
    m_butSCD->setIcon(sharedIcon(QStringLiteral(":/icons/single_cased_die.svg")));
    m_butDCD->setIcon(sharedIcon(QStringLiteral(":/icons/double_cased_die.svg")));
    m_butSCD->setIconSize(QSize(24, 24));
    m_butDCD->setIconSize(QSize(24, 24));
    setTwipsGeometry(m_butSCD, 240, 300, 2055, 495);
    setTwipsGeometry(m_butDCD, 2520, 300, 2055, 495);
    updateDieButtons();

    connect(m_cmdCalc, &QPushButton::clicked, this, &CalculationForm::calculateClicked);
    connect(m_cmdPrint, &QPushButton::clicked, this, &OperationForm::Print);
    connect(m_cmdExit, &QPushButton::clicked, this, &OperationForm::closeWindow);
    connect(m_butSCD, &QPushButton::clicked, this,
            [this] { openDieForm(dieWindows::frmDie_Single_Case); });
    connect(m_butDCD, &QPushButton::clicked, this,
            [this] { openDieForm(dieWindows::frmDie_Double_Case); });

    if (m_placement.when == FormPlacement::When::Load)
        placeOwn();
}

void OperationForm::placeOwn() {
    placeTwips(m_placement.left, m_placement.top, m_placement.width, m_placement.height);
}

void OperationForm::setComboText(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text, Qt::MatchFixedString);
    combo->setCurrentIndex(index);
    if (combo->isEditable())
        combo->setEditText(text);
}

void OperationForm::restoreMaterial(const QString& material) {
    if (m_dcbMaterial && material != m_dcbMaterial->currentText())
        setComboText(m_dcbMaterial, material);
}

NumericTextBox* OperationForm::addInputBox(QWidget* group, const QString& objectName,
                                           const QString& name, const QString& letter,
                                           const QString& unit) {
    const quantityBoxes::QuantityBox added =
        quantityBoxes::add(group, objectName, name, letter, unit, quantityBoxes::Kind::Input,
                           quantityBoxes::UnitPlace::InLabel);
    m_inputs.append({added.label, added.box, unit});
    return static_cast<NumericTextBox*>(added.box);
}

QLineEdit* OperationForm::addResultBox(QWidget* group, const QString& objectName,
                                       const QString& name, const QString& unit, bool unitBesideBox,
                                       const QString& letter) {
    const quantityBoxes::QuantityBox added = quantityBoxes::add(
        group, objectName, name, letter, unit, quantityBoxes::Kind::Result,
        unitBesideBox ? quantityBoxes::UnitPlace::Beside : quantityBoxes::UnitPlace::InLabel);
    if (added.unitBeside)
        m_unitsBeside.insert(added.box, added.unitBeside);
    m_results.append({added.label, added.box, unit});
    return added.box;
}

void OperationForm::placeRow(QWidget* box, double labelLeft, double left, double top, double width,
                             double height) {
    setTwipsGeometry(box, left, top, width, height);
    if (QuantityLabel* label = labelOf(box)) {
        // Two lines of text fit beside a box, for names that wrap.
        const double labelHeight = 450;
        setTwipsGeometry(label, labelLeft, top + (height - labelHeight) / 2, left - 90 - labelLeft,
                         labelHeight);
    }
    if (QLabel* beside = m_unitsBeside.value(box))
        setTwipsGeometry(beside, left + width + 90, top, 600, height);
}

void OperationForm::placeColumn(const QList<QWidget*>& boxes, double labelLeft, double left,
                                double top, double width, double step,
                                std::optional<double> letterColumn) {
    for (QWidget* box : boxes) {
        placeRow(box, labelLeft, left, top, width);
        if (letterColumn)
            labelOf(box)->setColumns(*letterColumn, -1);
        top += step;
    }
}

void OperationForm::placeCommandButtons(double top, double calcLeft, double printLeft,
                                        double exitLeft) {
    setTwipsGeometry(m_cmdCalc, calcLeft, top, 1215, 375);
    setTwipsGeometry(m_cmdPrint, printLeft, top, 1215, 375);
    setTwipsGeometry(m_cmdExit, exitLeft, top, 1215, 375);
}

QGroupBox* OperationForm::addFramedGroup(const QString& objectName, const QString& caption,
                                         double left, double top, double width, double height) {
    return formWidgets::framedGroup(this, objectName, caption, left, top, width, height);
}

QVector<QRadioButton*> OperationForm::addOptions(QGroupBox* group, const QString& prefix,
                                                 const QStringList& captions, double step,
                                                 const QString& sheetLabel) {
    QVector<QRadioButton*> options;
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new QRadioButton(captions[i], group);
        option->setObjectName(prefix + QString::number(i));
        setTwipsGeometry(option, 120 + i * step, 300, step - 30, 300);
        options.append(option);
    }
    if (!options.isEmpty())
        options.first()->setChecked(true);
    listOnSheet(sheetLabel, options);
    return options;
}

void OperationForm::listOnSheet(const QString& label, const QVector<QRadioButton*>& options) {
    if (!options.isEmpty())
        m_sheetChoices.append({label, options});
}

QVector<forms::SheetRow> OperationForm::sheetOptionRows() const {
    QVector<forms::SheetRow> rows;
    for (const SheetChoice& choice : m_sheetChoices) {
        const QWidget* group = choice.options.first()->parentWidget();
        if (group && !group->isEnabledTo(this))
            continue;
        rows.append({choice.label, {}, choice.options[checkedIndex(choice.options)]->text(), {}});
    }
    return rows;
}

int OperationForm::checkedIndex(const QVector<QRadioButton*>& options) {
    return formWidgets::checkedIndex(options);
}

QuantityLabel* OperationForm::labelOf(QWidget* box) const {
    for (const BoxEntry& e : m_inputs)
        if (e.box == box)
            return e.label;
    for (const BoxEntry& e : m_results)
        if (e.box == box)
            return e.label;
    return nullptr;
}

void OperationForm::showResult(QLineEdit* box, const std::optional<double>& value) {
    if (box->isEnabled())
        quantityBoxes::showComputed(box, value);
}

void OperationForm::setInUse(QWidget* box, bool inUse) {
    box->setEnabled(inUse);
    QPalette palette = box->palette();
    const QPalette standard = QApplication::palette(box);
    palette.setColor(QPalette::Base, inUse ? standard.color(QPalette::Active, QPalette::Base)
                                           : standard.color(QPalette::Active, QPalette::Button));
    box->setPalette(palette);
}

void OperationForm::showDrawing(const QString& name) {
    const QPixmap pixmap = name.isEmpty() ? QPixmap() : drawingPixmap(drawingResource(name));
    if (pixmap.isNull())
        throw AppError(AppError::FileError, QStringLiteral("No drawing \"%1\".").arg(name));
    m_image->setPixmap(pixmap);
    m_drawingName = name;
}

void OperationForm::updateDieButtons() {
    const WindowRegistry& registry = WindowRegistry::instance();
    m_butSCD->setEnabled(registry.has(dieWindows::frmDie_Single_Case));
    m_butDCD->setEnabled(registry.has(dieWindows::frmDie_Double_Case));
}

void OperationForm::offerDieSelect(QLineEdit* dBox) {
    m_dieSelectSource = dBox;
    m_dieGroup->setContextMenuPolicy(Qt::CustomContextMenu);
    keyboardFocus::openContextMenuWithKeys(m_dieGroup);
    connect(m_dieGroup, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        QAction* select = menu.addAction(QStringLiteral("Optimum Insert (NIB)/Sleeve Sizes"));
        select->setObjectName(QStringLiteral("mnuDieSelect"));
        select->setEnabled(WindowRegistry::instance().has(dieWindows::frmDieSelect));
        if (modalBoxes::exec(menu, m_dieGroup->mapToGlobal(at)) == select)
            ShowDieSelect();
    });
}

void OperationForm::ShowDieSelect() {
    WindowRegistry& registry = WindowRegistry::instance();
    if (!m_dieSelectSource || !registry.has(dieWindows::frmDieSelect))
        return;
    if (auto* select = qobject_cast<FormBase*>(registry.load(dieWindows::frmDieSelect)))
        select->setTag(DieFormTag{m_rowNumber, m_dieSelectSource->text()}.text());
    registry.show(dieWindows::frmDieSelect);
}

void OperationForm::openDieForm(const QString& name) {
    WindowRegistry& registry = WindowRegistry::instance();
    if (!registry.has(name))
        return;
    if (auto* die = qobject_cast<FormBase*>(registry.load(name)))
        die->setTag(DieFormTag{m_rowNumber, m_code}.text());
    registry.show(name);
}

void OperationForm::serveOwnRow(const QString& code, int rowNumber) {
    m_code = code;
    m_rowNumber = rowNumber;
    m_ownRow = true;
}

void OperationForm::firstActivation() {
    updateDieButtons();
    if (m_ownRow) {
        tryStep([this] { showDrawing(drawingName()); });
        focusFirstTabStop();
        return;
    }
    const std::optional<CalcFormTag> tag = CalcFormTag::parse(this->tag());
    if (tag) {
        m_code = tag->code;
        m_rowNumber = tag->row;
        applyCode(m_code);
    }
    tryStep([this] { showDrawing(drawingName()); });
    if (tag) {
        tryStep([this] { restoreInputs(m_row); });
        m_restored = true;
    }
    tryStep([this] { Calculate(false); });

    if (m_placement.when == FormPlacement::When::FirstActivation)
        placeOwn();
    focusFirstTabStop();
}

void OperationForm::emptyResults() {
    for (const BoxEntry& e : m_results)
        e.box->clear();
}

void OperationForm::Calculate(bool showMessages) {
    emptyResults();
    keepForSheet(std::nullopt);
    const Messages messages = calculateResults();
    if (!showMessages)
        return;
    if (!messages.firstBrokenRule.isEmpty())
        msg::inform(messages.firstBrokenRule);
    if (!messages.limitNote.isEmpty())
        msg::inform(messages.limitNote);
}

void OperationForm::keepForSheet(const std::optional<MaterialValues>& material,
                                 const QVector<QPair<QString, QString>>& constants) {
    m_sheetMaterial = material;
    m_sheetConstants = constants;
}

QStringList OperationForm::sheetMaterialLines() const {
    if (!m_dcbMaterial)
        return {};
    const QString chosen = m_dcbMaterial->currentText();
    QStringList lines{QStringLiteral("Material: ") + chosen};
    if (m_sheetMaterial)
        lines << materialValuesLine(*m_sheetMaterial);
    else if (!chosen.isEmpty())
        lines << QStringLiteral("The material table has no such material.");
    return lines;
}

QString OperationForm::materialValuesLine(const MaterialValues& material) const {
    return QStringLiteral("Flow curve kf = K \u00b7 \u03c6^n:  K = %1 N/Sq. mm,  n = %2")
        .arg(numbers::general(material.k), numbers::general(material.n));
}

QVector<forms::SheetRow> OperationForm::sheetConstants() const {
    QVector<forms::SheetRow> rows;
    for (const auto& [name, value] : m_sheetConstants)
        rows.append({name, {}, value, {}});
    return rows;
}

forms::CalculationSheet OperationForm::calculationSheet() const {
    forms::CalculationSheet sheet = sheetHeading(m_product);
    sheet.materialLines = sheetMaterialLines();
    // A box out of use is not read by the calculation, so the sheet leaves it out too.
    for (const BoxEntry& e : m_inputs)
        if (e.box->isEnabled())
            sheet.inputs.append(quantityBoxes::sheetRow(e.label, e.box, e.unit));
    sheet.inputs += sheetOptionRows();
    for (const BoxEntry& e : m_results)
        if (e.box->isEnabled())
            sheet.results.append(quantityBoxes::sheetRow(e.label, e.box, e.unit));
    sheet.constants = sheetConstants();
    if (!m_drawingName.isEmpty())
        sheet.drawingPath = drawingResource(m_drawingName);
    return sheet;
}

bool OperationForm::queryClose() {
    if (m_closed)
        return true;
    // The die windows belong to the open operation form and close with it; one that stays
    // open with changes it could not store keeps this form open too.
    WindowRegistry& registry = WindowRegistry::instance();
    for (const QString& name : {dieWindows::frmDieSelect, dieWindows::frmDie_Double_Case,
                                dieWindows::frmDie_Single_Case}) {
        if (!registry.close(name))
            return false;
    }
    return !m_restored || storeOwnInputs(currentInputs());
}

void OperationForm::closeEvent(QCloseEvent* event) {
    if (!mayClose()) {
        event->ignore();
        return;
    }
    if (!m_closed) {
        m_closed = true;
        if (m_restored)
            Q_EMIT inputsStored(m_rowNumber, currentInputs());
        Q_EMIT formClosed(m_rowNumber);
    }
    FormBase::closeEvent(event);
}
