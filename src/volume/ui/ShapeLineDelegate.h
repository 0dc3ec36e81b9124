#pragma once

#include <QStyledItemDelegate>

// Draws a line "code<tab>description" of the shape code list as the code followed by the
// whole description, wrapped within the list's width under its own first word.
class ShapeLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ShapeLineDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct Layout {
        QRect code;
        QRect description;
    };
    static Layout layoutIn(const QStyleOptionViewItem& option, const QString& code,
                           const QString& description);
};
