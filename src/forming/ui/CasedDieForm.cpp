#include "forming/ui/CasedDieForm.h"

#include "forming/core/CasedDieCalc.h"
#include "forming/core/DieFormTag.h"
#include "forming/core/DieReference.h"
#include "forming/core/DieRow.h"
#include "forming/core/DieValuesRepository.h"
#include "forming/ui/DieWindowNames.h"
#include "forming/ui/frmDieType.h"
#include "forming/ui/frmPressure_Load.h"
#include "forms/ui/DrawingPixmap.h"
#include "forms/ui/FormWidgets.h"
#include "forms/ui/QuantityBoxes.h"
#include "forms/ui/QuantityLabel.h"
#include "platform/core/AppError.h"
#include "platform/core/MessageService.h"
#include "platform/core/Numbers.h"
#include "platform/core/Twips.h"
#include "platform/ui/NumberBox.h"
#include "platform/ui/ResourceIcons.h"
#include "platform/ui/WindowNames.h"
#include "platform/ui/WindowRegistry.h"
#include "workbench/core/CurrentProduct.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <span>

using namespace forming;

// Where the parts of a form go, in twips. The left column holds the inputs, the buttons and the
// results; the right column the material groups, the assembly note and the drawing.
struct CasedDieForm::Layout {
    double clientWidth, clientHeight;
    double leftWidth; // of the left column's groups
    double rightLeft; // where the right column begins
    double boxWidth = 1860;
    double unitWidth = 900; // stand-alone: the units beside the boxes
    double rowStep = 420;
    bool unitsBeside;

    double rightWidth() const { return clientWidth - 120 - rightLeft; }
    double boxLeft() const {
        return leftWidth - 120 - boxWidth - (unitsBeside ? unitWidth + 60 : 0);
    }
};

namespace {

constexpr double kMargin = 120;
constexpr double kGap = 150;
constexpr double kImageWidth = 3780; // 250 x 300 pixels and the border
constexpr double kImageHeight = 4530;

const QString kMm = QStringLiteral("mm");
const QString kPressure = QStringLiteral("N / Sq. mm");
const QString kAssemblyNote = QStringLiteral(
    "Assemble sleeve into case first using Z2 interference then press insert (Nib) using Z3 "
    "interference");

// One diameter of the inputs group: box name, the name in its label, its letter.
struct DiameterRow {
    const char* box;
    const char* name;
    const char* letter;
};
constexpr DiameterRow kDoubleInputs[] = {
    {"txtD1", "Insert (Nib) Inside Dia.", "D1"},  {"txtD4", "Die Case Outside Dia.", "D4"},
    {"txtD2", "Insert (Nib) Outside Dia.", "D2"}, {"txtD2Ref", "Reference", "D2"},
    {"txtD3", "Int. Sleeve Outside Dia.", "D3"},  {"txtD3Ref", "Reference", "D3"},
};
constexpr DiameterRow kSingleInputs[] = {
    {"txtD1", "Insert (Nib) Inside Dia.", "D1"},
    {"txtD4", "Die Case Outside Dia.", "D4"},
    {"txtD2", "Insert (Nib) Outside Dia.", "D2"},
    {"txtD2Ref", "Reference", "D2"},
};

// One result box: its name, the name in its label, letter and unit.
struct ResultRow {
    const char* box;
    const char* name;
    const char* letter;
    bool pressure; // N / Sq. mm; else mm, or nothing for a ratio
};
constexpr ResultRow kDoubleResults[] = {
    {"txtP1", "Insert (Nib) Internal Pressure Capacity", "P1", true},
    {"txtP2", "Design Presure at Insert (Nib) & Sleeve Interface", "P2", true},
    {"txtP3", "Design Presure at Sleeve & Case Interface", "P3", true},
    {"txtZ1", "Interference at Insert (Nib) & Sleeve", "Z1", false},
    {"txtZ2", "Interference in Sleeve and Case", "Z2", false},
    {"txtZ3", "Interference in Sub-Assly and Insert (Nib)", "Z3", false},
    {"txtD2_D1", "Ratio        D2 / D1", "", false},
    {"txtD4_D1", "Ratio        D4 / D1", "", false},
    {"txtD3_D2", "Ratio        D3 / D2", "", false},
};
constexpr ResultRow kSingleResults[] = {
    {"txtP1", "Insert (Nib) Internal Pressure Capacity", "P1", true},
    {"txtP2", "Design Presure at Insert (Nib) & Sleeve Interface", "P2", true},
    {"txtZ1", "Interference at Insert (Nib) & Case", "Z1", false},
    {"txtD2_D1", "Ratio        D2 / D1", "", false},
    {"txtD4_D1", "Ratio        D4 / D1", "", false},
    {"txtD4_D2", "Ratio        D4 / D2", "", false},
};

QString optionPrefix(DiePart part) {
    switch (part) {
    case DiePart::Insert:
        return QStringLiteral("optInsert");
    case DiePart::Sleeve:
        return QStringLiteral("optSleeve");
    case DiePart::Case:
        return QStringLiteral("optDieCase");
    }
    return {};
}

// "Insert (Nib)" of the frame "Insert (Nib) Material".
QString partName(DiePart part) {
    return diePartTitle(part).remove(QStringLiteral(" Material"));
}

} // namespace

