#pragma once

// How a window sits in the main window's MDI area.
struct WindowOptions {
    bool fixedBorder = true; // no minimise or maximise button
    bool maximised = false;
};
