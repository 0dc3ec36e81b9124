#pragma once

// The program's look: the window layouts are measured for an 8-point sans-serif font with
// Arial's metrics. Enter on a focused push button presses it, in every window.
void applyProgramStyle();
