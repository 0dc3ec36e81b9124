#include "NumberBox.h"

#include "Numbers.h"

#include <QFontMetrics>
#include <QLineEdit>

void showNumberFitting(QLineEdit* box, double value) {
    // The frame and the text margins of a line edit take about 10 pixels besides its margins.
    const QMargins margins = box->textMargins();
    const double room = box->width() - margins.left() - margins.right() - 10;
    const QFontMetrics metrics = box->fontMetrics();
    box->setText(numbers::fitting(value, room, [&metrics](const QString& text) {
        return double(metrics.horizontalAdvance(text));
    }));
    box->setCursorPosition(0);
}
