#pragma once

class WindowRegistry;

// Registers the forming-load windows.
void registerFormingWindows(WindowRegistry& registry);