CasedDieForm::CasedDieForm(Variant variant, Mode mode, QWidget* parent)
    : CalculationForm(parent), m_variant(variant), m_mode(mode) {
    const bool twin = variant == Variant::Double;
    const bool alone = mode == Mode::StandAlone;
    setObjectName(alone ? (twin ? dieWindows::frmDDC : dieWindows::frmDSC)
                        : (twin ? dieWindows::frmDie_Double_Case : dieWindows::frmDie_Single_Case));
    setWindowTitle(
        alone ? (twin ? QStringLiteral("Double Cased Die") : QStringLiteral("Single Cased Die"))
              : (twin ? QStringLiteral("Double Case Die") : QStringLiteral("Single Case Die")));
    setWindowIcon(programIcon());
    m_parts = twin ? QVector<DiePart>{DiePart::Insert, DiePart::Sleeve, DiePart::Case}
                   : QVector<DiePart>{DiePart::Insert, DiePart::Case};

    Layout l{};
    l.clientWidth = alone ? (twin ? 10485 : 10395) : (twin ? 10635 : 10620);
    l.clientHeight = alone ? (twin ? 9030 : 6975) : (twin ? 8475 : 7065);
    l.rightLeft = l.clientWidth - kMargin - kImageWidth - 120;
    l.leftWidth = l.rightLeft - 2 * kMargin;
    l.unitsBeside = alone;
    setClientSizeTwips(l.clientWidth, l.clientHeight);

    double top = kMargin;
    if (alone) {
        buildHeading(l);
        top += 780 + 100;
    }
    top = buildInputs(l, top);
    top = buildButtons(l, top);
    buildResults(l, top);
    buildMaterials(l);
    setTabOrder();

    connect(m_cmdCalc, &QPushButton::clicked, this, &CalculationForm::calculateClicked);
    connect(m_cmdPrint, &QPushButton::clicked, this, &CasedDieForm::Print);
    connect(m_cmdExit, &QPushButton::clicked, this, &FormBase::closeWindow);
    for (const QString& name : {QStringLiteral("txtD1"), QStringLiteral("txtD4")})
        connect(box(name), &QLineEdit::textChanged, this, &CasedDieForm::updateReferences);

    // A double die brings the die types back with their first picture; a single die leaves
    // the picture as it is.
    frmDieType::openForDieForm(twin);
}

void CasedDieForm::buildHeading(const Layout& l) {
    QGroupBox* frame = formWidgets::framedGroup(this, QStringLiteral("fraHeading"), {}, kMargin,
                                                kMargin, l.leftWidth, 780);
    auto* heading = new QLabel(windowTitle(), frame);
    heading->setObjectName(QStringLiteral("lblHeading"));
    heading->setFont(QFont(QStringLiteral("Arial"), 18));
    heading->setAlignment(Qt::AlignCenter);
    setTwipsGeometry(heading, 60, 120, l.leftWidth - 120, 600);
}

