#pragma once

class WindowRegistry;

// Registers the eight tool-design pages under their form names ("frmCutterQuill", ...): single
// instances inside the main window.
void registerDesignPages(WindowRegistry& registry);
