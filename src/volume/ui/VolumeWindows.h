#pragma once

class WindowRegistry;

// Registers the volume calculator's windows.
void registerVolumeWindows(WindowRegistry& registry);
