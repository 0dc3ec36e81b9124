#pragma once

// The keyboard rules that hold in every window of the program, installed once at start (before
// the first window opens): the focus keeper (FocusKeeper.h), Enter on a focused button presses
// it (EnterPressesButton), Enter on a box whose whole text is selected keeps that text
// (EnterKeepsSelectedText), an Alt key that is no shortcut types nothing (AltKeysTypeNothing), and
// a menu the keyboard opens starts on its first item (keyboardFocus::openContextMenuWithKeys).
// These are the program's only application-wide event filters.
void installKeyboardRules();
