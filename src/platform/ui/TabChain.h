#pragma once

#include <QList>

class QWidget;

namespace keyboardFocus {

// Tab moves from each control of the chain to the next. The options of a group (radio buttons
// of one frame) stand together at the place of the first of them, and only the chosen one is a
// tab stop: Tab into the group lands on the chosen option, the arrow keys choose another.
// A locked (read-only) box of the chain is no tab stop while it is locked; a click still gives
// it the focus.
void setTabChain(const QList<QWidget*>& chain);

} // namespace keyboardFocus
