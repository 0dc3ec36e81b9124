#include "platform/ui/NumberBox.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace {

// Dynamic properties of a box: the text as computed, its format, and the text it was fitted to.
constexpr char kComputed[] = "computedText";
constexpr char kFixed[] = "computedInFixedFormat";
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

void show(QLineEdit* box, const QString& computed, NumberFormat format, const QString& fitted) {
    box->setProperty(kComputed, computed);
    box->setProperty(kFixed, format == NumberFormat::Fixed);
    box->setProperty(kFitted, fitted);
    box->setText(fitted);
    box->setCursorPosition(0);
}

} // namespace

void showNumberFitting(QLineEdit* box, double value, int decimals) {
    show(box, numbers::formatted(value, decimals),
         decimals == numbers::kGeneral ? NumberFormat::General : NumberFormat::Fixed,
         numbers::fitting(value, roomOf(box), widthIn(box), decimals));
}

void showNumberTextFitting(QLineEdit* box, const QString& text, NumberFormat format) {
    show(box, text, format,
         numbers::fittingText(text, roomOf(box), widthIn(box), format == NumberFormat::Fixed));
}

namespace {

// Whether the box shows what the program last wrote into it.
bool showsWritten(const QLineEdit* box) {
    const QVariant fitted = box->property(kFitted);
    return fitted.isValid() && box->text() == fitted.toString();
}

} // namespace

QString computedText(const QLineEdit* box) {
    return showsWritten(box) ? box->property(kComputed).toString() : box->text();
}

bool showsFixedFormat(const QLineEdit* box) {
    return showsWritten(box) && box->property(kFixed).toBool();
}
