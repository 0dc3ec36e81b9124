#include "platform/ui/KeyboardRules.h"

#include "platform/ui/AltKeysTypeNothing.h"
#include "platform/ui/EnterKeepsSelectedText.h"
#include "platform/ui/EnterPressesButton.h"
#include "platform/ui/FocusKeeper.h"
#include "platform/ui/KeyboardFocus.h"

void installKeyboardRules() {
    focusKeeper::install();
    EnterPressesButton::install();
    EnterKeepsSelectedText::install();
    AltKeysTypeNothing::install();
    keyboardFocus::installFirstItemCurrent();
}
