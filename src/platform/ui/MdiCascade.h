#pragma once

class QMdiArea;

// Cascades the visible, not minimised windows of the area in their stacking order, the active
// one ending on top. A maximised window is restored first. Windows are only moved: each keeps
// its size (QMdiArea::cascadeSubWindows would size them all to their size hints).
void cascadeMdiWindows(QMdiArea* area);