QLineEdit* CasedDieForm::addBox(QWidget* group, const QString& objectName, const QString& name,
                                const QString& letter, const QString& unit, bool input) {
    const bool beside = m_mode == Mode::StandAlone && !unit.isEmpty();
    QLineEdit* box =
        quantityBoxes::add(group, objectName, name, letter, unit,
                           input ? quantityBoxes::Kind::Input : quantityBoxes::Kind::Result,
                           beside ? quantityBoxes::UnitPlace::Beside
                                  : quantityBoxes::UnitPlace::InLabel)
            .box;
    m_boxes.insert(objectName, box);
    m_units.insert(objectName, unit);
    return box;
}

void CasedDieForm::placeBox(const Layout& l, QLineEdit* box, double top) {
    QWidget* group = box->parentWidget();
    const QString tail = box->objectName().mid(3);
    setTwipsGeometry(box, l.boxLeft(), top, l.boxWidth, 315);
    if (auto* label = group->findChild<QuantityLabel*>(QStringLiteral("lbl") + tail)) {
        // Two lines of text fit beside a box, for the names that wrap.
        const double width = l.boxLeft() - 90 - kMargin;
        setTwipsGeometry(label, kMargin, top - 67, width, 450);
        // The letters line up in one column before the units (or at the end, when the units
        // stand beside the boxes).
        label->setColumns(width - 420 - (l.unitsBeside ? 0 : 1100), -1);
    }
    if (auto* unit = group->findChild<QLabel*>(QStringLiteral("lblUnit") + tail))
        setTwipsGeometry(unit, l.boxLeft() + l.boxWidth + 90, top, l.unitWidth, 315);
}

double CasedDieForm::buildInputs(const Layout& l, double top) {
    const bool twin = m_variant == Variant::Double;
    const std::span<const DiameterRow> rows = twin ? std::span<const DiameterRow>(kDoubleInputs)
                                                   : std::span<const DiameterRow>(kSingleInputs);
    const double height = 360 + rows.size() * l.rowStep + 60;
    QGroupBox* group =
        formWidgets::framedGroup(this, QStringLiteral("fraInputs"),
                                 twin ? QStringLiteral("Inputs") : QStringLiteral("Input"), kMargin,
                                 top, l.leftWidth, height);
    double y = 360;
    for (const DiameterRow& row : rows) {
        const QString name = QString::fromLatin1(row.box);
        const bool reference = name.endsWith(QLatin1String("Ref"));
        QLineEdit* b = addBox(group, name, QString::fromLatin1(row.name),
                              QString::fromLatin1(row.letter), kMm, !reference);
        placeBox(l, b, y);
        y += l.rowStep;
        m_inputNames << name;
    }
    return top + height + kGap;
}

double CasedDieForm::buildButtons(const Layout& l, double top) {
    const formWidgets::CommandButtons commands = formWidgets::commandButtons(this);
    m_cmdCalc = commands.calc;
    m_cmdPrint = commands.print;
    m_cmdExit = commands.exit;
    const double width = 1215;
    const double step = (l.leftWidth - 3 * width) / 4;
    double x = kMargin + step;
    for (QPushButton* b : {m_cmdCalc, m_cmdPrint, m_cmdExit}) {
        setTwipsGeometry(b, x, top, width, 375);
        x += width + step;
    }
    return top + 375 + kGap;
}

void CasedDieForm::buildResults(const Layout& l, double top) {
    const bool twin = m_variant == Variant::Double;
    const std::span<const ResultRow> rows = twin ? std::span<const ResultRow>(kDoubleResults)
                                                 : std::span<const ResultRow>(kSingleResults);
    const double height = 330 + rows.size() * l.rowStep + 60;
    QGroupBox* group =
        formWidgets::framedGroup(this, QStringLiteral("fraResults"),
                                 twin ? QStringLiteral("Result") : QStringLiteral("Results"),
                                 kMargin, top, l.leftWidth, height);
    double y = 330;
    for (const ResultRow& row : rows) {
        const QString letter = QString::fromLatin1(row.letter);
        const QString unit = row.pressure ? kPressure : letter.isEmpty() ? QString() : kMm;
        QLineEdit* b = addBox(group, QString::fromLatin1(row.box), QString::fromLatin1(row.name),
                              letter, unit, false);
        placeBox(l, b, y);
        y += l.rowStep;
        m_resultNames << b->objectName();
    }
}

