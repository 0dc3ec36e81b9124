#include "volume/ui/ShapeLineDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>

namespace {

constexpr int kPad = 2;
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

struct Parts {
    QString code;
    QString description;
};

Parts partsOf(const QModelIndex& index) {
    const QString line = index.data(Qt::DisplayRole).toString();
    return {line.section(QLatin1Char('\t'), 0, 0), line.section(QLatin1Char('\t'), 1)};
}

// The width the lines are laid out in: the list's viewport, where there is one.
int lineWidth(const QStyleOptionViewItem& option) {
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        return view->viewport()->width();
    return option.rect.width();
}

} // namespace

ShapeLineDelegate::ShapeLineDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

ShapeLineDelegate::Layout ShapeLineDelegate::layoutIn(const QStyleOptionViewItem& option,
                                                      const QString& code,
                                                      const QString& description) {
    const QFontMetrics metrics(option.font);
    const int codeWidth =
        std::max(metrics.horizontalAdvance(code), metrics.horizontalAdvance(QStringLiteral("W"))) +
        metrics.horizontalAdvance(QLatin1Char(' ')) * 2;
    const QRect line(option.rect.left() + kPad, option.rect.top() + kPad,
                     std::max(lineWidth(option) - 2 * kPad, codeWidth + 1), 1 << 16);
    const QRect codeRect(line.left(), line.top(), codeWidth, metrics.height());
    const QRect room(line.left() + codeWidth, line.top(), line.width() - codeWidth, line.height());
    return {codeRect, metrics.boundingRect(room, kTextFlags, description)};
}

void ShapeLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const Parts parts = partsOf(index);
    // The item's background, selection and focus as the style draws them, without its text.
    opt.text.clear();
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const Layout layout = layoutIn(opt, parts.code, parts.description);
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                         : QPalette::Text));
    painter->drawText(layout.code, Qt::AlignLeft | Qt::AlignTop, parts.code);
    painter->drawText(layout.description, kTextFlags, parts.description);
    painter->restore();
}

QSize ShapeLineDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.rect = QRect(0, 0, lineWidth(opt), 0);
    const Parts parts = partsOf(index);
    const Layout layout = layoutIn(opt, parts.code, parts.description);
    const int height = std::max(layout.code.height(), layout.description.height());
    return {lineWidth(opt), height + 2 * kPad};
}
