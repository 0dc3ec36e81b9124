#pragma once

class WindowRegistry;

// Registers the print preview, a window of its own without an owner.
void registerPrintingWindows(WindowRegistry& registry);