void CasedDieForm::buildMaterials(const Layout& l) {
    const double width = l.rightWidth();
    double top = kMargin;
    for (DiePart part : m_parts) {
        const QVector<DieMaterial> group = dieMaterialGroup(part);
        // The insert's four choices stand in two rows of two; the others in one row.
        const int perRow = part == DiePart::Insert ? 2 : static_cast<int>(group.size());
        const int rows = (static_cast<int>(group.size()) + perRow - 1) / perRow;
        const double height = 300 + rows * 360 + 30;
        const QString suffix = optionPrefix(part).mid(3);
        QGroupBox* frame =
            formWidgets::framedGroup(this, QStringLiteral("fra") + suffix, diePartTitle(part),
                                     l.rightLeft, top, width, height);
        m_optionGroups.insert(part, frame);
        const double column = (width - 240) / perRow;
        for (const DieMaterial& m : group) {
            auto* option = new QRadioButton(m.caption, frame);
            option->setObjectName(optionPrefix(part) + QString::number(m.index));
            setTwipsGeometry(option, 120 + (m.index % perRow) * column,
                             300 + (m.index / perRow) * 360, column - 60, 300);
            m_options[part].append(option);
        }
        m_options[part].first()->setChecked(true);
        top += height + 120;
    }
    if (m_variant == Variant::Double) {
        auto* note = new QLabel(kAssemblyNote, this);
        note->setObjectName(QStringLiteral("Label16"));
        note->setWordWrap(true);
        setTwipsGeometry(note, l.rightLeft, top, width, 780);
        top += 780 + 90;
    }
    m_image = formWidgets::drawingBox(this, QStringLiteral("Image1"), Qt::AlignCenter);
    setTwipsGeometry(m_image, l.rightLeft + (width - kImageWidth) / 2, top, kImageWidth,
                     kImageHeight);
    const QString path =
        drawingResource(m_variant == Variant::Double ? QStringLiteral("DOUBLE_CASED_DIE")
                                                     : QStringLiteral("SINGLE_CASED_DIE"));
    const QPixmap pixmap = drawingPixmap(path);
    if (!pixmap.isNull()) {
        m_image->setPixmap(pixmap);
        m_drawingPath = path;
    }
}

void CasedDieForm::setTabOrder() {
    // The chain by names: boxes, the option groups (by part) and the buttons.
    QVector<QWidget*> chain;
    auto addOptions = [&](DiePart part) {
        for (QRadioButton* option : m_options.value(part))
            chain << option;
    };
    auto addBoxes = [&](const QStringList& names) {
        for (const QString& name : names)
            chain << box(name);
    };
    auto reversed = [](QStringList names) {
        std::reverse(names.begin(), names.end());
        return names;
    };
    const bool twin = m_variant == Variant::Double;
    if (m_mode == Mode::Linked) {
        addBoxes(m_inputNames);
        for (DiePart part : m_parts)
            addOptions(part);
        chain << m_cmdCalc << m_cmdPrint << m_cmdExit;
        addBoxes(m_resultNames);
    } else if (twin) {
        chain << m_cmdExit << m_cmdPrint << m_cmdCalc;
        addBoxes(reversed(m_resultNames));
        addOptions(DiePart::Sleeve);
        addOptions(DiePart::Case);
        addOptions(DiePart::Insert);
        addBoxes({QStringLiteral("txtD3Ref"), QStringLiteral("txtD2Ref"), QStringLiteral("txtD3"),
                  QStringLiteral("txtD2"), QStringLiteral("txtD4"), QStringLiteral("txtD1")});
    } else {
        chain << m_cmdCalc << m_cmdPrint << m_cmdExit;
        addBoxes(m_resultNames);
        addBoxes({QStringLiteral("txtD2Ref"), QStringLiteral("txtD1"), QStringLiteral("txtD4"),
                  QStringLiteral("txtD2")});
        addOptions(DiePart::Insert);
        addOptions(DiePart::Case);
    }
    setTabChain(chain);
}

