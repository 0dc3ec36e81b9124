#pragma once

#include <QString>
#include <Qt>

class QLabel;
class QWidget;

// The captions of the forms: labels placed in twips inside their parent.
namespace labels {

// What sets one label apart from QLabel's defaults.
struct Look {
    QString name;                 // its object name; none when empty
    bool plainText = false;       // the text is shown as it is, never read as rich text
    Qt::Alignment alignment = {}; // QLabel's own (left, centred vertically) when none is given
    bool wordWrap = false;
};

// A new label with `text`, at `left`, `top` with the given size, all in twips.
QLabel* add(QWidget* parent, const QString& text, double left, double top, double width,
            double height, const Look& look = {});

// Gives a label made elsewhere (a label class of its own) the look and places it, in twips.
QLabel* place(QLabel* label, double left, double top, double width, double height,
              const Look& look = {});

} // namespace labels
