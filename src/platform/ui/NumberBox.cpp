#include "platform/ui/NumberBox.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace {

// Dynamic properties of a box: the text as computed, and the text it was fitted to.
constexpr char kComputed[] = "computedText";
constexpr char kFitted[] = "fittedText";

double roomOf(const QLineEdit* box) {
    // The frame and the text margins of a line edit take about 10 pixels besides its margins.
    const QMargins margins = box->textMargins();
    return box->width() - margins.left() - margins.right() - 10;
}

numbers::TextWidth widthIn(const QLineEdit* box) {
    return [metrics = box->fontMetrics()](const QString& text) {
        return double(metrics.horizontalAdvance(text));
    };
}

void show(QLineEdit* box, const QString& computed, const QString& fitted) {
    box->setProperty(kComputed, computed);
    box->setProperty(kFitted, fitted);
    box->setText(fitted);
    box->setCursorPosition(0);
}

} // namespace

void showNumberFitting(QLineEdit* box, double value, int decimals) {
    show(box, numbers::formatted(value, decimals),
         numbers::fitting(value, roomOf(box), widthIn(box), decimals));
}

void showNumberTextFitting(QLineEdit* box, const QString& text) {
    show(box, text, numbers::fittingText(text, roomOf(box), widthIn(box)));
}

QString computedText(const QLineEdit* box) {
    const QString text = box->text();
    return text == box->property(kFitted).toString() ? box->property(kComputed).toString() : text;
}
