#include "volume/ui/FittingNumberDelegate.h"

#include "platform/core/Numbers.h"

#include <QApplication>
#include <QStyle>

FittingNumberDelegate::FittingNumberDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QString FittingNumberDelegate::shownText(const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    return opt.text;
}

void FittingNumberDelegate::initStyleOption(QStyleOptionViewItem* option,
                                            const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->textElideMode = Qt::ElideNone;
    if (option->text.isEmpty() || option->rect.width() <= 0)
        return;
    const QWidget* widget = option->widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // The style draws the text inside its text rectangle less a margin on each side.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const double room =
        style->subElementRect(QStyle::SE_ItemViewItemText, option, widget).width() - 2 * margin;
    const QFontMetricsF metrics(option->font);
    const numbers::TextWidth width = [&metrics](const QString& text) {
        return metrics.horizontalAdvance(text);
    };
    if (width(option->text) <= room)
        return;
    const QVariant value = index.data(kValueRole);
    option->text = value.typeId() == QMetaType::Double
                       ? numbers::fitting(value.toDouble(), room, width)
                       : numbers::fittingText(option->text, room, width);
}
