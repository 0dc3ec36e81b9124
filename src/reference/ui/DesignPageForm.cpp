#include "reference/ui/DesignPageForm.h"

#include "forms/ui/DrawingPixmap.h"
#include "forms/ui/FormWidgets.h"
#include "forms/ui/QuantityBoxes.h"
#include "platform/core/MessageService.h"
#include "platform/core/Twips.h"
#include "platform/ui/NumberBox.h"
#include "platform/ui/NumericTextBox.h"
#include "platform/ui/ResourceIcons.h"
#include "reference/core/DesignRules.h"
#include "reference/core/DesignSheet.h"
#include "reference/ui/PageWidgets.h"

#include <QDate>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

using namespace reference::design;
using pageWidgets::plainLabel;

namespace {

// The page frame's measures, in twips.
constexpr double kMargin = 120;
constexpr double kTitleHeight = 660;
constexpr double kFrameTop = 300; // below a frame's caption
constexpr double kRowStep = 360;
constexpr double kBoxWidth = 855;
constexpr double kBoxHeight = 315;
constexpr double kInputBoxLeft = 2760;
constexpr double kGap = 45;
constexpr double kButtonHeight = 375;

double textWidthTwips(const QWidget* w, const QString& text) {
    return twips::fromPixels(w->fontMetrics().horizontalAdvance(text) + 2);
}

// The height in twips a word-wrapped text takes in `width` twips.
double wrappedHeight(const QWidget* w, const QString& text, double width) {
    const QRect r = w->fontMetrics().boundingRect(QRect(0, 0, twips::toPixels(width), 100000),
                                                  Qt::TextWordWrap, text);
    return twips::fromPixels(r.height());
}

} // namespace

DesignPageForm::DesignPageForm(const DesignPage& page, QWidget* parent)
    : CalculationForm(parent), m_page(page) {
    setObjectName(page.formName);
    setWindowTitle(page.title);
    setWindowIcon(programIcon());
    setClientSizeTwips(page.clientWidth, page.clientHeight);

    // The drawing stands at the right, the left column takes the room beside it.
    const double drawingWidth = twips::fromPixels(page.drawingSize.width() + 2);
    const double drawingHeight = twips::fromPixels(page.drawingSize.height() + 2);
    const double drawingLeft = page.clientWidth - kMargin - drawingWidth;
    const double columnWidth = drawingLeft - 2 * kMargin;

    auto* titleFrame = new QGroupBox(this);
    titleFrame->setObjectName(QStringLiteral("fraTitle"));
    QLabel* title = pageWidgets::title(titleFrame, page.title);

    double titleLeft = kMargin, titleWidth = page.clientWidth - 2 * kMargin;
    if (page.titlePlace == DesignPage::TitlePlace::AboveLeft)
        titleWidth = columnWidth;
    else if (page.titlePlace == DesignPage::TitlePlace::AboveDrawing)
        std::tie(titleLeft, titleWidth) = std::pair(drawingLeft, drawingWidth);
    const double titleHeight =
        std::max(kTitleHeight, wrappedHeight(title, page.title, titleWidth - 240) + 240);
    setTwipsGeometry(titleFrame, titleLeft, 60, titleWidth, titleHeight);
    setTwipsGeometry(title, 60, 60, titleWidth - 120, titleHeight - 120);
    const double belowTitle = 60 + titleHeight + 60;

    double columnTop = belowTitle, drawingTop = belowTitle;
    if (page.titlePlace == DesignPage::TitlePlace::AboveLeft)
        drawingTop = kMargin;
    else if (page.titlePlace == DesignPage::TitlePlace::AboveDrawing)
        columnTop = kMargin;

    QLabel* drawing =
        formWidgets::drawingBox(this, QStringLiteral("picDrawing"), Qt::AlignLeft | Qt::AlignTop);
    setTwipsGeometry(drawing, drawingLeft, drawingTop, drawingWidth, drawingHeight);
    // Until the page has its drawing the box stays empty.
    drawing->setPixmap(drawingPixmap(page.drawingPath()));

    QGroupBox* inputs =
        formWidgets::framedGroup(this, QStringLiteral("fraInputs"), QStringLiteral("Inputs"),
                                 kMargin, columnTop, columnWidth, 0);
    const double inputsHeight = layoutRows(inputs, true, columnWidth);
    setTwipsGeometry(inputs, kMargin, columnTop, columnWidth, inputsHeight);

    const double buttonTop = columnTop + inputsHeight + 90;
    const formWidgets::CommandButtons buttons =
        pageWidgets::calculateButtons(this, kMargin, buttonTop);

    const double resultTop = buttonTop + kButtonHeight + 90;
    QGroupBox* results =
        formWidgets::framedGroup(this, QStringLiteral("fraResult"), QStringLiteral("Result"),
                                 kMargin, resultTop, columnWidth, 0);
    setTwipsGeometry(results, kMargin, resultTop, columnWidth,
                     layoutRows(results, false, columnWidth));

    // Tab: the inputs from the top, the three buttons, then the results from the top.
    QList<QWidget*> chain(m_inputs.begin(), m_inputs.end());
    chain += {buttons.calc, buttons.print, buttons.exit};
    chain += QList<QWidget*>(m_results.begin(), m_results.end());
    setTabChain(chain);

    connect(buttons.calc, &QPushButton::clicked, this, &CalculationForm::calculateClicked);
    connect(buttons.print, &QPushButton::clicked, this, &DesignPageForm::Print);
    connect(buttons.exit, &QPushButton::clicked, this, &DesignPageForm::closeWindow);
}

