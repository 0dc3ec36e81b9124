#pragma once

#include <QStyledItemDelegate>

// Shows a number that does not fit its cell rounded to the significant digits that fit,
// never elided or cut (numbers::fitting). The model's own text and the value offered for
// editing keep their full precision. When the model gives the raw value as a double under
// kValueRole, that value is rounded; otherwise the shown text is read as a number.
class FittingNumberDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kValueRole = Qt::UserRole;

    explicit FittingNumberDelegate(QObject* parent = nullptr);

    // The text painted for the cell in the option's rectangle.
    QString shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