QString CasedDieForm::text(const QString& name) const {
    const QLineEdit* b = box(name);
    return b ? b->text() : QString();
}

int CasedDieForm::chosen(DiePart part) const {
    return formWidgets::checkedIndex(m_options.value(part));
}

void CasedDieForm::choose(DiePart part, int index) {
    const QVector<QRadioButton*> options = m_options.value(part);
    if (index >= 0 && index < options.size())
        options[index]->setChecked(true);
}

void CasedDieForm::updateReferences() {
    // A reference shown shorter than computed is read back as computed.
    if (m_variant == Variant::Double) {
        const DoubleReferenceResult r =
            doubleDieReference({text(QStringLiteral("txtD1")), text(QStringLiteral("txtD4")),
                                computedText(box(QStringLiteral("txtD3Ref")))});
        if (r.D3Ref)
            showNumberTextFitting(box(QStringLiteral("txtD3Ref")), *r.D3Ref, NumberFormat::General);
        if (r.D2Ref)
            showNumberTextFitting(box(QStringLiteral("txtD2Ref")), *r.D2Ref, NumberFormat::General);
    } else if (const std::optional<QString> ref = singleDieReference(
                   text(QStringLiteral("txtD1")), text(QStringLiteral("txtD4")))) {
        showNumberTextFitting(box(QStringLiteral("txtD2Ref")), *ref, NumberFormat::General);
    }
}

void CasedDieForm::showValue(const QString& name, const std::optional<double>& value,
                             int decimals) {
    if (QLineEdit* b = box(name))
        quantityBoxes::showComputed(b, value, decimals);
}

void CasedDieForm::Calculate(bool showMessages) {
    for (const QString& name : m_resultNames)
        box(name)->clear();
    QString rule;
    if (m_variant == Variant::Double) {
        const DoubleDieResult r = calculateDoubleDie(
            {text(QStringLiteral("txtD1")), text(QStringLiteral("txtD2")),
             text(QStringLiteral("txtD3")), text(QStringLiteral("txtD4")), chosen(DiePart::Insert),
             chosen(DiePart::Sleeve), chosen(DiePart::Case)});
        showValue(QStringLiteral("txtP1"), r.P1);
        showValue(QStringLiteral("txtP2"), r.P2);
        showValue(QStringLiteral("txtP3"), r.P3);
        showValue(QStringLiteral("txtZ1"), r.Z1, 4);
        showValue(QStringLiteral("txtZ2"), r.Z2, 4);
        showValue(QStringLiteral("txtZ3"), r.Z3, 4);
        showValue(QStringLiteral("txtD2_D1"), r.ratioD2D1);
        showValue(QStringLiteral("txtD4_D1"), r.ratioD4D1);
        showValue(QStringLiteral("txtD3_D2"), r.ratioD3D2);
        rule = r.firstBrokenRule;
        m_constants = r.constantsUsed;
        m_checks = r.checks;
    } else {
        const SingleDieResult r = calculateSingleDie(
            {text(QStringLiteral("txtD1")), text(QStringLiteral("txtD2")),
             text(QStringLiteral("txtD4")), chosen(DiePart::Insert), chosen(DiePart::Case)});
        showValue(QStringLiteral("txtP1"), r.P1);
        showValue(QStringLiteral("txtP2"), r.P2);
        showValue(QStringLiteral("txtZ1"), r.Z1);
        showValue(QStringLiteral("txtD2_D1"), r.ratioD2D1);
        showValue(QStringLiteral("txtD4_D1"), r.ratioD4D1);
        showValue(QStringLiteral("txtD4_D2"), r.ratioD4D2);
        rule = r.firstBrokenRule;
        m_constants = r.constantsUsed;
        m_checks = r.checks;
    }
    if (showMessages && !rule.isEmpty())
        msg::inform(rule);
}

