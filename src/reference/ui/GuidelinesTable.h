#pragma once

#include <QWidget>

// The "Design Guidelines:" table of the die-case page, drawn with lines: an outer box, a line
// under the header and the column lines. Its cells are labels ("lblHead<column>",
// "lblCell<row><column>"); the two raised "½" of the second row are small transparent labels
// ("lblHalf1", "lblHalf2") set just above the line after each closing bracket.
class GuidelinesTable : public QWidget {
    Q_OBJECT
public:
    explicit GuidelinesTable(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
