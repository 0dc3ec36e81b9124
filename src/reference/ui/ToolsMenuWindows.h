#pragma once

class WindowRegistry;

// Registers the tools menu and the single-taper-insert page.
void registerToolsMenuWindows(WindowRegistry& registry);
