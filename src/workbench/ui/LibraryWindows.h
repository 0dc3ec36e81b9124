#pragma once

class WindowRegistry;

// Registers the product library window; the main window's "&Library" and "library" doors
// open it.
void registerLibraryWindows(WindowRegistry& registry);