QStringList CasedDieForm::dieValues() const {
    if (m_variant == Variant::Double)
        return storeDoubleDie({text(QStringLiteral("txtD1")), text(QStringLiteral("txtD2")),
                               text(QStringLiteral("txtD3")), text(QStringLiteral("txtD4")),
                               chosen(DiePart::Insert), chosen(DiePart::Sleeve),
                               chosen(DiePart::Case)});
    return storeSingleDie({text(QStringLiteral("txtD1")), text(QStringLiteral("txtD2")),
                           text(QStringLiteral("txtD4")), chosen(DiePart::Insert),
                           chosen(DiePart::Case)});
}

// ---- restore and store-back (linked forms) ----

void CasedDieForm::firstActivation() {
    if (m_mode == Mode::Linked)
        restoreOrClose();
    focusFirstTabStop();
}

void CasedDieForm::tagChanged() {
    if (m_mode != Mode::Linked || m_closed)
        return;
    // The same row again (the die selection passes another text): the values stay.
    const std::optional<DieFormTag> next = DieFormTag::parse(tag());
    if (m_restored && next && next->row == m_rowNumber)
        return;
    // Changes that could not be written keep the row's values here when the user says so.
    if (!storeBack(QStringLiteral("Show the die values of the other row and discard them?")))
        return;
    restoreOrClose();
}

void CasedDieForm::restoreOrClose() {
    m_restored = false;
    try {
        restore();
    } catch (const AppError& e) {
        msg::showError(e);
        // The form goes once the box is answered, after the opener has finished showing it.
        QTimer::singleShot(0, this, [this] { closeWindow(); });
    }
}

void CasedDieForm::resetValues() {
    for (const QString& name : m_inputNames)
        box(name)->clear();
    for (const QString& name : m_resultNames)
        box(name)->clear();
    for (DiePart part : m_parts)
        choose(part, 0);
}

QStringList CasedDieForm::showRow(const LoadRow& row) {
    // The diameters go into their boxes in the row's order; the options follow.
    QStringList unreadable;
    if (m_variant == Variant::Double) {
        const DoubleDieState s = restoreDoubleDie(row, {}, &unreadable);
        box(QStringLiteral("txtD1"))->setText(s.D1);
        box(QStringLiteral("txtD2"))->setText(s.D2);
        box(QStringLiteral("txtD3"))->setText(s.D3);
        box(QStringLiteral("txtD4"))->setText(s.D4);
        choose(DiePart::Insert, s.insert);
        choose(DiePart::Sleeve, s.sleeve);
        choose(DiePart::Case, s.dieCase);
    } else {
        const SingleDieState s = restoreSingleDie(row, {}, &unreadable);
        box(QStringLiteral("txtD1"))->setText(s.D1);
        box(QStringLiteral("txtD2"))->setText(s.D2);
        box(QStringLiteral("txtD4"))->setText(s.D4);
        choose(DiePart::Insert, s.insert);
        choose(DiePart::Case, s.dieCase);
    }
    return unreadable;
}

void CasedDieForm::restore() {
    const QString tagText = tag();
    if (!tagText.contains(QLatin1Char(',')))
        throw AppError::subscriptOutOfRange();
    std::optional<DieFormTag> parsed = DieFormTag::parse(tagText);
    // A row number below 0 stands for the product's row, as 0 does.
    static const QRegularExpression negative(QStringLiteral("^-\\d+,"));
    if (!parsed && negative.match(tagText).hasMatch())
        parsed = DieFormTag{0, tagText.section(QLatin1Char(','), 1)};
    if (!parsed)
        throw AppError(AppError::TypeMismatch, QStringLiteral("Type mismatch"));
    resetValues();
    m_rowNumber = parsed->row;
    m_product = currentProduct().gProdName;

    std::optional<LoadRow> row;
    if (m_rowNumber < 1) {
        row = DieValuesRepository().readRowZero(m_product);
    } else {
        const auto* list =
            WindowRegistry::instance().loadedAs<frmPressure_Load>(windowNames::frmPressure_Load);
        row = list ? list->listRow(m_rowNumber) : std::nullopt;
        if (!row)
            throw AppError::subscriptOutOfRange();
    }
    // The row names its operation; the product's own row belongs to the mid upset. (The tag's
    // text is the d input when the die selection shows the form.)
    m_operationCode = row ? row->at(0) : m_rowNumber < 1 ? QStringLiteral("mu") : QString();
    QStringList unreadable;
    if (row) {
        unreadable = showRow(*row);
        Calculate(false);
    }
    m_storedValues = dieValues();
    m_restored = true;
    // The form opens with what could be read; the user hears what was left out.
    if (!unreadable.isEmpty()) {
        const QString whose =
            m_rowNumber < 1
                ? QStringLiteral("The die values stored with the product \"%1\"").arg(m_product)
                : QStringLiteral("The die values stored in row %1 of the calculation list")
                      .arg(m_rowNumber);
        msg::show(QStringLiteral("%1 could not all be shown:\n\n%2")
                      .arg(whose, unreadable.join(QLatin1Char('\n'))),
                  windowTitle(), msg::Icon::Exclamation);
    }
}