void DesignPageForm::firstActivation() {
    focusFirstTabStop();
}

double DesignPageForm::layoutRows(QGroupBox* frame, bool inputFrame, double width) {
    double top = kFrameTop;
    bool inFrame = false;
    for (const DesignRow& row : m_page.rows) {
        // Notes belong to the frame of the rows around them: the inputs' notes stand above
        // the first result row.
        if (row.kind != DesignRow::Kind::Note)
            inFrame = (row.kind == DesignRow::Kind::Input) == inputFrame;
        else if (!inFrame && inputFrame && m_inputs.isEmpty())
            inFrame = true; // notes above the first input
        if (!inFrame)
            continue;
        switch (row.kind) {
        case DesignRow::Kind::Note:
            top += placeNote(frame, row.text, top, width);
            break;
        case DesignRow::Kind::Input:
            placeInputRow(frame, row, top);
            break;
        case DesignRow::Kind::Result:
            placeResultRow(frame, row, top, width);
            top += kRowStep;
            break;
        }
    }
    return top + 60;
}

double DesignPageForm::placeNote(QWidget* frame, const QString& text, double top, double width) {
    QLabel* note = plainLabel(frame, QStringLiteral("lblNote%1").arg(++m_notes), text);
    note->setWordWrap(true);
    const double textWidth = width - 2 * kMargin;
    const double height = wrappedHeight(note, text, textWidth) + 15;
    setTwipsGeometry(note, kMargin, top, textWidth, height);
    return height;
}

void DesignPageForm::placeInputRow(QWidget* frame, const DesignRow& row, double& top) {
    auto* box = new NumericTextBox(frame);
    box->setObjectName(row.box);
    m_inputs.append(box);
    m_boxes.insert(row.box, box);

    // The description, and the letter right before the box unless the description carries it.
    double descriptionRight = kInputBoxLeft - 60;
    if (!row.letter.isEmpty()) {
        const double letterWidth = textWidthTwips(frame, row.letter);
        QLabel* letter =
            plainLabel(frame, QStringLiteral("lblLetter") + row.box.mid(3), row.letter);
        letter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        descriptionRight -= letterWidth + 90;
        setTwipsGeometry(letter, descriptionRight + 90, top, letterWidth, kBoxHeight);
    }
    QLabel* description = plainLabel(frame, QStringLiteral("lbl") + row.box.mid(3), row.text);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const double descriptionWidth = descriptionRight - kMargin;
    const double height =
        std::max(kBoxHeight, wrappedHeight(description, row.text, descriptionWidth) + 30);
    setTwipsGeometry(description, kMargin, top, descriptionWidth, height);
    setTwipsGeometry(box, kInputBoxLeft, top + (height - kBoxHeight) / 2, kBoxWidth, kBoxHeight);
    QLabel* unit = plainLabel(frame, QStringLiteral("lblUnit") + row.box.mid(3), row.unit);
    setTwipsGeometry(unit, kInputBoxLeft + kBoxWidth + kGap, top + (height - kBoxHeight) / 2,
                     textWidthTwips(unit, row.unit), kBoxHeight);
    top += std::max(kRowStep, height + 45);
}

