#pragma once

#include <QLabel>

// A label showing a number: when the number's text does not fit the label it is shown
// rounded to the significant digits that fit (numbers::fitting), never cut. text() keeps the
// full value.
class NumberLabel : public QLabel {
    Q_OBJECT
public:
    explicit NumberLabel(const QString& text, QWidget* parent = nullptr);

    // The text as it is painted.
    QString shownText() const { return fitted(text()); }
    // A text as the label would paint it: rounded to the digits that fit.
    QString fitted(const QString& text) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
