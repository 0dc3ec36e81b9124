#pragma once

#include <QList>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

// The plain parts the forming windows build alike: framed groups and command buttons placed in
// twips.
namespace formWidgets {

// A framed group with its caption at twips left, top, width, height inside `parent`.
QGroupBox* framedGroup(QWidget* parent, const QString& objectName, const QString& caption,
                       double left, double top, double width, double height);

// A push button of that name and caption inside `parent` (placed by the caller).
QPushButton* button(QWidget* parent, const QString& objectName, const QString& caption);

// "&Calculate", "&Print" and "E&xit" of a calculating form (placed by the caller).
struct CommandButtons {
    QPushButton* calc;
    QPushButton* print;
    QPushButton* exit;
};
CommandButtons commandButtons(QWidget* parent);

// A white box inside a plain line, for a drawing (placed by the caller).
QLabel* drawingBox(QWidget* parent, const QString& objectName, Qt::Alignment alignment);

// Gives the focus to the first control of the chain that Tab can reach, as Tab would.
void focusFirstTabStop(const QList<QWidget*>& chain);

// The index of the chosen option of a group (0 when none is chosen).
int checkedIndex(const QList<QRadioButton*>& options);

} // namespace formWidgets
