#pragma once

#include <functional>

class QWidget;

namespace keyRelease {

// Calls `handler` with the key when a key is released on `widget` that went down there as the
// last key pressed. The release of a key pressed elsewhere (the Enter or Esc that closed a
// message box, a key held while the focus came here), of a key that was part of a shortcut
// (the Alt of Alt+X), of a key whose press came while another key was still down, an
// auto-repeat, and a release on a widget whose window has closed start nothing. A press that an
// event filter installed later takes for itself never reaches the rule, so its release counts
// for nothing either.
void onRelease(QWidget* widget, std::function<void(int key)> handler);

} // namespace keyRelease
