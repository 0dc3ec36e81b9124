#pragma once

#include "forms/ui/FormWidgets.h"

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The parts the reference and tool-design pages build alike; the callers place them in twips.
namespace pageWidgets {

// A label of that name showing `text` as plain text.
QLabel* plainLabel(QWidget* parent, const QString& objectName, const QString& text);

// The page's title "lblTitle" in its frame: Arial 18 points, centred, wrapped.
QLabel* title(QWidget* frame, const QString& text);

// "&Calculate", "&Print" and "E&xit" of a calculating page, side by side from twips left, top.
formWidgets::CommandButtons calculateButtons(QWidget* parent, double left, double top);

} // namespace pageWidgets