QLineEdit* DesignPageForm::addResultBox(QWidget* frame, const QString& name, double left,
                                        double top) {
    auto* box = new QLineEdit(frame);
    box->setObjectName(name);
    box->setReadOnly(true);
    setTwipsGeometry(box, left, top, kBoxWidth, kBoxHeight);
    m_results.append(box);
    m_boxes.insert(name, box);
    return box;
}

void DesignPageForm::placeResultRow(QWidget* frame, const DesignRow& row, double top,
                                    double width) {
    const bool isRange = !row.secondBox.isEmpty();
    const double boxLeft = isRange ? m_page.rangeMinLeft : m_page.singleBoxLeft;
    const QString key = row.box.mid(3);

    const double prefixWidth = row.prefix.isEmpty() ? 0 : 300;
    QLabel* letter = plainLabel(frame, QStringLiteral("lblLetter") + key, row.letter);
    setTwipsGeometry(letter, kMargin, top, boxLeft - kMargin - kGap - prefixWidth, kBoxHeight);
    if (!row.prefix.isEmpty()) {
        QLabel* prefix = plainLabel(frame, QStringLiteral("lblPrefix") + key, row.prefix);
        prefix->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setTwipsGeometry(prefix, boxLeft - kGap - prefixWidth, top, prefixWidth, kBoxHeight);
    }

    QLineEdit* last = addResultBox(frame, row.box, boxLeft, top);
    if (isRange) {
        const double gapLeft = boxLeft + kBoxWidth + kGap;
        const double gapRight = m_page.rangeMaxLeft - kGap;
        for (int i = 0; i < row.joining.size(); ++i) {
            QLabel* join =
                plainLabel(frame, QStringLiteral("lblJoin%1").arg(i + 1) + key, row.joining[i]);
            const double w = textWidthTwips(join, row.joining[i]);
            // The first label follows the first box; a second one stands before the second box.
            if (i == 0)
                setTwipsGeometry(join, gapLeft, top, std::max(w, gapRight - gapLeft), kBoxHeight);
            else
                setTwipsGeometry(join, gapRight - w, top, w, kBoxHeight);
        }
        last = addResultBox(frame, row.secondBox, m_page.rangeMaxLeft, top);
    }
    if (!row.unit.isEmpty()) {
        QLabel* unit = plainLabel(frame, QStringLiteral("lblUnit") + key, row.unit);
        const double left = twips::fromPixels(last->geometry().right() + 1) + kGap;
        setTwipsGeometry(unit, left, top,
                         std::max(width - left - 60, textWidthTwips(unit, row.unit)), kBoxHeight);
    }
}

void DesignPageForm::Calculate(bool showMessages) {
    DesignInputs inputs{m_page.formName, {}};
    for (QLineEdit* box : m_inputs)
        inputs.texts.insert(box->objectName(), box->text());
    const DesignResult result = calculateDesign(inputs);
    for (QLineEdit* box : m_results)
        showNumberTextFitting(box, result.boxes.value(box->objectName()), NumberFormat::Fixed);
    if (!showMessages)
        return;
    if (!result.firstBrokenRule.isEmpty())
        msg::inform(result.firstBrokenRule);
    if (!result.limitNote.isEmpty())
        msg::inform(result.limitNote);
}

forms::CalculationSheet DesignPageForm::calculationSheet() const {
    QHash<QString, QString> texts;
    for (auto it = m_boxes.begin(); it != m_boxes.end(); ++it)
        texts.insert(it.key(), quantityBoxes::sheetText(it.value()));
    forms::CalculationSheet sheet = designSheet(m_page, texts);
    sheet.date = QDate::currentDate().toString(Qt::ISODate);
    return sheet;
}
