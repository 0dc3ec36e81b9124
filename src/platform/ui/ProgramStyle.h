#pragma once

// The program's look: the window layouts are measured for an 8-point sans-serif font with
// Arial's metrics.
void applyProgramStyle();