bool CasedDieForm::storeBack(const QString& discardQuestion) {
    if (m_mode != Mode::Linked || !m_restored)
        return true;
    const QStringList values = dieValues();
    if (values == m_storedValues)
        return true;
    const int first =
        m_variant == Variant::Double ? kFirstDoubleDieElement : kFirstSingleDieElement;
    if (m_rowNumber < 1) {
        if (const auto failure = WriteFailure::ofWrite(
                [&] { DieValuesRepository().writeDieValues(m_product, first, values); }))
            return m_unsaved.confirmDiscard(
                *failure, QStringLiteral("the die values of the product \"%1\"").arg(m_product),
                discardQuestion, windowTitle());
    } else if (auto* list = WindowRegistry::instance().loadedAs<frmPressure_Load>(
                   windowNames::frmPressure_Load)) {
        list->storeDieValues(m_rowNumber, first, values);
    }
    m_storedValues = values;
    return true;
}

bool CasedDieForm::queryClose() {
    return m_closed || storeBack(QStringLiteral("Close the die form and discard its changes?"));
}

void CasedDieForm::closeEvent(QCloseEvent* event) {
    if (!mayClose()) {
        event->ignore();
        return;
    }
    if (!m_closed) {
        m_closed = true;
        frmDieType::closeForDieForm();
    }
    FormBase::closeEvent(event);
}

// ---- the printed sheet ----

forms::CalculationSheet CasedDieForm::calculationSheet() const {
    forms::CalculationSheet sheet = sheetHeading(m_mode == Mode::Linked ? m_product : QString());
    if (m_mode == Mode::Linked)
        sheet.title += QStringLiteral(" - ") + dieOperationText(m_rowNumber, m_operationCode);
    for (DiePart part : m_parts) {
        const std::optional<DieMaterial> m = dieMaterial(part, chosen(part));
        if (!m)
            continue;
        QString line = partName(part) + QStringLiteral(": ") + m->caption + QStringLiteral(" (E ") +
                       numbers::general(m->modulusKgf) + QStringLiteral(", Poisson's ratio ") +
                       numbers::general(m->poisson) + QStringLiteral(", strength ") +
                       numbers::general(m->strengthKgf) + QStringLiteral(" kgf/sq. mm)");
        sheet.materialLines << line;
    }
    for (const QString& name : m_inputNames) {
        const auto* label = findChild<QuantityLabel*>(QStringLiteral("lbl") + name.mid(3));
        sheet.inputs.append(quantityBoxes::sheetRow(label, box(name), kMm));
    }
    for (const QString& name : m_resultNames) {
        const auto* label = findChild<QuantityLabel*>(QStringLiteral("lbl") + name.mid(3));
        sheet.results.append(quantityBoxes::sheetRow(label, box(name), m_units.value(name)));
    }
    // "21000 kgf/mm² = 205939.65 N/mm²": the value in N/mm² (the material lines give the
    // tabled figure), the number in the value column and its unit beside it.
    for (const auto& [name, value] : m_constants) {
        const QString used = value.section(QStringLiteral(" = "), -1);
        sheet.constants.append(
            {name, {}, used.section(QLatin1Char(' '), 0, 0), used.section(QLatin1Char(' '), 1)});
    }
    if (m_variant == Variant::Double)
        sheet.notes << kAssemblyNote;
    sheet.notes += m_checks;
    sheet.drawingPath = m_drawingPath;
    return sheet;
}
