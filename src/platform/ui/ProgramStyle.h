#pragma once

// The program's look: the window layouts are measured for an 8-point sans-serif font with
// Arial's metrics. Enter on a focused push button presses it, Enter on a box whose whole text is
// selected keeps that text, and an Alt key that is no shortcut types nothing, in every window.
void applyProgramStyle();
