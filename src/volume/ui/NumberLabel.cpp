#include "volume/ui/NumberLabel.h"

#include "platform/core/Numbers.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

NumberLabel::NumberLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

QString NumberLabel::fitted(const QString& text) const {
    const QFontMetricsF metrics(font());
    return numbers::fittingText(
        text, contentsRect().width() - 2 * margin() - std::max(0, indent()),
        [&metrics](const QString& t) { return metrics.horizontalAdvance(t); });
}

void NumberLabel::paintEvent(QPaintEvent* event) {
    const QString shown = shownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), shown, foregroundRole());
}
