#pragma once

class QLineEdit;

// A name longer than its box shows its first characters, not its last: the line edit scrolls to
// show its cursor, which setting or selecting the text puts at the end.
namespace textFromStart {

// Shows the box's text from its start. A text selected whole stays selected, with the cursor at
// its start, so that typing still replaces it.
void show(QLineEdit* box);

// Keeps the box showing its text from its start while it is not typed in: when the program sets
// its text, when it is entered with its text selected whole, and when it is left. The box of an
// editable combo box counts as entered and left with the combo box.
void keep(QLineEdit* box);

} // namespace textFromStart
